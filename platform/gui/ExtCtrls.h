#pragma once
// More controls: panel, paint box, shape, splitter, timer.
//
// TPanel     - a container with a raised or lowered bevel and a centred
//              caption; aligned children share the area inside the bevels.
// TPaintBox  - a windowless drawing area: OnPaint draws on Canvas (the
//              canvas gets the box's Font and Color before each paint); the
//              canvas can be used at any time.
// TShape     - a rectangle or ellipse in Pen and Brush; changing either
//              repaints it.
// TSplitter  - a bar between aligned controls. Dragging it resizes the
//              control next to it on its aligned side (the one touching the
//              splitter's outer edge), or the control ResizeControl names,
//              within MinSize and the room left by the other aligned
//              controls. OnCanResize may refuse a size;
//              ResizeStyle rsUpdate resizes while dragging, rsPattern shows
//              a hatched line and resizes on release.
// TTimer     - OnTimer every Interval milliseconds while Enabled. Ticks
//              that fall inside a computation polling the key state are
//              dropped.

#include "Controls.h"

class QTimer;
class QWidget;

class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* Owner);

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);

 protected:
  void Paint() override;
  void AdjustClientRect(TRect& rect) override;

 private:
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TAlignment alignment_ = taCenter;
};

class TPaintBox : public TGraphicControl {
 public:
  explicit TPaintBox(TComponent* Owner);
  TNotifyEvent OnPaint;

 protected:
  void Paint() override;
};

enum TShapeType { stRectangle, stEllipse };

class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* Owner);

  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);

 protected:
  void Paint() override;

 private:
  TPen pen_;
  TBrush brush_;
  TShapeType shape_ = stRectangle;
};

enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };
using TCanResizeEvent = std::function<void(TObject* Sender, int& NewSize, bool& Accept)>;

class TSplitter : public TGraphicControl {
 public:
  explicit TSplitter(TComponent* Owner);
  ~TSplitter() override;

  int MinSize() const { return minSize_; }
  void SetMinSize(int value) { minSize_ = std::max(1, value); }
  TResizeStyle ResizeStyle() const { return resizeStyle_; }
  void SetResizeStyle(TResizeStyle value) { resizeStyle_ = value; }
  bool AutoSnap() const { return autoSnap_; }
  void SetAutoSnap(bool value) { autoSnap_ = value; }
  // The control a drag resizes; null (the default) means the neighbour on
  // the aligned side. A named control that is hidden or no longer on the
  // splitter's parent is not resized, and neither is any other.
  TControl* ResizeControl() const { return resizeControl_; }
  void SetResizeControl(TControl* control) { resizeControl_ = control; }
  // The control a drag would resize, or null.
  TControl* FindControl() const;

  TCanResizeEvent OnCanResize;
  TNotifyEvent OnMoved;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  virtual bool CanResize(int& NewSize);

 private:
  bool Horizontal() const { return Align() == alLeft || Align() == alRight; }
  TControl* Neighbour() const;
  int ControlSize() const;
  int CalcNewSize(int x, int y) const;
  void UpdateControlSize();
  void ShowPattern(bool visible);
  void AlignChanged();

  int minSize_ = 30;
  TResizeStyle resizeStyle_ = rsPattern;
  bool autoSnap_ = true;
  TControl* resizeControl_ = nullptr;
  TControl* control_ = nullptr;
  TPoint downPos_;
  int maxSize_ = 0;
  int newSize_ = 0;
  QWidget* pattern_ = nullptr;
};

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* Owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned value);

  TNotifyEvent OnTimer;

 private:
  void UpdateTimer();

  bool enabled_ = true;
  unsigned interval_ = 1000;
  QTimer* timer_ = nullptr;
};
