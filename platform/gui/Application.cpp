// TApplication: start, the forms it owns, the message loop, the exception
// handling of events, the command line and the hint machinery.

#include "Forms.h"

#include "ControlInternals.h"
#include "ControlWidget.h"
#include "Dialogs.h"
#include "EventGuard.h"
#include "QtMessageBox.h"
#include "QtStartup.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <climits>
#include <string>
#include <unistd.h>
#include <vector>

// Kept behind a pointer because Application is built during static initialisation, before there is
// a Qt application; HintMouseMessage makes the timers when it first needs them.
struct TApplication::Timers {
  QTimer pause;
  QTimer hide;
};

namespace {

// A static inside the function exists from the first call on, whatever the order of static
// initialisation. The strings stay as the system passed them; ParamStr converts them.
std::vector<std::string>& Arguments() {
  static std::vector<std::string> args;
  return args;
}

// The hint follows what the window core reports.
class HintHooks : public ApplicationHooks {
 public:
  void MouseOver(TControl* control, TPoint screenPos) override { Application->HintMouseMessage(control, screenPos); }
  void MousePressed() override { Application->CancelHint(); }
  void ControlGone(TControl* control) override { Application->ControlGone(control); }
};

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {
  // Never freed: controls may still go away while the program ends.
  static HintHooks* hooks = new HintHooks;
  // This runs while the global Application is still being built and its pointer is null. The hooks
  // read that pointer only when an event arrives.
  SetApplicationHooks(hooks);
}
TApplication::~TApplication() = default;

TApplication* const Application = new TApplication;

void TApplication::Initialize(int argc, char** argv) {
  Arguments().clear();
  // A std::string must not be built from a null pointer, so a null entry becomes an empty argument
  // and the indexes stay the same.
  for (int i = 0; i < argc; ++i) Arguments().push_back(argv[i] ? argv[i] : "");
  EnsureQtApplication();
  // The real message box, unless a test has put in its own presenter; no
  // hint stays over a modal box.
  MessageBoxPresenter existing = SetMessageBoxPresenter({});
  // Setting an empty presenter above was the way to read the present one; whichever is chosen here
  // is put in place below.
  if (!existing) {
    existing = [](const AnsiString& text, const AnsiString& caption, unsigned flags) {
      Application->CancelHint();
      return ShowQtMessageBox(text, caption, flags);
    };
  }
  SetMessageBoxPresenter(std::move(existing));
  // A title set earlier is kept. Otherwise "/opt/bin/editor.x" gives "editor"; a dot in first
  // place is no extension, so ".tool" stays whole.
  if (Title().empty()) {
    AnsiString name = ParamStr(0);
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != AnsiString::npos) name = name.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != AnsiString::npos && dot > 0) name = name.substr(0, dot);
    SetTitle(name);
  }
}

void TApplication::FormCreated(TForm* form) {
  // The first form created becomes the main form, and is so already when AfterConstruction runs.
  if (!mainForm_) mainForm_ = form;
  form->AfterConstruction();
}

void TApplication::FormClosing(TForm* form) {
  if (mainForm_ == form) mainForm_ = nullptr;
  RemoveModalWindow(form);
}

void TApplication::Run() {
  EnsureQtApplication();
  running_ = true;
  // Terminate may have been called before Run or while the main form is being shown. Qt's quit
  // does nothing before exec has started, so the flag has to keep the loop from being entered.
  if (mainForm_ && !terminated_) {
    SafeCall(mainForm_, [this] { mainForm_->Show(); });
    if (!terminated_) QApplication::exec();
  }
  running_ = false;
  CancelHint();
  // All forms are hidden before the first one is destroyed, so none stays on the screen while the
  // others are taken down.
  for (int i = ComponentCount() - 1; i >= 0; --i)
    if (auto* form = dynamic_cast<TForm*>(Components(i))) WidgetOf(form)->hide();
  DestroyComponents();
  // The application could run again (tests do).
  terminated_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  if (QCoreApplication::instance()) QCoreApplication::quit();
}

void TApplication::ProcessMessages() {
  EnsureQtApplication();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::HandleException(TObject* Sender) { HandleEventException(Sender); }

void TApplication::ShowException(const std::exception& e) { ShowExceptionMessage(e); }

TForm* TApplication::ModalForm() const { return dynamic_cast<TForm*>(InnermostModalWindow()); }

AnsiString TApplication::Title() const { return ApplicationTitle(); }
void TApplication::SetTitle(const AnsiString& title) { SetApplicationTitle(title); }
AnsiString TApplication::ExeName() const { return ParamStr(0); }

void TApplication::RepaintAllForms() {
  // A std::function, because the lambda has to call itself. Only a windowed control has children,
  // and the cast to TWinControl relies on that check.
  std::function<void(TControl*)> invalidateAll = [&](TControl* c) {
    c->Invalidate();
    if (!c->Windowed()) return;
    auto* win = static_cast<TWinControl*>(c);
    for (int i = 0; i < win->ControlCount(); ++i) invalidateAll(win->Controls(i));
  };
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* form = dynamic_cast<TForm*>(Components(i)))
      if (form->Visible()) invalidateAll(form);
}

// --- hints ---------------------------------------------------------------------

namespace {

// The hint text of a control: its own, else the nearest parent's; only the
// part before a "|".
AnsiString HintOf(const TControl* control) {
  // An empty hint passes the question on to the parent. "Save|Writes the file" gives "Save";
  // without a "|" find returns npos and substr takes the whole text. A hint that begins with "|"
  // gives an empty text and does not go on to the parent.
  for (const TControl* c = control; c; c = c->Parent()) {
    if (c->Hint().empty()) continue;
    const AnsiString& h = c->Hint();
    return h.substr(0, h.find('|'));
  }
  return AnsiString();
}

TControl* ControlAt(TPoint screenPos) {
  QWidget* w = QApplication::widgetAt(QPoint(screenPos.x, screenPos.y));
  // The widget under the pointer may be an inner one without a bridge, or its bridge may have no
  // control any more; the nearest ancestor with a control answers for it.
  for (; w; w = w->parentWidget())
    if (WidgetBridge* b = WidgetBridge::Of(w))
      if (b->Control()) return b->Control();
  return nullptr;
}

}  // namespace

void TApplication::SetShowHint(bool value) {
  showHint_ = value;
  if (!value) CancelHint();
}

void TApplication::SetHintWindowClass(THintWindowClass factory) {
  CancelHint();
  hintWindowClass_ = std::move(factory);
  if (hintWindow_) {
    // The member is cleared before the window is freed, so nothing called meanwhile finds it. The
    // next hint makes a window with the new factory.
    THintWindow* old = hintWindow_;
    hintWindow_ = nullptr;
    TObject::Free(old);
  }
}

void TApplication::HintMouseMessage(TControl* control, TPoint) {
  if (!timers_) {
    timers_ = std::make_unique<Timers>();
    timers_->pause.setSingleShot(true);
    timers_->hide.setSingleShot(true);
    QObject::connect(&timers_->pause, &QTimer::timeout, [this] { HintTimerExpired(); });
    QObject::connect(&timers_->hide, &QTimer::timeout, [this] {
      if (hintWindow_) hintWindow_->ReleaseHandle();
      hintShowing_ = false;
    });
  }
  // Away from any control, only a hint still waiting is stopped; one already showing is left to
  // its hide timer.
  if (control == nullptr) {
    timers_->pause.stop();
    return;
  }
  // Further mouse moves over the same control neither restart the pause nor disturb the hint.
  if (control == hintControl_) return;
  // Read before the flag is reset below: moving on from a control whose hint is showing brings the
  // next hint after 50 ms instead of the full HintPause.
  const bool wasShowing = hintShowing_;
  if (hintWindow_) hintWindow_->ReleaseHandle();
  hintShowing_ = false;
  timers_->hide.stop();
  hintControl_ = control;
  if (showHint_ && control->ShowHint() && !HintOf(control).empty())
    timers_->pause.start(wasShowing ? 50 : HintPause);
  else
    timers_->pause.stop();
}

void TApplication::HintTimerExpired() {
  // The mouse may have moved during the pause, so the position is read afresh and ActivateHint
  // looks up the control again.
  SafeCall(this, [this] { ActivateHint(MouseCursorPos()); });
}

void TApplication::ActivateHint(TPoint cursorPos) {
  TControl* control = ControlAt(cursorPos);
  if (!control || !showHint_ || !control->ShowHint()) return;
  const AnsiString text = HintOf(control);
  if (text.empty()) return;
  hintControl_ = control;
  if (!hintWindow_) {
    hintWindow_ = hintWindowClass_ ? hintWindowClass_(nullptr) : new THintWindow(nullptr);
    hintWindow_->SetColor(clInfoBk);
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->geometry().width() : 800;
  TRect r = hintWindow_->CalcHintRect(screenWidth, text);
  // Below the mouse pointer's arrow.
  OffsetRect(r, cursorPos.x, cursorPos.y + 20);
  hintWindow_->ActivateHint(r, text);
  hintShowing_ = true;
  // Without a mouse message before it there are no timers yet, and the hint then stays until it is
  // cancelled.
  if (timers_) timers_->hide.start(HintHidePause);
}

// hintControl_ is kept on purpose of the check in HintMouseMessage: while the mouse stays on the
// same control, the cancelled hint does not come back.
void TApplication::CancelHint() {
  if (timers_) {
    timers_->pause.stop();
    timers_->hide.stop();
  }
  if (hintWindow_) hintWindow_->ReleaseHandle();
  hintShowing_ = false;
}

void TApplication::ControlGone(TControl* control) {
  // Forgetting the control keeps the pointer from dangling, and from matching a new control made
  // at the same address.
  if (hintControl_ != control) return;
  CancelHint();
  hintControl_ = nullptr;
}

// --- the command line ---------------------------------------------------------------

int ParamCount() { return std::max(0, static_cast<int>(Arguments().size()) - 1); }

AnsiString ParamStr(int index) {
  if (index == 0) {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so its result serves as the length. If it fails, index 0
    // falls through to the first stored argument.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n > 0) return Utf8ToAnsi(std::string(path, static_cast<std::size_t>(n)));
  }
  if (index < 0 || index >= static_cast<int>(Arguments().size())) return AnsiString();
  return Utf8ToAnsi(Arguments()[static_cast<std::size_t>(index)]);
}
