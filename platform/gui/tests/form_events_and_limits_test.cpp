// A form's show and hide handlers run inside the exception handling, as its
// create and destroy handlers do; a form keeps its outer size within its
// constraints, and its window keeps to them too.

#include "ControlInternals.h"
#include "Forms.h"
#include "QtInput.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <vector>

namespace {

TEST(FormEvents, AnExceptionInOnShowOrOnHideGoesToTheMessageBoxAndTheFormGoesOn) {
  struct Case {
    const char* name;
    bool inShow;
    bool silent;  // EAbort
  };
  const std::vector<Case> cases = {
      {"OnShow", true, false},
      {"OnShow, silent abort", true, true},
      {"OnHide", false, false},
      {"OnHide, silent abort", false, true},
  };
  for (const Case& c : cases) {
    MessageRecorder recorder;
    auto* form = new TForm(nullptr);
    form->AfterConstruction();
    std::vector<std::string> ran;
    TNotifyEvent failing = [&](TObject*) {
      ran.push_back("handler");
      if (c.silent) Abort();
      throw Exception("Einstellungen fehlen");
    };
    if (c.inShow) form->OnShow = failing;
    else form->OnHide = failing;
    form->Show();
    EXPECT_TRUE(form->Visible()) << c.name;
    form->Hide();
    EXPECT_FALSE(form->Visible()) << c.name;
    // The form can be shown again: nothing was left half done.
    form->Show();
    EXPECT_TRUE(form->Visible()) << c.name;
    EXPECT_TRUE(WidgetOf(form)->isVisible()) << c.name;
    form->Hide();
    EXPECT_EQ(ran.size(), 2u) << c.name;
    const std::vector<AnsiString> expected =
        c.silent ? std::vector<AnsiString>{} : std::vector<AnsiString>{"Einstellungen fehlen", "Einstellungen fehlen"};
    EXPECT_EQ(recorder.texts, expected) << c.name;
    TObject::Free(form);
  }
}

class FormLimits : public testing::Test {
 protected:
  FormLimits() {
    form = new TForm(nullptr);  // sizeable: the frame is 8 by 27 pixels
    form->SetBounds(10, 10, 500, 400);
  }
  ~FormLimits() override { TObject::Free(form); }

  TForm* form;
};

TEST_F(FormLimits, TheOuterSizeStaysWithinTheConstraints) {
  TSizeConstraints* limits = form->Constraints();
  limits->SetMinWidth(400);
  limits->SetMinHeight(300);
  limits->SetMaxWidth(700);
  struct Case {
    int width, height;
    int keptWidth, keptHeight;
  };
  const std::vector<Case> cases = {
      {450, 350, 450, 350},  // inside
      {200, 100, 400, 300},  // too small
      {900, 900, 700, 900},  // too wide; no limit on the height
      {400, 300, 400, 300},  // exactly the minimum
  };
  for (const Case& c : cases) {
    form->SetBounds(10, 10, c.width, c.height);
    EXPECT_EQ(form->Width(), c.keptWidth) << c.width << "x" << c.height;
    EXPECT_EQ(form->Height(), c.keptHeight) << c.width << "x" << c.height;
    EXPECT_EQ(WidgetOf(form)->size(), QSize(c.keptWidth - 8, c.keptHeight - 27));
  }
  // The client size setters go through the same limits.
  form->SetClientWidth(100);
  EXPECT_EQ(form->Width(), 400);
}

TEST_F(FormLimits, NewConstraintsResizeTheFormAndLimitTheWindow) {
  form->Constraints()->SetMinWidth(600);
  EXPECT_EQ(form->Width(), 600);
  EXPECT_EQ(form->Height(), 400);
  form->Constraints()->SetMinHeight(450);
  form->Constraints()->SetMaxHeight(500);
  EXPECT_EQ(form->Height(), 450);
  EXPECT_EQ(WidgetOf(form)->minimumSize(), QSize(592, 423));
  EXPECT_EQ(WidgetOf(form)->maximumSize(), QSize(QWIDGETSIZE_MAX, 473));

  // A minimum above the maximum wins.
  form->Constraints()->SetMinHeight(550);
  EXPECT_EQ(form->Height(), 550);
  EXPECT_EQ(WidgetOf(form)->maximumSize().height(), 523);

  // Back to no limits.
  form->Constraints()->SetMinWidth(0);
  form->Constraints()->SetMinHeight(0);
  form->Constraints()->SetMaxHeight(0);
  form->SetBounds(10, 10, 100, 80);
  EXPECT_EQ(form->Width(), 100);
  EXPECT_EQ(WidgetOf(form)->minimumSize(), QSize(0, 0));
  EXPECT_EQ(WidgetOf(form)->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(FormLimits, TheUserCannotSizeTheFormBelowItsMinimum) {
  form->Constraints()->SetMinWidth(400);
  form->Constraints()->SetMinHeight(300);
  form->Show();
  // The window system reports a client area smaller than the limits allow
  // (as a window manager that ignores the window's minimum would).
  ControlInternals::WindowResized(*form, 150, 100);
  EXPECT_EQ(form->Width(), 400);
  EXPECT_EQ(form->Height(), 300);
  EXPECT_EQ(WidgetOf(form)->size(), QSize(392, 273));
  // A size within the limits is taken.
  ControlInternals::WindowResized(*form, 600, 500);
  EXPECT_EQ(form->Width(), 608);
  EXPECT_EQ(form->Height(), 527);
}

}  // namespace
