#pragma once
// The two scroll bars of one windowed control (internal to this layer; the
// calls are in ScrollBars.h). A control holds one of these once it has a
// scroll bar style or a scroll call reached it.

#include "Controls.h"
#include "ScrollBars.h"

#include <QObject>
#include <QPointer>

class QScrollBar;
class QWidget;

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

  explicit TWindowScrollBars(TWinControl& control);
  ~TWindowScrollBars() override;

  // The control's styles were (re)applied: the bars named by WS_VSCROLL and
  // WS_HSCROLL show with their initial state, the others are hidden.
  static void StyleApplied(TWinControl& control);
  // The control's bars, made on first need.
  static TWindowScrollBars& Of(TWinControl& control);

  // Takes the strips of the shown bars from a client rectangle.
  void Reserve(TRect& client) const;

  Bar& Get(int bar) { return bar == SB_VERT ? vert_ : horz_; }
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

  TWinControl& control_;
  Bar vert_;
  Bar horz_;
  QPointer<QWidget> corner_;
  bool syncing_ = false;
};
