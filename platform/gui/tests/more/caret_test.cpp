// The one caret of the application: counted hiding, position, ownership,
// the inverted bar drawn over its control, and blinking.

#include "Caret.h"
#include "Controls.h"
#include "Forms.h"
#include "QtInput.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A white control, optionally with the two-pixel sunken frame.
class TWhiteControl : public TCustomControl {
 public:
  TWhiteControl(TComponent* owner, bool framed) : TCustomControl(owner), framed_(framed) { SetColor(clWhite); }

 protected:
  void CreateParams(TCreateParams& params) override {
    TCustomControl::CreateParams(params);
    if (framed_) params.ExStyle |= WS_EX_CLIENTEDGE;
  }

 private:
  bool framed_;
};

class CaretTest : public testing::Test {
 protected:
  CaretTest() {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 300, 200);
    plain = new TWhiteControl(form, false);
    plain->SetParent(form);
    plain->SetBounds(10, 10, 60, 40);
    framed = new TWhiteControl(form, true);
    framed->SetParent(form);
    framed->SetBounds(100, 10, 60, 40);
    form->Show();
  }
  ~CaretTest() override {
    DestroyCaret();
    TObject::Free(form);
  }

  // The control as the screen shows it, caret included.
  static QImage Shot(TControl* c) {
    c->Repaint();
    return WidgetOf(c)->grab().toImage();
  }

  TForm* form;
  TWhiteControl* plain;
  TWhiteControl* framed;
};

TEST_F(CaretTest, HidingIsCountedAndANewCaretStartsHidden) {
  ASSERT_TRUE(CreateCaret(plain, 2, 12));
  TCaretState s = CaretState();
  EXPECT_EQ(s.Owner, plain);
  EXPECT_EQ(s.Bounds, Rect(0, 0, 2, 12));
  EXPECT_EQ(s.HideCount, 1);
  EXPECT_FALSE(s.BlinkOn);

  EXPECT_TRUE(ShowCaret(plain));
  EXPECT_EQ(CaretState().HideCount, 0);
  EXPECT_TRUE(CaretState().BlinkOn);
  // Showing a visible caret does not bank a show: one hide hides it again.
  EXPECT_TRUE(ShowCaret(plain));
  EXPECT_TRUE(HideCaret(plain));
  EXPECT_EQ(CaretState().HideCount, 1);

  EXPECT_TRUE(HideCaret(nullptr));
  EXPECT_TRUE(ShowCaret(plain));
  EXPECT_EQ(CaretState().HideCount, 1) << "two hides need two shows";
  EXPECT_TRUE(ShowCaret(nullptr));
  EXPECT_EQ(CaretState().HideCount, 0);

  // A control that does not own the caret cannot show or hide it.
  EXPECT_FALSE(HideCaret(framed));
  EXPECT_FALSE(ShowCaret(framed));
  EXPECT_EQ(CaretState().HideCount, 0);
}

TEST_F(CaretTest, PositionOwnershipAndDestruction) {
  TPoint p;
  EXPECT_FALSE(GetCaretPos(&p)) << "no caret yet";
  EXPECT_FALSE(SetCaretPos(1, 1));

  ASSERT_TRUE(CreateCaret(plain, 0, 0));
  EXPECT_EQ(CaretState().Bounds, Rect(0, 0, 1, 1)) << "zero sizes give one pixel";
  EXPECT_TRUE(SetCaretPos(7, -3));
  ASSERT_TRUE(GetCaretPos(&p));
  EXPECT_EQ(p, Point(7, -3));

  // A new caret replaces the old one, whichever control owned it.
  ASSERT_TRUE(CreateCaret(framed, 2, 5));
  EXPECT_EQ(CaretState().Owner, framed);
  ASSERT_TRUE(GetCaretPos(&p));
  EXPECT_EQ(p, Point(0, 0));

  EXPECT_TRUE(DestroyCaret());
  EXPECT_EQ(CaretState().Owner, nullptr);
  EXPECT_FALSE(DestroyCaret());

  // The caret goes with the control that owns it.
  ASSERT_TRUE(CreateCaret(plain, 2, 5));
  ShowCaret(plain);
  TObject::Free(plain);
  plain = nullptr;
  EXPECT_EQ(CaretState().Owner, nullptr);
  EXPECT_FALSE(GetCaretPos(&p));
}

TEST_F(CaretTest, TheBarInvertsThePixelsAtItsClientPosition) {
  for (TWhiteControl* control : {plain, framed}) {
    SCOPED_TRACE(control == plain ? "plain" : "framed");
    const int origin = control == framed ? 2 : 0;  // the sunken frame
    ASSERT_TRUE(CreateCaret(control, 2, 10));
    SetCaretPos(5, 3);

    QImage hidden = Shot(control);
    EXPECT_EQ(hidden.pixel(origin + 5, origin + 3), qRgb(255, 255, 255)) << "a new caret is hidden";

    ShowCaret(control);
    QImage shown = Shot(control);
    for (int y = 3; y < 13; ++y)
      for (int x = 5; x < 7; ++x)
        ASSERT_EQ(shown.pixel(origin + x, origin + y), qRgb(0, 0, 0)) << x << "," << y;
    EXPECT_EQ(shown.pixel(origin + 4, origin + 3), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(origin + 7, origin + 3), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(origin + 5, origin + 2), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(origin + 5, origin + 13), qRgb(255, 255, 255));

    // Over dark pixels the bar is light: it inverts.
    control->Canvas()->Brush()->SetColor(clBlack);
    control->Canvas()->FillRect(Rect(0, 0, 20, 20));
    QImage inverted = WidgetOf(control)->grab().toImage();
    EXPECT_EQ(inverted.pixel(origin + 5, origin + 3), qRgb(255, 255, 255));
    EXPECT_EQ(inverted.pixel(origin + 4, origin + 3), qRgb(0, 0, 0));

    HideCaret(control);
    EXPECT_EQ(WidgetOf(control)->grab().toImage().pixel(origin + 5, origin + 3), qRgb(0, 0, 0));
    DestroyCaret();
  }
}

TEST_F(CaretTest, AShownCaretBlinksAndMovingItShowsItAtOnce) {
  ASSERT_TRUE(CreateCaret(plain, 2, 10));
  ShowCaret(plain);
  ASSERT_TRUE(CaretState().BlinkOn);
  ASSERT_TRUE(WaitFor([] { return !CaretState().BlinkOn; }));
  EXPECT_EQ(Shot(plain).pixel(0, 0), qRgb(255, 255, 255)) << "off phase draws nothing";
  SetCaretPos(10, 4);
  EXPECT_TRUE(CaretState().BlinkOn);
  EXPECT_EQ(Shot(plain).pixel(10, 4), qRgb(0, 0, 0));
  ASSERT_TRUE(WaitFor([] { return !CaretState().BlinkOn; }));
  ASSERT_TRUE(WaitFor([] { return CaretState().BlinkOn; }));

  // A hidden caret does not blink back on.
  HideCaret(plain);
  QApplication::processEvents();
  EXPECT_FALSE(CaretState().BlinkOn);
  EXPECT_FALSE(WaitFor([] { return CaretState().BlinkOn; }, 2 * static_cast<int>(GetCaretBlinkTime())));
}

}  // namespace
