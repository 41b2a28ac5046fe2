// The application object: forms created in order with their references set
// before OnCreate, the message loop until the main form closes, modal forms
// in a nested loop with the other forms refusing input, the default
// exception display, and the key state a long computation polls.

#include "Controls.h"
#include "Forms.h"
#include "KeyState.h"
#include "QtInput.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Constructors, handlers and tests append here, so the order of entries is the order of calls. It
// outlives a single test, so each test that reads it clears it first.
std::vector<std::string> journal;

// Declared ahead because the handlers look across: the first form's OnCreate reads Second, whose
// type is defined later.
class TFirstForm;
class TSecondForm;
// CreateForm fills these in. They start null, which is what lets the first form's OnCreate record
// the second one as unset.
TFirstForm* First = nullptr;
TSecondForm* Second = nullptr;

class TFirstForm : public TForm {
 public:
  explicit TFirstForm(TComponent* owner) : TForm(owner) {
    journal.push_back("build first");
    // The handler is only assigned inside the constructor, so it can run no earlier than that.
    // Comparing First with this shows that the reference already held this very form when the
    // event fired.
    OnCreate = [this](TObject*) {
      journal.push_back(std::string("create first, reference ") + (First == this ? "set" : "unset") +
                        ", second " + (Second ? "set" : "unset"));
    };
    OnDestroy = [](TObject*) { journal.push_back("destroy first"); };
  }
};

class TSecondForm : public TForm {
 public:
  explicit TSecondForm(TComponent* owner) : TForm(owner) {
    // This constructor logs nothing itself, so the expected journal has one creation entry for the
    // second form against two for the first.
    OnCreate = [this](TObject*) {
      journal.push_back(std::string("create second, reference ") + (Second == this ? "set" : "unset") +
                        ", first " + (First ? "set" : "unset"));
    };
    OnDestroy = [](TObject*) { journal.push_back("destroy second"); };
  }
};

TEST(Application, FormsAreCreatedInOrderAndRunEndsWhenTheMainFormCloses) {
  journal.clear();
  // The order of these two calls matters: the form created first becomes the main form, whose
  // closing ends Run.
  Application->CreateForm(First);
  Application->CreateForm(Second);
  EXPECT_EQ(Application->MainForm(), First);
  EXPECT_EQ(journal, (std::vector<std::string>{"build first", "create first, reference set, second unset",
                                               "create second, reference set, first set"}));
  // Closing the second form only hides it; closing the main form ends Run,
  // which then frees the forms, the last created first.
  QTimer::singleShot(20, [] {
    // The timer needs a running event loop, so this body executes inside Run. The second form is
    // shown, closed and checked before the main form closes, because its hidden state has to be
    // recorded while it still exists.
    Second->Show();
    Second->Close();
    journal.push_back(Second->Visible() ? "second visible" : "second hidden");
    First->Close();
  });
  Application->Run();
  EXPECT_EQ(journal, (std::vector<std::string>{"build first", "create first, reference set, second unset",
                                               "create second, reference set, first set", "second hidden",
                                               "destroy second", "destroy first"}));
  // The freed forms have also left the application's component list, so the next test starts
  // without leftovers and can create its own main form.
  EXPECT_EQ(Application->ComponentCount(), 0);
}

class TResizingForm : public TForm {
 public:
  explicit TResizingForm(TComponent* owner) : TForm(owner) {
    OnResize = [this](TObject*) {
      // Runs once: the handler removes itself, then shows a modal form.
      OnResize = nullptr;
      journal.push_back("first resize");
      TForm wizard(nullptr);
      // Queued before ShowModal, which blocks until the wizard has a result. The local wizard
      // outlives the timer because ShowModal only returns after the timer has set that result.
      QTimer::singleShot(10, [&] { wizard.SetModalResult(mrOk); });
      journal.push_back(wizard.ShowModal() == mrOk ? "wizard closed" : "wizard failed");
      // Closing is put off to a later event so that this handler returns first. That close is what
      // ends Run in the test below.
      QTimer::singleShot(10, [this] { Close(); });
    };
  }
};

TEST(Application, TheMainFormsFirstResizeComesWithItsFirstShowingAndMayOpenAModalForm) {
  journal.clear();
  TResizingForm* main = nullptr;
  Application->CreateForm(main);
  main->SetClientWidth(677);
  main->SetClientHeight(476);
  EXPECT_TRUE(journal.empty());  // sizing before the first showing sends nothing
  Application->Run();
  EXPECT_EQ(journal, (std::vector<std::string>{"first resize", "wizard closed"}));
}

TEST(Application, HandleExceptionShowsTheMessageAndIgnoresTheSilentAbort) {
  // Must exist before the first HandleException call, so that the text lands in texts instead of a
  // real box.
  MessageRecorder recorder;
  try {
    throw EConvertError("'x' ist kein gültiger Integerwert");
  } catch (...) {
    // The call is given a null pointer and no exception, so it has to be made while the catch
    // block keeps the exception active.
    Application->HandleException(nullptr);
  }
  try {
    Abort();
  } catch (...) {
    Application->HandleException(nullptr);
  }
  // One entry after two calls: the convert error gave its text, the abort gave none.
  EXPECT_EQ(recorder.texts, std::vector<AnsiString>{"'x' ist kein gültiger Integerwert"});
}

TEST(Application, ExeNameIsTheFullPathOfTheProgram) {
  const AnsiString exe = Application->ExeName();
  EXPECT_EQ(exe, ParamStr(0));
  ASSERT_FALSE(exe.empty());
  // A leading slash marks an absolute path. The next check ties the test to the name of the test
  // executable.
  EXPECT_EQ(exe[0], '/');
  EXPECT_NE(exe.find("platform_gui_tests"), AnsiString::npos);
}

TEST(ModalForm, ShowModalRunsANestedLoopUntilModalResultAndRefusesInputElsewhere) {
  TForm owner(nullptr);
  auto* button = new TCustomControl(&owner);
  button->SetParent(&owner);
  button->SetBounds(0, 0, 40, 20);
  int ownerClicks = 0;
  button->OnClick = [&](TObject*) { ++ownerClicks; };
  owner.Show();

  TForm dialog(nullptr);
  std::vector<std::string> steps;
  dialog.OnShow = [&](TObject*) { steps.push_back("shown"); };
  // The answer depends on the last recorded step. At the first modal result that is "inside the
  // loop", so closing is refused; at the second it is "asked again", so it is allowed.
  dialog.OnCloseQuery = [&](TObject*, bool& canClose) {
    canClose = !steps.empty() && steps.back() == "asked again";
    steps.push_back(canClose ? "closing" : "refused");
  };
  QTimer::singleShot(10, [&] {
    steps.push_back(dialog.Modal() ? "inside the loop" : "not modal");
    Click(button, 5, 5);  // the owner refuses input meanwhile
    dialog.SetModalResult(mrOk);
    // The second attempt comes from a timer of its own, so it can only run if the nested loop went
    // on after the refusal.
    QTimer::singleShot(10, [&] {
      steps.push_back("asked again");
      dialog.SetModalResult(mrYes);
    });
  });
  const int result = dialog.ShowModal();
  // The refused mrOk has left no trace; the result is that of the attempt that was let through.
  EXPECT_EQ(result, mrYes);
  EXPECT_EQ(steps, (std::vector<std::string>{"shown", "inside the loop", "refused", "asked again", "closing"}));
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(ownerClicks, 0);
  // The same click counts once the dialog is gone, which shows that the earlier zero came from the
  // modal state and not from a click that missed the button.
  Click(button, 5, 5);
  EXPECT_EQ(ownerClicks, 1);
  owner.Hide();
}

TEST(ModalForm, CloseInsideAModalFormEndsItWithCancel) {
  TForm dialog(nullptr);
  // No modal result is set here, so mrCancel comes from Close alone.
  QTimer::singleShot(10, [&] { dialog.Close(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST(KeyState, PollingReadsInputWithoutDeliveringItAndReportsPressesOnce) {
  TForm form(nullptr);
  auto* control = new TCustomControl(&form);
  control->SetParent(&form);
  control->SetBounds(0, 0, 40, 20);
  int downs = 0;
  control->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  form.Show();
  GetAsyncKeyState(VK_ESCAPE);  // forget earlier presses
  GetAsyncKeyState(VK_LBUTTON);

  // Input posted while a computation runs; the computation polls.
  const QPointF p(5, 5);
  // postEvent only queues the event and takes ownership of it, hence the new. Nothing reaches the
  // widget until somebody processes the queue, which here is left to the polling.
  QApplication::postEvent(WidgetOf(control), new QMouseEvent(QEvent::MouseButtonPress, p, WidgetOf(control)->mapToGlobal(p),
                                                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QApplication::postEvent(WidgetOf(control), new QMouseEvent(QEvent::MouseButtonRelease, p,
                                                             WidgetOf(control)->mapToGlobal(p), Qt::LeftButton,
                                                             Qt::NoButton, Qt::NoModifier));
  QApplication::postEvent(WidgetOf(control), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
  short escape = 0, left = 0;
  QElapsedTimer t;
  t.start();
  // Ends as soon as both keys were seen, or after about 200 ms, so a failure cannot hang the test.
  while (t.elapsed() < 200 && !(escape && left)) {
    // Results are gathered with OR because a press is reported once: a later poll returning 0 must
    // not wipe out an earlier hit while the other key is still awaited.
    escape = static_cast<short>(escape | GetAsyncKeyState(VK_ESCAPE));
    left = static_cast<short>(left | GetAsyncKeyState(VK_LBUTTON));
  }
  EXPECT_NE(escape, 0);
  EXPECT_NE(escape & static_cast<short>(0x8000), 0);  // still held: no release came
  EXPECT_NE(left, 0);
  EXPECT_EQ(downs, 0);  // the press was not delivered to the control
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);  // released, and already reported

  // Only now does Escape count as up. The release has to be processed before the next poll can
  // return 0.
  QApplication::postEvent(WidgetOf(control), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
  Application->ProcessMessages();
  EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
  form.Hide();
}

}  // namespace
