// TWinControl: children, layout, focus and keys, the window (styles, frame,
// timers, scroll bars) and its messages.

#include "Controls.h"

#include "ControlInternals.h"
#include "ControlWidget.h"
#include "FramePainting.h"
#include "EventGuard.h"
#include "ScrollInfo.h"
#include "WindowScrollBars.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// The order decides who gets the corners: top and bottom controls take the full width, left and
// right ones the height between them, and client controls what is left.
constexpr std::array<TAlign, 5> kAlignOrder = {alTop, alBottom, alLeft, alRight, alClient};

// Whether a is placed before b among controls of the same alignment.
bool AlignsBefore(const TControl* a, const TControl* b, TAlign align) {
  switch (align) {
    case alTop: return a->Top() < b->Top();
    // Compares the far edges, so the control reaching lowest is placed first and ends up at the
    // bottom; alRight does the same with right edges.
    case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
    case alLeft: return a->Left() < b->Left();
    case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
    default: return false;
  }
}

}  // namespace

// The window's scroll bars and their view of the window.
struct TWinControl::ScrollBarsSlot : ScrollBarWindow {
  explicit ScrollBarsSlot(TWinControl& w) : window(w), bars(*this) {}

  QWidget* Host() const override { return window.widget_; }
  int FrameWidth() const override { return window.FrameWidth(); }
  TSize Size() const override { return TSize{window.Width(), window.Height()}; }
  TSize ClientSize() const override { return TSize{window.ClientWidth(), window.ClientHeight()}; }
  // The way back from the bars to the window: when they change the client area, the children are
  // laid out again and the window is repainted.
  void ClientAreaChanged(int oldClientWidth, int oldClientHeight) override {
    window.ClientSizeChanged(oldClientWidth, oldClientHeight);
    window.Invalidate();
  }
  void Scrolled(unsigned msg, WPARAM wParam) override {
    TWinControl* control = &window;
    SafeCall(control, [&] { control->Perform(msg, wParam, 0); });
  }

  // Must stay declared before bars: members are built in this order, and the functions above,
  // which bars can call, all go through window.
  TWinControl& window;
  TWindowScrollBars bars;
};

TWindowScrollBars& ControlInternals::ScrollBars(TWinControl& control) {
  // Called for its side effect: the client size needs the frame width, which makes
  // ApplyCreateParams run. That may create the bars itself, so the test for a missing slot has to
  // come afterwards.
  control.ClientWidth();  // applies the styles first
  if (!control.scrollBars_) control.scrollBars_ = std::make_unique<TWinControl::ScrollBarsSlot>(control);
  return control.scrollBars_->bars;
}

TWinControl::TWinControl(TComponent* Owner) : TControl(Owner) { Init(); }

TWinControl::TWinControl(TComponent* Owner, QWidget* widget) : TControl(Owner, widget) { Init(); }

void TWinControl::Init() {
  widget_->setFocusPolicy(Qt::NoFocus);
}

TWinControl::~TWinControl() {
  // A window frees the controls placed on it.
  while (!controls_.empty()) {
    // Works from the back without an iterator, since freeing a child changes the list. Each child
    // must leave controls_ as it is freed, or this loop would not end.
    TControl* child = controls_.back();
    TObject::Free(child);
  }
  for (auto& [id, qtId] : timers_) widget_->killTimer(qtId);
}

void TWinControl::InsertControl(TControl* control) {
  // controls_ holds every child, tabList_ only the windowed ones; a new windowed child comes last
  // in the tab order.
  controls_.push_back(control);
  if (control->Windowed()) tabList_.push_back(static_cast<TWinControl*>(control));
  StackChildren();
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
  if (TWinControl* top = TopWindowOf(this)) top->ControlRemoved(control);
  // The remaining controls close the gap. During destruction this is skipped, because the children
  // are going one after another anyway.
  if (control->align_ != alNone && !Destroying()) Realign();
}

void TWinControl::StackChildren() {
  // Windowless controls lie under the windowed ones, each kind in creation order.
  for (TControl* c : controls_)
    if (!c->Windowed()) c->widget_->raise();
  for (TControl* c : controls_)
    if (c->Windowed()) c->widget_->raise();
}

void TWinControl::SetTabStop(bool value) {
  tabStop_ = value;
  Qt::FocusPolicy policy = widget_->focusPolicy();
  // A widget that already took the focus by mouse keeps doing so: StrongFocus turns into
  // ClickFocus when the tab stop is cleared, and back when it is set. The others switch between
  // Tab alone and no focus.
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
  // The limit is taken after this control has left the list: in a list of four, order 99 becomes
  // 3, the last place.
  order = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + order, this);
}

bool TWinControl::CanFocus() const {
  // One hidden or disabled ancestor is enough to refuse the focus.
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  if (!CanFocus()) return;
  TWinControl* top = TopWindowOf(this);
  top->ActivateForFocus();
  widget_->setFocus(Qt::OtherFocusReason);
  // Without an active window Qt only remembers the focus; the form's active
  // control changes at once all the same.
  top->FocusedControlChanged(this);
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
  // When current is not in the list, the start is chosen so that the first step lands on the first
  // control going forward, or on the last going back.
  int index = start == order.end() ? (goForward ? -1 : 0) : static_cast<int>(start - order.begin());
  const int n = static_cast<int>(order.size());
  for (int step = 0; step < n; ++step) {
    // Adding n keeps the remainder from going negative: one step back from 0 among 4 controls
    // gives 3.
    index = (index + (goForward ? 1 : -1) + n) % n;
    TWinControl* c = order[static_cast<std::size_t>(index)];
    // Coming round to the start means no other control qualified, and the result is null.
    if (c == current) break;
    if ((!checkTabStop || c->tabStop_) && (!checkParent || c->Parent() == this) && c->CanFocus() &&
        c->widget_->focusPolicy() != Qt::NoFocus)
      return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  // The last argument is the reverse of checkTabStop: a search by tab stops covers all
  // descendants, while one without them stays among the direct children.
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

// --- window ------------------------------------------------------------------

void TWinControl::CreateParams(TCreateParams&) {}

void TWinControl::ApplyCreateParams() {
  if (paramsValid_) return;
  // Marked valid before CreateParams runs, so that an override which asks for the client size does
  // not lead back into this function without end.
  paramsValid_ = true;
  params_ = TCreateParams{};
  CreateParams(params_);
  // The bars the styles name show from the start; bars that a scroll call
  // made before are reset too.
  if (!scrollBars_ && (params_.Style & (WS_VSCROLL | WS_HSCROLL))) scrollBars_ = std::make_unique<ScrollBarsSlot>(*this);
  if (scrollBars_) scrollBars_->bars.StyleApplied(params_.Style);
}

int TWinControl::StyleFrameWidth() const {
  // The style is worked out on first use, even from const functions. A client edge takes
  // precedence over a plain border.
  const_cast<TWinControl*>(this)->ApplyCreateParams();
  if (params_.ExStyle & WS_EX_CLIENTEDGE) return 2;
  if (params_.Style & WS_BORDER) return 1;
  return 0;
}

int TWinControl::BevelSize() const {
  if (bevelKind_ == bkNone) return 0;
  // Each cut that is present adds the bevel width on every side: width 2 with both cuts makes 4.
  return (bevelInner_ != bvNone ? bevelWidth_ : 0) + (bevelOuter_ != bvNone ? bevelWidth_ : 0);
}

int TWinControl::FrameWidth() const { return StyleFrameWidth() + BevelSize(); }

void TWinControl::FrameChanged(int oldClientWidth, int oldClientHeight) {
  // A new frame width moves the client origin, so the children's widgets shift even though their
  // own Left and Top stay the same.
  for (TControl* c : controls_) c->UpdateWidgetGeometry();
  // Existing scroll bars share the client area, so they receive the old size and can report on
  // through ClientAreaChanged.
  if (scrollBars_) scrollBars_->bars.FrameChanged(oldClientWidth, oldClientHeight);
  else ClientSizeChanged(oldClientWidth, oldClientHeight);
  Invalidate();
}

void TWinControl::SetBevelKind(TBevelKind value) {
  if (bevelKind_ == value) return;
  // The old client size must be read before the field changes, since it is computed from the
  // bevel; FrameChanged compares against it. The other bevel setters keep the same order.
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
  // A window 100 wide with a frame of 2 has 96 inside; one smaller than its frame gets 0 instead
  // of a negative size. The scroll bars then take their share.
  TRect r = Rect(0, 0, std::max(0, Width() - 2 * f), std::max(0, Height() - 2 * f));
  if (scrollBars_) scrollBars_->bars.Reserve(r);
  return r;
}

void TWinControl::RecreateWnd() {
  // Measured under the old style; once paramsValid_ is cleared, asking for the size would apply
  // the new one.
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
  // Set after the resizing above, so that ClientSizeChanged sends no WM_SIZE of its own and the
  // window gets its first one below. It is set before CreateWnd so that a SetTimer call there does
  // not start this over.
  handleAllocated_ = true;
  CreateWnd();
  Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(), ClientHeight()));
}

void TWinControl::SetTimer(unsigned id, unsigned milliseconds) {
  HandleNeeded();
  // Starting a timer whose id is in use replaces the running one.
  KillTimer(id);
  // The map leads from the caller's id to the one Qt assigned. An interval of 0 is raised to 1
  // millisecond.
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
  // Holds alignment back while the children adapt, so their changes end in one Realign at
  // EnableAlign instead of one each.
  DisableAlign();
  // Goes over a copy, because a child's reaction may add or remove controls.
  for (TControl* c : std::vector<TControl*>(controls_)) c->ParentResized(oldWidth, oldHeight);
  EnableAlign();
  // Before the handle is allocated no size message goes out; HandleNeeded sends the first one with
  // the size valid then.
  if (handleAllocated_) Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(w, h));
}

void TWinControl::EnableAlign() {
  // Calls nest, and only the outermost realigns. An extra call without a matching DisableAlign has
  // no effect.
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

void TWinControl::Realign() {
  if (alignDisabled_ > 0) return;
  TRect r = ClientRect();
  // Lets a derived class shrink the area before the children are placed in it.
  AdjustClientRect(r);
  AlignControls(nullptr, r);
}

void TWinControl::AdjustClientRect(TRect&) {}

void TWinControl::AlignControls(TControl* changed, TRect& rect) {
  // Setting a child's bounds below can lead back here; the flag stops that inner call from
  // aligning against a half-used rectangle.
  if (alignDisabled_ > 0 || aligning_) return;
  aligning_ = true;
  struct Reset {
    bool& flag;
    // Clears the flag on every way out, also when setting a child's bounds throws; otherwise the
    // window would never align again.
    ~Reset() { flag = false; }
  } reset{aligning_};
  for (TAlign align : kAlignOrder) {
    // The changed control first, then the others by position (ties keep
    // creation order).
    std::vector<TControl*> list;
    if (changed && changed->align_ == align && changed->visible_) list.push_back(changed);
    for (TControl* c : controls_) {
      if (c == changed || c->align_ != align || !c->visible_) continue;
      // Inserted before the first entry it strictly precedes, so equal positions keep their order.
      // The changed control is in the list already and therefore wins a tie.
      auto at = list.begin();
      while (at != list.end() && !AlignsBefore(c, *at, align)) ++at;
      list.insert(at, c);
    }
    for (TControl* c : list) {
      // Each control cuts its strip off the rectangle. In 200 by 100, a top control 20 high leaves
      // 200 by 80, a left one 50 wide then gets 50 by 80, and a client control the remaining 150
      // by 80.
      const int w = rect.Right - rect.Left, h = rect.Bottom - rect.Top;
      switch (align) {
        case alTop:
          c->SetBounds(rect.Left, rect.Top, w, c->height_);
          // Read again after SetBounds, so a control that settled on another height takes up just
          // what it really uses.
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
        // The rectangle is not reduced here, so several client controls cover the same area.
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
    if (!c->Windowed()) c->Invalidate();
}

void TWinControl::Repaint() {
  TControl::Repaint();
  for (TControl* c : controls_)
    if (!c->Windowed()) c->Repaint();
}

void TWinControl::Update() {
  TControl::Update();
  for (TControl* c : controls_)
    if (!c->Windowed()) c->Update();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* child : controls_) child->ParentColorChanged();
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* child : controls_) child->ParentFontChanged();
}

void TWinControl::BoundsChanged(int oldClientWidth, int oldClientHeight, bool) {
  ClientSizeChanged(oldClientWidth, oldClientHeight);
}

// --- messages -----------------------------------------------------------------

void TWinControl::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // A true result means the key was used up, and the message does not reach the base class.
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
      if (TWinControl* top = TopWindowOf(this)) top->FocusedControlChanged(this);
      break;
    case CM_ENTER: DoEnter(); return;
    case CM_EXIT: DoExit(); return;
    case WM_SIZE: Resize(); return;
    case WM_NCPAINT:
      // The frame goes straight into the backing image in whole-window coordinates, as it lies
      // outside the client area. Other paint kinds are left to the base class.
      if (GetPaintKind() == PaintKind::Opaque && FrameWidth() > 0) {
        WindowFrame frame;
        // Only the style's part of the frame; the bevel is passed on in its own fields.
        frame.border = StyleFrameWidth();
        frame.bevelKind = bevelKind_;
        frame.bevelOuter = bevelOuter_;
        frame.bevelInner = bevelInner_;
        frame.bevelWidth = bevelWidth_;
        PaintWindowFrame(*BackingCanvas()->Image(), Rect(0, 0, Width(), Height()), frame);
        return;
      }
      break;
    default: break;
  }
  TControl::WndProc(m);
}

void TWinControl::DefaultHandler(TMessage& m) {
  if (auto* bridge = WidgetBridge::Of(widget_)) bridge->ForwardPending(m);
}

bool TWinControl::DoKeyDown(TMessage& m) {
  TWinControl* top = TopWindowOf(this);
  // A top window that previews keys handles them first, with its own KeyDown, and may use them up.
  // The test against this keeps it from previewing for itself endlessly. DoKeyUp and DoKeyPress
  // work alike.
  if (top != this && top->PreviewsKeys() && top->DoKeyDown(m)) return true;
  Word key = static_cast<Word>(m.WParam);
  KeyDown(key, KeyDataToShiftState(m.LParam));
  if (key == 0) return true;
  // Written back so that a handler which swapped the key for another affects the processing that
  // follows.
  m.WParam = key;
  return false;
}

bool TWinControl::DoKeyUp(TMessage& m) {
  TWinControl* top = TopWindowOf(this);
  if (top != this && top->PreviewsKeys() && top->DoKeyUp(m)) return true;
  Word key = static_cast<Word>(m.WParam);
  KeyUp(key, KeyDataToShiftState(m.LParam));
  if (key == 0) return true;
  m.WParam = key;
  return false;
}

bool TWinControl::DoKeyPress(TMessage& m) {
  TWinControl* top = TopWindowOf(this);
  if (top != this && top->PreviewsKeys() && top->DoKeyPress(m)) return true;
  char key = static_cast<char>(m.WParam & 0xFF);
  KeyPress(key);
  if (key == 0) return true;
  // Goes through unsigned char because char may be signed: 0xE9 would otherwise be extended to a
  // huge value instead of 233.
  m.WParam = static_cast<unsigned char>(key);
  return false;
}

// The key is passed by reference, so a handler can set it to 0 to use it up or put another in its
// place.
void TWinControl::KeyDown(Word& Key, TShiftState Shift) { FireEvent(OnKeyDown, this, Key, Shift); }
void TWinControl::KeyUp(Word& Key, TShiftState Shift) { FireEvent(OnKeyUp, this, Key, Shift); }
void TWinControl::KeyPress(char& Key) { FireEvent(OnKeyPress, this, Key); }
void TWinControl::DoEnter() { FireEvent(OnEnter, this); }
void TWinControl::DoExit() { FireEvent(OnExit, this); }

bool TWinControl::DialogKey(Word, TShiftState) { return false; }
