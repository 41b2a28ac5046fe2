/*
 * Turns Qt events into window messages for a control and shows the picture the control paints.
 * Translate sorts the events; mouse and key input goes on to Dispatch, which calls the control's
 * Perform. Meanwhile pending_ holds the Qt event behind the message, so that ForwardPending can
 * hand it to the Qt base class at most once. Handlers may delete the control and its widget, so
 * Dispatch holds a QPointer and leaves the members alone once it is null. Painting first runs the
 * control's paint cycle if its picture is stale, then copies the picture to the widget.
 */
#include "ControlWidget.h"
#include "CharacterFollows.h"

#include "ControlInternals.h"
#include "EventGuard.h"
#include "KeyTranslation.h"
#include "QtConvert.h"
#include "QtStartup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <optional>

namespace {

unsigned ModifierKeys(Qt::KeyboardModifiers mods) {
  unsigned k = 0;
  if (mods & Qt::ShiftModifier) k |= MK_SHIFT;
  if (mods & Qt::ControlModifier) k |= MK_CONTROL;
  return k;
}

unsigned ButtonKeys(Qt::MouseButtons buttons) {
  unsigned k = 0;
  if (buttons & Qt::LeftButton) k |= MK_LBUTTON;
  if (buttons & Qt::RightButton) k |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) k |= MK_MBUTTON;
  return k;
}

bool IsInput(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    default:
      return false;
  }
}

void TellMouseOver(TControl* control, TPoint screenPos) {
  if (ApplicationHooks* hooks = InstalledApplicationHooks()) hooks->MouseOver(control, screenPos);
}

}  // namespace

// A cross-cast: the bridge is no QObject but a second base of the widget. Null and widgets without
// a bridge give null.
WidgetBridge* WidgetBridge::Of(QObject* object) { return dynamic_cast<WidgetBridge*>(object); }

QWidget* NewPlainWidget(TControl* control, Qt::WindowFlags flags) {
  EnsureQtApplication();
  return new PlainWidget(control, nullptr, flags);
}

void WidgetBridge::Dispatch(QEvent* e, unsigned msg, WPARAM wp, LPARAM lp) {
  QPointer<QWidget> guard(AsWidget());
  // Handling a message can deliver another event to the same widget. The outer event and its state
  // are put back afterwards, so that the outer handler can still forward its own event.
  QEvent* outer = pending_;
  const bool outerDone = pendingDone_;
  pending_ = e;
  pendingDone_ = false;
  // A local copy, since Detach sets control_ to null if the control goes away during the call.
  TControl* control = control_;
  SafeCall(control, [&] { control->Perform(msg, wp, lp); });
  if (!guard) return;
  pending_ = outer;
  pendingDone_ = outerDone;
}

bool WidgetBridge::ForwardPending(TMessage& m) {
  if (!pending_ || pendingDone_) return false;
  if (pending_->type() == QEvent::KeyPress) {
    // A key that types a character reaches the widget with its WM_CHAR
    // (which may have been changed); other keys with their WM_KEYDOWN.
    auto* ke = static_cast<QKeyEvent*>(pending_);
    if (forwardOnChar_ != (m.Msg == WM_CHAR)) return false;
    // A handler changed the character, so the original event would insert the wrong text. If 'a'
    // (97) became 65, the widget gets a new key press with the text "A" and no key code.
    if (m.Msg == WM_CHAR && TranslateKeyEvent(*ke).character != static_cast<unsigned char>(m.WParam & 0xFF)) {
      pendingDone_ = true;
      const QString text = ToQString(AnsiString(1, static_cast<char>(m.WParam & 0xFF)));
      QKeyEvent changed(QEvent::KeyPress, 0, ke->modifiers(), text);
      return NativeEvent(&changed);
    }
  }
  // Marked before the call, so that a message handled inside NativeEvent cannot forward the same
  // event again.
  pendingDone_ = true;
  return NativeEvent(pending_);
}

bool WidgetBridge::TranslateMouse(QEvent* e) {
  auto* me = static_cast<QMouseEvent*>(e);
  const TPoint origin = ControlInternals::ClientOrigin(*control_);
  // Messages count from the client area, Qt from the widget's corner: with a client origin of (2,
  // 2), the widget position (10, 10) becomes (8, 8).
  const QPoint pos = me->position().toPoint() - QPoint(origin.x, origin.y);
  const WPARAM keys = ButtonKeys(me->buttons()) | ModifierKeys(me->modifiers());
  const LPARAM lp = MAKELPARAM(pos.x(), pos.y());
  unsigned msg = 0;
  const Qt::MouseButton b = me->button();
  auto pick = [b](unsigned left, unsigned right, unsigned middle) -> unsigned {
    if (b == Qt::LeftButton) return left;
    if (b == Qt::RightButton) return right;
    if (b == Qt::MiddleButton) return middle;
    return 0;
  };
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (ApplicationHooks* hooks = InstalledApplicationHooks()) hooks->MousePressed();
      msg = pick(WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
      break;
    case QEvent::MouseButtonDblClick:
      msg = pick(WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK);
      break;
    case QEvent::MouseButtonRelease:
      msg = pick(WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
      break;
    default:
      msg = WM_MOUSEMOVE;
      TellMouseOver(control_, FromQPoint(me->globalPosition().toPoint()));
      break;
  }
  // A button other than left, right and middle picks 0 and sends no message, but its event is
  // still accepted and so does not reach the parent widget.
  if (msg) Dispatch(e, msg, keys, lp);
  e->accept();
  return true;
}

bool WidgetBridge::TranslateWheel(QEvent* e) {
  auto* we = static_cast<QWheelEvent*>(e);
  const int delta = we->angleDelta().y();
  // A purely horizontal turn has no vertical delta and is left to the Qt base.
  if (delta == 0) return false;
  const QPoint global = we->globalPosition().toPoint();
  const WPARAM wp = MAKEWPARAM(static_cast<int>(ButtonKeys(we->buttons()) | ModifierKeys(we->modifiers())), delta);
  // Unlike the other mouse messages, the wheel message carries screen coordinates.
  const LPARAM lp = MAKELPARAM(global.x(), global.y());
  QPointer<QWidget> guard(AsWidget());
  // The pending event is set up here and not by Dispatch, because the message's result is needed
  // below and Dispatch returns none.
  pending_ = e;
  pendingDone_ = false;
  LRESULT handled = 0;
  TControl* control = control_;
  SafeCall(control, [&] { handled = control->Perform(WM_MOUSEWHEEL, wp, lp); });
  if (!guard) return true;
  const bool forwarded = pendingDone_;
  pending_ = nullptr;
  // If the event was forwarded, the widget's class has already accepted or ignored it, and that
  // answer stands unless the control reports the turn as handled.
  if (handled) e->accept();
  else if (!forwarded) e->ignore();  // goes on to the parent window
  return true;
}

bool WidgetBridge::TranslateKey(QEvent* e) {
  auto* ke = static_cast<QKeyEvent*>(e);
  const KeyMessages key = TranslateKeyEvent(*ke);
  const int vk = key.virtualKey;
  e->accept();
  if (e->type() == QEvent::KeyRelease) {
    Dispatch(e, key.keyMessage, static_cast<WPARAM>(vk), key.keyData);
    return true;
  }
  QPointer<QWidget> guard(AsWidget());
  TWinControl* win = control_->Windowed() ? static_cast<TWinControl*>(control_) : nullptr;
  // Dialog navigation: Tab and the arrow keys go to the form unless the
  // control asks for them.
  unsigned mask = 0;
  if (vk == VK_TAB) mask = DLGC_WANTTAB;
  if (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN) mask = DLGC_WANTARROWS;
  if (vk == VK_RETURN || vk == VK_ESCAPE) mask = DLGC_WANTALLKEYS;
  // With Ctrl or Alt held, these keys skip the form and go straight to the control.
  if (mask && win && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    LRESULT code = 0;
    SafeCall(win, [&] { code = win->Perform(WM_GETDLGCODE); });
    if (!guard) return true;
    // A control that answers just DLGC_WANTARROWS keeps the arrow keys, while its Tab, Return and
    // Escape are offered to the form first. A key the form does not use still reaches the control
    // as a normal key-down.
    if (!(static_cast<unsigned>(code) & (mask | DLGC_WANTALLKEYS))) {
      TWinControl* top = TopWindowOf(win);
      TShiftState shift;
      if (ke->modifiers() & Qt::ShiftModifier) shift << ssShift;
      bool used = false;
      SafeCall(top, [&] { used = top->DialogKey(static_cast<Word>(vk), shift); });
      if (used || !guard) return true;
    }
  }
  // A key that types a character reaches a standard widget with its WM_CHAR.
  forwardOnChar_ = key.character.has_value();
  {
    // The announcement covers the key-down alone; it ends with this block, before WM_CHAR is sent.
    std::optional<TCharacterFollows> announce;
    if (key.character) announce.emplace(control_);
    Dispatch(e, key.keyMessage, static_cast<WPARAM>(vk), key.keyData);
  }
  // The key-down handler may have deleted the control, in which case its character is dropped.
  if (!guard) return true;
  if (key.character) Dispatch(e, WM_CHAR, static_cast<WPARAM>(*key.character), key.keyData);
  return true;
}

bool WidgetBridge::Translate(QEvent* e) {
  const QEvent::Type type = e->type();
  if (IsInput(type)) {
    // Input that arrives during a key-state poll is swallowed, so no input handler runs in the
    // middle of the computation that polls.
    if (InsideKeyStatePoll()) return true;
    if (!AsWidget()->isEnabled() || InputRefused(control_)) {
      e->accept();
      return true;
    }
    switch (type) {
      case QEvent::Wheel: return TranslateWheel(e);
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return TranslateKey(e);
      default: return TranslateMouse(e);
    }
  }
  switch (type) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // The widget's own focus handling comes first, so the control's focus handlers run after it.
      NativeEvent(e);
      const unsigned msg = type == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS;
      TControl* control = control_;
      SafeCall(control, [&] { control->Perform(msg); });
      return true;
    }
    case QEvent::Show: {
      // A window that becomes visible is painted afresh, whatever was drawn
      // into it while it was hidden.
      ControlInternals::RepaintWhenShown(*control_);
      const bool result = NativeEvent(e);
      if (control_ && control_->Windowed()) {
        auto* win = static_cast<TWinControl*>(control_);
        SafeCall(win, [&] { win->HandleNeeded(); });
      }
      return result;
    }
    case QEvent::Leave:
      TellMouseOver(nullptr, TPoint{});
      return false;
    case QEvent::Timer: {
      auto* te = static_cast<QTimerEvent*>(e);
      if (!control_->Windowed()) return false;
      auto* win = static_cast<TWinControl*>(control_);
      const std::optional<unsigned> id = ControlInternals::TimerId(*win, te->timerId());
      // A timer that is not in the control's table, such as one the Qt base class started for
      // itself, goes on to that class.
      if (!id) return false;
      if (InsideKeyStatePoll()) return true;  // a tick during a computation is dropped
      SafeCall(win, [&] { win->Perform(WM_TIMER, *id); });
      return true;
    }
    case QEvent::Close: {
      // The window's close button: WM_CLOSE, which a form answers by closing.
      e->ignore();
      // The event stays ignored on every path, so Qt does not close the window by itself; that is
      // left to the control's answer to WM_CLOSE.
      if (InsideKeyStatePoll() || InputRefused(control_)) return true;
      TControl* control = control_;
      SafeCall(control, [&] { control->Perform(WM_CLOSE); });
      return true;
    }
    case QEvent::Resize:
    case QEvent::Move:
      if (AsWidget()->isWindow() && control_->Windowed()) {
        // The user moved or sized a top-level window.
        auto* window = static_cast<TWinControl*>(control_);
        // geometry() leaves out the window frame, so this is the client size that WindowResized
        // expects.
        const QRect g = AsWidget()->geometry();
        SafeCall(window, [&] { ControlInternals::WindowResized(*window, g.width(), g.height()); });
      }
      return false;
    default:
      return false;
  }
}

void WidgetBridge::PaintBacking() {
  QWidget* w = AsWidget();
  if (!control_) return;
  if (!ControlInternals::PaintsPicture(*control_)) {
    QPainter p(w);
    p.fillRect(w->rect(), ToQColor(control_->Color()));
    return;
  }
  if (ControlInternals::NeedsPaint(*control_) && !InsideKeyStatePoll()) {
    TControl* control = control_;
    QPointer<QWidget> guard(w);
    // An exception must not travel through Qt's event delivery, so it is kept and rethrown from a
    // zero timer.
    try {
      ControlInternals::PaintForPaintEvent(*control);
    } catch (...) {
      // Reported once the paint event is over.
      std::exception_ptr error = std::current_exception();
      QTimer::singleShot(0, [error, control] {
        try {
          std::rethrow_exception(error);
        } catch (...) {
          HandleEventException(control);
        }
      });
    }
    if (!guard) return;
  } else if (ControlInternals::NeedsPaint(*control_)) {
    // A computation is polling the key state: show the picture as it is and
    // paint it properly afterwards.
    QTimer::singleShot(0, w, [w] { w->update(); });
  }
  // Painting may have detached the control while the widget lives on.
  if (!control_) return;
  const QImage* picture = ControlInternals::Picture(*control_);
  if (!picture) return;
  QPainter p(w);
  p.drawImage(0, 0, *picture);
}
