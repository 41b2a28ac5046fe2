#pragma once
// Check boxes and radio buttons.
//
// TCheckBox    - Checked; every change of the state fires OnClick, whether
//                the user clicked it (mouse or space bar) or the program set
//                Checked. Setting the state it already has fires nothing.
// TRadioButton - Checked; a button becoming checked unchecks the other radio
//                buttons with the same parent and then fires its OnClick
//                (the ones unchecked fire nothing). A click on a checked
//                button changes nothing. Only the checked button of a group
//                is a tab stop.
// The caption's "&x" underlines x, as on other controls.

#include "Controls.h"

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* Owner);

  bool Checked() const { return checked_; }
  void SetChecked(bool value);

 protected:
  void TextChanged() override;

 private:
  bool checked_ = false;
};

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* Owner);

  bool Checked() const { return checked_; }
  void SetChecked(bool value);

 protected:
  void TextChanged() override;

 private:
  bool checked_ = false;
};
