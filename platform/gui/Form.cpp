// TForm: the top-level window, its placement, focus, closing and the modal
// loop. The window flags of its style and close command are in
// FormStyles.cpp.

#include "Forms.h"

#include "Activation.h"
#include "ControlInternals.h"
#include "ControlWidget.h"
#include "QtConvert.h"
#include "QtStartup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

TForm::TForm(TComponent* Owner) : TCustomControl(Owner, NewPlainWidget(this, Qt::Window)) {
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentFont(false);
  WidgetOf(this)->setFocusPolicy(Qt::StrongFocus);
  SetBounds(0, 0, 320, 240);
  // A changed limit takes effect at once, because setting the current bounds again clamps them: at
  // width 320, a new minimum of 400 widens the form to 400.
  constraints_.OnChange = [this](TObject*) { SetBounds(Left(), Top(), Width(), Height()); };
}

TForm::~TForm() {
  if (Application) Application->FormClosing(this);
}

// What the frame adds in total to the client area. The form's own sizes include it, while the Qt
// widget gets the client area alone: a sizeable form of 320 by 240 has a client area of 312 by
// 213.
TSize TForm::FrameSize() const {
  switch (borderStyle_) {
    case bsSizeable: return TSize{8, 27};
    case bsDialog:
    case bsSingle: return TSize{6, 25};
    case bsToolWindow: return TSize{6, 21};
    default: return TSize{0, 0};
  }
}

TRect TForm::ClientRect() const {
  const TSize f = FrameSize();
  return Rect(0, 0, std::max(0, Width() - f.cx), std::max(0, Height() - f.cy));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  // The base class stores the clamped size first, since ClientRect below reads it back.
  TCustomControl::SetBounds(left, top, constraints_.ConstrainWidth(width), constraints_.ConstrainHeight(height));
  const TRect c = ClientRect();
  WidgetOf(this)->move(Left(), Top());
  if (borderStyle_ == bsSizeable || borderStyle_ == bsNone) {
    // The window system's window holds the client area: the limits less
    // the frame. A minimum above the maximum wins.
    const TSize f = FrameSize();
    const int minW = constraints_.MinWidth(), minH = constraints_.MinHeight();
    // 0 means no limit. With minimum 200 and maximum 150 the maximum passed to Qt becomes 200, the
    // same answer TSizeConstraints::Constrain gives.
    const int maxW = constraints_.MaxWidth() > 0 ? std::max(constraints_.MaxWidth(), minW) : 0;
    const int maxH = constraints_.MaxHeight() > 0 ? std::max(constraints_.MaxHeight(), minH) : 0;
    auto inside = [](int limit, int frame, int none) { return limit > 0 ? std::max(0, limit - frame) : none; };
    WidgetOf(this)->setMinimumSize(inside(minW, f.cx, 0), inside(minH, f.cy, 0));
    WidgetOf(this)->setMaximumSize(inside(maxW, f.cx, QWIDGETSIZE_MAX), inside(maxH, f.cy, QWIDGETSIZE_MAX));
    WidgetOf(this)->resize(c.Right, c.Bottom);
  } else {
    WidgetOf(this)->setFixedSize(c.Right, c.Bottom);
  }
}

void TForm::SetBorderStyle(TBorderStyle style) {
  // Read before the style changes, because the frame size depends on it. Going from sizeable to
  // single, a client area of 312 by 213 is kept and the form becomes 318 by 238.
  const int cw = ClientWidth(), ch = ClientHeight();
  borderStyle_ = style;
  Qt::WindowFlags flags = Qt::Window;
  if (style == bsNone) flags |= Qt::FramelessWindowHint;
  if (style == bsDialog) flags |= Qt::Dialog;
  if (style == bsToolWindow) flags |= Qt::Tool;
  ApplyWindowFlags(static_cast<unsigned>(flags.toInt()) | ExtraWindowFlags());
  // The client area keeps its size; the frame changes around it.
  const TSize f = FrameSize();
  SetBounds(Left(), Top(), cw + f.cx, ch + f.cy);
}

void TForm::TextChanged() {
  WidgetOf(this)->setWindowTitle(ToQString(Caption()));
  TCustomControl::TextChanged();
}

void TForm::Place() {
  // Placement happens at the first showing; after that the form comes back where it was left.
  if (placed_) return;
  placed_ = true;
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  if (position_ == poScreenCenter || position_ == poDesktopCenter) {
    SetBounds(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2, Width(),
              Height());
  } else if (position_ == poMainFormCenter && Application->MainForm() && Application->MainForm() != this) {
    TForm* main = Application->MainForm();
    SetBounds(main->Left() + (main->Width() - Width()) / 2, main->Top() + (main->Height() - Height()) / 2, Width(),
              Height());
  }
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    // Does nothing if the form was already created, so OnCreate comes before OnShow however the
    // form is first shown.
    AfterConstruction();
    Place();
    DoShow();
    TCustomControl::SetVisible(true);
    RaiseWindow(WidgetOf(this));
    RequestActivation(WidgetOf(this));
    if (activeControl_ && activeControl_->CanFocus()) {
      WidgetOf(activeControl_)->setFocus(Qt::ActiveWindowFocusReason);
    } else if (TWinControl* first = FindNextControl(nullptr, true, true, false)) {
      first->SetFocus();
    }
  } else {
    DoHide();
    TCustomControl::SetVisible(false);
  }
}

void TForm::SetActiveControl(TWinControl* control) {
  if (Visible() && control && control->CanFocus()) control->SetFocus();
  else activeControl_ = control;
}

void TForm::ActivateForFocus() {
  QWidget* w = WidgetOf(this);
  // Also asks again when the window is active but the latest request went to another window, which
  // could otherwise still take over.
  if (Visible() && (!w->isActiveWindow() || RequestedActivation() != w)) RequestActivation(w);
}

void TForm::FocusedControlChanged(TWinControl* control) {
  if (control == this) control = nullptr;
  if (control == activeControl_) return;
  TWinControl* old = activeControl_;
  // Set before the messages go out, so a CM_EXIT handler already sees the new control. If that
  // handler moves the focus on, the test below skips a CM_ENTER that would be out of date.
  activeControl_ = control;
  if (old) old->Perform(CM_EXIT);
  if (control && activeControl_ == control) control->Perform(CM_ENTER);
}

void TForm::ControlRemoved(TControl* control) {
  if (activeControl_ == control) activeControl_ = nullptr;
}

void TForm::WindowResized(int clientWidth, int clientHeight) {
  // SetBounds resizes the widget too; stopping at an unchanged size keeps the two from calling
  // each other in circles.
  if (clientWidth == ClientWidth() && clientHeight == ClientHeight()) return;
  const TSize frame{Width() - ClientWidth(), Height() - ClientHeight()};
  SetBounds(Left(), Top(), clientWidth + frame.cx, clientHeight + frame.cy);
}

void TForm::WndProc(TMessage& m) {
  if (m.Msg == WM_CLOSE) {
    Close();
    return;
  }
  TCustomControl::WndProc(m);
}

// Answers true when the key was used. Tab goes on from the active control, backwards with Shift;
// the arrow keys go through the parent of the active control, right and down meaning forward.
bool TForm::DialogKey(Word key, TShiftState shift) {
  switch (key) {
    case VK_TAB:
      SelectNext(activeControl_, !shift.Contains(ssShift), true);
      return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      if (activeControl_ && activeControl_->Parent()) {
        activeControl_->Parent()->SelectNext(activeControl_, key == VK_RIGHT || key == VK_DOWN, false);
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool TForm::CloseQuery() {
  bool canClose = true;
  FireEvent(OnCloseQuery, this, canClose);
  return canClose;
}

void TForm::Close() {
  // A modal form only records the cancel here. ShowModal then asks CloseQuery and fires OnClose,
  // so neither runs twice.
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  FireEvent(OnClose, this, action);
  if (action == caNone) return;
  if (Application->MainForm() == this) Application->Terminate();
  else Hide();
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  // Wakes the modal loop.
  QCoreApplication::postEvent(WidgetOf(this), new QEvent(QEvent::User));
}

int TForm::ShowModal() {
  if (Visible() || modal_) throw Exception("Ein sichtbares Fenster kann nicht modal gemacht werden");
  Application->CancelHint();
  modal_ = true;
  // Reset before Show, so a result set in OnShow counts and ends the loop at once.
  modalResult_ = mrNone;
  PushModalWindow(this);
  WidgetOf(this)->setWindowModality(Qt::ApplicationModal);
  // Undoes the modal state on every way out, also when an exception leaves the function.
  struct Restore {
    TForm* form;
    ~Restore() {
      RemoveModalWindow(form);
      form->modal_ = false;
      WidgetOf(form)->setWindowModality(Qt::NonModal);
    }
  } restore{this};
  Show();
  while (true) {
    if (Application->Terminated()) modalResult_ = mrCancel;
    if (modalResult_ != mrNone) {
      TCloseAction action = caNone;
      try {
        if (CloseQuery()) {
          action = caHide;
          FireEvent(OnClose, this, action);
        }
      } catch (...) {
        // A handler that throws counts as a refusal: the form stays open unless the program is
        // ending.
        action = caNone;
        Application->HandleException(this);
      }
      if (action != caNone || Application->Terminated()) break;
      modalResult_ = mrNone;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  Hide();
  Application->RepaintAllForms();
  return modalResult_;
}

void TForm::AfterConstruction() {
  if (created_) return;
  // Set before the event, so an OnCreate handler that shows the form does not fire OnCreate again.
  created_ = true;
  DoCreate();
}

void TForm::DoCreate() {
  try {
    FireEvent(OnCreate, this);
  } catch (...) {
    Application->HandleException(this);
  }
}

void TForm::BeforeDestruction() {
  if (!destroyed_) {
    destroyed_ = true;
    // OnDestroy is paired with OnCreate: a form that never got the one does not get the other.
    if (created_) DoDestroy();
  }
  TCustomControl::BeforeDestruction();
}

void TForm::DoDestroy() {
  try {
    FireEvent(OnDestroy, this);
  } catch (...) {
    Application->HandleException(this);
  }
}

void TForm::DoShow() {
  try {
    FireEvent(OnShow, this);
  } catch (...) {
    Application->HandleException(this);
  }
}

void TForm::DoHide() {
  try {
    FireEvent(OnHide, this);
  } catch (...) {
    Application->HandleException(this);
  }
}
void TForm::Paint() { FireEvent(OnPaint, this); }

TForm* GetParentForm(const TControl* control) { return dynamic_cast<TForm*>(TopWindowOf(control)); }

// ===========================================================================
// TSizeConstraints

void TSizeConstraints::Set(int& field, int value) {
  // Negative limits become 0, no limit. An unchanged value fires no event.
  value = std::max(0, value);
  if (field == value) return;
  field = value;
  FireEvent(OnChange, this);
}

int TSizeConstraints::Constrain(int size, int min, int max) {
  // The minimum is applied last and so wins: size 300 with maximum 150 and minimum 200 goes to
  // 150, then to 200.
  if (max > 0 && size > max) size = max;
  if (min > 0 && size < min) size = min;
  return size;
}

void TSizeConstraints::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TSizeConstraints*>(&source);
  if (!other) return TPersistent::Assign(source);
  minWidth_ = other->minWidth_;
  minHeight_ = other->minHeight_;
  maxWidth_ = other->maxWidth_;
  maxHeight_ = other->maxHeight_;
  // One event after all four fields, so the form never adjusts itself to a half-copied set of
  // limits.
  FireEvent(OnChange, this);
}
