/*
 * Draws a blinking text caret as a small child widget of its owner, one for the whole program,
 * held in TheCaret. CreateCaret sets it up hidden with a hide count of 1, SetCaretPos moves it,
 * and ShowCaret brings the count to 0 and starts the blink. The calls that need a caret ask Exists
 * first, which drops it when its owner's widget has gone.
 */
#include "Caret.h"

#include "ControlWidget.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

constexpr unsigned kBlinkTime = 530;

// The bar itself: a child of the owner's widget that inverts what lies
// beneath it (the owner's picture has been painted there already).
class CaretWidget : public QWidget {
 public:
  explicit CaretWidget(QWidget* parent) : QWidget(parent) {
    // Mouse events go through the bar to the owner's widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // XOR with white inverts each colour channel: 0x20 becomes 0xDF.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.fillRect(rect(), Qt::white);
  }
};

struct Caret {
  TWinControl* owner = nullptr;
  QPointer<QWidget> ownerWidget;  // tells when the owner is gone
  QPointer<CaretWidget> bar;
  TRect bounds;
  int hideCount = 0;
  bool blinkOn = false;
  QTimer* timer = nullptr;

  bool Exists() {
    // The plain owner pointer cannot show that its control is gone, but the QPointers turn null
    // with their widgets.
    if (owner && (!ownerWidget || !bar)) Forget();
    return owner != nullptr;
  }

  void Forget() {
    // A bar already destroyed with its parent reads as null here, so it is not deleted twice. The
    // timer is only stopped and serves the next caret.
    if (bar) delete bar.data();
    owner = nullptr;
    ownerWidget = nullptr;
    bar = nullptr;
    hideCount = 0;
    blinkOn = false;
    if (timer) timer->stop();
  }

  // Where the client area starts inside the owner's widget.
  QPoint ClientOffset() const {
    // If the client area starts at (102, 52) on the screen and the widget at (100, 50), the offset
    // is (2, 2).
    const TPoint screen = owner->ClientToScreen(TPoint{});
    return QPoint(screen.x, screen.y) - ownerWidget->mapToGlobal(QPoint(0, 0));
  }

  void Place() {
    if (!bar) return;
    const QPoint o = ClientOffset();
    bar->setGeometry(bounds.Left + o.x(), bounds.Top + o.y(), bounds.Width(), bounds.Height());
  }

  void Show() {
    if (!bar) return;
    const bool drawn = hideCount == 0 && blinkOn;
    // Puts the bar above child widgets that were added after it.
    if (drawn) bar->raise();
    bar->setVisible(drawn);
  }

  // Starts a blink period with the caret on.
  void Restart() {
    // SetCaretPos comes here too, so a caret that keeps moving stays visible instead of blinking
    // away.
    blinkOn = true;
    if (!timer) {
      timer = new QTimer;
      QObject::connect(timer, &QTimer::timeout, [this] {
        // HideCaret leaves the timer running; its ticks change nothing while the count is above 0.
        if (!Exists() || hideCount > 0) return;
        blinkOn = !blinkOn;
        Show();
      });
    }
    timer->start(static_cast<int>(kBlinkTime));
    Show();
  }
};

Caret& TheCaret() {
  static Caret caret;
  return caret;
}

// A null control stands for whichever control owns the caret.
bool Owns(Caret& c, TWinControl* control) { return c.Exists() && (!control || control == c.owner); }

}  // namespace

bool CreateCaret(TWinControl* control, int width, int height) {
  if (!control) return false;
  EnsureQtApplication();
  Caret& c = TheCaret();
  QWidget* widget = WidgetOf(control);
  if (c.Exists() && c.ownerWidget == widget) {
    // A control that makes its caret anew on every repaint keeps the bar's
    // widget; the caret is new all the same: hidden, its blink stopped.
    if (c.timer) c.timer->stop();
  } else {
    c.Forget();
    c.ownerWidget = widget;
    c.bar = new CaretWidget(widget);
  }
  c.owner = control;
  // A width or height of 0 or less becomes 1, so there is a bar to see.
  c.bounds = Bounds(0, 0, std::max(1, width), std::max(1, height));
  c.hideCount = 1;
  c.blinkOn = false;
  c.bar->hide();
  c.Place();
  return true;
}

bool DestroyCaret() {
  Caret& c = TheCaret();
  if (!c.Exists()) return false;
  c.Forget();
  return true;
}

bool ShowCaret(TWinControl* control) {
  Caret& c = TheCaret();
  if (!Owns(c, control)) return false;
  // Hides add up: after two of them the first ShowCaret leaves the count at 1 and the second shows
  // the caret. The count does not go below 0, so a surplus call only restarts the blink.
  if (c.hideCount > 0) --c.hideCount;
  if (c.hideCount == 0) c.Restart();
  return true;
}

bool HideCaret(TWinControl* control) {
  Caret& c = TheCaret();
  if (!Owns(c, control)) return false;
  ++c.hideCount;
  c.Show();
  return true;
}

bool SetCaretPos(int x, int y) {
  Caret& c = TheCaret();
  if (!c.Exists()) return false;
  // Shifts by the difference, which keeps the size: from Left 10 to x 25 is a shift of 15.
  OffsetRect(c.bounds, x - c.bounds.Left, y - c.bounds.Top);
  c.Place();
  if (c.hideCount == 0) c.Restart();
  return true;
}

bool GetCaretPos(TPoint* point) {
  Caret& c = TheCaret();
  if (!c.Exists() || !point) return false;
  *point = Point(c.bounds.Left, c.bounds.Top);
  return true;
}

unsigned GetCaretBlinkTime() { return kBlinkTime; }

TCaretState CaretState() {
  Caret& c = TheCaret();
  TCaretState s;
  if (!c.Exists()) return s;
  s.Owner = c.owner;
  s.Bounds = c.bounds;
  s.HideCount = c.hideCount;
  // Tells whether the bar is drawn now, by the same condition as Caret::Show.
  s.BlinkOn = c.hideCount == 0 && c.blinkOn;
  return s;
}
