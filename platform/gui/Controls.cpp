#include "Controls.h"

#include "ControlWidget.h"
#include "Forms.h"
#include "FontEngine.h"
#include "QtConvert.h"
#include "WinUser.h"
#include "WindowScrollBars.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>



namespace {

constexpr std::array<TAlign, 5> kAlignOrder = {alTop, alBottom, alLeft, alRight, alClient};

// Whether a is placed before b among controls of the same alignment.
bool AlignsBefore(const TControl* a, const TControl* b, TAlign align) {
  switch (align) {
    case alTop: return a->Top() < b->Top();
    case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
    case alLeft: return a->Left() < b->Left();
    case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
    default: return false;
  }
}

}  // namespace

// ===========================================================================
// TControl

TControl::TControl(TComponent* Owner) : TComponent(Owner) {
  EnsureQtApplication();
  widget_ = new PlainWidget(this);
  Init();
}

QWidget* NewPlainWidget(TControl* control, Qt::WindowFlags flags) {
  EnsureQtApplication();
  return new PlainWidget(control, nullptr, flags);
}

TControl::TControl(TComponent* Owner, QWidget* widget) : TComponent(Owner), widget_(widget) { Init(); }

void TControl::Init() {
  widget_->hide();
  font_.OnChange = [this](TObject*) {
    if (!adoptingFont_) parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (Application) Application->ControlGone(this);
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
    widget_->setParent(parent_->widget_);
    parent_->InsertControl(this);
    if (parentFont_) ParentFontChanged();
    if (parentColor_) ParentColorChanged();
    UpdateWidgetGeometry();
    widget_->setVisible(visible_);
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
    const TPoint o = parent_->ClientOrigin();
    widget_->setGeometry(left_ + o.x, top_ + o.y, width_, height_);
  } else if (!widget_->isWindow()) {
    widget_->setGeometry(left_, top_, width_, height_);
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const int oldClientW = ClientWidth(), oldClientH = ClientHeight();
  const bool sized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  UpdateWidgetGeometry();
  if (sized) Invalidate();
  if (parent_ && !parent_->aligning_) {
    UpdateAnchorRules();
    if (align_ != alNone) {
      TRect r = parent_->ClientRect();
      parent_->AdjustClientRect(r);
      parent_->AlignControls(this, r);
    }
  }
  if (auto* win = dynamic_cast<TWinControl*>(this)) {
    win->ClientSizeChanged(oldClientW, oldClientH);
  } else if (sized) {
    Resize();
  }
}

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
    UpdateAnchorRules();
  }
}

void TControl::SetAnchors(TAnchors anchors) {
  anchors_ = anchors;
  UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() {
  if (!parent_ || align_ != alNone) return;
  anchorRight_ = parent_->ClientWidth() - (left_ + width_);
  anchorBottom_ = parent_->ClientHeight() - (top_ + height_);
}

void TControl::ParentResized(int, int) {
  if (!parent_ || align_ != alNone) return;
  int l = left_, t = top_, w = width_, h = height_;
  const int cw = parent_->ClientWidth(), ch = parent_->ClientHeight();
  if (anchors_.Contains(akRight)) {
    if (anchors_.Contains(akLeft)) w = cw - anchorRight_ - l;
    else l = cw - anchorRight_ - w;
  }
  if (anchors_.Contains(akBottom)) {
    if (anchors_.Contains(akTop)) h = ch - anchorBottom_ - t;
    else t = ch - anchorBottom_ - h;
  }
  const int keepRight = anchorRight_, keepBottom = anchorBottom_;
  SetBounds(l, t, w, h);
  anchorRight_ = keepRight;
  anchorBottom_ = keepBottom;
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (parent_) {
    widget_->setVisible(visible);
    if (align_ != alNone) parent_->Realign();
  } else if (widget_->isWindow()) {
    widget_->setVisible(visible);
  }
  if (!visible) Application->ControlGone(this);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  widget_->setEnabled(enabled);
  Invalidate();
}

void TControl::SetColor(TColor color) {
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
  if (color_ == parent_->color_) return;
  color_ = parent_->color_;
  ColorChanged();
}

void TControl::ColorChanged() {
  ApplyColorToWidget();
  Invalidate();
  if (auto* win = dynamic_cast<TWinControl*>(this))
    for (TControl* child : win->controls_) child->ParentColorChanged();
}

void TControl::ApplyColorToWidget() {
  QPalette pal = widget_->palette();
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
  adoptingFont_ = true;
  font_.Assign(parent_->font_);
  adoptingFont_ = false;
}

void TControl::FontChanged() {
  ApplyFontToWidget();
  Invalidate();
  if (auto* win = dynamic_cast<TWinControl*>(this))
    for (TControl* child : win->controls_) child->ParentFontChanged();
}

void TControl::ApplyFontToWidget() {
  // Standard widgets (buttons, edits) show the control's font and colour.
  if (paintKind_ != PaintKind::None) return;
  widget_->setFont(ResolveFont(font_).font);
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
  if (kind == PaintKind::Transparent) widget_->setAttribute(Qt::WA_NoSystemBackground, true);
  if (kind == PaintKind::Opaque) widget_->setAttribute(Qt::WA_OpaquePaintEvent, true);
}

TCanvas* TControl::BackingCanvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    canvas_->OnDraw = [this] {
      if (!painting_ && widget_) widget_->update();
    };
  }
  const QSize size(width_, height_);
  const QImage::Format format =
      paintKind_ == PaintKind::Transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  if (!image_ || image_->size() != size || image_->format() != format) {
    image_ = std::make_unique<QImage>(size, format);
    const QRgb parentRgb = ToQRgb(parent_ ? parent_->color_ : color_);
    image_->fill(paintKind_ == PaintKind::Transparent ? qRgba(qRed(parentRgb), qGreen(parentRgb), qBlue(parentRgb), 0)
                                                      : ToQRgb(color_));
    canvas_->Attach(image_.get());
    dirty_ = true;
  }
  const TPoint o = ClientOrigin();
  const TRect client = ClientRect();
  canvas_->SetViewport(o, Rect(o.x, o.y, o.x + client.Right, o.y + client.Bottom));
  return canvas_.get();
}

void TControl::PaintCycle() {
  if (painting_ || paintKind_ == PaintKind::None) return;
  BackingCanvas();
  painting_ = true;
  dirty_ = false;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{painting_};
  if (paintKind_ == PaintKind::Transparent) {
    const QRgb parentRgb = ToQRgb(parent_ ? parent_->color_ : color_);
    image_->fill(qRgba(qRed(parentRgb), qGreen(parentRgb), qBlue(parentRgb), 0));
  } else {
    Perform(WM_NCPAINT, 1);
    Perform(WM_ERASEBKGND);
  }
  Perform(WM_PAINT);
  painting_ = false;
  if (widget_ && !inPaintEvent_) widget_->update();
}

void TControl::Invalidate() {
  dirty_ = true;
  if (widget_) widget_->update();
}

void TControl::Update() {
  if (dirty_) PaintCycle();
}

void TControl::Repaint() {
  if (paintKind_ == PaintKind::None) {
    if (widget_) widget_->update();
    return;
  }
  PaintCycle();
}

// --- messages ----------------------------------------------------------------

LRESULT TControl::Perform(unsigned Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m;
  m.Msg = Msg;
  m.WParam = WParam;
  m.LParam = LParam;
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
  if (QGuiApplication::keyboardModifiers() & Qt::AltModifier) s << ssAlt;
  return s;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
  TShiftState s;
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
      if (button == mbLeft && clickEvents_) DblClick();
    } else if (button == mbLeft && clickEvents_) {
      clickPending_ = true;
    }
    MouseDown(button, shift, x, y);
  } else {
    if (button == mbLeft && clickPending_) {
      clickPending_ = false;
      if (PtInRect(ClientRect(), Point(x, y))) Click();
    }
    MouseUp(button, shift, x, y);
  }
}

void TControl::WndProc(TMessage& m) {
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
      const TShiftState shift = KeysToShiftState(LOWORD(m.WParam));
      if (DoMouseWheel(shift, GET_WHEEL_DELTA_WPARAM(m.WParam), Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)))) {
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
  if (!handled) {
    if (WheelDelta < 0) FireEvent(OnMouseWheelDown, this, Shift, MousePos, handled);
    else if (WheelDelta > 0) FireEvent(OnMouseWheelUp, this, Shift, MousePos, handled);
  }
  return handled;
}

void TControl::Resize() { FireEvent(OnResize, this); }

// ===========================================================================
// TWinControl

TWinControl::TWinControl(TComponent* Owner) : TControl(Owner) { Init(); }

TWinControl::TWinControl(TComponent* Owner, QWidget* widget) : TControl(Owner, widget) { Init(); }

void TWinControl::Init() {
  widget_->setFocusPolicy(Qt::NoFocus);
}

TWinControl::~TWinControl() {
  // A window frees the controls placed on it.
  while (!controls_.empty()) {
    TControl* child = controls_.back();
    TObject::Free(child);
  }
  for (auto& [id, qtId] : timers_) widget_->killTimer(qtId);
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (auto* win = dynamic_cast<TWinControl*>(control)) tabList_.push_back(win);
  StackChildren();
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
  if (TForm* form = GetParentForm(this))
    if (form->activeControl_ == control) form->activeControl_ = nullptr;
  if (control->align_ != alNone && !Destroying()) Realign();
}

void TWinControl::StackChildren() {
  // Windowless controls lie under the windowed ones, each kind in creation order.
  for (TControl* c : controls_)
    if (!dynamic_cast<TWinControl*>(c)) c->widget_->raise();
  for (TControl* c : controls_)
    if (dynamic_cast<TWinControl*>(c)) c->widget_->raise();
}

void TWinControl::SetTabStop(bool value) {
  tabStop_ = value;
  Qt::FocusPolicy policy = widget_->focusPolicy();
  if (GetPaintKind() != PaintKind::None || policy == Qt::NoFocus || policy == Qt::TabFocus)
    widget_->setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
  else
    widget_->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  order = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + order, this);
}

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  if (!CanFocus()) return;
  if (TForm* form = GetParentForm(this)) {
    if (form->Visible() && !form->widget_->isActiveWindow()) form->widget_->activateWindow();
  }
  widget_->setFocus(Qt::OtherFocusReason);
  // Without an active window Qt only remembers the focus; the form's active
  // control changes at once all the same.
  if (TForm* form = GetParentForm(this)) form->SetFocusedControl(this);
}

bool TWinControl::Focused() const { return widget_->hasFocus(); }

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) {
  // All windowed descendants in tab order, depth first.
  std::vector<TWinControl*> order;
  std::function<void(TWinControl*)> collect = [&](TWinControl* w) {
    for (TWinControl* c : w->tabList_) {
      order.push_back(c);
      collect(c);
    }
  };
  collect(this);
  if (order.empty()) return nullptr;
  auto start = std::find(order.begin(), order.end(), current);
  int index = start == order.end() ? (goForward ? -1 : 0) : static_cast<int>(start - order.begin());
  const int n = static_cast<int>(order.size());
  for (int step = 0; step < n; ++step) {
    index = (index + (goForward ? 1 : -1) + n) % n;
    TWinControl* c = order[static_cast<std::size_t>(index)];
    if (c == current) break;
    if ((!checkTabStop || c->tabStop_) && (!checkParent || c->Parent() == this) && c->CanFocus() &&
        c->widget_->focusPolicy() != Qt::NoFocus)
      return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

// --- window ------------------------------------------------------------------

void TWinControl::CreateParams(TCreateParams&) {}

void TWinControl::ApplyCreateParams() {
  if (paramsValid_) return;
  paramsValid_ = true;
  params_ = TCreateParams{};
  CreateParams(params_);
  TWindowScrollBars::StyleApplied(*this);
}

int TWinControl::StyleFrameWidth() const {
  const_cast<TWinControl*>(this)->ApplyCreateParams();
  if (params_.ExStyle & WS_EX_CLIENTEDGE) return 2;
  if (params_.Style & WS_BORDER) return 1;
  return 0;
}

int TWinControl::BevelSize() const {
  if (bevelKind_ == bkNone) return 0;
  return (bevelInner_ != bvNone ? bevelWidth_ : 0) + (bevelOuter_ != bvNone ? bevelWidth_ : 0);
}

int TWinControl::FrameWidth() const { return StyleFrameWidth() + BevelSize(); }

void TWinControl::FrameChanged(int oldClientWidth, int oldClientHeight) {
  for (TControl* c : controls_) c->UpdateWidgetGeometry();
  if (scrollBars_) scrollBars_->FrameChanged(oldClientWidth, oldClientHeight);
  else ClientSizeChanged(oldClientWidth, oldClientHeight);
  Invalidate();
}

void TWinControl::SetBevelKind(TBevelKind value) {
  if (bevelKind_ == value) return;
  const int oldW = ClientWidth(), oldH = ClientHeight();
  bevelKind_ = value;
  FrameChanged(oldW, oldH);
}

void TWinControl::SetBevelInner(TBevelCut value) {
  if (bevelInner_ == value) return;
  const int oldW = ClientWidth(), oldH = ClientHeight();
  bevelInner_ = value;
  FrameChanged(oldW, oldH);
}

void TWinControl::SetBevelOuter(TBevelCut value) {
  if (bevelOuter_ == value) return;
  const int oldW = ClientWidth(), oldH = ClientHeight();
  bevelOuter_ = value;
  FrameChanged(oldW, oldH);
}

void TWinControl::SetBevelWidth(int value) {
  value = std::max(1, value);
  if (bevelWidth_ == value) return;
  const int oldW = ClientWidth(), oldH = ClientHeight();
  bevelWidth_ = value;
  FrameChanged(oldW, oldH);
}

TPoint TWinControl::ClientOrigin() const {
  const int f = FrameWidth();
  return Point(f, f);
}

TRect TWinControl::ClientRect() const {
  const int f = FrameWidth();
  TRect r = Rect(0, 0, std::max(0, Width() - 2 * f), std::max(0, Height() - 2 * f));
  if (scrollBars_) scrollBars_->Reserve(r);
  return r;
}

void TWinControl::RecreateWnd() {
  const int oldW = ClientWidth(), oldH = ClientHeight();
  paramsValid_ = false;
  ApplyCreateParams();
  for (TControl* c : controls_) c->UpdateWidgetGeometry();
  ClientSizeChanged(oldW, oldH);
  Invalidate();
}

void TWinControl::CreateWnd() {}

void TWinControl::HandleNeeded() {
  if (handleAllocated_) return;
  // The parameters may have been read while a descendant's constructor was
  // still running; now the object is complete.
  const int oldW = ClientWidth(), oldH = ClientHeight();
  paramsValid_ = false;
  ApplyCreateParams();
  if (ClientWidth() != oldW || ClientHeight() != oldH) {
    for (TControl* c : controls_) c->UpdateWidgetGeometry();
    ClientSizeChanged(oldW, oldH);
  }
  handleAllocated_ = true;
  CreateWnd();
  Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(), ClientHeight()));
}

void TWinControl::SetTimer(unsigned id, unsigned milliseconds) {
  HandleNeeded();
  KillTimer(id);
  timers_[id] = widget_->startTimer(static_cast<int>(std::max(1u, milliseconds)));
}

void TWinControl::KillTimer(unsigned id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  widget_->killTimer(it->second);
  timers_.erase(it);
}

void TWinControl::ClientSizeChanged(int oldWidth, int oldHeight) {
  const int w = ClientWidth(), h = ClientHeight();
  if (w == oldWidth && h == oldHeight) return;
  DisableAlign();
  for (TControl* c : std::vector<TControl*>(controls_)) c->ParentResized(oldWidth, oldHeight);
  EnableAlign();
  if (handleAllocated_) Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(w, h));
}

void TWinControl::EnableAlign() {
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

void TWinControl::Realign() {
  if (alignDisabled_ > 0) return;
  TRect r = ClientRect();
  AdjustClientRect(r);
  AlignControls(nullptr, r);
}

void TWinControl::AdjustClientRect(TRect&) {}

void TWinControl::AlignControls(TControl* changed, TRect& rect) {
  if (alignDisabled_ > 0 || aligning_) return;
  aligning_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{aligning_};
  for (TAlign align : kAlignOrder) {
    // The changed control first, then the others by position (ties keep
    // creation order).
    std::vector<TControl*> list;
    if (changed && changed->align_ == align && changed->visible_) list.push_back(changed);
    for (TControl* c : controls_) {
      if (c == changed || c->align_ != align || !c->visible_) continue;
      auto at = list.begin();
      while (at != list.end() && !AlignsBefore(c, *at, align)) ++at;
      list.insert(at, c);
    }
    for (TControl* c : list) {
      const int w = rect.Right - rect.Left, h = rect.Bottom - rect.Top;
      switch (align) {
        case alTop:
          c->SetBounds(rect.Left, rect.Top, w, c->height_);
          rect.Top += c->height_;
          break;
        case alBottom:
          c->SetBounds(rect.Left, rect.Bottom - c->height_, w, c->height_);
          rect.Bottom -= c->height_;
          break;
        case alLeft:
          c->SetBounds(rect.Left, rect.Top, c->width_, h);
          rect.Left += c->width_;
          break;
        case alRight:
          c->SetBounds(rect.Right - c->width_, rect.Top, c->width_, h);
          rect.Right -= c->width_;
          break;
        case alClient: c->SetBounds(rect.Left, rect.Top, w, h); break;
        default: break;
      }
    }
  }
}

void TWinControl::Invalidate() {
  TControl::Invalidate();
  // The windowless controls on it are part of its surface.
  for (TControl* c : controls_)
    if (!dynamic_cast<TWinControl*>(c)) c->Invalidate();
}

void TWinControl::Repaint() {
  TControl::Repaint();
  for (TControl* c : controls_)
    if (!dynamic_cast<TWinControl*>(c)) c->Repaint();
}

void TWinControl::Update() {
  TControl::Update();
  for (TControl* c : controls_)
    if (!dynamic_cast<TWinControl*>(c)) c->Update();
}

// --- messages -----------------------------------------------------------------

void TWinControl::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (DoKeyDown(m)) return;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (DoKeyUp(m)) return;
      break;
    case WM_CHAR:
      if (DoKeyPress(m)) return;
      break;
    case WM_SETFOCUS:
      if (TForm* form = GetParentForm(this)) form->SetFocusedControl(this);
      break;
    case CM_ENTER: DoEnter(); return;
    case CM_EXIT: DoExit(); return;
    case WM_SIZE: Resize(); return;
    case WM_NCPAINT:
      if (GetPaintKind() == PaintKind::Opaque && FrameWidth() > 0) {
        // The frame around the client area, in the window's own picture:
        // the frame of the styles outside, the bevel inside it.
        TCanvas* canvas = BackingCanvas();
        QImage* image = canvas->Image();
        QPainter p(image);
        TRect r = Rect(0, 0, Width(), Height());
        // One ring of pixels, then the rectangle shrinks inside it.
        auto ring = [&](TColor topLeft, TColor bottomRight) {
          if (r.Right - r.Left < 1 || r.Bottom - r.Top < 1) return;
          p.setPen(ToQColor(topLeft));
          p.drawLine(r.Left, r.Top, r.Right - 2, r.Top);
          p.drawLine(r.Left, r.Top, r.Left, r.Bottom - 2);
          p.setPen(ToQColor(bottomRight));
          p.drawLine(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
          p.drawLine(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
          InflateRect(r, -1, -1);
        };
        const int border = StyleFrameWidth();
        if (border == 1) {
          ring(clWindowFrame, clWindowFrame);
        } else if (border == 2) {
          ring(clBtnShadow, clBtnHighlight);
          ring(cl3DDkShadow, cl3DLight);
        }
        if (bevelKind_ != bkNone) {
          for (int i = 0; i < bevelWidth_ && bevelOuter_ != bvNone; ++i) {
            if (bevelOuter_ == bvLowered) ring(clBtnShadow, clBtnHighlight);
            else ring(cl3DLight, cl3DDkShadow);
          }
          for (int i = 0; i < bevelWidth_ && bevelInner_ != bvNone; ++i) {
            if (bevelInner_ == bvLowered) ring(cl3DDkShadow, cl3DLight);
            else ring(clBtnHighlight, clBtnShadow);
          }
        }
        return;
      }
      break;
    default: break;
  }
  TControl::WndProc(m);
}

void TWinControl::DefaultHandler(TMessage& m) {
  if (auto* bridge = WidgetBridge::Of(Widget())) bridge->ForwardPending(m);
}

bool TWinControl::DoKeyDown(TMessage& m) {
  TForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && static_cast<TWinControl*>(form)->DoKeyDown(m)) return true;
  Word key = static_cast<Word>(m.WParam);
  KeyDown(key, KeyDataToShiftState(m.LParam));
  if (key == 0) return true;
  m.WParam = key;
  return false;
}

bool TWinControl::DoKeyUp(TMessage& m) {
  TForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && static_cast<TWinControl*>(form)->DoKeyUp(m)) return true;
  Word key = static_cast<Word>(m.WParam);
  KeyUp(key, KeyDataToShiftState(m.LParam));
  if (key == 0) return true;
  m.WParam = key;
  return false;
}

bool TWinControl::DoKeyPress(TMessage& m) {
  TForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && static_cast<TWinControl*>(form)->DoKeyPress(m)) return true;
  char key = static_cast<char>(m.WParam & 0xFF);
  KeyPress(key);
  if (key == 0) return true;
  m.WParam = static_cast<unsigned char>(key);
  return false;
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) { FireEvent(OnKeyDown, this, Key, Shift); }
void TWinControl::KeyUp(Word& Key, TShiftState Shift) { FireEvent(OnKeyUp, this, Key, Shift); }
void TWinControl::KeyPress(char& Key) { FireEvent(OnKeyPress, this, Key); }
void TWinControl::DoEnter() { FireEvent(OnEnter, this); }
void TWinControl::DoExit() { FireEvent(OnExit, this); }

// ===========================================================================

TGraphicControl::TGraphicControl(TComponent* Owner) : TControl(Owner) {
  SetPaintKind(PaintKind::Transparent);
}

TCustomControl::TCustomControl(TComponent* Owner) : TWinControl(Owner) { SetPaintKind(PaintKind::Opaque); }

TCustomControl::TCustomControl(TComponent* Owner, QWidget* widget) : TWinControl(Owner, widget) {
  SetPaintKind(PaintKind::Opaque);
}

TCanvas* TCustomControl::Canvas() {
  HandleNeeded();
  return BackingCanvas();
}

TForm* GetParentForm(const TControl* control) {
  const TControl* c = control;
  while (c && c->Parent()) c = c->Parent();
  return const_cast<TForm*>(dynamic_cast<const TForm*>(c));
}

bool GetCursorPos(TPoint* point) {
  EnsureQtApplication();
  *point = FromQPoint(QCursor::pos());
  return true;
}

TPoint MouseCursorPos() {
  TPoint p;
  GetCursorPos(&p);
  return p;
}
