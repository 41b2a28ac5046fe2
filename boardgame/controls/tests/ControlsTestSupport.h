#pragma once
// What the control tests share: a scheme whose every colour is different, so
// that a pixel tells which colour of the scheme painted it, the mouse position
// of a message, and the set of pixels in one colour.

#include "CCGeneral.h"

#include <set>
#include <utility>

namespace testschema {

constexpr TColor Flaeche = RGB(128, 64, 0);   // OberflaecheVon3DObjekten
constexpr TColor Licht = RGB(224, 224, 224);
constexpr TColor Glanz = RGB(255, 255, 255);
constexpr TColor Schatten = RGB(128, 128, 128);
constexpr TColor Dunkel = RGB(0, 0, 0);
constexpr TColor Text = RGB(10, 20, 30);
constexpr TColor Streifen1 = RGB(192, 192, 192);
constexpr TColor Streifen2 = RGB(242, 242, 242);
constexpr TColor Gedrueckt = RGB(40, 0, 40);
constexpr TColor Edit = RGB(255, 252, 240);
constexpr TColor Hervor = RGB(0, 0, 255);
constexpr TColor HervorText = RGB(255, 183, 111);
constexpr TColor Grau1 = RGB(100, 100, 100);
constexpr TColor Grau2 = RGB(250, 250, 200);
constexpr TColor EditText = RGB(0, 90, 0);

inline TCCDarstellungsSteuerung* Neu(TComponent* owner) {
  auto* s = new TCCDarstellungsSteuerung(owner);
  s->DarstellungsMode = ccdmCustomColor;
  s->OberflaecheVon3DObjekten = Flaeche;
  s->Licht = Licht;
  s->Glanz = Glanz;
  s->Schatten = Schatten;
  s->DunklerSchatten = Dunkel;
  s->ButtonText = Text;
  s->ScrollBarFarbe1 = Streifen1;
  s->ScrollBarFarbe2 = Streifen2;
  s->ScrollBarScrollFarbe = Gedrueckt;
  s->Editcolor = Edit;
  s->HighlightColor = Hervor;
  s->HighlightTextColor = HervorText;
  s->DisableTextColor1 = Grau1;
  s->DisableTextColor2 = Grau2;
  s->EditTextColor = EditText;
  return s;
}

}  // namespace testschema

namespace testhilfen {

// The LPARAM of a mouse message at (x, y).
inline LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

using Pixels = std::set<std::pair<int, int>>;

// Every pixel of the w x h area of c that has exactly the colour farbe.
inline Pixels PixelsOf(TCanvas* c, int w, int h, TColor farbe) {
  Pixels out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (c->Pixel(x, y) == farbe) out.insert({x, y});
  return out;
}

}  // namespace testhilfen
