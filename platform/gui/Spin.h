#pragma once
// TSpinEdit: a whole-number edit with up and down buttons.
//
// Value reads the text as a whole number; text that is none reads as
// MinValue. The arrows (buttons or keys) step by Increment within
// MinValue..MaxValue. A typed value outside the range is brought into it
// when the edit loses the focus (before a button clicked with the mouse
// acts). Only digits, signs and control characters can be typed.

#include "Controls.h"

class QToolButton;

class TSpinEdit : public TWinControl {
 public:
  explicit TSpinEdit(TComponent* Owner);

  int MinValue() const { return minValue_; }
  void SetMinValue(int value) { minValue_ = value; }
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int value) { maxValue_ = value; }
  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value; }
  int Value() const;
  void SetValue(int value);

  AnsiString GetText() const override;
  void SetText(const AnsiString& text) override;
  void SetBounds(int left, int top, int width, int height) override;

  TNotifyEvent OnChange;

  void WndProc(TMessage& Message) override;

 protected:
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void DoExit() override;

 private:
  int CheckValue(int value) const;
  void Step(int direction);
  void PlaceButtons();

  int minValue_ = 0, maxValue_ = 0, increment_ = 1;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
};
