#pragma once
// The board game's tooltip: a borderless speech bubble, an ellipse over the
// hint rectangle with a tail pointing at the mouse pointer. When the pointer
// lies left of or above the hint rectangle the window stretches to take it
// in, and the text moves along.

#include "Forms.h"

class TSpielHint : public THintWindow {
 public:
  explicit TSpielHint(TComponent* AOwner);

  // Where the text starts inside the window.
  int TextX = 0;
  int TextY = 0;

  // Shows the platform's hint window, then widens it by 50 x 30 (and up to
  // the pointer) and cuts it to the bubble.
  void ActivateHint(const TRect& Rect, const AnsiString& AHint) override;

 protected:
  // Without the one-pixel border: the bubble has no frame.
  void CreateParams(TCreateParams& Params) override;
  // The text, word-wrapped, ampersands shown as they are.
  void Paint() override;
};
