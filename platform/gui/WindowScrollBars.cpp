/*
 * Keeps the state of each scroll bar in a Bar and uses Qt's scroll bars merely to show it and to
 * catch the mouse. Scroll calls change the Bar, then Layout places the strips and Sync copies the
 * state to the widget. User input runs the other way, from widget signals through UserAction and
 * Send to the window, which must set the new position itself. While Sync runs, syncing_ cuts that
 * second path, because moving a slider by code can emit the same signals as the mouse.
 */
#include "WindowScrollBars.h"

#include "Colors.h"
#include "QtConvert.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

namespace {

// A bar that reports how an action ends and leaves the wheel to its control.
class BarWidget : public QScrollBar {
 public:
  BarWidget(Qt::Orientation o, QWidget* parent, std::function<void(bool thumb)> released)
      : QScrollBar(o, parent), released_(std::move(released)) {
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, a drag moves the slider position but not the value, and it is reported by
    // sliderMoved.
    setTracking(false);
    setContextMenuPolicy(Qt::NoContextMenu);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Read before the base handler runs, since that lets go of the thumb.
    const bool thumb = isSliderDown();
    QScrollBar::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && released_) released_(thumb);
  }
  bool event(QEvent* e) override {
    // The wheel scrolls the control's view, as the control decides.
    if (e->type() == QEvent::Wheel) {
      auto* we = static_cast<QWheelEvent*>(e);
      QWidget* host = parentWidget();
      const QPointF at = mapTo(host, we->position().toPoint());
      QWheelEvent forwarded(at, we->globalPosition(), we->pixelDelta(), we->angleDelta(), we->buttons(),
                            we->modifiers(), we->phase(), we->inverted(), we->source());
      QApplication::sendEvent(host, &forwarded);
      // The host's answer becomes the bar's, so Qt learns whether the control used the wheel.
      e->setAccepted(forwarded.isAccepted());
      return true;
    }
    return QScrollBar::event(e);
  }

 private:
  std::function<void(bool)> released_;
};

// The square between two shown bars.
class CornerWidget : public QWidget {
 public:
  explicit CornerWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(clBtnFace));
  }
};

int Code(QAbstractSlider::SliderAction action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    // Qt's SliderMove ends here, for instance when a dragged thumb is dropped; UserAction ignores
    // the -1, as drags are reported separately.
    default: return -1;
  }
}

// Highest position the thumb can take.
int TopPos(const TWindowScrollBars::Bar& b) {
  // The last page ends at max: with max 100 and page 11 the top position is 90, with page 0 or 1
  // it is 100.
  return b.max - std::max(static_cast<int>(b.page) - 1, 0);
}

// False once a page covers the whole range: 0..100 has 101 positions, so page 100 still scrolls
// and page 101 does not. The 64-bit difference cannot overflow for extreme limits.
bool Scrollable(const TWindowScrollBars::Bar& b) {
  return b.max > b.min && static_cast<long long>(b.page) <= static_cast<long long>(b.max) - b.min;
}

}  // namespace

// ===========================================================================

TWindowScrollBars::TWindowScrollBars(ScrollBarWindow& window) : window_(window) {
  window_.Host()->installEventFilter(this);
}

TWindowScrollBars::~TWindowScrollBars() = default;

void TWindowScrollBars::StyleApplied(unsigned style) {
  Reset(vert_, style & WS_VSCROLL);
  Reset(horz_, style & WS_HSCROLL);
  Layout();
  Sync(SB_VERT);
  Sync(SB_HORZ);
}

void TWindowScrollBars::Reset(Bar& b, bool shown) {
  const int size = b.size;
  const QPointer<QScrollBar> widget = b.widget;
  b = Bar{};
  b.size = size;
  b.widget = widget;
  b.shown = shown;
}

void TWindowScrollBars::Reserve(TRect& client) const {
  // The lower limit stops a narrow client from turning inside out: 10 wide less a 16 wide bar
  // gives 0, not -6.
  if (vert_.shown) client.Right = std::max(client.Left, client.Right - vert_.size);
  if (horz_.shown) client.Bottom = std::max(client.Top, client.Bottom - horz_.size);
}

QScrollBar* TWindowScrollBars::Widget(int bar) {
  Bar& b = Get(bar);
  if (!b.widget) {
    auto* w = new BarWidget(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, window_.Host(),
                            [this, bar](bool thumb) {
                              Bar& own = Get(bar);
                              // The tracking position stays readable while
                              // the drop is reported.
                              if (thumb) Send(bar, SB_THUMBPOSITION, own.trackPos);
                              // Cleared only after the drop is reported, so a SetInfo call made
                              // while handling it leaves the thumb alone; the Sync below then
                              // moves it to the control's position.
                              own.dragging = false;
                              Send(bar, SB_ENDSCROLL, 0);
                              Sync(bar);
                            });
    QObject::connect(w, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
      if (syncing_) return;
      UserAction(bar, Code(static_cast<QAbstractSlider::SliderAction>(action)));
    });
    // The thumb under the mouse (the bar does not track, so moves of the
    // thumb arrive here rather than as actions).
    QObject::connect(w, &QAbstractSlider::sliderMoved, this, [this, bar](int) {
      if (syncing_) return;
      UserAction(bar, SB_THUMBTRACK);
    });
    b.widget = w;
    w->hide();
  }
  return b.widget;
}

// Qt emits a step before taking the slider position over as its value, so putting the position
// back cancels Qt's own step. At pos 5, a line down reaches the window as SB_LINEDOWN, and the
// thumb moves to 6 only if the window sets that.
void TWindowScrollBars::UserAction(int bar, int code) {
  if (code < 0) return;
  Bar& b = Get(bar);
  QScrollBar* w = b.widget;
  if (code == SB_THUMBTRACK) {
    if (!w->isSliderDown()) return;
    b.dragging = true;
    b.trackPos = w->sliderPosition();
    Send(bar, SB_THUMBTRACK, b.trackPos);
    return;
  }
  // The bar shows the control's position, not Qt's idea of the next one.
  w->setSliderPosition(b.pos);
  Send(bar, code, 0);
  if (!w->isSliderDown()) Sync(bar);
}

void TWindowScrollBars::Send(int bar, int code, int pos) {
  // The position shares the WPARAM with the code and keeps just 16 bits; trackPos holds the full
  // value.
  window_.Scrolled(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos));
}

void TWindowScrollBars::Sync(int bar) {
  Bar& b = Get(bar);
  QScrollBar* w = b.widget;
  if (!w && !b.shown) return;
  w = Widget(bar);
  syncing_ = true;
  const bool usable = b.enabled && Scrollable(b);
  w->setEnabled(usable);
  if (usable) {
    // Qt's maximum is the highest thumb position, not the end of the range, hence TopPos rather
    // than max.
    w->setRange(b.min, TopPos(b));
    w->setPageStep(static_cast<int>(std::min<unsigned>(b.page, 0x7FFFFFFF)));
    w->setSingleStep(1);
    if (!b.dragging) {
      w->setValue(b.pos);
      w->setSliderPosition(b.pos);
    }
  } else {
    w->setRange(0, 0);
  }
  syncing_ = false;
}

// Worked case: a 200x100 window with frame 2 and two 16 pixel bars puts the vertical bar at (182,
// 2) sized 16x80, the horizontal one at (2, 82) sized 180x16, and the corner at (182, 82).
void TWindowScrollBars::Layout() {
  QWidget* host = window_.Host();
  const int f = window_.FrameWidth();
  const TSize size = window_.Size();
  const int w = size.cx, h = size.cy;
  const int vs = vert_.shown ? vert_.size : 0, hs = horz_.shown ? horz_.size : 0;
  if (vert_.shown || vert_.widget) {
    QScrollBar* bar = Widget(SB_VERT);
    bar->setGeometry(w - f - vs, f, vs, std::max(0, h - 2 * f - hs));
    bar->setVisible(vert_.shown && vs > 0);
    if (vert_.shown) bar->raise();
  }
  if (horz_.shown || horz_.widget) {
    QScrollBar* bar = Widget(SB_HORZ);
    bar->setGeometry(f, h - f - hs, std::max(0, w - 2 * f - vs), hs);
    bar->setVisible(horz_.shown && hs > 0);
    if (horz_.shown) bar->raise();
  }
  if (vert_.shown && horz_.shown) {
    if (!corner_) corner_ = new CornerWidget(host);
    corner_->setGeometry(w - f - vs, h - f - hs, vs, hs);
    corner_->show();
    corner_->raise();
  } else if (corner_) {
    corner_->hide();
  }
}

void TWindowScrollBars::Changed(int oldClientWidth, int oldClientHeight) {
  Layout();
  window_.ClientAreaChanged(oldClientWidth, oldClientHeight);
}

int TWindowScrollBars::SetInfo(int bar, const SCROLLINFO& info) {
  Bar& b = Get(bar);
  // Taken before the Bar changes, because ClientAreaChanged has to be given the previous size.
  const TSize old = window_.ClientSize();
  const int oldW = old.cx, oldH = old.cy;
  const bool wasShown = b.shown;
  if (info.fMask & SIF_RANGE) {
    b.min = info.nMin;
    b.max = info.nMax;
  }
  if (info.fMask & SIF_PAGE) b.page = info.nPage;
  const long long span = static_cast<long long>(b.max) - b.min + 1;
  // A page never exceeds the number of positions: page 500 on 0..100 becomes 101, and a range with
  // max below min gets page 0.
  if (span <= 0) b.page = 0;
  else if (static_cast<long long>(b.page) > span) b.page = static_cast<unsigned>(span);
  if (info.fMask & SIF_POS) b.pos = info.nPos;
  // With range 0..100 and page 11, position 95 becomes 90. The inner max keeps the upper limit
  // from falling below min, which std::clamp requires.
  b.pos = std::clamp(b.pos, b.min, std::max(b.min, TopPos(b)));
  // A call that sets only the position never shows or hides the bar.
  if (info.fMask & (SIF_RANGE | SIF_PAGE)) {
    if (Scrollable(b)) {
      b.shown = true;
      b.enabled = true;
    } else if (info.fMask & SIF_DISABLENOSCROLL) {
      b.shown = true;
      b.enabled = false;
    } else {
      b.shown = false;
    }
  }
  if (b.shown != wasShown) Changed(oldW, oldH);
  else Layout();
  Sync(bar);
  return b.pos;
}

void TWindowScrollBars::Show(int bar, bool show) {
  Bar& b = Get(bar);
  if (b.shown == show) return;
  const TSize old = window_.ClientSize();
  const int oldW = old.cx, oldH = old.cy;
  b.shown = show;
  Changed(oldW, oldH);
  Sync(bar);
}

void TWindowScrollBars::SetSize(int bar, int size) {
  Bar& b = Get(bar);
  size = std::max(0, size);
  if (b.size == size) return;
  const TSize old = window_.ClientSize();
  const int oldW = old.cx, oldH = old.cy;
  b.size = size;
  if (b.shown) Changed(oldW, oldH);
}

bool TWindowScrollBars::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_.Host() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Layout();
  // The host still handles the event itself.
  return false;
}

bool TWindowScrollBars::Usable(int bar) {
  const Bar& b = Get(bar);
  return b.shown && b.enabled && Scrollable(b);
}
