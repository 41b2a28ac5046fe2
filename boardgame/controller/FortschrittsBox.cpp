/*
 * Forwards the search's drawing calls to the box's canvas, where the brush chosen by PinselSetzen
 * stays in force for the rectangles and texts that follow.
 */
#include "FortschrittsBox.h"

#include "ExtCtrls.h"

void TPaintBoxFortschritt::Repaint() { box_->Repaint(); }

void TPaintBoxFortschritt::PinselSetzen(TPinselFarbe Farbe) {
  TBrush* pinsel = box_->Canvas()->Brush();
  pinsel->SetStyle(bsSolid);
  switch (Farbe) {
    case pfElternFarbe:
      // A box without a parent falls back to its own colour.
      pinsel->SetColor(box_->Parent() != nullptr ? box_->Parent()->Color() : box_->Color());
      break;
    case pfBlau:
      pinsel->SetColor(clBlue);
      break;
    case pfWeiss:
      pinsel->SetColor(clWhite);
      break;
  }
}

void TPaintBoxFortschritt::Rectangle(int x1, int y1, int x2, int y2) { box_->Canvas()->Rectangle(x1, y1, x2, y2); }

void TPaintBoxFortschritt::TextOut(int x, int y, const AnsiString& Text) { box_->Canvas()->TextOut(x, y, Text); }
