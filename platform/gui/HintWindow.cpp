// THintWindow: the window that shows a control's hint, with its region.

#include "Forms.h"

#include "ControlInternals.h"
#include "ControlWidget.h"
#include "QtStartup.h"
#include "RegionData.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// The flags ask the window system, and the attributes below ask Qt, to keep focus and mouse away
// from this window, so a hint that pops up leaves the focused control and the control under the
// pointer undisturbed.
THintWindow::THintWindow(TComponent* Owner)
    : TCustomControl(Owner, NewPlainWidget(this, Qt::ToolTip | Qt::FramelessWindowHint |
                                                     Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)) {
  WidgetOf(this)->setAttribute(Qt::WA_ShowWithoutActivating, true);
  WidgetOf(this)->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  SetVisible(false);
  SetColor(clInfoBk);
}

void THintWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style = WS_POPUP | WS_BORDER;
}

void THintWindow::Paint() {
  TRect r = ClientRect();
  r.Left += 2;
  r.Top += 2;
  Canvas()->Font()->SetColor(clInfoText);
  Canvas()->DrawText(Caption(), r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

// DT_CALCRECT measures without drawing, wrapping at maxWidth. The extra pixels make room for the
// inset in Paint: a text measured as 80 by 26 needs a window of 86 by 28. The wrapping flags must
// match Paint's.
TRect THintWindow::CalcHintRect(int maxWidth, const AnsiString& hint) {
  TRect r = Rect(0, 0, maxWidth, 0);
  Canvas()->DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  r.Right += 6;
  r.Bottom += 2;
  return r;
}

void THintWindow::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
  WidgetOf(this)->setGeometry(Left(), Top(), Width(), Height());
}

void THintWindow::ActivateHint(const TRect& rect, const AnsiString& hint) {
  SetCaption(hint);
  // Text drawn opaque shows the window's own colour behind it.
  Canvas()->Brush()->SetColor(Color());
  TRect r = rect;
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  // Left and top are corrected last, so a hint larger than the screen keeps its top-left corner in
  // view. QRect::bottom() is the last row inside, hence the + 1: on a 600-pixel-high screen, a
  // hint with h = 40 at 580 moves to 560.
  if (r.Top + h > area.bottom() + 1) r.Top = area.bottom() + 1 - h;
  if (r.Left + w > area.right() + 1) r.Left = area.right() + 1 - w;
  if (r.Left < area.left()) r.Left = area.left();
  if (r.Top < area.top()) r.Top = area.top();
  SetBounds(r.Left, r.Top, w, h);
  WidgetOf(this)->show();
  RaiseWindow(WidgetOf(this));
  Invalidate();
}

void THintWindow::ReleaseHandle() { WidgetOf(this)->hide(); }

void THintWindow::SetWindowRegion(const TRegion* region, bool redraw) {
  if (region) {
    // A copy is kept, so the caller's region may go afterwards; null restores the full rectangle.
    region_ = std::make_unique<TRegion>(*region);
    WidgetOf(this)->setMask(region_->Data().region);
  } else {
    region_.reset();
    WidgetOf(this)->clearMask();
  }
  if (redraw) Invalidate();
}
