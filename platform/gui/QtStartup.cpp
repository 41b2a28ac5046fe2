/*
 * Prepares the Qt application once, with a classic look, and answers asynchronous key queries from
 * the events that pass through it. EnsureQtApplication creates the application if there is none,
 * sets style, palette and font, and then installs a filter that sees events before their receivers
 * do. The filter records presses and releases, and Query reads that record. Query also runs the
 * event loop from time to time, so a long computation that polls a key keeps its windows painted;
 * input is swallowed meanwhile, so it starts no handler in the middle of the computation.
 */
#include "QtStartup.h"

#include "Colors.h"
#include "FontEngine.h"
#include "KeyState.h"
#include "QtConvert.h"
#include "VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <array>
#include <chrono>

namespace {

// Records keys and mouse buttons for GetAsyncKeyState, and holds back input
// while a computation polls.
class KeyStateFilter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Only Escape, Return or Enter, Space and the three mouse buttons are recorded; other
        // codes read as up.
        int vk = 0;
        if (ke->key() == Qt::Key_Escape) vk = VK_ESCAPE;
        else if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) vk = VK_RETURN;
        else if (ke->key() == Qt::Key_Space) vk = VK_SPACE;
        if (vk) Record(vk, e->type() == QEvent::KeyPress);
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        const bool down = e->type() != QEvent::MouseButtonRelease;
        if (me->button() == Qt::LeftButton) Record(VK_LBUTTON, down);
        if (me->button() == Qt::RightButton) Record(VK_RBUTTON, down);
        if (me->button() == Qt::MiddleButton) Record(VK_MBUTTON, down);
        break;
      }
      default:
        break;
    }
    // Recording is already done here, so a swallowed press still shows in Query: Escape can stop a
    // computation without reaching a control. Swallowed events are not delivered later.
    if (polling) {
      switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Close:
          return true;
        default:
          break;
      }
    }
    return false;
  }

  // pressed is set only on the change from up to down. A second pass of the same press, even after
  // Query has cleared pressed, does not count as a new one.
  void Record(int vk, bool down) {
    // The same event may pass here for the window and for the widget.
    if (down && !held[vk]) pressed[vk] = true;
    held[vk] = down;
  }

  short Query(int vk) {
    if (vk < 0 || vk > 255) return 0;
    const auto now = std::chrono::steady_clock::now();
    // Events run at most about every 10 ms, so a tight polling loop stays fast. The polling test
    // stops a handler that queries a key during processEvents from starting another round.
    if (!polling && now - lastPump >= std::chrono::milliseconds(10)) {
      // Keep the window system's events flowing: key state, painting.
      polling = true;
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      polling = false;
      // The time is taken again after the events, so a slow repaint does not make the next query
      // pump at once.
      lastPump = std::chrono::steady_clock::now();
    }
    short result = 0;
    if (held[vk]) result = static_cast<short>(result | 0x8000);
    // The low bit reports a press since the last query, so a short tap between two queries is not
    // lost: it gives 1. A key held down gives 0x8001 first and 0x8000 after that, because reading
    // clears the bit.
    if (pressed[vk]) result = static_cast<short>(result | 1);
    pressed[vk] = false;
    return result;
  }

  std::array<bool, 256> held{};
  std::array<bool, 256> pressed{};
  bool polling = false;
  std::chrono::steady_clock::time_point lastPump{};
};

// Null until EnsureQtApplication has run.
KeyStateFilter* keyState = nullptr;

QPalette ClassicPalette() {
  QPalette pal;
  auto set = [&](QPalette::ColorRole role, int index) {
    pal.setColor(QPalette::All, role, ToQColor(GetSysColor(index)));
  };
  set(QPalette::Window, COLOR_BTNFACE);
  set(QPalette::WindowText, COLOR_WINDOWTEXT);
  set(QPalette::Base, COLOR_WINDOW);
  set(QPalette::AlternateBase, COLOR_BTNFACE);
  set(QPalette::Text, COLOR_WINDOWTEXT);
  set(QPalette::Button, COLOR_BTNFACE);
  set(QPalette::ButtonText, COLOR_BTNTEXT);
  set(QPalette::Light, COLOR_BTNHIGHLIGHT);
  set(QPalette::Midlight, COLOR_3DLIGHT);
  set(QPalette::Mid, COLOR_BTNSHADOW);
  set(QPalette::Dark, COLOR_BTNSHADOW);
  set(QPalette::Shadow, COLOR_3DDKSHADOW);
  set(QPalette::Highlight, COLOR_HIGHLIGHT);
  set(QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT);
  set(QPalette::ToolTipBase, COLOR_INFOBK);
  set(QPalette::ToolTipText, COLOR_INFOTEXT);
  // These must follow the calls above, which set all colour groups and would overwrite the grey of
  // disabled text.
  pal.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
  pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
  return pal;
}

}  // namespace

void RaiseWindow(QWidget* window) {
  // The offscreen platform has no stacking order to change.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
}

bool InsideKeyStatePoll() { return keyState && keyState->polling; }

void EnsureQtApplication() {
  static bool ready = false;
  if (ready) return;
  // Set before the work starts, so a nested call during the setup returns at once.
  ready = true;
  if (!QApplication::instance()) {
    // QApplication keeps references to argc and argv for as long as it lives, so they must be
    // static and not locals on the stack.
    static int argc = 1;
    static char name[] = "morbask";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  // Closing the last window must not end the event loop by itself.
  QApplication::setQuitOnLastWindowClosed(false);
  // create gives null for an unknown style; the current one then stays.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
  QApplication::setPalette(ClassicPalette());
  QApplication::setFont(ResolveFont(TFont()).font);
  QApplication::setDoubleClickInterval(500);

  keyState = new KeyStateFilter;
  qApp->installEventFilter(keyState);
  // The provider uses keyState without a null test, so it is installed only after the filter
  // exists.
  SetAsyncKeyStateProvider([](int vk) -> short { return keyState->Query(vk); });
}
