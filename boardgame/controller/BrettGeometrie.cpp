/*
 * Centres the board in its box: 400 by 300 gives FeldGroesse 40, RandX 52 and RandY 2.
 */
#include "BrettGeometrie.h"

#include <algorithm>

TBrettGeometrie TBrettGeometrie::Berechnen(int BoxBreite, int BoxHoehe) {
  TBrettGeometrie g;
  g.BrettPixel = std::min(BoxHoehe, BoxBreite);
  g.FeldGroesse = (g.BrettPixel - 15) / 7;
  g.RandX = (BoxBreite - 7 * g.FeldGroesse - 15) / 2;
  g.RandY = (BoxHoehe - 7 * g.FeldGroesse - 15) / 2;
  return g;
}
