// Hints: the application shows a control's hint in the hint window class it
// was given; a descendant can reshape the window with a region (an ellipse
// united with a polygon, winding fill).

#include "Forms.h"
#include "QtInput.h"
#include "StdCtrls.h"

#include <QCursor>

#include <gtest/gtest.h>

namespace {

// A speech bubble: the window grows around the pointer and gets an elliptic
// region with a tail pointing at it.
class TBubbleHint : public THintWindow {
 public:
  using THintWindow::THintWindow;
  int TextX = 0, TextY = 0;
  TPoint tail;
  bool borderRequested = true;

  void ActivateHint(const TRect& rect, const AnsiString& hint) override {
    THintWindow::ActivateHint(rect, hint);
    const TPoint p = MouseCursorPos();
    int left = Left(), top = Top(), width = Width() + 50, height = Height() + 30;
    TextX = 40;
    if (p.x < left) {
      width += left - p.x;
      TextX = left - p.x + 40;
      left = p.x;
    }
    TextY = 20;
    if (p.y < top) {
      height += top - p.y;
      TextY = top - p.y + 20;
      top = p.y;
    }
    SetBounds(left, top, width, height);
    tail = Point(p.x - left, p.y - top);
    const TPoint triangle[] = {tail, Point(width / 2, height / 3), Point(width / 4, height / 2)};
    const TRegion region =
        TRegion::Ellipse(10, 10, width, height).United(TRegion::Polygon(triangle, WINDING));
    SetWindowRegion(&region, true);
  }

 protected:
  void CreateParams(TCreateParams& params) override {
    THintWindow::CreateParams(params);
    params.Style &= ~WS_BORDER;
    borderRequested = false;
  }
};

class Hints : public testing::Test {
 protected:
  Hints() {
    form = new TForm(nullptr);
    form->SetBorderStyle(bsNone);
    form->SetBounds(100, 100, 300, 200);
    form->SetShowHint(true);
    label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(50, 50, 100, 30);
    label->SetAutoSize(false);
    label->SetHint("Zeigt alle möglichen Züge an");
    form->Show();
    WaitFor([&] { return WidgetOf(form)->isVisible(); });
  }
  ~Hints() override {
    Application->SetHintWindowClass(THintWindowClass{});
    TObject::Free(form);
  }
  TForm* form;
  TLabel* label;
};

TEST_F(Hints, ThePlainHintWindowHasAFrameAndFitsTheText) {
  const TPoint pointer = label->ClientToScreen(Point(10, 10));
  QCursor::setPos(pointer.x, pointer.y);
  Application->ActivateHint(pointer);
  THintWindow* hint = Application->HintWindow();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->Caption(), "Zeigt alle möglichen Züge an");
  EXPECT_TRUE(WidgetOf(hint)->isVisible());
  EXPECT_EQ(hint->ClientWidth(), hint->Width() - 2);  // WS_BORDER
  TCanvas measure;
  EXPECT_EQ(hint->Width(), measure.TextWidth("Zeigt alle möglichen Züge an") + 6);
  EXPECT_EQ(hint->Left(), pointer.x);
  EXPECT_GT(hint->Top(), pointer.y);  // below the pointer
  Application->CancelHint();
  EXPECT_FALSE(WidgetOf(hint)->isVisible());
}

TEST_F(Hints, ADescendantReshapesTheWindowWithARegionAroundThePointer) {
  Application->SetHintWindowClass<TBubbleHint>();
  const TPoint pointer = label->ClientToScreen(Point(10, 10));
  QCursor::setPos(pointer.x, pointer.y);
  Application->ActivateHint(pointer);
  auto* bubble = dynamic_cast<TBubbleHint*>(Application->HintWindow());
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->borderRequested);
  bubble->HandleNeeded();
  EXPECT_EQ(bubble->ClientWidth(), bubble->Width());  // no border any more

  // The platform put the window below the pointer: the window reaches up to
  // it and the text moves down by as much.
  EXPECT_EQ(bubble->Top(), pointer.y);
  EXPECT_EQ(bubble->Left(), pointer.x);
  EXPECT_EQ(bubble->TextX, 40);
  EXPECT_EQ(bubble->TextY, 20 + 20);
  EXPECT_EQ(bubble->tail, Point(0, 0));

  const TRegion* region = bubble->WindowRegion();
  ASSERT_NE(region, nullptr);
  const int w = bubble->Width(), h = bubble->Height();
  EXPECT_TRUE(region->Contains((10 + w) / 2, (10 + h) / 2));  // inside the ellipse
  EXPECT_TRUE(region->Contains(w / 4 + 2, h / 2 - 2));        // on the tail
  // The tail reaches the pointer: a point a fifth of the way from its tip
  // towards its middle lies inside.
  const int cx = (w / 2 + w / 4) / 3, cy = (h / 3 + h / 2) / 3;
  EXPECT_TRUE(region->Contains(cx / 5, cy / 5 + 1));
  EXPECT_TRUE(WidgetOf(bubble)->mask().contains(QPoint(cx / 5, cy / 5 + 1)));
  EXPECT_FALSE(region->Contains(w - 3, 12));                  // a corner outside the ellipse
  EXPECT_FALSE(region->Contains(5, h - 5));
  EXPECT_FALSE(region->Contains(w, h));                       // right and bottom edges outside
  Application->CancelHint();
}

TEST_F(Hints, TheHintAppearsAfterThePointerRestsOnTheControl) {
  Application->HintPause = 30;
  const TPoint pointer = label->ClientToScreen(Point(5, 5));
  QCursor::setPos(pointer.x, pointer.y);
  SendMouse(label, QEvent::MouseMove, Qt::NoButton, 5, 5);
  EXPECT_TRUE(WaitFor([] { return Application->HintWindow() && WidgetOf(Application->HintWindow())->isVisible(); }));
  EXPECT_EQ(Application->HintWindow()->Caption(), "Zeigt alle möglichen Züge an");
  // A press hides it.
  SendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, 5, 5, Qt::LeftButton);
  SendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, 5, 5);
  EXPECT_FALSE(WidgetOf(Application->HintWindow())->isVisible());
  Application->HintPause = 500;
}

}  // namespace
