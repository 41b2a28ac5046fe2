// The window core's named operations; the scroll bars' one is in
// WinControl.cpp beside the slot that holds them.

#include "ControlInternals.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

QWidget* ControlInternals::Widget(const TControl& control) { return control.widget_; }

TPoint ControlInternals::ClientOrigin(const TControl& control) { return control.ClientOrigin(); }

bool ControlInternals::PaintsPicture(const TControl& control) {
  return control.paintKind_ != TControl::PaintKind::None;
}

bool ControlInternals::NeedsPaint(const TControl& control) { return control.dirty_; }

void ControlInternals::RepaintWhenShown(TControl& control) { control.dirty_ = true; }

void ControlInternals::PaintForPaintEvent(TControl& control) {
  // Painting runs the control's handlers, which may delete the control and its widget with it. The
  // flag is therefore reset only while the widget still exists.
  QPointer<QWidget> alive(control.widget_);
  // While this is set, PaintCycle leaves out its closing update(), which would otherwise ask for
  // another paint event from inside this one.
  control.inPaintEvent_ = true;
  try {
    control.PaintCycle();
  } catch (...) {
    if (alive) control.inPaintEvent_ = false;
    throw;
  }
  if (alive) control.inPaintEvent_ = false;
}

const QImage* ControlInternals::Picture(const TControl& control) { return control.image_.get(); }

std::optional<unsigned> ControlInternals::TimerId(const TWinControl& control, int qtTimerId) {
  // The table leads from our identifier to Qt's, so the way back is a search.
  for (const auto& [id, qtId] : control.timers_)
    if (qtId == qtTimerId) return id;
  return std::nullopt;
}

void ControlInternals::WindowResized(TWinControl& window, int clientWidth, int clientHeight) {
  window.WindowResized(clientWidth, clientHeight);
}

TWinControl* TopWindowOf(const TControl* control) {
  const TControl* c = control;
  while (c && c->Parent()) c = c->Parent();
  // A windowless control at the top of the chain is no TWinControl, so the cast below must not be
  // reached for it.
  if (!c || !c->Windowed()) return nullptr;
  return const_cast<TWinControl*>(static_cast<const TWinControl*>(c));
}

// --- the application's hooks ---------------------------------------------------

namespace {

ApplicationHooks*& Hooks() {
  // A local static exists from its first use on, whatever the order in which other files' statics
  // are initialised.
  static ApplicationHooks* hooks = nullptr;
  return hooks;
}

std::vector<TWinControl*>& ModalWindows() {
  static std::vector<TWinControl*> windows;
  return windows;
}

}  // namespace

void SetApplicationHooks(ApplicationHooks* hooks) { Hooks() = hooks; }
ApplicationHooks* InstalledApplicationHooks() { return Hooks(); }

// --- modal windows ---------------------------------------------------------------

void PushModalWindow(TWinControl* window) { ModalWindows().push_back(window); }

void RemoveModalWindow(TWinControl* window) {
  auto& stack = ModalWindows();
  // Takes the window out wherever it stands, so modal windows may close in another order than they
  // opened; an unknown window changes nothing.
  stack.erase(std::remove(stack.begin(), stack.end(), window), stack.end());
}

TWinControl* InnermostModalWindow() { return ModalWindows().empty() ? nullptr : ModalWindows().back(); }

bool InputRefused(const TControl* control) {
  TWinControl* modal = InnermostModalWindow();
  // With a modal window open, a windowless control without a parent is refused too, because its
  // top window is null.
  return modal && TopWindowOf(control) != modal;
}
