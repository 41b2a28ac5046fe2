#pragma once
// Forms, the application object and the hint window.
//
// TForm         - a top-level window. Left/Top/Width/Height are the outer
//                 window (frame and caption included, with the classic
//                 frame sizes); ClientWidth/ClientHeight the inside.
//                 OnCreate runs after the form is built, OnDestroy while it
//                 is still whole (forms are freed with Free(), which their
//                 owner does). Close() hides it (or ends the program when
//                 it is the main form); ShowModal runs a nested message loop
//                 with every other form disabled until ModalResult is set.
// TApplication  - `Application`: Initialize, CreateForm (in order; the
//                 reference is set before the form's OnCreate runs), Run
//                 (the message loop until the main form closes),
//                 ProcessMessages, HandleException (the exception's message
//                 in a message box; EAbort shows nothing), Title, ExeName,
//                 the hint machinery.
// THintWindow   - the window that shows a control's Hint after the mouse
//                 rested on it; SetHintWindowClass<T>() replaces it by a
//                 descendant (CreateParams, Paint, ActivateHint).
// TRegion       - a window region (ellipses and polygons, united) for
//                 SetWindowRegion.
//
// Initialize installs the real message box behind MessageBox/ShowMessage
// (unless a test installed its own presenter) and the asynchronous key
// state (GetAsyncKeyState), which keeps the window system's events flowing
// while a long computation polls it; input that arrives meanwhile only
// updates the key state and is not delivered to controls.
//
// Sources: Application.cpp (the application, its message loop and hints),
// Form.cpp and FormStyles.cpp, HintWindow.cpp, Region.cpp.

#include "Controls.h"

#include <functional>
#include <memory>
#include <span>

struct RegionData;

enum TPosition { poDesigned, poScreenCenter, poDesktopCenter, poMainFormCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
// Whether a form stays above all other windows (FormStyles.cpp).
enum TFormStyle { fsNormal, fsStayOnTop };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

enum TPolyFillMode { ALTERNATE = 1, WINDING = 2 };

// A set of pixels in window coordinates (bottom-right edges outside, as
// for rectangles).
class TRegion {
 public:
  TRegion();
  ~TRegion();
  TRegion(const TRegion& other);
  TRegion& operator=(const TRegion& other);

  static TRegion Rectangle(int x1, int y1, int x2, int y2);
  static TRegion Ellipse(int x1, int y1, int x2, int y2);
  static TRegion Polygon(std::span<const TPoint> points, TPolyFillMode mode);

  TRegion United(const TRegion& other) const;
  bool Contains(int x, int y) const;
  bool Empty() const;
  TRect BoundingRect() const;

  // The pixels themselves, for the layer (RegionData.h).
  const RegionData& Data() const { return *data_; }

 private:
  std::unique_ptr<RegionData> data_;
};

class TForm : public TCustomControl {
 public:
  explicit TForm(TComponent* Owner);
  ~TForm() override;

  void SetBounds(int left, int top, int width, int height) override;
  TRect ClientRect() const override;

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }
  // Defined in FormStyles.cpp: always on top, and whether the window system
  // may close the form (its close button, the system menu, Alt+F4); with the
  // close command disabled only the program closes it.
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  bool CloseCommandEnabled() const { return closeCommandEnabled_; }
  void SetCloseCommandEnabled(bool enabled);

  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);

  void SetVisible(bool visible) override;
  void Close();
  bool CloseQuery();
  int ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);
  bool Modal() const { return modal_; }

  // Runs OnCreate (once). Application->CreateForm calls it; a form shown
  // without it runs OnCreate at its first showing.
  void AfterConstruction();

  // Called when dialog navigation keys are not wanted by the focused
  // control: Tab and the arrow keys move the focus. True when used.
  bool DialogKey(Word key, TShiftState shift) override;

  // WM_CLOSE (the window's close button) closes the form.
  void WndProc(TMessage& Message) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnPaint;

 protected:
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  void BeforeDestruction() override;
  void Paint() override;
  TPoint ClientOrigin() const override { return TPoint{}; }
  void TextChanged() override;

  // The form is the top window of its controls: it activates for their
  // focus, keeps the active control, previews their keys (KeyPreview) and
  // follows the user's resizing.
  void ActivateForFocus() override;
  void FocusedControlChanged(TWinControl* control) override;
  void ControlRemoved(TControl* control) override;
  bool PreviewsKeys() const override { return keyPreview_; }
  void WindowResized(int clientWidth, int clientHeight) override;

 private:
  void Place();
  TSize FrameSize() const;

  TBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  bool keyPreview_ = false;
  TWinControl* activeControl_ = nullptr;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool created_ = false;
  bool destroyed_ = false;
  bool placed_ = false;
  TFormStyle formStyle_ = fsNormal;
  bool closeCommandEnabled_ = true;
  // The window flags the form style and the close command add (Qt flags).
  unsigned ExtraWindowFlags() const;
  void ApplyWindowFlags(unsigned flags);
};

class THintWindow : public TCustomControl {
 public:
  explicit THintWindow(TComponent* Owner);

  // Shows the window over the screen rectangle with the hint text (the
  // caption), without taking the focus.
  virtual void ActivateHint(const TRect& rect, const AnsiString& hint);
  // The size the text needs, laid out no wider than maxWidth, at (0, 0).
  virtual TRect CalcHintRect(int maxWidth, const AnsiString& hint);
  // Hides the window.
  void ReleaseHandle();

  // Limits the window to a region (window coordinates); null removes it.
  void SetWindowRegion(const TRegion* region, bool redraw);
  const TRegion* WindowRegion() const { return region_.get(); }

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

 private:
  std::unique_ptr<TRegion> region_;
};

using THintWindowClass = std::function<THintWindow*(TComponent* owner)>;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Starts the Qt side (also done on demand by the first control) and
  // records the command line for ParamStr.
  void Initialize(int argc = 0, char** argv = nullptr);

  // Creates a form owned by the application; the first one becomes the
  // main form. `reference` is set before the form's OnCreate runs.
  template <class T>
  void CreateForm(T*& reference) {
    T* form = new T(this);
    reference = form;
    FormCreated(form);
  }

  // Shows the main form and processes messages until it closes; then frees
  // the application's forms, the last created first.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  void ProcessMessages();

  // Shows the exception being handled (call inside a catch block): its
  // message in a message box titled with the application's title; EAbort
  // is silent.
  void HandleException(TObject* Sender);
  void ShowException(const std::exception& e);

  TForm* MainForm() const { return mainForm_; }
  AnsiString Title() const;
  void SetTitle(const AnsiString& title);
  AnsiString ExeName() const;

  // Hints: shown after HintPause ms of rest, hidden after HintHidePause ms.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  int HintPause = 500;
  int HintHidePause = 2500;
  // Shows the hint of the control under the given screen point now.
  void ActivateHint(TPoint cursorPos);
  void CancelHint();
  THintWindow* HintWindow() const { return hintWindow_; }
  void SetHintWindowClass(THintWindowClass factory);
  template <class T>
  void SetHintWindowClass() {
    SetHintWindowClass([](TComponent* owner) -> THintWindow* { return new T(owner); });
  }

  // The form on top of the modal stack (input elsewhere is refused).
  TForm* ModalForm() const;

  // For the layer: mouse movement over a control (screen position; null
  // when the mouse left the windows), and a control hidden or going away.
  void HintMouseMessage(TControl* control, TPoint screenPos);
  void ControlGone(TControl* control);

  // For forms: one is going away; a modal one closed and the others show
  // again.
  void FormClosing(TForm* form);
  void RepaintAllForms();

 private:
  void FormCreated(TForm* form);
  void HintTimerExpired();

  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool running_ = false;
  bool showHint_ = true;
  THintWindowClass hintWindowClass_;
  THintWindow* hintWindow_ = nullptr;
  TControl* hintControl_ = nullptr;
  bool hintShowing_ = false;
  struct Timers;
  std::unique_ptr<Timers> timers_;
};

extern TApplication* const Application;

// The command line: ParamStr(0) is the program's full path.
int ParamCount();
AnsiString ParamStr(int index);

// The form a control sits on (the top of its parent chain when that is a
// form), or null.
TForm* GetParentForm(const TControl* control);

// The running program's hint window class, set before any form is created.
template <class T>
void SetHintWindowClass() {
  Application->SetHintWindowClass<T>();
}
