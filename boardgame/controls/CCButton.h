#pragma once
// A push button drawn as a raised or sunken two-pixel frame with a centred
// caption. It shows itself pressed while a mouse button holds it, and
// reports clicks through the ordinary OnClick. The mouse events of the
// control itself never fire; no key presses it.

#include "CCGeneral.h"

class TCCButton : public TCCComponent {
 public:
  explicit TCCButton(TComponent* AOwner);
  ~TCCButton() override;

  // The button is shown pressed.
  bool Gedrueckt = false;

  AnsiString caption() const { return Caption(); }
  void Setcaption(const AnsiString& Value) { SetCaption(Value); }

  // The caption font is the canvas font itself; setting copies the
  // attributes into it. Its colour is replaced by the scheme at each paint.
  TFont* Font() { return Canvas()->Font(); }
  void SetFont(const TFont& Value) { Canvas()->Font()->Assign(Value); }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
};
