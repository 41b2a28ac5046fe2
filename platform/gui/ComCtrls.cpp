/*
 * Draws a one-line status bar: the setters store their value and invalidate, and a later paint
 * cycle calls Paint, which fills the background, draws the sunken edge and then the text inside
 * TextRect.
 */
#include "ComCtrls.h"

TStatusBar::TStatusBar(TComponent* Owner) : TCustomControl(Owner) {
  SetParentColor(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 19 * 10, 19);
  SetAlign(alBottom);
}

void TStatusBar::SetSimpleText(const AnsiString& text) {
  if (simpleText_ == text) return;
  simpleText_ = text;
  Invalidate();
}

void TStatusBar::SetSimplePanel(bool value) {
  simplePanel_ = value;
  Invalidate();
}

TRect TStatusBar::TextRect() const {
  // Inside the panel's one-pixel sunken edge, with a small margin.
  const TRect c = ClientRect();
  // A client area of 190 x 19 gives the rectangle (3, 3) to (187, 18).
  return Rect(c.Left + 3, c.Top + 3, c.Right - 3, c.Bottom - 1);
}

void TStatusBar::Paint() {
  TCanvas* canvas = Canvas();
  const TRect c = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(c);
  // The panel: two pixels below the bar's top edge, sunken.
  const TRect panel = Rect(c.Left, c.Top + 2, c.Right, c.Bottom);
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetColor(clBtnShadow);
  // The shadow runs up the left edge and along the top; the highlight goes on from the pen's
  // position, down the right edge and back along the bottom.
  canvas->MoveTo(panel.Left, panel.Bottom - 1);
  canvas->LineTo(panel.Left, panel.Top);
  canvas->LineTo(panel.Right - 1, panel.Top);
  canvas->Pen()->SetColor(clBtnHighlight);
  canvas->LineTo(panel.Right - 1, panel.Bottom - 1);
  canvas->LineTo(panel.Left - 1, panel.Bottom - 1);
  canvas->Font()->Assign(*Font());
  canvas->Brush()->SetStyle(bsClear);
  TRect text = TextRect();
  canvas->DrawText(simpleText_, text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
