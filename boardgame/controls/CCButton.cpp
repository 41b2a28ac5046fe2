/*
 * Paints a push button and tracks its pressed look. The mouse handlers change only Gedrueckt and
 * ask for a refresh; Paint then picks the sunken or raised frame from that flag and centres the
 * caption over it. No handler calls its base class.
 */
#include "CCButton.h"

TCCButton::TCCButton(TComponent* AOwner) : TCCComponent(AOwner) {}

TCCButton::~TCCButton() = default;

void TCCButton::Paint() {
  TCCComponent::Paint();
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  const int W = Width(), H = Height();
  if (Gedrueckt)
    ZeichneVertieftenRahmen(0, 0, W, H, true);
  else
    ZeichneErhoehtenRahmen(0, 0, W, H, true);
  // Without a scheme there are no text colours, so the button shows its frame alone.
  const TCCDarstellungsSteuerung* schema = DarstellungsOptionen();
  if (!schema) return;
  c->Brush()->SetStyle(bsClear);
  const AnsiString text = Caption();
  // The caption stays in place while the button is pressed.
  const int x = (W - c->TextWidth(text)) / 2;
  const int y = (H - c->TextHeight(text)) / 2;
  if (Enabled()) {
    c->Font()->SetColor(schema->GetFarbe(COLOR_BTNTEXT));
    c->TextOut(x, y, text);
  } else {
    // Engraved: the light shade one pixel down and right, gray on top.
    c->Font()->SetColor(schema->GetFarbVariante(COLOR_GRAYTEXT, 1));
    c->TextOut(x + 1, y + 1, text);
    c->Font()->SetColor(schema->GetFarbe(COLOR_GRAYTEXT));
    c->TextOut(x, y, text);
  }
}

void TCCButton::MouseDown(TMouseButton, TShiftState, int, int) {
  Gedrueckt = true;
  if (CanFocus()) SetFocus();
  Refresh();
}

// Dragging out with the left button held releases the look, dragging back restores it. Exactly on
// the border neither branch applies and the state stays: with W = 80, X = 80 changes nothing and X
// = 81 releases.
void TCCButton::MouseMove(TShiftState Shift, int X, int Y) {
  const int W = Width(), H = Height();
  const bool links = Shift.Contains(ssLeft);
  if (X > 0 && X < W && Y > 0 && Y < H && links && !Gedrueckt) {
    Gedrueckt = true;
    Refresh();
  } else if ((X < 0 || Y < 0 || X > W || Y > H) && links && Gedrueckt) {
    Gedrueckt = false;
    Refresh();
  }
}

void TCCButton::MouseUp(TMouseButton, TShiftState, int, int) {
  Gedrueckt = false;
  Refresh();
}
