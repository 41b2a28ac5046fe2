/*
 * Connects the check box and radio button controls with their Qt widgets, with the control's
 * checked_ as the deciding state. A click arrives in nextCheckState, which calls SetChecked just
 * as the program does. SetChecked stores the state, copies it to the widget and, where a click is
 * due, calls Click last.
 */
#include "ButtonControls.h"

#include "ControlWidget.h"
#include "QtConvert.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

void ShowChecked(QWidget* widget, bool checked) {
  auto* button = static_cast<QAbstractButton*>(widget);
  // The former blocking state is put back, so a block set by a caller outlasts this call.
  const bool blocked = button->blockSignals(true);
  button->setChecked(checked);
  button->blockSignals(blocked);
}

// The user's click asks the control for the next state, so that the control
// decides it and reports it; the widget then shows the control's state,
// whatever the handlers did.
class CheckBoxWidget : public BridgeWidget<QCheckBox> {
 public:
  using BridgeWidget::BridgeWidget;

 protected:
  void nextCheckState() override {
    auto* box = dynamic_cast<TCheckBox*>(Control());
    if (!box) return;
    SafeCall(box, [box] { box->SetChecked(!box->Checked()); });
    // A click handler may have removed the control; box is used again only if the bridge still has
    // one.
    if (Control()) ShowChecked(this, box->Checked());
  }
};

class RadioButtonWidget : public BridgeWidget<QRadioButton> {
 public:
  // Qt's own grouping would uncheck siblings without telling their controls; SetChecked does the
  // grouping instead.
  explicit RadioButtonWidget(TControl* control) : BridgeWidget(control) { setAutoExclusive(false); }

 protected:
  void nextCheckState() override {
    auto* radio = dynamic_cast<TRadioButton*>(Control());
    if (!radio) return;
    SafeCall(radio, [radio] { radio->SetChecked(true); });
    if (Control()) ShowChecked(this, radio->Checked());
  }
};

template <class Widget>
QWidget* NewWidget(TControl* control) {
  // Called while the base class is being initialised, and Qt allows no widget before its
  // application exists.
  EnsureQtApplication();
  return new Widget(control);
}

}  // namespace

TCheckBox::TCheckBox(TComponent* Owner)
    : TWinControl(Owner, NewWidget<CheckBoxWidget>(this)) {
  clickEvents_ = false;  // the state changes report the clicks
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetChecked(bool value) {
  if (checked_ == value) return;
  // Stored before Click, so a handler sees the new state and setting the same value again ends at
  // once.
  checked_ = value;
  ShowChecked(WidgetOf(this), value);
  Click();
}

void TCheckBox::TextChanged() { static_cast<QCheckBox*>(WidgetOf(this))->setText(ToQString(Caption())); }

TRadioButton::TRadioButton(TComponent* Owner)
    : TWinControl(Owner, NewWidget<RadioButtonWidget>(this)) {
  clickEvents_ = false;
  SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  ShowChecked(WidgetOf(this), value);
  SetTabStop(value);
  // The siblings unchecked below return here, so they neither fire Click nor start another round.
  if (!value) return;
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
      if (sibling && sibling != this) sibling->SetChecked(false);
    }
  }
  Click();
}

void TRadioButton::TextChanged() { static_cast<QRadioButton*>(WidgetOf(this))->setText(ToQString(Caption())); }
