// Forms: border styles, the borderless always-on-top popup made in code, a
// form whose close command is disabled, and key preview.

#include "Forms.h"
#include "QtInput.h"
#include "StdCtrls.h"

#include <QCloseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks forms from both sides: the properties the program sees, and the flags, size and
// visibility of the Qt window behind them. The tests set up a form through its setters, then read
// the window or send it a close event or key message and look at what the handlers recorded. Each
// test frees its top form itself, because the forms are made without an owner.
TEST(FormStyles, BorderStylesKeepTheClientAreaAndFixTheSize) {
  struct Case {
    TBorderStyle style;
    bool fixed;
    bool frameless;
  } cases[] = {
      {bsDialog, true, false},
      {bsSingle, true, false},
      {bsNone, false, true},
      {bsSizeable, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    TForm* form = new TForm(nullptr);
    form->SetClientWidth(452);
    form->SetClientHeight(275);
    form->SetBorderStyle(c.style);
    form->Show();
    EXPECT_EQ(form->ClientWidth(), 452);
    EXPECT_EQ(form->ClientHeight(), 275);
    EXPECT_EQ(WidgetOf(form)->size(), QSize(452, 275));
    // Qt has no flag for a fixed size; equal minimum and maximum sizes are what keeps the user
    // from resizing.
    const bool fixed = WidgetOf(form)->minimumSize() == WidgetOf(form)->maximumSize();
    EXPECT_EQ(fixed, c.fixed);
    EXPECT_EQ(WidgetOf(form)->windowFlags().testFlag(Qt::FramelessWindowHint), c.frameless);
    if (c.style == bsNone) {
      // Without a frame the outer width is the same as the client width set above.
      EXPECT_EQ(form->Width(), 452) << "no frame at all";
    }
    TObject::Free(form);
  }
}

TEST(FormStyles, ABorderlessAlwaysOnTopPopupMadeInCode) {
  TForm* owner = new TForm(nullptr);
  TForm* popup = new TForm(owner);
  popup->SetBorderStyle(bsNone);
  popup->SetFormStyle(fsStayOnTop);
  popup->SetBounds(100, 120, 200, 100);
  auto* list = new TListBox(popup);
  list->SetParent(popup);
  list->SetAlign(alClient);
  popup->Show();
  const Qt::WindowFlags flags = WidgetOf(popup)->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(popup->FormStyle(), fsStayOnTop);
  EXPECT_TRUE(WidgetOf(popup)->isVisible());
  // The list was given no size of its own; alClient stretches it over the popup's whole client
  // area.
  EXPECT_EQ(list->Width(), 200);
  EXPECT_EQ(list->Height(), 100);
  EXPECT_EQ(WidgetOf(popup)->geometry(), QRect(100, 120, 200, 100));

  // Changing the border style keeps the form on top, and back.
  popup->SetBorderStyle(bsSingle);
  EXPECT_TRUE(WidgetOf(popup)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Qt hides a window when its flags change, so a visible form has to be shown again after a
  // change of style.
  EXPECT_TRUE(WidgetOf(popup)->isVisible());
  popup->SetFormStyle(fsNormal);
  EXPECT_FALSE(WidgetOf(popup)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The popup belongs to owner and is freed along with it.
  TObject::Free(owner);
}

TEST(FormStyles, WithTheCloseCommandDisabledOnlyTheProgramClosesTheForm) {
  TForm* form = new TForm(nullptr);
  form->SetBorderStyle(bsDialog);
  int closes = 0;
  form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  form->SetCloseCommandEnabled(false);
  form->Show();
  EXPECT_FALSE(form->CloseCommandEnabled());
  EXPECT_FALSE(WidgetOf(form)->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "no close button";
  EXPECT_TRUE(WidgetOf(form)->windowFlags().testFlag(Qt::WindowTitleHint));

  // The window system's close request (close button, system menu, Alt+F4).
  QCloseEvent request;
  // sendEvent delivers at once, without the event queue, so the result can be checked on the next
  // line.
  QApplication::sendEvent(WidgetOf(form), &request);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(closes, 0);

  // The program still can.
  form->Close();
  EXPECT_FALSE(form->Visible());
  // OnClose runs for the program's Close as well, but it did not run for the refused request.
  EXPECT_EQ(closes, 1);

  // Enabled again, the request closes it.
  form->SetCloseCommandEnabled(true);
  form->Show();
  // A new event, because the first one still carries the outcome of its own handling in its accept
  // flag.
  QCloseEvent again;
  QApplication::sendEvent(WidgetOf(form), &again);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(closes, 2);
  TObject::Free(form);
}

TEST(FormStyles, KeyPreviewLetsTheFormSeeKeysFirst) {
  TForm* form = new TForm(nullptr);
  auto* control = new TCustomControl(form);
  control->SetParent(form);
  std::vector<AnsiString> seen;
  form->OnKeyDown = [&](TObject*, Word& key, TShiftState shift) {
    // The key is logged before it may be cleared, so the list shows the key as it arrived.
    seen.push_back("form " + IntToStr(key));
    // Alt+F4 is taken by the form.
    if (key == VK_F4 && shift.Contains(ssAlt)) key = 0;
  };
  // The control's own handler logs too, so the order in seen tells who got a key first.
  control->OnKeyDown = [&](TObject*, Word& key, TShiftState) { seen.push_back("control " + IntToStr(key)); };

  control->Perform(WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(seen, std::vector<AnsiString>{"control 37"}) << "without key preview";
  seen.clear();
  form->SetKeyPreview(true);
  control->Perform(WM_KEYDOWN, VK_LEFT, 0);
  // The flag in the last argument marks Alt as held down, which the form's handler sees as ssAlt.
  control->Perform(WM_SYSKEYDOWN, VK_F4, KF_ALTDOWN_BIT);
  // 37 is the left arrow and 115 is F4. There is no "control 115": the form set the key to 0,
  // which ends its way before the control's handler.
  EXPECT_EQ(seen, (std::vector<AnsiString>{"form 37", "control 37", "form 115"}));
  TObject::Free(form);
}

}  // namespace
