#pragma once
// The two scroll bars of one windowed control (internal to this layer; the
// calls are in ScrollBars.h). A control holds one of these once it has a
// scroll bar style or a scroll call reached it. The bars know their window
// only through ScrollBarWindow, which the window core provides.

#include "Messages.h"
#include "ScrollInfo.h"
#include "Types.h"

#include <QObject>
#include <QPointer>

class QScrollBar;
class QWidget;

// What the bars need from the window they belong to.
class ScrollBarWindow {
 public:
  virtual ~ScrollBarWindow() = default;
  // The widget the bars are placed on.
  virtual QWidget* Host() const = 0;
  // Width of the frame around the client area; the bars lie inside it.
  virtual int FrameWidth() const = 0;
  // Outer size of the window.
  virtual TSize Size() const = 0;
  virtual TSize ClientSize() const = 0;
  // A bar was shown, hidden or resized: the client area had the given size
  // before (children, WM_SIZE and the picture follow).
  virtual void ClientAreaChanged(int oldClientWidth, int oldClientHeight) = 0;
  // A user action on a bar: WM_VSCROLL or WM_HSCROLL to the window.
  virtual void Scrolled(unsigned msg, WPARAM wParam) = 0;
};

class TWindowScrollBars : public QObject {
 public:
  struct Bar {
    int min = 0;
    int max = 100;
    unsigned page = 0;
    int pos = 0;
    int trackPos = 0;
    bool shown = false;
    bool enabled = true;
    int size = 16;
    bool dragging = false;
    QPointer<QScrollBar> widget;
  };

  explicit TWindowScrollBars(ScrollBarWindow& window);
  ~TWindowScrollBars() override;

  // The window's styles were (re)applied: the bars named by WS_VSCROLL and
  // WS_HSCROLL show with their initial state, the others are hidden.
  void StyleApplied(unsigned style);

  // Takes the strips of the shown bars from a client rectangle.
  void Reserve(TRect& client) const;

  Bar& Get(int bar) { return bar == SB_VERT ? vert_ : horz_; }
  // Shown, enabled and with something to scroll.
  bool Usable(int bar);
  int SetInfo(int bar, const SCROLLINFO& info);
  void Show(int bar, bool show);
  void SetSize(int bar, int size);
  // The control's frame changed width: the bars move inside it.
  void FrameChanged(int oldClientWidth, int oldClientHeight) { Changed(oldClientWidth, oldClientHeight); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Reset(Bar& b, bool shown);
  // Applies a change of the shown strips: client size, layout, repaint.
  void Changed(int oldClientWidth, int oldClientHeight);
  void Layout();
  void Sync(int bar);
  QScrollBar* Widget(int bar);
  void UserAction(int bar, int code);
  void Send(int bar, int code, int pos);

  ScrollBarWindow& window_;
  Bar vert_;
  Bar horz_;
  QPointer<QWidget> corner_;
  bool syncing_ = false;
};
