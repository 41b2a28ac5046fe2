#pragma once
// The computer player's progress display on a real paint box: the bars, the
// "Bitte warten" note and the click note are drawn straight onto the box's
// canvas, outside the paint cycle, because the search does not return to the
// message loop while it runs. Repaint runs the box's paint cycle, which
// clears everything drawn this way.

#include "Fortschritt.h"

class TPaintBox;

class TPaintBoxFortschritt : public TFortschrittsAnzeige {
 public:
  // The box is not owned and must outlive the adapter.
  explicit TPaintBoxFortschritt(TPaintBox* Box) : box_(Box) {}

  void Repaint() override;
  void PinselSetzen(TPinselFarbe Farbe) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const AnsiString& Text) override;

 private:
  TPaintBox* box_;
};
