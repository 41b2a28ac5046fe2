#include "CCPanel.h"

TCCPanel::TCCPanel(TComponent* AOwner) : TCCComponent(AOwner) { SetTabStop(false); }

void TCCPanel::Bevel(TCCPanelBevelMode Mode, int X1, int Y1, int X2, int Y2) {
  if (Mode == ccpbmLower)
    ZeichneVertieftenRahmen(X1, Y1, X2, Y2, false);
  else if (Mode == ccpbmRaised)
    ZeichneErhoehtenRahmen(X1, Y1, X2, Y2, false);
}

void TCCPanel::Paint() {
  TCCComponent::Paint();
  const int W = Width(), H = Height(), BW = BorderWidth;
  if (BorderStyle == bsSingle) {
    ZeichneVertieftenRahmen(0, 0, W, H, true);
    Bevel(BevelOuter, 2, 2, W - 2, H - 2);
    Bevel(BevelInner, BW + 3, BW + 3, W - 3 - BW, H - 3 - BW);
  } else {
    Bevel(BevelOuter, 0, 0, W, H);
    Bevel(BevelInner, BW + 1, BW + 1, W - 1 - BW, H - 1 - BW);
  }
  if (!DarstellungsOptionen()) return;
  // The brush stays clear into the next paint, so a sunken bevel drawn then
  // before any raised one does not fill.
  TCanvas* c = Canvas();
  c->Font()->SetColor(DarstellungsOptionen()->GetFarbe(COLOR_BTNTEXT));
  c->Brush()->SetStyle(bsClear);
  const AnsiString text = Caption();
  c->TextOut((W - c->TextWidth(text)) / 2, (H - c->TextHeight(text)) / 2, text);
}
