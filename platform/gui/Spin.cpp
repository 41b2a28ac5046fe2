/*
 * Builds a number field from a Qt line edit with two arrow buttons laid over its right end. The
 * text is the only store of the value: Value() parses it, SetValue() clamps a number and writes it
 * back, and Step() chains the two for buttons and arrow keys alike. A change of the text, typed or
 * set from code, leaves through textChanged as OnChange.
 */
#include "Spin.h"

#include "ControlWidget.h"
#include "QtConvert.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kButtonWidth = 15;

QWidget* NewEditWidget(TControl* control) {
  EnsureQtApplication();
  return new BridgeWidget<QLineEdit>(control);
}

QToolButton* NewArrow(QWidget* parent, Qt::ArrowType arrow) {
  auto* b = new QToolButton(parent);
  b->setArrowType(arrow);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRepeat(true);
  b->setAutoRepeatDelay(400);
  b->setAutoRepeatInterval(100);
  b->setCursor(Qt::ArrowCursor);
  return b;
}

}  // namespace

TSpinEdit::TSpinEdit(TComponent* Owner) : TWinControl(Owner, NewEditWidget(this)) {
  auto* edit = static_cast<QLineEdit*>(WidgetOf(this));
  // The margin keeps the digits from running underneath the arrow buttons.
  edit->setTextMargins(0, 0, kButtonWidth, 0);
  up_ = NewArrow(edit, Qt::UpArrow);
  down_ = NewArrow(edit, Qt::DownArrow);
  QObject::connect(up_, &QToolButton::clicked, [this] { SafeCall(this, [this] { Step(+1); }); });
  QObject::connect(down_, &QToolButton::clicked, [this] { SafeCall(this, [this] { Step(-1); }); });
  QObject::connect(edit, &QLineEdit::textChanged, [this] { SafeCall(this, [this] { FireEvent(OnChange, this); }); });
  SetParentColor(false);
  SetColor(clWindow);
  // A click into the field must give it the focus, or nothing can be typed
  // into it with the mouse alone; the tab stop keeps that policy.
  edit->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetCursor(crIBeam);
  SetBounds(0, 0, 121, 22);
  edit->setText(QStringLiteral("0"));
}

AnsiString TSpinEdit::GetText() const { return FromQString(static_cast<QLineEdit*>(WidgetOf(this))->text()); }

void TSpinEdit::SetText(const AnsiString& text) { static_cast<QLineEdit*>(WidgetOf(this))->setText(ToQString(text)); }

void TSpinEdit::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  PlaceButtons();
}

void TSpinEdit::PlaceButtons() {
  // Bounds can be set before the buttons exist; there is nothing to place then.
  if (!up_) return;
  const int half = Height() / 2;
  // At height 22, half is 11: the upper button covers rows 2 to 10, the lower 11 to 19. An odd
  // height gives the lower one the spare row.
  up_->setGeometry(Width() - kButtonWidth - 2, 2, kButtonWidth, half - 2);
  down_->setGeometry(Width() - kButtonWidth - 2, half, kButtonWidth, Height() - half - 2);
}

int TSpinEdit::Value() const {
  try {
    return StrToInt(GetText());
  } catch (const EConvertError&) {
    return minValue_;
  }
}

int TSpinEdit::CheckValue(int value) const {
  // Equal limits mean no limit at all, which is the state the defaults 0 and 0 give. Otherwise the
  // minimum must be the smaller, as std::clamp requires.
  if (maxValue_ != minValue_) value = std::clamp(value, minValue_, maxValue_);
  return value;
}

void TSpinEdit::SetValue(int value) { SetText(IntToStr(CheckValue(value))); }

void TSpinEdit::Step(int direction) {
  SetValue(Value() + direction * increment_);
  if (CanFocus()) SetFocus();
}

void TSpinEdit::WndProc(TMessage& m) {
  if (m.Msg == WM_GETDLGCODE) {
    m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
    return;
  }
  TWinControl::WndProc(m);
}

void TSpinEdit::KeyDown(Word& Key, TShiftState Shift) {
  if (Key == VK_UP) {
    Step(+1);
    // A zeroed key counts as consumed, so the base KeyDown and its OnKeyDown are skipped.
    Key = 0;
  } else if (Key == VK_DOWN) {
    Step(-1);
    Key = 0;
  }
  if (Key) TWinControl::KeyDown(Key, Shift);
}

void TSpinEdit::KeyPress(char& Key) {
  const unsigned char c = static_cast<unsigned char>(Key);
  const bool valid = (c >= '0' && c <= '9') || c == '+' || c == '-' || (c < 32 && c != VK_RETURN);
  if (!valid) Key = 0;
  if (Key) TWinControl::KeyPress(Key);
}

void TSpinEdit::DoExit() {
  // A typed value is brought into the range when the focus leaves.
  if (CheckValue(Value()) != Value()) SetValue(Value());
  TWinControl::DoExit();
}
