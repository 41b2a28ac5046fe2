// The speech-bubble hint: its size, where its text starts, and its region
// with the tail to the mouse pointer, for a pointer inside, left of and
// above the hint rectangle.

#include "SpielHint.h"

#include <QCursor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class HintBubbleTest : public testing::Test {
 protected:
  HintBubbleTest() : hint(new TSpielHint(nullptr)) {}
  ~HintBubbleTest() override { hint->Free(); }

  void ZeigeMitZeiger(TPoint zeiger, const TRect& r, const AnsiString& text = "Hinweis") {
    QCursor::setPos(zeiger.x, zeiger.y);
    ASSERT_EQ(MouseCursorPos(), zeiger) << "the platform cannot place the pointer";
    hint->ActivateHint(r, text);
  }

  TSpielHint* hint;
};

TEST_F(HintBubbleTest, PointerInsideTheHintRectangle) {
  ZeigeMitZeiger(Point(150, 210), Rect(100, 200, 220, 230));
  EXPECT_EQ(hint->Left(), 100);
  EXPECT_EQ(hint->Top(), 200);
  EXPECT_EQ(hint->Width(), 120 + 50);
  EXPECT_EQ(hint->Height(), 30 + 30);
  EXPECT_EQ(hint->TextX, 40);
  EXPECT_EQ(hint->TextY, 20);
  const TRegion* r = hint->WindowRegion();
  ASSERT_NE(r, nullptr);
  // The ellipse over (10, 10, 170, 60) and the tail to (50, 10).
  EXPECT_TRUE(r->Contains(90, 35));
  EXPECT_TRUE(r->Contains(11, 35));
  EXPECT_TRUE(r->Contains(168, 35));
  EXPECT_FALSE(r->Contains(12, 12));
  EXPECT_FALSE(r->Contains(165, 55));
  EXPECT_FALSE(r->Contains(5, 35));
  EXPECT_TRUE(r->Contains(50, 11));  // at the tip of the tail
  EXPECT_FALSE(r->Contains(45, 5));
  EXPECT_EQ(r->BoundingRect().Right, 170);
  EXPECT_EQ(r->BoundingRect().Bottom, 60);
}

TEST_F(HintBubbleTest, PointerLeftOfTheRectangleStretchesTheWindowToIt) {
  ZeigeMitZeiger(Point(70, 210), Rect(100, 200, 220, 230));
  EXPECT_EQ(hint->Left(), 70);
  EXPECT_EQ(hint->Top(), 200);
  EXPECT_EQ(hint->Width(), 120 + 50 + 30);
  EXPECT_EQ(hint->Height(), 60);
  EXPECT_EQ(hint->TextX, 70);
  EXPECT_EQ(hint->TextY, 20);
  // The tail runs to the window's left edge, where the pointer is; the
  // ellipse starts at x = 10. (Its tip is thinner than a pixel there, so the
  // region ends a few pixels short.)
  const TRegion* r = hint->WindowRegion();
  ASSERT_NE(r, nullptr);
  EXPECT_LE(r->BoundingRect().Left, 3);
  EXPECT_TRUE(r->Contains(10, 12));
  EXPECT_FALSE(r->Contains(10, 40));
}

TEST_F(HintBubbleTest, PointerAboveTheRectangleStretchesItUpwards) {
  ZeigeMitZeiger(Point(150, 180), Rect(100, 200, 220, 230));
  EXPECT_EQ(hint->Left(), 100);
  EXPECT_EQ(hint->Top(), 180);
  EXPECT_EQ(hint->Width(), 170);
  EXPECT_EQ(hint->Height(), 30 + 30 + 20);
  EXPECT_EQ(hint->TextX, 40);
  EXPECT_EQ(hint->TextY, 40);
  // The tail rises to the top edge, where the pointer is.
  EXPECT_LE(hint->WindowRegion()->BoundingRect().Top, 1);
  EXPECT_TRUE(hint->WindowRegion()->Contains(51, 4));
}

TEST_F(HintBubbleTest, TextStartsAtItsOffsetWithoutBorder) {
  ZeigeMitZeiger(Point(150, 210), Rect(100, 200, 220, 230), "Hinweis");
  EXPECT_EQ(hint->ClientWidth(), hint->Width());  // no frame
  hint->Repaint();
  TCanvas* c = hint->Canvas();
  int minX = 1000, minY = 1000, n = 0;
  for (int y = 0; y < hint->Height(); ++y)
    for (int x = 0; x < hint->Width(); ++x)
      if (c->Pixel(x, y) == GetSysColor(COLOR_INFOTEXT)) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        ++n;
      }
  EXPECT_GT(n, 20);
  EXPECT_GE(minX, 40);
  EXPECT_LE(minX, 42);
  EXPECT_GE(minY, 20);
  EXPECT_LE(minY, 20 + c->TextHeight("H") / 2);
  // The background is the hint colour.
  EXPECT_EQ(c->Pixel(100, 50), GetSysColor(COLOR_INFOBK));
}

// Ampersands are shown as they are: "&&" draws two of them.
TEST_F(HintBubbleTest, AmpersandsAreShownThemselves) {
  auto textPixel = [&](const AnsiString& text) {
    ZeigeMitZeiger(Point(150, 210), Rect(100, 200, 220, 230), text);
    hint->Repaint();
    int n = 0;
    for (int y = 0; y < hint->Height(); ++y)
      for (int x = 0; x < hint->Width(); ++x) n += hint->Canvas()->Pixel(x, y) == GetSysColor(COLOR_INFOTEXT);
    return n;
  };
  const int eins = textPixel("&");
  EXPECT_GT(eins, 5);
  EXPECT_EQ(textPixel("&&"), 2 * eins);
}

TEST_F(HintBubbleTest, LongTextIsWrappedInsideTheWindow) {
  const AnsiString lang = "Stellungswert ist eine Zahl die angibt, welche Partei im Vorteil ist.";
  const TRect r = hint->CalcHintRect(150, lang);
  ZeigeMitZeiger(Point(130, 210), Rect(100, 200, 100 + r.Right, 200 + r.Bottom), lang);
  hint->Repaint();
  int maxX = -1, maxY = -1;
  for (int y = 0; y < hint->Height(); ++y)
    for (int x = 0; x < hint->Width(); ++x)
      if (hint->Canvas()->Pixel(x, y) == GetSysColor(COLOR_INFOTEXT)) {
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
  EXPECT_LT(maxX, hint->Width());
  EXPECT_GT(maxY, 20 + hint->Canvas()->TextHeight("H"));  // more than one line
}

}  // namespace
