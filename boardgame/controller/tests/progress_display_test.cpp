// The computer player's progress on the real paint box: "Bitte warten: ",
// the white bar with its blue part while the search runs, the note on how
// to cancel after a mouse click, and an empty box once the list is done.

#include "Spieltisch.h"

#include <QImage>

using namespace spieltisch;

namespace {

struct TBild {
  int deckend = 0;  // pixels drawn on
  int weiss = 0, blau = 0;
};

TBild Ansehen(TPaintBox* box, int x0, int x1) {
  const QImage& bild = *box->Canvas()->Image();
  TBild b;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = x0; x < x1 && x < bild.width(); ++x) {
      const QRgb p = bild.pixel(x, y);
      if (qAlpha(p) == 0) continue;
      ++b.deckend;
      if (p == qRgb(255, 255, 255)) ++b.weiss;
      if (p == qRgb(0, 0, 255)) ++b.blau;
    }
  return b;
}

}  // namespace

TEST(Progress, TheSearchPaintsOnTheProgressBoxAndTheListClearsIt) {
  TSpieltisch t;
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.AlleZuegeAnzeigen = true;
    k.TiefeZuege = 4;
  });
  TBild waehrend, amAnfang;
  int abfragen = 0;
  t.Tasten = [&](int) -> short {
    if (++abfragen == 10) amAnfang = Ansehen(t.Fortschritt, 0, 70);
    if (abfragen % 16 != 0) return 0;
    const TBild jetzt = Ansehen(t.Fortschritt, 70, 169);
    if (jetzt.blau > waehrend.blau) waehrend = jetzt;
    return 0;
  };
  t.V->NeuesSpiel();
  ASSERT_EQ(t.Liste().size(), 48u);
  // "Bitte warten: " left of the bar.
  EXPECT_GT(amAnfang.deckend, 20);
  // The bar of the top level: white, 98 wide, filled blue up to twice the
  // field number of the piece being searched, each part outlined by the
  // canvas's pen. The last black piece is on G6, field 47: blue inside
  // 70..164 x 3..15.
  EXPECT_GT(waehrend.weiss, 0);
  EXPECT_EQ(waehrend.blau, (164 - 70 - 2) * (15 - 3 - 2));
  // Afterwards the box is empty again.
  EXPECT_EQ(Ansehen(t.Fortschritt, 0, t.Fortschritt->Width()).deckend, 0);
}

TEST(Progress, AClickShowsTheNoteOnTheParentsColour) {
  TSpieltisch t;
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.AlleZuegeAnzeigen = true;
    k.TiefeZuege = 4;
  });
  t.Form->SetColor(RGB(10, 200, 10));
  int abfragen = 0, notiz = 0;
  bool geklickt = false;
  t.Tasten = [&](int vk) -> short {
    ++abfragen;
    if (vk == VK_LBUTTON && abfragen > 3 && !geklickt) {
      geklickt = true;
      return 1;
    }
    if (abfragen % 16 != 0) return 0;
    // The note starts right of the last bar: 111 * 4 - 263 = 181.
    const QImage& bild = *t.Fortschritt->Canvas()->Image();
    int n = 0;
    for (int y = 3; y < 15; ++y)
      for (int x = 181; x < 400; ++x) n += bild.pixel(x, y) == qRgb(10, 200, 10);
    notiz = std::max(notiz, n);
    return 0;
  };
  t.V->NeuesSpiel();
  EXPECT_GT(notiz, 500);
}
