// Messages reach a control's WndProc first; its base handling calls the
// dynamic handlers and fires the events; real Qt input arrives as the same
// messages; exceptions from handlers go to the message box, EAbort nowhere.

#include "Controls.h"
#include "Forms.h"
#include "QtInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every message and can keep some of them from the base handling.
class TRecordingControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // Filled before any other handling, so it also holds messages that are swallowed or answered
  // here. Tests that compare the whole list clear it first if earlier steps may have sent
  // something.
  std::vector<unsigned> seen;
  // A single message number. The default 0 is WM_NULL, so ordinary messages pass until a test sets
  // it.
  unsigned swallow = 0;
  unsigned dialogCode = 0;
  std::vector<std::string> painted;

  void WndProc(TMessage& m) override {
    seen.push_back(m.Msg);
    if (m.Msg == swallow) return;
    // Answered without the base, so the test alone decides which keys the control claims.
    if (m.Msg == WM_GETDLGCODE) {
      m.Result = dialogCode;
      return;
    }
    // Only noted, then passed on: the base still has to do the erasing, which the colour check in
    // the paint test relies on.
    if (m.Msg == WM_ERASEBKGND) painted.push_back("erase");
    TCustomControl::WndProc(m);
  }

 protected:
  void Paint() override { painted.push_back("paint"); }
};

class ControlMessages : public testing::Test {
 protected:
  ControlMessages() {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 300, 200);
    // The control is created with the form as its owner, and the destructor frees just the form. A
    // separate delete of the control would not fit that ownership.
    control = new TRecordingControl(form);
    control->SetParent(form);
    // Coordinates inside the control run from 0 to 49 across and 0 to 39 down; the tests below
    // choose their points by this.
    control->SetBounds(10, 10, 50, 40);
    // Needed by the tests that let the form choose or move the focus by tab order.
    control->SetTabStop(true);
  }
  ~ControlMessages() override { TObject::Free(form); }

  TForm* form;
  TRecordingControl* control;
};

TEST_F(ControlMessages, PerformReachesTheOverridingWndProcFirstAndTheBaseFiresTheEvent) {
  std::vector<std::string> events;
  control->OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    EXPECT_EQ(sender, control);
    EXPECT_EQ(button, mbRight);
    EXPECT_TRUE(shift.Contains(ssShift));
    EXPECT_TRUE(shift.Contains(ssRight));
    events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  };
  // Perform calls the window procedure directly, so the results can be checked on the next line
  // without running a message loop. The flags turn into the shift set and the packed value into x
  // and y.
  control->Perform(WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, MAKELPARAM(7, 9));
  EXPECT_EQ(control->seen, std::vector<unsigned>{WM_RBUTTONDOWN});
  EXPECT_EQ(events, std::vector<std::string>{"down 7,9"});

  // A message the control keeps to itself fires nothing.
  control->swallow = WM_RBUTTONDOWN;
  control->Perform(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 1));
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ControlMessages, ClickNeedsALeftPressAndReleaseOverTheControl) {
  int clicks = 0;
  control->OnClick = [&](TObject*) { ++clicks; };
  // WM_NULL as down means that no press is sent. The press is put at (5, 5); only the release
  // point varies.
  struct Case {
    unsigned down, up;
    int upX, upY;
    int expected;
  };
  const Case cases[] = {
      {WM_LBUTTONDOWN, WM_LBUTTONUP, 5, 5, 1},   // press and release inside
      {WM_LBUTTONDOWN, WM_LBUTTONUP, -3, 5, 0},  // released outside (captured)
      {WM_LBUTTONDOWN, WM_LBUTTONUP, 50, 5, 0},  // the right edge lies outside
      {WM_RBUTTONDOWN, WM_RBUTTONUP, 5, 5, 0},   // other buttons never click
      {WM_NULL, WM_LBUTTONUP, 5, 5, 0},          // a release alone
  };
  for (const Case& c : cases) {
    // The counter is shared by the cases, so each starts from zero and its expected value stands
    // for itself.
    clicks = 0;
    if (c.down != WM_NULL) control->Perform(c.down, MK_LBUTTON, MAKELPARAM(5, 5));
    control->Perform(c.up, 0, MAKELPARAM(c.upX, c.upY));
    EXPECT_EQ(clicks, c.expected) << c.down << " " << c.upX;
  }
}

TEST_F(ControlMessages, QtMouseInputArrivesAsMessagesWithCaptureAndClick) {
  form->Show();
  int clicks = 0;
  std::vector<std::string> moves;
  control->OnClick = [&](TObject*) { ++clicks; };
  control->OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
    moves.push_back(std::to_string(x) + "," + std::to_string(y) + (shift.Contains(ssLeft) ? " left" : ""));
  };
  // Showing the form may already have sent messages, and the check below compares the complete
  // list.
  control->seen.clear();
  Click(control, 4, 6);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(control->seen, (std::vector<unsigned>{WM_LBUTTONDOWN, WM_LBUTTONUP}));

  // A move outside while the button is held still reaches the control, in
  // its own coordinates, and the release there is no click.
  SendMouse(control, QEvent::MouseButtonPress, Qt::LeftButton, 4, 6, Qt::LeftButton);
  // The mask of held buttons is what makes the handler see ssLeft. The -20 also shows that
  // negative coordinates survive being packed into a message.
  SendMouse(control, QEvent::MouseMove, Qt::NoButton, -20, 6, Qt::LeftButton);
  SendMouse(control, QEvent::MouseButtonRelease, Qt::LeftButton, -20, 6);
  EXPECT_EQ(clicks, 1);
  // The plain click before has added no move; the only entry is the one from the drag.
  EXPECT_EQ(moves, std::vector<std::string>{"-20,6 left"});
  form->Hide();
}

TEST_F(ControlMessages, KeysArriveAsKeyDownCharKeyUpWithTheAltBitInTheKeyData) {
  form->Show();
  control->SetFocus();
  std::vector<std::string> keys;
  control->OnKeyDown = [&](TObject*, Word& key, TShiftState shift) {
    keys.push_back("down " + std::to_string(key) + (shift.Contains(ssAlt) ? " alt" : ""));
  };
  control->OnKeyPress = [&](TObject*, char& key) { keys.push_back(std::string("press ") + key); };
  control->OnKeyUp = [&](TObject*, Word& key, TShiftState) { keys.push_back("up " + std::to_string(key)); };
  SendKey(control, Qt::Key_A, "a");
  // The key code is 65, the capital letter, while the character is the lower-case "a" from the
  // event's text. Key and text travel separately.
  EXPECT_EQ(keys, (std::vector<std::string>{"down 65", "press a", "up 65"}));

  keys.clear();
  // The 1 is the repeat count in the low bits of the key data. The added bit is the only source of
  // "alt" here, as no Alt key is pressed.
  control->Perform(WM_SYSKEYDOWN, VK_F4, 1 | KF_ALTDOWN_BIT);
  EXPECT_EQ(keys, std::vector<std::string>{"down 115 alt"});

  // With key preview the form sees the key first and can take it away.
  keys.clear();
  form->SetKeyPreview(true);
  form->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    keys.push_back("form " + std::to_string(key));
    // The key is passed by reference, so setting it to 0 uses it up. F4 (115) therefore stops at
    // the form, while F5 (116) goes on to the control and appears twice.
    if (key == VK_F4) key = 0;
  };
  control->Perform(WM_KEYDOWN, VK_F4, 1);
  control->Perform(WM_KEYDOWN, VK_F5, 1);
  EXPECT_EQ(keys, (std::vector<std::string>{"form 115", "form 116", "down 116"}));
  form->Hide();
}

TEST_F(ControlMessages, DialogCodeDecidesWhetherArrowsAndTabReachTheControl) {
  auto* second = new TRecordingControl(form);
  second->SetParent(form);
  second->SetBounds(100, 10, 50, 40);
  second->SetTabStop(true);
  form->Show();
  control->SetFocus();
  // An assertion, because everything below would be meaningless if the focus started elsewhere.
  ASSERT_EQ(form->ActiveControl(), control);
  std::vector<Word> keys;
  control->OnKeyDown = [&](TObject*, Word& key, TShiftState) { keys.push_back(key); };

  // Claims arrows but not Tab, which sets up both halves of the test: Down reaches the control,
  // and Tab moves on to the second one.
  control->dialogCode = DLGC_WANTARROWS;
  SendKey(control, Qt::Key_Down);
  EXPECT_EQ(keys, std::vector<Word>{VK_DOWN});
  EXPECT_EQ(form->ActiveControl(), control);

  // Tab is not wanted: the form moves the focus on and the control sees nothing.
  SendKey(control, Qt::Key_Tab, "\t");
  EXPECT_EQ(keys, std::vector<Word>{VK_DOWN});
  EXPECT_EQ(form->ActiveControl(), second);

  // Wanting all keys lets Tab through.
  control->SetFocus();
  control->dialogCode = DLGC_WANTALLKEYS;
  SendKey(control, Qt::Key_Tab, "\t");
  EXPECT_EQ(keys, (std::vector<Word>{VK_DOWN, VK_TAB}));
  form->Hide();
}

TEST_F(ControlMessages, FocusChangesFireEnterAndExit) {
  auto* second = new TRecordingControl(form);
  second->SetParent(form);
  second->SetBounds(100, 10, 50, 40);
  second->SetTabStop(true);
  // Exit of the old control comes before enter of the new one. The handlers are set before Show
  // because showing already causes the first enter.
  std::vector<std::string> events;
  control->OnEnter = [&](TObject*) { events.push_back("enter first"); };
  control->OnExit = [&](TObject*) { events.push_back("exit first"); };
  second->OnEnter = [&](TObject*) { events.push_back("enter second"); };
  form->Show();  // focuses the first control in tab order
  second->SetFocus();
  EXPECT_EQ(events, (std::vector<std::string>{"enter first", "exit first", "enter second"}));
  // Waits because the widget's focus may only settle once further events are processed, whereas
  // the events above are checked at once.
  EXPECT_TRUE(WaitFor([&] { return second->Focused(); }));
  form->Hide();
}

TEST_F(ControlMessages, PaintCycleErasesThenPaintsAndDrawingOutsideItStays) {
  // The form has not been shown at this point, so the cycle also runs for a hidden control.
  control->Repaint();
  EXPECT_EQ(control->painted, (std::vector<std::string>{"erase", "paint"}));
  control->SetColor(clYellow);
  control->Repaint();
  EXPECT_EQ(control->Canvas()->Pixel(3, 3), clYellow);

  // Drawn at once, outside the cycle: still there until the next cycle.
  control->Canvas()->Brush()->SetColor(clBlue);
  // Covers columns and rows 0 to 4, so the probe at (3, 3) lies inside.
  control->Canvas()->FillRect(Rect(0, 0, 5, 5));
  Application->ProcessMessages();
  EXPECT_EQ(control->Canvas()->Pixel(3, 3), clBlue);
  // Marks the control for painting, and Update then carries it out at once. The erase brings back
  // the yellow, since this control's Paint draws nothing.
  control->Invalidate();
  control->Update();
  EXPECT_EQ(control->Canvas()->Pixel(3, 3), clYellow);
}

// Paints in a colour of its own that changes without any invalidate.
class TStateControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // A plain field: assigning it tells nobody, so the new colour appears only if something else
  // starts a paint.
  TColor state = clYellow;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(state);
    Canvas()->FillRect(Rect(0, 0, Width(), Height()));
  }
};

TEST_F(ControlMessages, ShowingTheFormPaintsWhatWasDrawnWhileItWasHidden) {
  auto* shown = new TStateControl(form);
  shown->SetParent(form);
  shown->SetBounds(100, 10, 30, 30);
  // Puts a yellow picture in place while hidden. If showing merely reused it, the last check would
  // still find yellow instead of lime.
  shown->Repaint();
  EXPECT_EQ(shown->Canvas()->Pixel(3, 3), clYellow);
  shown->state = clLime;
  form->Show();
  // Several rounds, because handling one batch of messages can queue the paint for a later one.
  for (int i = 0; i < 5; ++i) Application->ProcessMessages();
  EXPECT_EQ(shown->Canvas()->Pixel(3, 3), clLime);
}

TEST_F(ControlMessages, TimersSendWmTimerWithTheirIdentifier) {
  form->Show();
  control->SetTimer(7, 10);
  ASSERT_TRUE(WaitFor([&] {
    // Two ticks are required to show that the timer repeats and does not fire just once.
    return std::count(control->seen.begin(), control->seen.end(), WM_TIMER) >= 2;
  }));
  control->KillTimer(7);
  // Counted after the timer is stopped, so ticks that arrived before are not held against it.
  const auto ticks = std::count(control->seen.begin(), control->seen.end(), WM_TIMER);
  // The condition is always false, so this simply runs the event loop for about 60 ms, some six
  // periods of the stopped timer.
  WaitFor([] { return false; }, 60);
  EXPECT_EQ(std::count(control->seen.begin(), control->seen.end(), WM_TIMER), ticks);
  form->Hide();
}

TEST_F(ControlMessages, SizeMessageCarriesTheClientSizeOnceTheWindowExists) {
  control->seen.clear();
  control->SetBounds(10, 10, 60, 30);
  // The bounds are stored, but without a window no size message goes out.
  EXPECT_TRUE(std::find(control->seen.begin(), control->seen.end(), WM_SIZE) == control->seen.end());
  LPARAM size = 0;
  control->OnResize = [&](TObject*) { size = MAKELPARAM(control->ClientWidth(), control->ClientHeight()); };
  // Creates the window, which reports the size set earlier: 60 by 30, equal to the bounds because
  // this control has no frame.
  control->HandleNeeded();
  EXPECT_EQ(size, MAKELPARAM(60, 30));
  // Changing only the width sends the message again, with the unchanged height of 30 beside it.
  control->SetWidth(385);
  EXPECT_EQ(size, MAKELPARAM(385, 30));
}

TEST_F(ControlMessages, ExceptionsFromHandlersGoToTheMessageBoxAndAbortGoesNowhere) {
  MessageRecorder recorder;
  form->Show();
  control->OnClick = [](TObject*) { throw Exception("Es gibt keine Münzen vom Typ 150"); };
  Click(control, 5, 5);
  control->OnClick = [](TObject*) { Abort(); };
  Click(control, 5, 5);
  control->OnClick = [](TObject*) { throw ERangeError(); };
  Click(control, 5, 5);
  // Three clicks give two texts, as the abort adds none. The second text comes from ERangeError
  // itself, which was thrown without one.
  EXPECT_EQ(recorder.texts,
            (std::vector<AnsiString>{"Es gibt keine Münzen vom Typ 150", "Fehler bei Bereichsprüfung"}));
  // Perform from code is not caught: the caller sees the exception.
  control->OnClick = [](TObject*) { throw Exception("x"); };
  // The click fires on the release, so the press is sent outside the check and only the second
  // call is expected to throw.
  control->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_THROW(control->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 5)), Exception);
  form->Hide();
}

}  // namespace
