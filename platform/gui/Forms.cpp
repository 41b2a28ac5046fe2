/*
 * Joins the controls to Qt: it sets up the QApplication, records key state, shows message boxes,
 * wraps regions, and runs the forms, the hint window and the application object.
 * EnsureQtApplication has to come before the key state is used, and both Initialize and Run call
 * it. The application object holds the main form, the list of modal forms and the hint state;
 * forms enter and leave these as they are created, run modally and are destroyed. Mouse messages
 * start a timer that leads to the hint window, while modal forms pump events in a loop of their
 * own until a result is set.
 */
#include "Forms.h"

#include "ControlWidget.h"
#include "Dialogs.h"
#include "FontEngine.h"
#include "KeyState.h"
#include "QtConvert.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include <array>
#include <chrono>
#include <climits>
#include <unistd.h>

// ===========================================================================
// The Qt side: the QApplication, its look, the key state and message boxes.

namespace {

// Kept as the bytes given to Initialize; ParamStr converts on the way out. Before Initialize the
// list is empty and ParamCount answers 0.
std::vector<std::string>& Arguments() {
  static std::vector<std::string> args;
  return args;
}

// Records keys and mouse buttons for GetAsyncKeyState, and holds back input
// while a computation polls.
class KeyStateFilter : public QObject {
 public:
  // Keys and buttons are recorded first and held back afterwards, so a polling computation learns
  // of a key press that the widgets do not receive.
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        int vk = 0;
        if (ke->key() == Qt::Key_Escape) vk = VK_ESCAPE;
        else if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) vk = VK_RETURN;
        else if (ke->key() == Qt::Key_Space) vk = VK_SPACE;
        if (vk) Record(vk, e->type() == QEvent::KeyPress);
        break;
      }
      case QEvent::MouseButtonPress:
      // Qt sends a double click in place of the second press, so it has to count as a press.
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        const bool down = e->type() != QEvent::MouseButtonRelease;
        if (me->button() == Qt::LeftButton) Record(VK_LBUTTON, down);
        if (me->button() == Qt::RightButton) Record(VK_RBUTTON, down);
        if (me->button() == Qt::MiddleButton) Record(VK_MBUTTON, down);
        break;
      }
      default:
        break;
    }
    // Set while Query pumps events. Input stops here, so its handlers do not run in the middle of
    // a computation; painting and timers still pass.
    if (polling) {
      switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Close:
          return true;
        default:
          break;
      }
    }
    return false;
  }

  // Marks a key as pressed only when it goes from up to down, so repeats of a held key add
  // nothing. vk indexes the arrays unchecked and must be from 0 to 255.
  void Record(int vk, bool down) {
    // The same event may pass here for the window and for the widget.
    if (down && !held[vk]) pressed[vk] = true;
    held[vk] = down;
  }

  // Answers 0x8000 while the key is down, plus 1 if it went down since the last query for it. A
  // key tapped between two queries gives 1 and then 0; a key that stays down gives 0x8001 and then
  // 0x8000.
  short Query(int vk) {
    if (vk < 0 || vk > 255) return 0;
    const auto now = std::chrono::steady_clock::now();
    // At most one pump in 10 ms keeps a tight polling loop fast. The polling test also stops a
    // query made from a paint handler from pumping again inside the pump.
    if (!polling && now - lastPump >= std::chrono::milliseconds(10)) {
      // Keep the window system's events flowing: key state, painting.
      polling = true;
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      polling = false;
      // Read again after the pump, so the 10 ms count from its end, however long painting took.
      lastPump = std::chrono::steady_clock::now();
    }
    short result = 0;
    if (held[vk]) result = static_cast<short>(result | 0x8000);
    if (pressed[vk]) result = static_cast<short>(result | 1);
    pressed[vk] = false;
    return result;
  }

  std::array<bool, 256> held{};
  std::array<bool, 256> pressed{};
  bool polling = false;
  std::chrono::steady_clock::time_point lastPump{};
};

KeyStateFilter* keyState = nullptr;

int ShowQtMessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  Application->CancelHint();
  QWidget* parent = QApplication::activeWindow();
  QMessageBox box(parent);
  box.setWindowTitle(ToQString(caption));
  box.setText(ToQString(text));
  // Plain text shows characters such as "<" as they are instead of reading them as markup.
  box.setTextFormat(Qt::PlainText);
  // The flags hold two fields, the icon in the second hex digit and the buttons in the last: 0x24
  // splits into icon 0x20 and button set 4.
  switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  struct Choice {
    QMessageBox::StandardButton button;
    const char* label;
    int result;
  };
  std::vector<Choice> choices;
  switch (flags & 0x0F) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, "OK", IDOK}, {QMessageBox::Cancel, "Abbrechen", IDCANCEL}}; break;
    case MB_YESNOCANCEL:
      choices = {{QMessageBox::Yes, "&Ja", IDYES}, {QMessageBox::No, "&Nein", IDNO},
                 {QMessageBox::Cancel, "Abbrechen", IDCANCEL}};
      break;
    case MB_YESNO: choices = {{QMessageBox::Yes, "&Ja", IDYES}, {QMessageBox::No, "&Nein", IDNO}}; break;
    default: choices = {{QMessageBox::Ok, "OK", IDOK}}; break;
  }
  QMessageBox::StandardButtons buttons;
  for (const Choice& c : choices) buttons |= c.button;
  box.setStandardButtons(buttons);
  // The buttons exist only once the standard set is installed, so their labels are replaced after
  // that. An "&" marks the shortcut letter.
  for (const Choice& c : choices) box.button(c.button)->setText(ToQString(c.label));
  box.setWindowModality(Qt::ApplicationModal);
  const int answer = box.exec();
  for (const Choice& c : choices)
    if (answer == c.button) return c.result;
  // Reached when the box ends without one of its buttons: that counts as cancel where there was a
  // choice, even for yes and no, and as OK for a single button.
  return choices.size() > 1 ? IDCANCEL : IDOK;
}

QPalette ClassicPalette() {
  QPalette pal;
  auto set = [&](QPalette::ColorRole role, int index) {
    pal.setColor(QPalette::All, role, ToQColor(GetSysColor(index)));
  };
  set(QPalette::Window, COLOR_BTNFACE);
  set(QPalette::WindowText, COLOR_WINDOWTEXT);
  set(QPalette::Base, COLOR_WINDOW);
  set(QPalette::AlternateBase, COLOR_BTNFACE);
  set(QPalette::Text, COLOR_WINDOWTEXT);
  set(QPalette::Button, COLOR_BTNFACE);
  set(QPalette::ButtonText, COLOR_BTNTEXT);
  set(QPalette::Light, COLOR_BTNHIGHLIGHT);
  set(QPalette::Midlight, COLOR_3DLIGHT);
  set(QPalette::Mid, COLOR_BTNSHADOW);
  set(QPalette::Dark, COLOR_BTNSHADOW);
  set(QPalette::Shadow, COLOR_3DDKSHADOW);
  set(QPalette::Highlight, COLOR_HIGHLIGHT);
  set(QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT);
  set(QPalette::ToolTipBase, COLOR_INFOBK);
  set(QPalette::ToolTipText, COLOR_INFOTEXT);
  // These follow the general colours, which were set for all states and would otherwise overwrite
  // the grey.
  pal.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
  pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
  return pal;
}

}  // namespace

void RaiseWindow(QWidget* window) {
  // The offscreen platform has no stacking order to change.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
}

// True while Query is pumping events; false before EnsureQtApplication has created the filter.
bool InsideKeyStatePoll() { return keyState && keyState->polling; }

void EnsureQtApplication() {
  static bool ready = false;
  if (ready) return;
  // Set before the work, so a nested call returns at once instead of starting a second setup.
  ready = true;
  if (!QApplication::instance()) {
    // QApplication keeps references to argc and argv for its whole life, so these must not be
    // locals of this call.
    static int argc = 1;
    static char name[] = "morbask";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  // Forms are hidden and shown again while the program runs; Terminate ends it, not the last
  // window to close.
  QApplication::setQuitOnLastWindowClosed(false);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
  QApplication::setPalette(ClassicPalette());
  QApplication::setFont(ResolveFont(TFont()).font);
  QApplication::setDoubleClickInterval(500);

  keyState = new KeyStateFilter;
  // Installed on the application object, the filter sees events before the widget they are meant
  // for.
  qApp->installEventFilter(keyState);
  SetAsyncKeyStateProvider([](int vk) -> short { return keyState->Query(vk); });

  // The real message box, unless a test has put in its own presenter.
  MessageBoxPresenter existing = SetMessageBoxPresenter({});
  SetMessageBoxPresenter(existing ? std::move(existing) : MessageBoxPresenter(ShowQtMessageBox));
}

int ParamCount() { return std::max(0, static_cast<int>(Arguments().size()) - 1); }

// Index 0 gives the real path of the executable, not the text it was started with. If that can't
// be read, the stored first argument is used; an index out of range gives an empty string.
AnsiString ParamStr(int index) {
  if (index == 0) {
    char path[PATH_MAX];
    // readlink writes no closing zero, so the length comes from its return value.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n > 0) return Utf8ToAnsi(std::string(path, static_cast<std::size_t>(n)));
  }
  if (index < 0 || index >= static_cast<int>(Arguments().size())) return AnsiString();
  return Utf8ToAnsi(Arguments()[static_cast<std::size_t>(index)]);
}

// ===========================================================================
// TRegion

TRegion::TRegion() : region_(std::make_unique<QRegion>()) {}
TRegion::~TRegion() = default;
// Copies the QRegion itself, so a change to one object does not show in the other.
TRegion::TRegion(const TRegion& other) : region_(std::make_unique<QRegion>(*other.region_)) {}
TRegion& TRegion::operator=(const TRegion& other) {
  *region_ = *other.region_;
  return *this;
}

// The right and bottom edges lie outside: from (10, 10) to (20, 15) the region is 10 pixels wide
// and 5 high, its last column being 19.
TRegion TRegion::Rectangle(int x1, int y1, int x2, int y2) {
  TRegion r;
  *r.region_ = QRegion(x1, y1, x2 - x1, y2 - y1);
  return r;
}

TRegion TRegion::Ellipse(int x1, int y1, int x2, int y2) {
  TRegion r;
  *r.region_ = QRegion(QRect(x1, y1, x2 - x1, y2 - y1), QRegion::Ellipse);
  return r;
}

TRegion TRegion::Polygon(std::span<const TPoint> points, TPolyFillMode mode) {
  QPolygon poly;
  for (const TPoint& p : points) poly << QPoint(p.x, p.y);
  TRegion r;
  *r.region_ = QRegion(poly, mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  return r;
}

TRegion TRegion::United(const TRegion& other) const {
  TRegion r;
  *r.region_ = region_->united(*other.region_);
  return r;
}

bool TRegion::Contains(int x, int y) const { return region_->contains(QPoint(x, y)); }
bool TRegion::Empty() const { return region_->isEmpty(); }
TRect TRegion::BoundingRect() const { return FromQRect(region_->boundingRect()); }

// ===========================================================================
// TForm

TForm::TForm(TComponent* Owner) : TCustomControl(Owner, NewPlainWidget(this, Qt::Window)) {
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentFont(false);
  // Lets the form itself take the keyboard, for instance when it has no control that can.
  Widget()->setFocusPolicy(Qt::StrongFocus);
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  // FormClosing drops the form as main form and from the modal list, so neither keeps a pointer to
  // a destroyed form.
  if (Application) Application->FormClosing(this);
}

TSize TForm::FrameSize() const {
  switch (borderStyle_) {
    case bsSizeable: return TSize{8, 27};
    case bsDialog:
    case bsSingle: return TSize{6, 25};
    case bsToolWindow: return TSize{6, 21};
    // Other styles, bsNone among them, have no frame, so client size and form size are equal.
    default: return TSize{0, 0};
  }
}

TRect TForm::ClientRect() const {
  const TSize f = FrameSize();
  return Rect(0, 0, std::max(0, Width() - f.cx), std::max(0, Height() - f.cy));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
  const TRect c = ClientRect();
  Widget()->move(Left(), Top());
  if (borderStyle_ == bsSizeable || borderStyle_ == bsNone) {
    // A fixed-size style sets both limits to one size. They are opened before the resize, which Qt
    // would otherwise clamp to the old size.
    Widget()->setMinimumSize(0, 0);
    Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Widget()->resize(c.Right, c.Bottom);
  } else {
    Widget()->setFixedSize(c.Right, c.Bottom);
  }
}

void TForm::SetBorderStyle(TBorderStyle style) {
  // Taken while the old style still sets the frame; read later, the sizes would already be those
  // of the new one.
  const int cw = ClientWidth(), ch = ClientHeight();
  borderStyle_ = style;
  Qt::WindowFlags flags = Qt::Window;
  if (style == bsNone) flags |= Qt::FramelessWindowHint;
  if (style == bsDialog) flags |= Qt::Dialog;
  if (style == bsToolWindow) flags |= Qt::Tool;
  ApplyWindowFlags(static_cast<unsigned>(flags.toInt()) | ExtraWindowFlags());
  // The client area keeps its size; the frame changes around it.
  const TSize f = FrameSize();
  SetBounds(Left(), Top(), cw + f.cx, ch + f.cy);
}

void TForm::TextChanged() {
  Widget()->setWindowTitle(ToQString(Caption()));
  TCustomControl::TextChanged();
}

void TForm::Place() {
  if (placed_) return;
  placed_ = true;
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  if (position_ == poScreenCenter || position_ == poDesktopCenter) {
    // On a screen of 1920 by 1080 a form of 320 by 240 goes to left 800, top 420.
    SetBounds(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2, Width(),
              Height());
  } else if (position_ == poMainFormCenter && Application->MainForm() && Application->MainForm() != this) {
    // Centred on the main form's bounds. The main form itself and a program without one keep the
    // position already set.
    TForm* main = Application->MainForm();
    SetBounds(main->Left() + (main->Width() - Width()) / 2, main->Top() + (main->Height() - Height()) / 2, Width(),
              Height());
  }
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    AfterConstruction();
    Place();
    // OnShow runs after placement but before the form is visible, so a handler can still move or
    // fill it unseen.
    DoShow();
    TCustomControl::SetVisible(true);
    RaiseWindow(Widget());
    Widget()->activateWindow();
    // The remembered control gets the focus if it can take it, otherwise the first one
    // FindNextControl offers.
    if (activeControl_ && activeControl_->CanFocus()) {
      activeControl_->Widget()->setFocus(Qt::ActiveWindowFocusReason);
    } else if (TWinControl* first = FindNextControl(nullptr, true, true, false)) {
      first->SetFocus();
    }
  } else {
    DoHide();
    TCustomControl::SetVisible(false);
  }
}

void TForm::SetActiveControl(TWinControl* control) {
  // On a hidden form, or for a control that can't take the focus, the choice is just stored;
  // SetVisible looks at it when the form is next shown.
  if (Visible() && control && control->CanFocus()) control->SetFocus();
  else activeControl_ = control;
}

void TForm::SetFocusedControl(TWinControl* control) {
  // Focus on the form itself counts as no active control.
  if (control == this) control = nullptr;
  if (control == activeControl_) return;
  TWinControl* old = activeControl_;
  activeControl_ = control;
  if (old) old->Perform(CM_EXIT);
  // The old control's CM_EXIT handler may have moved the focus; then this control is no longer the
  // active one and gets no CM_ENTER.
  if (control && activeControl_ == control) control->Perform(CM_ENTER);
}

bool TForm::DialogKey(Word key, TShiftState shift) {
  switch (key) {
    case VK_TAB:
      SelectNext(activeControl_, !shift.Contains(ssShift), true);
      return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      if (activeControl_ && activeControl_->Parent()) {
        activeControl_->Parent()->SelectNext(activeControl_, key == VK_RIGHT || key == VK_DOWN, false);
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool TForm::CloseQuery() {
  // Starts as true, so a form without a handler can close.
  bool canClose = true;
  FireEvent(OnCloseQuery, this, canClose);
  return canClose;
}

void TForm::Close() {
  if (modal_) {
    // Only sets a result; the loop in ShowModal does the asking and the closing.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  FireEvent(OnClose, this, action);
  // caNone keeps the form open. Any other action hides it, or ends the program if it is the main
  // form.
  if (action == caNone) return;
  if (Application->MainForm() == this) Application->Terminate();
  else Hide();
}

void TForm::SetModalResult(TModalResult result) {
  // mrNone means no answer yet; any other value makes the loop in ShowModal try to close.
  modalResult_ = result;
  // Wakes the modal loop.
  QCoreApplication::postEvent(Widget(), new QEvent(QEvent::User));
}

int TForm::ShowModal() {
  if (Visible() || modal_) throw Exception("Ein sichtbares Fenster kann nicht modal gemacht werden");
  Application->CancelHint();
  modal_ = true;
  modalResult_ = mrNone;
  Application->modalForms_.push_back(this);
  Widget()->setWindowModality(Qt::ApplicationModal);
  // Its destructor runs after Hide and the repaint, or when an exception leaves early, so the form
  // does not stay in the modal list.
  struct Restore {
    TForm* form;
    ~Restore() {
      auto& stack = Application->modalForms_;
      // Removes the form wherever it stands in the list, since a form opened later may still be
      // above it.
      stack.erase(std::remove(stack.begin(), stack.end(), form), stack.end());
      form->modal_ = false;
      form->Widget()->setWindowModality(Qt::NonModal);
    }
  } restore{this};
  Show();
  while (true) {
    // Tested on each pass, so Terminate ends nested modal forms one after the other, from the
    // inside out.
    if (Application->Terminated()) modalResult_ = mrCancel;
    if (modalResult_ != mrNone) {
      TCloseAction action = caNone;
      try {
        if (CloseQuery()) {
          action = caHide;
          FireEvent(OnClose, this, action);
        }
      } catch (...) {
        action = caNone;
        Application->HandleException(this);
      }
      // When the program is ending, a refusal by CloseQuery or OnClose no longer holds the form
      // open.
      if (action != caNone || Application->Terminated()) break;
      // The refused answer is cleared; otherwise the loop would ask again after each event.
      modalResult_ = mrNone;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  Hide();
  Application->RepaintAllForms();
  return modalResult_;
}

void TForm::AfterConstruction() {
  if (created_) return;
  // Set first, so showing the form from OnCreate does not fire the event a second time.
  created_ = true;
  DoCreate();
}

void TForm::DoCreate() {
  try {
    FireEvent(OnCreate, this);
  } catch (...) {
    Application->HandleException(this);
  }
}

void TForm::BeforeDestruction() {
  // A second call does not fire OnDestroy again, and a form never created gets none.
  if (!destroyed_) {
    destroyed_ = true;
    if (created_) DoDestroy();
  }
  TCustomControl::BeforeDestruction();
}

void TForm::DoDestroy() {
  try {
    FireEvent(OnDestroy, this);
  } catch (...) {
    Application->HandleException(this);
  }
}

void TForm::DoShow() { FireEvent(OnShow, this); }
void TForm::DoHide() { FireEvent(OnHide, this); }
void TForm::Paint() { FireEvent(OnPaint, this); }

// ===========================================================================
// THintWindow

THintWindow::THintWindow(TComponent* Owner)
    : TCustomControl(Owner, NewPlainWidget(this, Qt::ToolTip | Qt::FramelessWindowHint |
                                                     Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)) {
  // Showing a hint must not take the activation from the form being used, and the mouse has to
  // reach the control beneath.
  Widget()->setAttribute(Qt::WA_ShowWithoutActivating, true);
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  SetVisible(false);
  SetColor(clInfoBk);
}

void THintWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style = WS_POPUP | WS_BORDER;
}

void THintWindow::Paint() {
  TRect r = ClientRect();
  r.Left += 2;
  r.Top += 2;
  Canvas()->Font()->SetColor(clInfoText);
  Canvas()->DrawText(Caption(), r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

// Uses the same drawing flags as Paint, so lines break alike, then adds room for the margins: text
// of 100 by 13 pixels gives 106 by 15.
TRect THintWindow::CalcHintRect(int maxWidth, const AnsiString& hint) {
  TRect r = Rect(0, 0, maxWidth, 0);
  Canvas()->DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  r.Right += 6;
  r.Bottom += 2;
  return r;
}

void THintWindow::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
  // The hint is a window of its own, so its position is given in screen coordinates.
  Widget()->setGeometry(Left(), Top(), Width(), Height());
}

void THintWindow::ActivateHint(const TRect& rect, const AnsiString& hint) {
  SetCaption(hint);
  // Text drawn opaque shows the window's own colour behind it.
  Canvas()->Brush()->SetColor(Color());
  TRect r = rect;
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  // QRect::bottom is the last row inside, hence the + 1. On a screen 1080 high, a hint 15 high at
  // 1075 moves up to 1065.
  if (r.Top + h > area.bottom() + 1) r.Top = area.bottom() + 1 - h;
  if (r.Left + w > area.right() + 1) r.Left = area.right() + 1 - w;
  // Left and top are corrected last, so a hint larger than the screen still shows its beginning.
  if (r.Left < area.left()) r.Left = area.left();
  if (r.Top < area.top()) r.Top = area.top();
  SetBounds(r.Left, r.Top, w, h);
  Widget()->show();
  RaiseWindow(Widget());
  Invalidate();
}

// Only hides the window; the object stays and is used for the next hint.
void THintWindow::ReleaseHandle() { Widget()->hide(); }

void THintWindow::SetWindowRegion(const TRegion* region, bool redraw) {
  if (region) {
    // Keeps its own copy, so the caller may destroy the region afterwards. A null region gives the
    // window its full rectangle back.
    region_ = std::make_unique<TRegion>(*region);
    Widget()->setMask(region_->Qt());
  } else {
    region_.reset();
    Widget()->clearMask();
  }
  if (redraw) Invalidate();
}

// ===========================================================================
// TApplication

struct TApplication::Timers {
  // Waits before a hint appears; the other timer limits how long it stays.
  QTimer pause;
  QTimer hide;
};

TApplication::TApplication() : TComponent(nullptr) {}
TApplication::~TApplication() = default;

TApplication* const Application = new TApplication;

void TApplication::Initialize(int argc, char** argv) {
  // Cleared first, so a repeated call replaces the arguments instead of adding to them.
  Arguments().clear();
  for (int i = 0; i < argc; ++i) Arguments().push_back(argv[i] ? argv[i] : "");
  EnsureQtApplication();
  // A title set earlier is kept. Otherwise the program's file name without folder and extension
  // serves: "/opt/demo.bin" gives "demo". A dot in first place does not count as an extension.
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
  // The first form created becomes the main form, so the order of creation matters.
  if (!mainForm_) mainForm_ = form;
  form->AfterConstruction();
}

void TApplication::FormClosing(TForm* form) {
  if (mainForm_ == form) mainForm_ = nullptr;
  modalForms_.erase(std::remove(modalForms_.begin(), modalForms_.end(), form), modalForms_.end());
}

void TApplication::Run() {
  EnsureQtApplication();
  running_ = true;
  if (mainForm_ && !terminated_) {
    SafeCall(mainForm_, [this] { mainForm_->Show(); });
    // The main form's OnShow may already have ended the program, in which case the event loop is
    // not entered.
    if (!terminated_) QApplication::exec();
  }
  running_ = false;
  CancelHint();
  // Hides the widgets directly, without OnHide, so the windows are gone from the screen before the
  // components are destroyed.
  for (int i = ComponentCount() - 1; i >= 0; --i)
    if (auto* form = dynamic_cast<TForm*>(Components(i))) form->Widget()->hide();
  DestroyComponents();
  // The application could run again (tests do).
  terminated_ = false;
}

void TApplication::Terminate() {
  // Modal loops watch this flag, while quit ends the event loop in Run.
  terminated_ = true;
  if (QCoreApplication::instance()) QCoreApplication::quit();
}

void TApplication::ProcessMessages() {
  EnsureQtApplication();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Must be called from inside a catch block, because it throws the current exception again to find
// its type. Without one it does nothing.
void TApplication::HandleException(TObject*) {
  if (!std::current_exception()) return;
  try {
    throw;
  } catch (const EAbort&) {
    // The silent abort: nobody is told.
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    MessageBox("Unbekannte Ausnahme", Title(), MB_OK | MB_ICONERROR);
  }
}

void TApplication::ShowException(const std::exception& e) {
  // The program's own exceptions carry their message as AnsiString; others supply it through
  // what().
  const auto* ours = dynamic_cast<const Exception*>(&e);
  const AnsiString text = ours ? ours->Message() : AnsiString(e.what());
  MessageBox(text, Title(), MB_OK | MB_ICONERROR);
}

AnsiString TApplication::Title() const { return ApplicationTitle(); }
void TApplication::SetTitle(const AnsiString& title) { SetApplicationTitle(title); }
AnsiString TApplication::ExeName() const { return ParamStr(0); }

void TApplication::RepaintAllForms() {
  // A std::function, because the lambda has to call itself to reach nested controls.
  std::function<void(TControl*)> invalidateAll = [&](TControl* c) {
    c->Invalidate();
    if (auto* win = dynamic_cast<TWinControl*>(c))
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
  for (const TControl* c = control; c; c = c->Parent()) {
    if (c->Hint().empty()) continue;
    const AnsiString& h = c->Hint();
    // "Open|Opens a file" gives "Open". Without a bar, find answers npos and the whole text is
    // taken.
    return h.substr(0, h.find('|'));
  }
  return AnsiString();
}

TControl* ControlAt(TPoint screenPos) {
  QWidget* w = QApplication::widgetAt(QPoint(screenPos.x, screenPos.y));
  // Climbs from the widget under the point, so an inner Qt widget leads to the control that
  // contains it.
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
    THintWindow* old = hintWindow_;
    // Cleared before the old window is freed. ActivateHint then makes the next one with the new
    // factory, or a plain THintWindow if that is empty.
    hintWindow_ = nullptr;
    TObject::Free(old);
  }
}

void TApplication::HintMouseMessage(TControl* control, TPoint) {
  if (!timers_) {
    // Made at the first mouse message, since the application object itself is constructed before
    // Qt is set up.
    timers_ = std::make_unique<Timers>();
    timers_->pause.setSingleShot(true);
    timers_->hide.setSingleShot(true);
    QObject::connect(&timers_->pause, &QTimer::timeout, [this] { HintTimerExpired(); });
    QObject::connect(&timers_->hide, &QTimer::timeout, [this] {
      if (hintWindow_) hintWindow_->ReleaseHandle();
      hintShowing_ = false;
    });
  }
  if (control == nullptr) {
    // The pointer is over no control: a waiting hint is dropped, but one already showing stays
    // until its time is up.
    timers_->pause.stop();
    return;
  }
  // Movement within one control neither restarts the wait nor brings back a hint that has timed
  // out.
  if (control == hintControl_) return;
  const bool wasShowing = hintShowing_;
  if (hintWindow_) hintWindow_->ReleaseHandle();
  hintShowing_ = false;
  timers_->hide.stop();
  hintControl_ = control;
  // If a hint was just showing, the next control's follows after 50 ms, so moving along a row of
  // buttons reads fluently; otherwise the full HintPause applies.
  if (showHint_ && control->ShowHint() && !HintOf(control).empty())
    timers_->pause.start(wasShowing ? 50 : HintPause);
  else
    timers_->pause.stop();
}

void TApplication::HintTimerExpired() {
  // Takes the pointer's position now, not where it was when the wait began.
  SafeCall(this, [this] { ActivateHint(MouseCursorPos()); });
}

void TApplication::ActivateHint(TPoint cursorPos) {
  // Looks the control up afresh, as another may lie under the pointer by now.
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
  // The timers are missing if no mouse message has come yet; the hint then stays until something
  // else hides it.
  if (timers_) timers_->hide.start(HintHidePause);
}

// Leaves hintControl_ alone, so the hint does not come back until the pointer has been over
// another control.
void TApplication::CancelHint() {
  if (timers_) {
    timers_->pause.stop();
    timers_->hide.stop();
  }
  if (hintWindow_) hintWindow_->ReleaseHandle();
  hintShowing_ = false;
}

void TApplication::ControlGone(TControl* control) {
  if (hintControl_ != control) return;
  CancelHint();
  // Forgotten so that a new control created at the same address is not taken for the old one and
  // left without its hint.
  hintControl_ = nullptr;
}
