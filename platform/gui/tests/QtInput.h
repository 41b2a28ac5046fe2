#pragma once
// Real Qt input for tests: events sent to a control's widget go through the
// same translation as input from the window system.

#include "ControlInternals.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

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
