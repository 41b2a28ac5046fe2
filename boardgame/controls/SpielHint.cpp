/*
 * ActivateHint lets the platform place the hint window, then enlarges it, cuts it to the bubble
 * and leaves the text's origin in TextX and TextY, from which Paint draws the caption.
 */
#include "SpielHint.h"

#include <array>

TSpielHint::TSpielHint(TComponent* AOwner) : THintWindow(AOwner) {}

void TSpielHint::CreateParams(TCreateParams& Params) {
  THintWindow::CreateParams(Params);
  Params.Style &= ~static_cast<unsigned>(WS_BORDER);
}

void TSpielHint::ActivateHint(const TRect& Rect, const AnsiString& AHint) {
  THintWindow::ActivateHint(Rect, AHint);
  const TPoint P = MouseCursorPos();
  int links = Left(), oben = Top();
  int breite = Width() + 50, hoehe = Height() + 30;
  // With the pointer 30 pixels left of the window, TextX becomes 70 and the text keeps its place
  // on the screen.
  if (P.x < links) {
    breite += links - P.x;
    TextX = links - P.x + 40;
    links = P.x;
  } else {
    TextX = 40;
  }
  if (P.y < oben) {
    hoehe += oben - P.y;
    TextY = oben - P.y + 20;
    oben = P.y;
  } else {
    TextY = 20;
  }
  // The tail below is computed from the final Left() and Width(), so the bounds come first.
  SetBounds(links, oben, breite, hoehe);

  // The tail runs from the bubble's upper left inner area to the pointer.
  const std::array<TPoint, 3> schwanz = {
      Point(P.x - Left(), P.y - Top()),
      Point(Width() / 2, Height() / 3),
      Point(Width() / 4, Height() / 2),
  };
  const TRegion blase =
      TRegion::Ellipse(10, 10, Width(), Height()).United(TRegion::Polygon(schwanz, WINDING));
  SetWindowRegion(&blase, true);
}

void TSpielHint::Paint() {
  TRect r = ClientRect();
  r.Left = TextX;
  r.Top = TextY;
  Canvas()->Font()->SetColor(clInfoText);
  Canvas()->DrawText(Caption(), r, DT_WORDBREAK | DT_NOPREFIX);
}
