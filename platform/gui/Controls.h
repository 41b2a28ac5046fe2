#pragma once
// Controls: the window-like objects of the class library, on Qt widgets.
//
// TControl          - anything placed on a parent: position and size
//                     (Left/Top relative to the parent's client area),
//                     Align and Anchors, Visible, Enabled, Color, Font,
//                     Cursor, Hint, the mouse events and OnClick.
// TWinControl       - a control that can hold children and take the focus:
//                     keys, focus, tab order, timers (SetTimer -> WM_TIMER),
//                     window regions, CreateParams.
// TGraphicControl   - a windowless control painted over its parent
//                     (labels, paint boxes, shapes, splitters); transparent
//                     where it draws nothing; never focused.
// TCustomControl    - a windowed control that paints itself (virtual Paint).
//
// Each control owns a Qt widget, created with the control and freed with
// it; the layer reaches it through ControlInternals.h, programs never do. A
// windowed control frees its child controls when it is freed. Qt's events are translated into window messages (TMessage with
// WM_... numbers) and sent through the virtual WndProc; its base handling
// calls the dynamic handlers (MouseDown, KeyDown, DoEnter, Click, ...) which
// fire the On... events. A control that overrides WndProc sees every message
// first and passes on what it does not handle. Perform() sends a message
// directly, which is how tests drive controls without real input.
//
// Painting: a TGraphicControl or TCustomControl draws into a backing image
// through its Canvas, at any time; the widget shows that image. The paint
// cycle (after Invalidate, at once with Repaint) first sends WM_ERASEBKGND
// (base: fill with Color; transparent for graphic controls), then WM_PAINT
// (base: Paint()). Drawing outside the cycle stays until the next cycle.
//
// Events coming from Qt run inside the application's exception handling: an
// exception shows its message in a message box; EAbort shows nothing.
// Mouse: a press captures the mouse until the buttons are released (moves
// and the release outside the control arrive). OnClick fires when the left
// button was pressed and released over the control.

#include "Bevels.h"
#include "Classes.h"
#include "Colors.h"
#include "Components.h"
#include "Graphics.h"
#include "Messages.h"
#include "Sets.h"
#include "SysUtils.h"
#include "Types.h"
#include "VirtualKeys.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;
class QImage;
class TWinControl;
class ControlInternals;

using Word = unsigned short;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
// Controls use bsNone and bsSingle; forms all five.
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crHSplit = -14;  // splitter between left and right panes
constexpr TCursor crVSplit = -15;  // splitter between upper and lower panes
constexpr TCursor crHandPoint = -21;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent =
    std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

// Window styles read by CreateParams.
enum : unsigned {
  WS_POPUP = 0x80000000u,
  WS_BORDER = 0x00800000u,  // a one-pixel frame around the client area
};
enum : unsigned {
  WS_EX_CLIENTEDGE = 0x00000200u,  // a two-pixel sunken frame
};

struct TCreateParams {
  unsigned Style = 0;
  unsigned ExStyle = 0;
};

// Calls an event if it is set. The handler is copied first, so that it may
// replace or clear itself while it runs.
template <typename Event, typename... Args>
void FireEvent(const Event& event, Args&&... args) {
  if (event) {
    Event copy = event;
    copy(std::forward<Args>(args)...);
  }
}

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* Owner);
  ~TControl() override;

  // --- place -----------------------------------------------------------
  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  int ClientWidth() const { return ClientRect().Right; }
  int ClientHeight() const { return ClientRect().Bottom; }
  void SetClientWidth(int v);
  void SetClientHeight(int v);
  // (0, 0, client width, client height)
  virtual TRect ClientRect() const;
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors);

  // --- state -----------------------------------------------------------
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Whether the control and all its parents are visible.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  // Changing the font (or any of its attributes) ends ParentFont.
  TFont* Font() { return &font_; }
  void SetFont(const TFont& font) { font_.Assign(font); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  const AnsiString& Hint() const { return hint_; }
  void SetHint(const AnsiString& hint) { hint_ = hint; }
  // Effective: follows the parent while ParentShowHint is set.
  bool ShowHint() const;
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value) { parentShowHint_ = value; }

  // Caption and Text are the same text.
  AnsiString Caption() const { return GetText(); }
  void SetCaption(const AnsiString& text) { SetText(text); }
  AnsiString Text() const { return GetText(); }
  virtual AnsiString GetText() const { return text_; }
  virtual void SetText(const AnsiString& text);

  // --- painting ---------------------------------------------------------
  // Marks the control for a paint cycle (drawn at the next opportunity).
  virtual void Invalidate();
  // Runs a pending paint cycle now.
  virtual void Update();
  // Runs the paint cycle now.
  virtual void Repaint();
  void Refresh() { Repaint(); }

  // --- messages ----------------------------------------------------------
  LRESULT Perform(unsigned Msg, WPARAM WParam = 0, LPARAM LParam = 0);
  virtual void WndProc(TMessage& Message);
  // What is left when the control's own handling is done: the native
  // behaviour of a control backed by a standard Qt widget.
  virtual void DefaultHandler(TMessage& Message);

  virtual void Click();
  virtual void DblClick();

  // Whether the control has a window of its own (TWinControl and its
  // descendants): it can hold children and take the focus.
  virtual bool Windowed() const { return false; }

  // --- events ------------------------------------------------------------
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;

 protected:
  // For controls shown by a special widget; the widget must derive from
  // the layer's bridge (see ControlWidget.h).
  TControl(TComponent* Owner, QWidget* widget);

  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // Fires the wheel events; true when one of them handled the wheel.
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  virtual void Resize();
  // Hooks for descendants, called after the property changed.
  virtual void TextChanged();
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void AlignChanged() {}
  // After SetBounds placed the control: the client area had the given size
  // before. The base fires Resize when the size changed.
  virtual void BoundsChanged(int oldClientWidth, int oldClientHeight, bool sized);

  // Backing image and canvas, for controls that paint themselves.
  enum class PaintKind { None, Opaque, Transparent };
  void SetPaintKind(PaintKind kind);
  PaintKind GetPaintKind() const { return paintKind_; }
  TCanvas* BackingCanvas();
  // Erase and paint into the backing image now.
  void PaintCycle();
  virtual void PaintControl() {}
  // Offset of the client area inside the widget (a frame around it).
  virtual TPoint ClientOrigin() const { return TPoint{}; }

  // Whether a left press and release fires Click (off for controls whose
  // native widget reports clicks itself).
  bool clickEvents_ = true;

  // Recomputes the widget's geometry from Left/Top/Width/Height.
  void UpdateWidgetGeometry();

  // For the anchor rules: distances kept from the parent's right and bottom.
  void UpdateAnchorRules();
  void ParentResized(int oldClientWidth, int oldClientHeight);

 private:
  // A parent places, paints and notifies the controls on it.
  friend class TWinControl;
  // The layer's named operations on a control's Qt side.
  friend class ControlInternals;

  void Init();
  void ParentFontChanged();
  void ParentColorChanged();
  void ApplyFontToWidget();
  void ApplyColorToWidget();
  void MouseMessage(TMessage& m, TMouseButton button, bool down, bool dbl);

  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_{akLeft, akTop};
  int anchorRight_ = 0, anchorBottom_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  TFont font_;
  bool parentFont_ = true;
  bool adoptingFont_ = false;
  TCursor cursor_ = crDefault;
  AnsiString hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  AnsiString text_;
  bool clickPending_ = false;

  QWidget* widget_ = nullptr;
  PaintKind paintKind_ = PaintKind::None;
  std::unique_ptr<QImage> image_;
  std::unique_ptr<TCanvas> canvas_;
  bool dirty_ = true;
  bool painting_ = false;
  bool inPaintEvent_ = false;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* Owner);
  ~TWinControl() override;

  // Children, in creation order.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

  // --- focus and keys ------------------------------------------------------
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);
  // Position in the parent's tab order.
  int TabOrder() const;
  void SetTabOrder(int order);
  bool CanFocus() const;
  void SetFocus();
  bool Focused() const;

  // --- window ---------------------------------------------------------------
  bool HandleAllocated() const { return handleAllocated_; }
  // Creates the window now if it does not exist yet (CreateWnd, WM_SIZE).
  void HandleNeeded();
  // Applies changed CreateParams.
  void RecreateWnd();
  // Window timers: WM_TIMER with the identifier every `milliseconds`.
  void SetTimer(unsigned id, unsigned milliseconds);
  void KillTimer(unsigned id);

  // A bevel drawn around the client area, inside any frame from the
  // styles; it takes its pixels from the client area as a frame does. Each
  // of BevelInner and BevelOuter that is not bvNone is BevelWidth pixels
  // wide on every side; with BevelKind bkNone there is no bevel at all.
  // Lowered rings are dark at the top left and light at the bottom right.
  TBevelKind BevelKind() const { return bevelKind_; }
  void SetBevelKind(TBevelKind value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value);

  // Layout of aligned and anchored children.
  void Realign();
  void DisableAlign() { ++alignDisabled_; }
  void EnableAlign();

  void Invalidate() override;
  void Repaint() override;
  void Update() override;
  TRect ClientRect() const override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // The control that dialog navigation would move to from `current`.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent);
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
  // Called on the window at the top of the parent chain when the focused
  // control does not want a dialog navigation key (Tab, the arrows, Return,
  // Escape); true when the key was used. The base uses none; a form moves
  // the focus.
  virtual bool DialogKey(Word key, TShiftState shift);

  bool Windowed() const final { return true; }
  void WndProc(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  TWinControl(TComponent* Owner, QWidget* widget);

  virtual void CreateParams(TCreateParams& Params);
  // Called when the window comes into being (first shown, or needed).
  virtual void CreateWnd();
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  virtual void DoEnter();
  virtual void DoExit();
  // The part of the client area that aligned children share.
  virtual void AdjustClientRect(TRect& rect);
  virtual void AlignControls(TControl* changed, TRect& rect);
  TPoint ClientOrigin() const override;

  // Frame widths from CreateParams and the bevel.
  int FrameWidth() const;

  void ColorChanged() override;
  void FontChanged() override;
  void BoundsChanged(int oldClientWidth, int oldClientHeight, bool sized) override;

  // --- the window at the top of a parent chain --------------------------
  // The layer calls these on the top window of the control concerned; a
  // form overrides them, any other window ignores them.
  // A control on this window is about to take the focus (SetFocus).
  virtual void ActivateForFocus() {}
  // A control on this window (or the window itself) has the focus now.
  virtual void FocusedControlChanged(TWinControl* control) { (void)control; }
  // A control is being taken off its parent somewhere on this window.
  virtual void ControlRemoved(TControl* control) { (void)control; }
  // Whether the window sees the key messages of its controls first.
  virtual bool PreviewsKeys() const { return false; }
  // The user resized the window: its client area has this size now.
  virtual void WindowResized(int clientWidth, int clientHeight) { (void)clientWidth, (void)clientHeight; }

 private:
  // A control asks its parent to take it on, to let it go and to lay out.
  friend class TControl;
  friend class ControlInternals;
  struct ScrollBarsSlot;

  void Init();
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void ApplyCreateParams();
  void ClientSizeChanged(int oldWidth, int oldHeight);
  bool DoKeyDown(TMessage& m);
  bool DoKeyPress(TMessage& m);
  bool DoKeyUp(TMessage& m);
  void StackChildren();
  int StyleFrameWidth() const;
  int BevelSize() const;
  void FrameChanged(int oldClientWidth, int oldClientHeight);

  TBevelKind bevelKind_ = bkNone;
  TBevelCut bevelInner_ = bvRaised;
  TBevelCut bevelOuter_ = bvLowered;
  int bevelWidth_ = 1;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  bool handleAllocated_ = false;
  bool paramsValid_ = false;
  TCreateParams params_;
  int alignDisabled_ = 0;
  bool aligning_ = false;
  std::map<unsigned, int> timers_;  // our id -> Qt timer id
  // Window scroll bars (ScrollBars.h), made when first needed.
  std::unique_ptr<ScrollBarsSlot> scrollBars_;
};

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* Owner);
  TCanvas* Canvas() { return BackingCanvas(); }

 protected:
  virtual void Paint() {}
  void PaintControl() override { Paint(); }
};

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* Owner);
  TCanvas* Canvas();

 protected:
  TCustomControl(TComponent* Owner, QWidget* widget);
  virtual void Paint() {}
  void PaintControl() override { Paint(); }
};

// Mouse buttons and shift keys as a shift state.
TShiftState KeysToShiftState(unsigned keys);
TShiftState KeyDataToShiftState(LPARAM keyData);

// The mouse pointer's position on the screen.
bool GetCursorPos(TPoint* point);
TPoint MouseCursorPos();
