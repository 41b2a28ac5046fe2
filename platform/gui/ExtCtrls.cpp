/*
 * Draws panels, paint boxes and shapes through their canvas, lets a splitter drag resize a
 * neighbouring control, and passes Qt timer ticks on as OnTimer. Panel and shape setters store the
 * value and ask for a repaint, after a new layout where the room for children changes. A splitter
 * drag lives in control_, downPos_, maxSize_ and newSize_: MouseDown fills them, MouseMove updates
 * newSize_, and MouseUp applies it and clears control_.
 */
#include "ExtCtrls.h"

#include "ControlWidget.h"
#include "QtConvert.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

// ===========================================================================
// TPanel

TPanel::TPanel(TComponent* Owner) : TCustomControl(Owner) {
  SetParentColor(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

namespace {

// Lines of `width` pixels: top and left in one colour, bottom and right in
// the other; the rectangle shrinks by the width.
void Frame3D(TCanvas* canvas, TRect& r, TColor topLeft, TColor bottomRight, int width) {
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetStyle(psSolid);
  for (int i = 0; i < width; ++i) {
    // Right and Bottom are exclusive, so they step back first to name the last pixel column and
    // row. A 10 by 10 rectangle at 0,0 gets lines at 0 and 9 and leaves 1 to 9, exclusive, for the
    // next round.
    r.Right -= 1;
    r.Bottom -= 1;
    canvas->Pen()->SetColor(topLeft);
    canvas->MoveTo(r.Left, r.Bottom);
    canvas->LineTo(r.Left, r.Top);
    canvas->LineTo(r.Right, r.Top);
    canvas->Pen()->SetColor(bottomRight);
    canvas->LineTo(r.Right, r.Bottom);
    // LineTo leaves its end pixel out, so the line must aim at Left - 1 to cover the bottom left
    // corner.
    canvas->LineTo(r.Left - 1, r.Bottom);
    r.Left += 1;
    r.Top += 1;
  }
}

}  // namespace

void TPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  // Works on r by reference: each frame shrinks it, so the calls below must run from the edge
  // inwards, and the fill and caption get what remains.
  auto bevel = [&](TBevelCut cut) {
    if (cut == bvNone) return;
    const bool raised = cut == bvRaised;
    Frame3D(canvas, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, bevelWidth_);
  };
  bevel(bevelOuter_);
  Frame3D(canvas, r, Color(), Color(), borderWidth_);
  bevel(bevelInner_);
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(r);
  canvas->Brush()->SetStyle(bsClear);
  canvas->Font()->Assign(*Font());
  unsigned flags = DT_VCENTER | DT_SINGLELINE;
  if (alignment_ == taCenter) flags |= DT_CENTER;
  if (alignment_ == taRightJustify) flags |= DT_RIGHT;
  canvas->DrawText(Caption(), r, flags);
}

// The inset must match the frames Paint draws, or aligned children would cover them. With only the
// outer bevel on, bevel width 2 and border width 3, it is 3 + 2 = 5 pixels on each side.
void TPanel::AdjustClientRect(TRect& rect) {
  int inset = borderWidth_;
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  InflateRect(rect, -inset, -inset);
}

void TPanel::SetBevelOuter(TBevelCut value) {
  bevelOuter_ = value;
  Realign();
  Invalidate();
}
void TPanel::SetBevelInner(TBevelCut value) {
  bevelInner_ = value;
  Realign();
  Invalidate();
}
void TPanel::SetBevelWidth(int value) {
  bevelWidth_ = std::max(1, value);
  Realign();
  Invalidate();
}
void TPanel::SetBorderWidth(int value) {
  borderWidth_ = std::max(0, value);
  Realign();
  Invalidate();
}
// Moves only the caption, so the children need no Realign.
void TPanel::SetAlignment(TAlignment value) {
  alignment_ = value;
  Invalidate();
}

// ===========================================================================
// TPaintBox

TPaintBox::TPaintBox(TComponent* Owner) : TGraphicControl(Owner) { SetBounds(0, 0, 105, 105); }

void TPaintBox::Paint() {
  Canvas()->Font()->Assign(*Font());
  Canvas()->Brush()->SetColor(Color());
  FireEvent(OnPaint, this);
}

// ===========================================================================
// TShape

TShape::TShape(TComponent* Owner) : TGraphicControl(Owner) {
  // Pen and Brush are handed out as pointers, so a change made through them reaches the shape only
  // by these callbacks.
  pen_.OnChange = [this](TObject*) { Invalidate(); };
  brush_.OnChange = [this](TObject*) { Invalidate(); };
  SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType shape) {
  shape_ = shape;
  Invalidate();
}

void TShape::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Pen()->Assign(pen_);
  canvas->Brush()->Assign(brush_);
  // The outline is centred on its path, so half the pen width is kept free at the edges. With a
  // 65-pixel box and pen width 3, x is 1 and w is 63: the last line is centred on pixel 63 and
  // covers 62 to 64.
  const int x = pen_.Width() / 2;
  int w = Width() - pen_.Width() + 1, h = Height() - pen_.Width() + 1;
  // Width 0 would give w = 66 for a 65-pixel box, so it is measured like a one-pixel pen.
  if (pen_.Width() == 0) {
    --w;
    --h;
  }
  if (shape_ == stEllipse) canvas->Ellipse(x, x, x + w, x + h);
  else canvas->Rectangle(x, x, x + w, x + h);
}

// ===========================================================================
// TSplitter

TSplitter::TSplitter(TComponent* Owner) : TGraphicControl(Owner) {
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
  SetCursor(crHSplit);
}

TSplitter::~TSplitter() { delete pattern_; }

void TSplitter::AlignChanged() {
  if (Cursor() != crHSplit && Cursor() != crVSplit) return;
  SetCursor(Horizontal() ? crHSplit : crVSplit);
}

void TSplitter::Paint() {
  Canvas()->Brush()->SetColor(Color());
  Canvas()->Brush()->SetStyle(bsSolid);
  Canvas()->FillRect(ClientRect());
}

// Probes the pixel just outside the splitter on its aligned side: an alLeft splitter at 100,0
// looks at 99,0. The first visible, enabled control there is the answer.
TControl* TSplitter::FindControl() const {
  if (!Parent()) return nullptr;
  TPoint p = Point(Left(), Top());
  switch (Align()) {
    case alLeft: --p.x; break;
    case alRight: p.x += Width(); break;
    case alTop: --p.y; break;
    case alBottom: p.y += Height(); break;
    default: return nullptr;
  }
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* c = Parent()->Controls(i);
    if (c == this || !c->Visible() || !c->Enabled()) continue;
    TRect r = c->BoundsRect();
    // An empty rectangle contains no point, so a control snapped to zero is widened by one pixel
    // towards the probe; otherwise it could not be dragged open again.
    if (r.Width() == 0) {
      if (Align() == alTop || Align() == alLeft) --r.Left;
      else ++r.Right;
    }
    if (r.Height() == 0) {
      if (Align() == alTop || Align() == alLeft) --r.Top;
      else ++r.Bottom;
    }
    if (PtInRect(r, p)) return c;
  }
  return nullptr;
}

int TSplitter::ControlSize() const { return Horizontal() ? control_->Width() : control_->Height(); }

// A left or top control grows with the drag, a right or bottom one shrinks. Pressed at x = 1 and
// moved to 21, a width of 100 becomes 120 for alLeft and 80 for alRight, before the limits apply.
int TSplitter::CalcNewSize(int x, int y) const {
  const int delta = Horizontal() ? x - downPos_.x : y - downPos_.y;
  int size = (Align() == alLeft || Align() == alTop) ? ControlSize() + delta : ControlSize() - delta;
  if (size < minSize_) size = minSize_;
  else if (size > maxSize_) size = maxSize_;
  return size;
}

bool TSplitter::CanResize(int& NewSize) {
  bool accept = true;
  FireEvent(OnCanResize, this, NewSize, accept);
  // Runs after the event, so a size set by the handler can snap too. With a minimum of 30, a drag
  // to 20 arrives here as 30 and closes the control to 0.
  if (accept && NewSize <= minSize_ && autoSnap_) NewSize = 0;
  return accept;
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  control_ = FindControl();
  downPos_ = Point(X, Y);
  if (!control_) return;
  // The room: the parent's extent less the other aligned controls on this axis.
  maxSize_ = (Horizontal() ? Parent()->ClientWidth() : Parent()->ClientHeight()) - minSize_;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* c = Parent()->Controls(i);
    if (!c->Visible()) continue;
    if (Horizontal() && (c->Align() == alLeft || c->Align() == alRight)) maxSize_ -= c->Width();
    if (!Horizontal() && (c->Align() == alTop || c->Align() == alBottom)) maxSize_ -= c->Height();
  }
  // The loop also took off the aligned control being resized, so its size is put back. Client
  // width 400, a left panel of 100, a 3-pixel splitter and minimum 30 give 400 - 30 - 100 - 3 +
  // 100 = 367.
  maxSize_ += ControlSize();
  newSize_ = ControlSize();
  if (resizeStyle_ == rsPattern || resizeStyle_ == rsLine) ShowPattern(true);
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!Shift.Contains(ssLeft) || !control_) return;
  int size = CalcNewSize(X, Y);
  // A refused size leaves newSize_ at the last accepted one, which the release then applies.
  if (!CanResize(size)) return;
  newSize_ = size;
  if (resizeStyle_ == rsUpdate) UpdateControlSize();
  else if (resizeStyle_ != rsNone) ShowPattern(true);
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (!control_) return;
  ShowPattern(false);
  UpdateControlSize();
  control_ = nullptr;
}

void TSplitter::UpdateControlSize() {
  // After a drag in rsUpdate the size is usually applied already; returning here also keeps
  // OnMoved from firing without a change.
  if (newSize_ == ControlSize()) return;
  Parent()->DisableAlign();
  const TControl* c = control_;
  switch (Align()) {
    case alLeft: control_->SetWidth(newSize_); break;
    case alTop: control_->SetHeight(newSize_); break;
    // The right edge stays put: left 300 and width 100 with a new size of 120 give left 280.
    case alRight: control_->SetBounds(c->Left() + c->Width() - newSize_, c->Top(), newSize_, c->Height()); break;
    case alBottom: control_->SetBounds(c->Left(), c->Top() + c->Height() - newSize_, c->Width(), newSize_); break;
    default: break;
  }
  Parent()->EnableAlign();
  FireEvent(OnMoved, this);
}

void TSplitter::ShowPattern(bool visible) {
  if (!visible) {
    if (pattern_) pattern_->hide();
    return;
  }
  if (!pattern_) {
    // A hatched bar over the parent where the splitter would end up.
    class Pattern : public QWidget {
     public:
      using QWidget::QWidget;

     protected:
      void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
      }
    };
    pattern_ = new Pattern(WidgetOf(Parent()));
    // The bar is raised above its siblings and must not take the mouse events the drag depends on.
    pattern_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  const int delta = newSize_ - ControlSize();
  int x = Left(), y = Top();
  switch (Align()) {
    case alLeft: x += delta; break;
    case alRight: x -= delta; break;
    case alTop: y += delta; break;
    case alBottom: y -= delta; break;
    default: break;
  }
  pattern_->setGeometry(x, y, Width(), Height());
  pattern_->show();
  pattern_->raise();
}

// ===========================================================================
// TTimer

TTimer::TTimer(TComponent* Owner) : TComponent(Owner) {
  EnsureQtApplication();
  timer_ = new QTimer;
  QObject::connect(timer_, &QTimer::timeout, [this] {
    if (InsideKeyStatePoll()) return;  // dropped while a computation polls
    // SafeCall keeps an exception from OnTimer from passing through Qt's event loop.
    SafeCall(this, [this] { FireEvent(OnTimer, this); });
  });
  UpdateTimer();
}

TTimer::~TTimer() { delete timer_; }

void TTimer::SetEnabled(bool value) {
  enabled_ = value;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned value) {
  interval_ = value;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  // Each change restarts the full interval. Zero means off here, whereas a QTimer given 0 would
  // fire as often as the event loop allows.
  timer_->stop();
  if (enabled_ && interval_ > 0) timer_->start(static_cast<int>(interval_));
}
