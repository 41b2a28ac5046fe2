// Check boxes report every change of state with OnClick, also a change made
// by the program; radio buttons are exclusive within their parent.

#include "ButtonControls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "QtInput.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives check boxes and radio buttons on a shown form and compares three views of them: the
// control's Checked value, the state of the Qt button behind it, read by Shown, and the log of
// OnClick calls. The fixture's Make wires each button to append its name and a sign to clicks, so
// a test reads both the order and the number of notifications from one list. Shown casts without a
// check and so needs a control whose widget is a QAbstractButton.
bool Shown(TControl* c) { return static_cast<QAbstractButton*>(WidgetOf(c))->isChecked(); }

class Buttons : public testing::Test {
 protected:
  Buttons() {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 300);
    form->Show();
  }
  ~Buttons() override { TObject::Free(form); }

  template <class T>
  T* Make(TWinControl* parent, const AnsiString& name, int top) {
    auto* c = new T(form);
    c->SetName(name);
    c->SetParent(parent);
    c->SetCaption(name);
    c->SetBounds(8, top, 120, 17);
    // Checked is read inside the handler, so the sign also proves that the new state is in place
    // before OnClick runs.
    c->OnClick = [this, c](TObject* sender) {
      EXPECT_EQ(sender, c);
      clicks.push_back(c->Name() + (c->Checked() ? "+" : "-"));
    };
    return c;
  }

  TForm* form;
  std::vector<AnsiString> clicks;
};

TEST_F(Buttons, ACheckBoxReportsEveryChangeFromCodeOrUser) {
  auto* box = Make<TCheckBox>(form, "box", 8);
  EXPECT_FALSE(box->Checked());
  box->SetChecked(true);
  box->SetChecked(true);  // no change, no click
  EXPECT_EQ(clicks, std::vector<AnsiString>{"box+"});
  EXPECT_TRUE(Shown(box));

  Click(box, 5, 8);  // the mouse
  EXPECT_FALSE(box->Checked());
  EXPECT_FALSE(Shown(box));
  box->SetFocus();
  SendKey(box, Qt::Key_Space, " ");  // the space bar
  EXPECT_TRUE(box->Checked());
  box->SetChecked(false);
  // One entry for each change: code, mouse, space bar, code. The repeated SetChecked(true) left no
  // second "box+".
  EXPECT_EQ(clicks, (std::vector<AnsiString>{"box+", "box-", "box+", "box-"}));
}

TEST_F(Buttons, AFailingClickHandlerIsShownAndTheStateStays) {
  auto* box = Make<TCheckBox>(form, "box", 8);
  box->OnClick = [](TObject*) { throw Exception("Klick misslungen"); };
  MessageRecorder boxes;
  // The exception does not come out of Click; its text arrives in the recorder, which therefore
  // has to exist before the click.
  Click(box, 5, 8);
  EXPECT_EQ(boxes.texts, std::vector<AnsiString>{"Klick misslungen"});
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(Shown(box));
  EXPECT_THROW(box->SetChecked(false), Exception) << "from code the failure goes to the caller";
  // The state changes before the handler runs, so the box is unchecked although SetChecked threw.
  EXPECT_FALSE(box->Checked());
}

TEST_F(Buttons, RadioButtonsAreExclusiveWithinTheirParent) {
  auto* groupA = new TPanel(form);
  groupA->SetParent(form);
  groupA->SetBounds(0, 0, 150, 100);
  auto* groupB = new TPanel(form);
  groupB->SetParent(form);
  groupB->SetBounds(160, 0, 150, 100);
  auto* a1 = Make<TRadioButton>(groupA, "a1", 8);
  auto* a2 = Make<TRadioButton>(groupA, "a2", 30);
  auto* a3 = Make<TRadioButton>(groupA, "a3", 52);
  auto* b1 = Make<TRadioButton>(groupB, "b1", 8);
  auto* b2 = Make<TRadioButton>(groupB, "b2", 30);
  auto* note = Make<TCheckBox>(groupA, "note", 74);  // not a radio button: untouched
  note->SetChecked(true);
  // Drops the "note+" that checking the box has just logged.
  clicks.clear();

  a1->SetChecked(true);
  b2->SetChecked(true);
  a2->SetChecked(true);
  EXPECT_EQ(clicks, (std::vector<AnsiString>{"a1+", "b2+", "a2+"})) << "the unchecked ones fire nothing";
  EXPECT_FALSE(a1->Checked());
  EXPECT_TRUE(a2->Checked());
  EXPECT_FALSE(a3->Checked());
  EXPECT_TRUE(b2->Checked()) << "another parent is another group";
  EXPECT_FALSE(b1->Checked());
  EXPECT_TRUE(note->Checked());
  EXPECT_FALSE(Shown(a1));
  EXPECT_TRUE(Shown(a2));
  EXPECT_TRUE(a2->TabStop());
  EXPECT_FALSE(a1->TabStop()) << "only the checked button of a group is a tab stop";

  // The mouse: an unchecked button takes the check, a checked one keeps it.
  clicks.clear();
  Click(a3, 5, 8);
  EXPECT_TRUE(a3->Checked());
  EXPECT_FALSE(a2->Checked());
  Click(a3, 5, 8);
  EXPECT_TRUE(a3->Checked());
  EXPECT_TRUE(Shown(a3));
  // The second click on a3 changes nothing and adds no entry.
  EXPECT_EQ(clicks, std::vector<AnsiString>{"a3+"});

  // Unchecking from code leaves the group without a checked button.
  a3->SetChecked(false);
  EXPECT_FALSE(a1->Checked() || a2->Checked() || a3->Checked());
  // Still only the "a3+" of the mouse: unchecking a radio button from code is not reported, unlike
  // unchecking a check box.
  EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
