#pragma once
// What the platform's window tests share. Real Qt input: events sent to a
// control's widget go through the same translation as input from the window
// system. Keys held as the keyboard state reports them, and a framed control.

#include "ControlInternals.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "MessageKeyState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <set>
#include <utility>

inline void SendMouse(TControl* c, QEvent::Type type, Qt::MouseButton button, int x, int y,
                      Qt::MouseButtons held = Qt::NoButton) {
  const QPointF local(x, y);
  const QPointF global = WidgetOf(c)->mapToGlobal(QPoint(x, y));
  QMouseEvent e(type, local, global, button, held, Qt::NoModifier);
  QApplication::sendEvent(WidgetOf(c), &e);
}

inline void Click(TControl* c, int x, int y) {
  SendMouse(c, QEvent::MouseButtonPress, Qt::LeftButton, x, y, Qt::LeftButton);
  SendMouse(c, QEvent::MouseButtonRelease, Qt::LeftButton, x, y);
}

inline void SendKey(TControl* c, int key, const QString& text = QString(),
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(WidgetOf(c), &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(WidgetOf(c), &release);
}

// Processes events until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 2000) {
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > milliseconds) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Installs a recording message box presenter for the lifetime of the object.
class MessageRecorder {
 public:
  MessageRecorder() {
    old_ = SetMessageBoxPresenter([this](const AnsiString& text, const AnsiString&, unsigned) {
      texts.push_back(text);
      return IDOK;
    });
  }
  ~MessageRecorder() { SetMessageBoxPresenter(std::move(old_)); }
  std::vector<AnsiString> texts;

 private:
  MessageBoxPresenter old_;
};

// Holds the given keys down, as the keyboard state reports them, for the
// lifetime of the object.
class HeldKeys {
 public:
  explicit HeldKeys(std::set<int> keys)
      : old_(SetKeyStateReader([keys](int vk) -> short { return keys.count(vk) ? short(0x8000) : short(0); })) {}
  ~HeldKeys() { SetKeyStateReader(std::move(old_)); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  KeyStateReader old_;
};

// A control with the two-pixel sunken frame around its client area.
class TFramedControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;

 protected:
  void CreateParams(TCreateParams& params) override {
    TCustomControl::CreateParams(params);
    params.ExStyle |= WS_EX_CLIENTEDGE;
  }
};
