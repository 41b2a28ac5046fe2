// The keyboard state as of the message being handled, sending a message to
// a control, and client points on the screen.

#include "Forms.h"
#include "QtInput.h"
#include "WinUser.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks how key state and messages reach a control, and how client points map to the screen. Each
// test builds its own form, parents one control to it, drives that control through Perform,
// SendMessage or the coordinate calls, and frees the form at the end. The controls are made with
// the form as owner and are not freed separately.
TEST(KeyState, ShiftAndCtrlComeFromTheKeyboardStateAltFromTheKeyData) {
  TForm* form = new TForm(nullptr);
  auto* control = new TCustomControl(form);
  control->SetParent(form);
  TShiftState seen;
  control->OnKeyDown = [&](TObject*, Word&, TShiftState shift) { seen = shift; };

  EXPECT_EQ(GetKeyState(VK_SHIFT), 0) << "nothing is held on the offscreen platform";
  struct Case {
    std::set<int> held;
    LPARAM keyData;
    TShiftState expected;
  } cases[] = {
      {{}, 0, {}},
      {{VK_SHIFT}, 0, {ssShift}},
      {{VK_CONTROL}, 0, {ssCtrl}},
      {{VK_SHIFT, VK_CONTROL}, KF_ALTDOWN_BIT, {ssShift, ssCtrl, ssAlt}},
      {{VK_MENU}, 0, {}},  // Alt counts only through the key data
  };
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so the held keys of one case end before the next begins. The
    // check after the loop relies on this as well.
    HeldKeys held(c.held);
    EXPECT_EQ(GetKeyState(VK_SHIFT) < 0, c.held.count(VK_SHIFT) == 1);
    EXPECT_EQ(GetKeyState(VK_CONTROL) < 0, c.held.count(VK_CONTROL) == 1);
    control->Perform(WM_KEYDOWN, VK_LEFT, c.keyData);
    // The last case follows one that reported Shift, Ctrl and Alt, so an empty set there shows
    // that the handler ran again.
    EXPECT_EQ(seen, c.expected);
  }
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0) << "the reader is restored";
  TObject::Free(form);
}

// Answers a message with a number, or fails while handling it.
class TAnsweringControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // WM_USER + 1 answers the sum of both parameters, so 40 and 2 give 42. WM_USER + 2 throws before
  // any inherited handling.
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_USER + 1) {
      m.Result = static_cast<LRESULT>(m.WParam + m.LParam);
      return;
    }
    if (m.Msg == WM_USER + 2) throw Exception("Nachricht misslungen");
    TCustomControl::WndProc(m);
  }
};

TEST(SendMessageTest, AnswersTheResultAndShowsAFailureLikeWindowInput) {
  TForm* form = new TForm(nullptr);
  auto* control = new TAnsweringControl(form);
  control->SetParent(form);
  EXPECT_EQ(SendMessage(control, WM_USER + 1, 40, 2), 42);

  MessageRecorder boxes;
  // SendMessage catches the exception, shows its text in one message box and answers 0. The
  // recorder must exist before this call to collect the text.
  EXPECT_EQ(SendMessage(control, WM_USER + 2), 0);
  EXPECT_EQ(boxes.texts, std::vector<AnsiString>{"Nachricht misslungen"});
  EXPECT_THROW(control->Perform(WM_USER + 2), Exception) << "Perform leaves the failure to its caller";
  EXPECT_EQ(SendMessage(nullptr, WM_USER + 1, 1, 1), 0);
  TObject::Free(form);
}

TEST(ClientToScreenTest, ClientPointsLieInsideTheFrame) {
  TForm* form = new TForm(nullptr);
  form->SetBounds(100, 80, 300, 200);
  auto* control = new TFramedControl(form);
  control->SetParent(form);
  control->SetBounds(20, 30, 100, 60);
  form->Show();
  const QPoint widgetOrigin = WidgetOf(control)->mapToGlobal(QPoint(0, 0));
  // The frame is 2 pixels wide, so client point (0, 0) lies at widget point (2, 2). Points outside
  // the client area shift the same way: (7, -5) becomes (9, -3).
  EXPECT_EQ(control->ClientToScreen(Point(0, 0)), Point(widgetOrigin.x() + 2, widgetOrigin.y() + 2));
  EXPECT_EQ(control->ClientToScreen(Point(7, -5)), Point(widgetOrigin.x() + 9, widgetOrigin.y() - 3));
  EXPECT_EQ(control->ScreenToClient(control->ClientToScreen(Point(13, 14))), Point(13, 14));
  TObject::Free(form);
}

}  // namespace
