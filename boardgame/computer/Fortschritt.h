#pragma once
// What the computer player paints its progress on. In the game window this
// is the progress paint box, reached through an adapter of the window
// layer; without one the search paints nothing and runs headless.

#include "AnsiString.h"

enum TPinselFarbe {
  pfElternFarbe,  // the colour of the paint box's parent control
  pfBlau,
  pfWeiss,
};

class TFortschrittsAnzeige {
 public:
  virtual ~TFortschrittsAnzeige() = default;

  // Paints the box completely anew, which removes bars and notes.
  virtual void Repaint() = 0;
  virtual void PinselSetzen(TPinselFarbe Farbe) = 0;
  // Filled with the brush and outlined with the current pen; the right and
  // bottom edges lie outside.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void TextOut(int x, int y, const AnsiString& Text) = 0;
};
