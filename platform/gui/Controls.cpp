// TControl, the windowless TGraphicControl and the self-painting
// TCustomControl; the windowed base TWinControl is in WinControl.cpp.

#include "Controls.h"

#include "ControlInternals.h"
#include "ControlWidget.h"
#include "FontEngine.h"
#include "MessageKeyState.h"
#include "QtConvert.h"
#include "QtStartup.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

Qt::CursorShape QtCursorShape(TCursor cursor) {
  switch (cursor) {
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

// The widget belongs to the control from here on, whether it is made here or passed to the other
// constructor; the destructor deletes it.
TControl::TControl(TComponent* Owner) : TComponent(Owner) {
  EnsureQtApplication();
  widget_ = new PlainWidget(this);
  Init();
}

TControl::TControl(TComponent* Owner, QWidget* widget) : TComponent(Owner), widget_(widget) { Init(); }

void TControl::Init() {
  widget_->hide();
  // Changing the font directly cuts the tie to the parent's font. ParentFontChanged sets
  // adoptingFont_ while it copies, so adopting the parent's font keeps the tie.
  font_.OnChange = [this](TObject*) {
    if (!adoptingFont_) parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  // The order matters: the hooks and the parent hear of the control while its widget still exists,
  // and the bridge is detached before the delete so that events sent during it are no longer
  // translated.
  if (ApplicationHooks* hooks = InstalledApplicationHooks()) hooks->ControlGone(this);
  if (parent_) parent_->RemoveControl(this);
  if (auto* bridge = WidgetBridge::Of(widget_)) bridge->Detach();
  delete widget_;
  widget_ = nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent_ == parent) return;
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) {
    // QWidget::setParent hides the widget, which is why its visibility is set again below, once
    // font, colour and position are right.
    widget_->setParent(parent_->widget_);
    parent_->InsertControl(this);
    if (parentFont_) ParentFontChanged();
    if (parentColor_) ParentColorChanged();
    UpdateWidgetGeometry();
    widget_->setVisible(visible_);
    // The anchor distances of the former parent mean nothing here, so they are measured anew.
    UpdateAnchorRules();
    if (align_ != alNone || !visible_) parent_->Realign();
  } else {
    widget_->hide();
    widget_->setParent(nullptr);
  }
}

void TControl::UpdateWidgetGeometry() {
  if (!widget_) return;
  if (parent_) {
    // A child's position counts from its parent's client area, but Qt places it from the parent
    // widget's corner. With Left 10 and a client origin of 2, the widget goes to 12.
    const TPoint o = parent_->ClientOrigin();
    widget_->setGeometry(left_ + o.x, top_ + o.y, width_, height_);
  } else if (!widget_->isWindow()) {
    widget_->setGeometry(left_, top_, width_, height_);
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become 0 before the comparison, so setting -5 on a control of width 0 changes
  // nothing.
  width = std::max(0, width);
  height = std::max(0, height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Taken before the fields change, because BoundsChanged gets the old client size.
  const int oldClientW = ClientWidth(), oldClientH = ClientHeight();
  const bool sized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  UpdateWidgetGeometry();
  if (sized) Invalidate();
  // While the parent is aligning its children, a change of bounds must neither start another
  // alignment nor measure the anchors anew.
  if (parent_ && !parent_->aligning_) {
    UpdateAnchorRules();
    if (align_ != alNone) {
      TRect r = parent_->ClientRect();
      parent_->AdjustClientRect(r);
      parent_->AlignControls(this, r);
    }
  }
  BoundsChanged(oldClientW, oldClientH, sized);
}

// The base needs just the fact that the size changed; a pure move fires no OnResize.
void TControl::BoundsChanged(int, int, bool sized) {
  if (sized) Resize();
}

// Keeps whatever the frame takes: a control 100 wide with a client width of 96 becomes 54 wide for
// v = 50.
void TControl::SetClientWidth(int v) { SetWidth(width_ - ClientWidth() + v); }
void TControl::SetClientHeight(int v) { SetHeight(height_ - ClientHeight() + v); }

TRect TControl::ClientRect() const { return Rect(0, 0, width_, height_); }

TPoint TControl::ClientToScreen(TPoint p) const {
  const TPoint o = ClientOrigin();
  const QPoint g = widget_->mapToGlobal(QPoint(p.x + o.x, p.y + o.y));
  return Point(g.x(), g.y());
}

TPoint TControl::ScreenToClient(TPoint p) const {
  const TPoint o = ClientOrigin();
  const QPoint l = widget_->mapFromGlobal(QPoint(p.x, p.y));
  return Point(l.x() - o.x, l.y() - o.y);
}

void TControl::SetAlign(TAlign align) {
  if (align_ == align) return;
  align_ = align;
  AlignChanged();
  if (parent_) {
    TRect r = parent_->ClientRect();
    parent_->AdjustClientRect(r);
    parent_->AlignControls(this, r);
    // Has an effect only after a change to alNone, when the anchors count again and need distances
    // from the present position.
    UpdateAnchorRules();
  }
}

void TControl::SetAnchors(TAnchors anchors) {
  anchors_ = anchors;
  UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() {
  if (!parent_ || align_ != alNone) return;
  // The distances from the right and bottom edges to the parent's. With a parent 200 wide, Left 10
  // and Width 50, anchorRight_ is 140.
  anchorRight_ = parent_->ClientWidth() - (left_ + width_);
  anchorBottom_ = parent_->ClientHeight() - (top_ + height_);
}

void TControl::ParentResized(int, int) {
  if (!parent_ || align_ != alNone) return;
  int l = left_, t = top_, w = width_, h = height_;
  const int cw = parent_->ClientWidth(), ch = parent_->ClientHeight();
  // With anchorRight_ 140, Left 10 and Width 50, a parent grown from 200 to 300 gives a width of
  // 150 if both sides are anchored, or a left of 110 if only the right one is. Without akRight,
  // left and width stay.
  if (anchors_.Contains(akRight)) {
    if (anchors_.Contains(akLeft)) w = cw - anchorRight_ - l;
    else l = cw - anchorRight_ - w;
  }
  if (anchors_.Contains(akBottom)) {
    if (anchors_.Contains(akTop)) h = ch - anchorBottom_ - t;
    else t = ch - anchorBottom_ - h;
  }
  // SetBounds may measure the distances anew, and a size cut off at 0 would spoil them. If the
  // parent above shrinks to 120, the width becomes 0 and the new distance 110; keeping 140 gives
  // the width of 50 back when the parent returns to 200.
  const int keepRight = anchorRight_, keepBottom = anchorBottom_;
  SetBounds(l, t, w, h);
  anchorRight_ = keepRight;
  anchorBottom_ = keepBottom;
}

bool TControl::Showing() const {
  // Any hidden ancestor hides the control, whatever its own flag says.
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // A control with neither a parent nor a window of its own just remembers the flag; SetParent
  // applies it later.
  if (parent_) {
    widget_->setVisible(visible);
    if (align_ != alNone) parent_->Realign();
  } else if (widget_->isWindow()) {
    widget_->setVisible(visible);
  }
  if (!visible)
    if (ApplicationHooks* hooks = InstalledApplicationHooks()) hooks->ControlGone(this);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  widget_->setEnabled(enabled);
  Invalidate();
}

void TControl::SetColor(TColor color) {
  // Setting a colour cuts the tie to the parent's colour even when the colour stays the same.
  parentColor_ = false;
  if (color_ == color) return;
  color_ = color;
  ColorChanged();
}

void TControl::SetParentColor(bool value) {
  parentColor_ = value;
  if (value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!parentColor_ || !parent_) return;
  // Without a real change there is no palette update and no repaint.
  if (color_ == parent_->color_) return;
  color_ = parent_->color_;
  ColorChanged();
}

void TControl::ColorChanged() {
  ApplyColorToWidget();
  Invalidate();
}

void TControl::ApplyColorToWidget() {
  QPalette pal = widget_->palette();
  // Qt fills ordinary widgets with the Window role and text fields with Base, so both get the
  // colour.
  pal.setColor(QPalette::Window, ToQColor(color_));
  pal.setColor(QPalette::Base, ToQColor(color_));
  widget_->setPalette(pal);
}

void TControl::SetParentFont(bool value) {
  parentFont_ = value;
  if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  // Tells the font's OnChange that this change comes from the parent; otherwise it would clear
  // parentFont_ and later changes would no longer be followed.
  adoptingFont_ = true;
  font_.Assign(parent_->font_);
  adoptingFont_ = false;
}

void TControl::FontChanged() {
  ApplyFontToWidget();
  Invalidate();
}

void TControl::ApplyFontToWidget() {
  // Standard widgets (buttons, edits) show the control's font and colour.
  if (paintKind_ != PaintKind::None) return;
  widget_->setFont(ResolveFont(font_).font);
  // Starts from the present palette, so the background set by ApplyColorToWidget survives.
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::WindowText, ToQColor(font_.Color()));
  pal.setColor(QPalette::ButtonText, ToQColor(font_.Color()));
  pal.setColor(QPalette::Text, ToQColor(font_.Color()));
  widget_->setPalette(pal);
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (cursor == crDefault) widget_->unsetCursor();
  else widget_->setCursor(QtCursorShape(cursor));
}

bool TControl::ShowHint() const {
  // The question climbs until it meets a control with a setting of its own or one without a
  // parent.
  if (parentShowHint_ && parent_) return parent_->ShowHint();
  return showHint_;
}

void TControl::SetShowHint(bool value) {
  showHint_ = value;
  parentShowHint_ = false;
}

void TControl::SetText(const AnsiString& text) {
  if (text_ == text) return;
  text_ = text;
  TextChanged();
}

void TControl::TextChanged() { Invalidate(); }

// --- painting ----------------------------------------------------------------

void TControl::SetPaintKind(PaintKind kind) {
  paintKind_ = kind;
  // Qt then fills no background before the paint event, so the parent's pixels stay visible where
  // the picture is transparent. The opaque kind promises instead that the widget covers all its
  // pixels itself.
  if (kind == PaintKind::Transparent) widget_->setAttribute(Qt::WA_NoSystemBackground, true);
  if (kind == PaintKind::Opaque) widget_->setAttribute(Qt::WA_OpaquePaintEvent, true);
}

TCanvas* TControl::BackingCanvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    canvas_->OnDraw = [this] {
      // Drawing on the canvas outside a paint cycle goes into the picture, and this update brings
      // it to the screen. During a cycle, PaintCycle asks for one update at the end instead.
      if (!painting_ && widget_) widget_->update();
    };
  }
  const QSize size(width_, height_);
  const QImage::Format format =
      paintKind_ == PaintKind::Transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  // A new size or format needs a new picture; the old content is lost, so the control is marked
  // for painting.
  if (!image_ || image_->size() != size || image_->format() != format) {
    image_ = std::make_unique<QImage>(size, format);
    const QRgb parentRgb = ToQRgb(parent_ ? parent_->color_ : color_);
    // Alpha 0 makes the whole picture see-through until something is drawn into it; the colour
    // part is the parent's.
    image_->fill(paintKind_ == PaintKind::Transparent ? qRgba(qRed(parentRgb), qGreen(parentRgb), qBlue(parentRgb), 0)
                                                      : ToQRgb(color_));
    canvas_->Attach(image_.get());
    dirty_ = true;
  }
  const TPoint o = ClientOrigin();
  const TRect client = ClientRect();
  // Set on every call, since the client area can change while the picture keeps its size. Drawing
  // then counts from the client origin and is kept inside the client area.
  canvas_->SetViewport(o, Rect(o.x, o.y, o.x + client.Right, o.y + client.Bottom));
  return canvas_.get();
}

void TControl::PaintCycle() {
  // A paint handler that calls Repaint or Update ends here instead of recursing.
  if (painting_ || paintKind_ == PaintKind::None) return;
  BackingCanvas();
  painting_ = true;
  // Cleared after BackingCanvas, which may set it, and before the handlers run, so that an
  // Invalidate made while painting leaves the picture marked for another cycle.
  dirty_ = false;
  // Clears the flag when a handler throws as well; otherwise the guard above would block every
  // later cycle.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{painting_};
  if (paintKind_ == PaintKind::Transparent) {
    const QRgb parentRgb = ToQRgb(parent_ ? parent_->color_ : color_);
    image_->fill(qRgba(qRed(parentRgb), qGreen(parentRgb), qBlue(parentRgb), 0));
  } else {
    // Frame, then background, then content: each step draws over the one before.
    Perform(WM_NCPAINT, 1);
    Perform(WM_ERASEBKGND);
  }
  Perform(WM_PAINT);
  painting_ = false;
  if (widget_ && !inPaintEvent_) widget_->update();
}

void TControl::Invalidate() {
  // Nothing is painted yet. The paint event that follows runs the cycle, so several calls in a row
  // cost one painting.
  dirty_ = true;
  if (widget_) widget_->update();
}

void TControl::Update() {
  // Paints the picture at once instead of waiting for the paint event, but only if something is
  // out of date.
  if (dirty_) PaintCycle();
}

void TControl::Repaint() {
  if (paintKind_ == PaintKind::None) {
    if (widget_) widget_->update();
    return;
  }
  // Unlike Update, this paints even when nothing was invalidated.
  PaintCycle();
}

// --- messages ----------------------------------------------------------------

LRESULT TControl::Perform(unsigned Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m;
  m.Msg = Msg;
  m.WParam = WParam;
  m.LParam = LParam;
  // The message is handled before Perform returns, so the result is ready for the caller.
  WndProc(m);
  return m.Result;
}

TShiftState KeysToShiftState(unsigned keys) {
  TShiftState s;
  if (keys & MK_SHIFT) s << ssShift;
  if (keys & MK_CONTROL) s << ssCtrl;
  if (keys & MK_LBUTTON) s << ssLeft;
  if (keys & MK_RBUTTON) s << ssRight;
  if (keys & MK_MBUTTON) s << ssMiddle;
  // The message's key bits have no place for Alt, so Qt is asked for it.
  if (QGuiApplication::keyboardModifiers() & Qt::AltModifier) s << ssAlt;
  return s;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
  TShiftState s;
  // A negative value means that the key is down. Alt comes from the message's own data instead.
  if (GetKeyState(VK_SHIFT) < 0) s << ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s << ssCtrl;
  if (keyData & KF_ALTDOWN_BIT) s << ssAlt;
  return s;
}

void TControl::MouseMessage(TMessage& m, TMouseButton button, bool down, bool dbl) {
  const int x = GET_X_LPARAM(m.LParam), y = GET_Y_LPARAM(m.LParam);
  TShiftState shift = KeysToShiftState(static_cast<unsigned>(m.WParam));
  if (down) {
    if (dbl) {
      shift << ssDouble;
      // A double click sets no clickPending_, so its release gives no second Click: press,
      // release, double press, release fires one Click and one DblClick. DblClick comes before
      // MouseDown.
      if (button == mbLeft && clickEvents_) DblClick();
    } else if (button == mbLeft && clickEvents_) {
      clickPending_ = true;
    }
    MouseDown(button, shift, x, y);
  } else {
    if (button == mbLeft && clickPending_) {
      // Cleared before Click runs, so one press gives at most one Click, even if the handler
      // causes further messages.
      clickPending_ = false;
      // A press that is dragged off the control and released outside gives MouseUp but no Click.
      if (PtInRect(ClientRect(), Point(x, y))) Click();
    }
    MouseUp(button, shift, x, y);
  }
}

void TControl::WndProc(TMessage& m) {
  // A case that ends in break goes on to DefaultHandler, which gives the standard widget its turn;
  // a case that returns has dealt with the message completely.
  switch (m.Msg) {
    case WM_LBUTTONDOWN: MouseMessage(m, mbLeft, true, false); break;
    case WM_RBUTTONDOWN: MouseMessage(m, mbRight, true, false); break;
    case WM_MBUTTONDOWN: MouseMessage(m, mbMiddle, true, false); break;
    case WM_LBUTTONDBLCLK: MouseMessage(m, mbLeft, true, true); break;
    case WM_RBUTTONDBLCLK: MouseMessage(m, mbRight, true, true); break;
    case WM_MBUTTONDBLCLK: MouseMessage(m, mbMiddle, true, true); break;
    case WM_LBUTTONUP: MouseMessage(m, mbLeft, false, false); break;
    case WM_RBUTTONUP: MouseMessage(m, mbRight, false, false); break;
    case WM_MBUTTONUP: MouseMessage(m, mbMiddle, false, false); break;
    case WM_MOUSEMOVE:
      MouseMove(KeysToShiftState(static_cast<unsigned>(m.WParam)), GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam));
      break;
    case WM_MOUSEWHEEL: {
      // The low word holds the keys and buttons, the high word the wheel delta.
      const TShiftState shift = KeysToShiftState(LOWORD(m.WParam));
      if (DoMouseWheel(shift, GET_WHEEL_DELTA_WPARAM(m.WParam), Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)))) {
        // TranslateWheel reads this result and accepts the Qt event; with 0, an event that was not
        // forwarded goes on to the parent.
        m.Result = 1;
        return;
      }
      break;
    }
    case WM_ERASEBKGND:
      if (paintKind_ == PaintKind::Opaque && image_) {
        // The client area only: a frame around it is drawn by WM_NCPAINT.
        const TPoint o = ClientOrigin();
        const TRect c = ClientRect();
        QPainter p(image_.get());
        p.fillRect(QRect(o.x, o.y, c.Right, c.Bottom), QColor::fromRgb(ToQRgb(color_)));
        m.Result = 1;
        return;
      }
      break;
    case WM_PAINT:
      if (paintKind_ != PaintKind::None) {
        PaintControl();
        return;
      }
      break;
    default: break;
  }
  DefaultHandler(m);
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::Click() { FireEvent(OnClick, this); }
void TControl::DblClick() { FireEvent(OnDblClick, this); }

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FireEvent(OnMouseDown, this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y) { FireEvent(OnMouseMove, this, Shift, X, Y); }
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FireEvent(OnMouseUp, this, Button, Shift, X, Y);
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  bool handled = false;
  FireEvent(OnMouseWheel, this, Shift, WheelDelta, MousePos, handled);
  // The general event comes first; the up and down events fire only if it left the turn unhandled.
  // A delta of 0 fires neither of them.
  if (!handled) {
    if (WheelDelta < 0) FireEvent(OnMouseWheelDown, this, Shift, MousePos, handled);
    else if (WheelDelta > 0) FireEvent(OnMouseWheelUp, this, Shift, MousePos, handled);
  }
  return handled;
}

void TControl::Resize() { FireEvent(OnResize, this); }

// ===========================================================================
// TGraphicControl, TCustomControl

TGraphicControl::TGraphicControl(TComponent* Owner) : TControl(Owner) {
  SetPaintKind(PaintKind::Transparent);
}

TCustomControl::TCustomControl(TComponent* Owner) : TWinControl(Owner) { SetPaintKind(PaintKind::Opaque); }

TCustomControl::TCustomControl(TComponent* Owner, QWidget* widget) : TWinControl(Owner, widget) {
  SetPaintKind(PaintKind::Opaque);
}

TCanvas* TCustomControl::Canvas() {
  // Comes before BackingCanvas, so that the canvas is set up for the client area as it stands
  // after HandleNeeded.
  HandleNeeded();
  return BackingCanvas();
}

bool GetCursorPos(TPoint* point) {
  // The cursor position comes from Qt, so this may be the call that starts the Qt application.
  EnsureQtApplication();
  *point = FromQPoint(QCursor::pos());
  return true;
}

TPoint MouseCursorPos() {
  TPoint p;
  GetCursorPos(&p);
  return p;
}
