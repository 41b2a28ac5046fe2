// Panels draw their border, bevels and caption in the scheme's colours;
// buttons show pressed while a mouse button holds them and click on a
// left release inside.

#include "CCButton.h"
#include "CCPanel.h"
#include "ControlsTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <utility>

namespace {

using testhilfen::Pixels;
using testhilfen::PixelsOf;
using testhilfen::At;

// Shared ground for the panel and button tests. Controls are created with besitzer as their owner
// and no test deletes them, so they live until the fixture is torn down. A test attaches schema
// itself, because a new control starts without a scheme.
class ControlTest : public testing::Test {
 protected:
  // besitzer must stay declared before schema: members are initialised in declaration order, and
  // Neu needs a finished owner.
  ControlTest() : besitzer(nullptr), schema(testschema::Neu(&besitzer)) {}
  TComponent besitzer;
  TCCDarstellungsSteuerung* schema;
};

// --- panel -------------------------------------------------------------------------

TEST_F(ControlTest, RaisedPanelIsOneFilledFrameWithItsCaptionCentred) {
  auto* p = new TCCPanel(&besitzer);
  p->SetBounds(0, 0, 677, 26);
  p->SetDarstellungsOptionen(schema);
  p->BevelOuter = ccpbmRaised;
  p->Setcaption("Spiel");
  p->Repaint();
  TCanvas* c = p->Canvas();

  // The top row is light and the bottom row dark over the full width, so the rows own all four
  // corners. That is why the column loop below runs from 1 to 24 only.
  for (int x = 0; x < 677; ++x) {
    EXPECT_EQ(c->Pixel(x, 0), testschema::Glanz) << x;
    EXPECT_EQ(c->Pixel(x, 25), testschema::Schatten) << x;
  }
  for (int y = 1; y < 25; ++y) {
    EXPECT_EQ(c->Pixel(0, y), testschema::Glanz) << y;
    EXPECT_EQ(c->Pixel(676, y), testschema::Schatten) << y;
  }
  // Inside: the surface colour, and the caption in the text colour within
  // its centred box.
  const int tw = c->TextWidth("Spiel"), th = c->TextHeight("Spiel");
  // Integer division rounds the left and top margins down, so an odd remainder puts the spare
  // pixel on the right or at the bottom.
  const int tx = (677 - tw) / 2, ty = (26 - th) / 2;
  int textPixel = 0;
  for (int y = 1; y < 25; ++y)
    for (int x = 1; x < 676; ++x) {
      // Inside the frame just two colours are accepted, so a caption with smoothed, blended edges
      // would fail here as well as a stray line.
      const TColor f = c->Pixel(x, y);
      if (f == testschema::Text) {
        ++textPixel;
        EXPECT_TRUE(x >= tx && x < tx + tw && y >= ty && y < ty + th) << x << "," << y;
      } else {
        ASSERT_EQ(f, testschema::Flaeche) << x << "," << y;
      }
    }
  // Without this count a panel that draws no caption would pass the loop above.
  EXPECT_GT(textPixel, 20);
  EXPECT_EQ(c->Brush()->Style(), bsClear);
}

TEST_F(ControlTest, SingleBorderWithInnerLoweredBevelInsetByBorderWidth) {
  // BevelOuter keeps its default ccpbmNone, so the inner bevel is the one bevel drawn here.
  auto* p = new TCCPanel(&besitzer);
  p->SetBounds(0, 0, 60, 30);
  p->SetDarstellungsOptionen(schema);
  p->BorderStyle = bsSingle;
  p->BorderWidth = 2;
  p->BevelInner = ccpbmLower;
  p->Repaint();
  TCanvas* c = p->Canvas();
  // The two-pixel sunken border.
  EXPECT_EQ(c->Pixel(0, 0), testschema::Dunkel);
  // The corner pixels show which line wins: the top line reaches the last column at (59, 0), while
  // the lower right corner belongs to the light lines.
  EXPECT_EQ(c->Pixel(59, 0), testschema::Dunkel);
  EXPECT_EQ(c->Pixel(1, 1), testschema::Schatten);
  EXPECT_EQ(c->Pixel(59, 29), testschema::Glanz);
  EXPECT_EQ(c->Pixel(58, 28), testschema::Licht);
  // The one-pixel sunken bevel over (5, 5, 55, 25).
  EXPECT_EQ(c->Pixel(5, 5), testschema::Schatten);
  // Right and bottom are exclusive, so the bevel's last column is 54 and its last row 24. The top
  // line keeps (54, 5) and the right line starts at (54, 6); likewise the left line ends at (5,
  // 23) and the bottom line takes (5, 24).
  EXPECT_EQ(c->Pixel(54, 5), testschema::Schatten);
  EXPECT_EQ(c->Pixel(5, 23), testschema::Schatten);
  EXPECT_EQ(c->Pixel(5, 24), testschema::Glanz);
  EXPECT_EQ(c->Pixel(54, 6), testschema::Glanz);
  EXPECT_EQ(c->Pixel(54, 24), testschema::Glanz);
  // Between border and bevel, and inside: the surface of the first paint.
  EXPECT_EQ(c->Pixel(3, 3), testschema::Flaeche);
  EXPECT_EQ(c->Pixel(4, 15), testschema::Flaeche);
  EXPECT_EQ(c->Pixel(30, 15), testschema::Flaeche);
  EXPECT_EQ(c->Pixel(55, 15), testschema::Flaeche);
}

// The caption leaves the brush clear, and the canvas keeps it: the next
// paint's sunken frames do not fill, so the erased background shows.
TEST_F(ControlTest, SunkenBevelsFillOnlyOnTheFirstPaint) {
  auto* p = new TCCPanel(&besitzer);
  p->SetBounds(0, 0, 40, 20);
  // This colour has to differ from Flaeche, otherwise the filled first paint and the unfilled
  // second one could not be told apart.
  p->SetColor(RGB(7, 77, 177));
  p->SetParentColor(false);
  p->SetDarstellungsOptionen(schema);
  p->BevelOuter = ccpbmLower;
  p->Repaint();
  EXPECT_EQ(p->Canvas()->Pixel(20, 10), testschema::Flaeche);
  p->Repaint();
  EXPECT_EQ(p->Canvas()->Pixel(20, 10), RGB(7, 77, 177));
  // The frame lines themselves are still drawn on the second paint; just the filling is gone.
  EXPECT_EQ(p->Canvas()->Pixel(0, 0), testschema::Schatten);
}

TEST_F(ControlTest, PanelWithoutSchemeDrawsRedCrossesAndNoCaption) {
  auto* p = new TCCPanel(&besitzer);
  p->SetBounds(0, 0, 40, 20);
  p->SetColor(clWhite);
  p->SetParentColor(false);
  // Two bevels are switched on so that two crosses appear, the second one pixel further in.
  p->BevelOuter = ccpbmRaised;
  p->BevelInner = ccpbmLower;
  p->Setcaption("Spiel");
  p->Repaint();
  // Exactly the pixels of the two crosses, over (0, 0, 40, 20) and
  // (1, 1, 39, 19); the rest is the erased background.
  QImage erwartet(40, 20, QImage::Format_RGB32);
  erwartet.fill(Qt::white);
  TCanvas linien;
  // The expected picture is drawn with the same canvas class, so both sides turn slanted lines
  // into pixels alike. The image is declared before the canvas attached to it and so outlives it.
  linien.Attach(&erwartet);
  linien.Pen()->SetColor(clRed);
  // For r = 1 the lines run from (1, 1) towards (39, 19) and from (1, 19) towards (39, 1).
  for (int r : {0, 1}) {
    linien.MoveTo(r, r);
    linien.LineTo(40 - r, 20 - r);
    linien.MoveTo(r, 20 - r);
    linien.LineTo(40 - r, r);
  }
  TCanvas* c = p->Canvas();
  // Comparing the whole surface also proves that the caption set above leaves no trace.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(c->Pixel(x, y), linien.Pixel(x, y)) << x << "," << y;
}

TEST_F(ControlTest, RemovingTheSchemeFromItsOwnerLeavesTheControlWithout) {
  auto* p = new TCCPanel(&besitzer);
  p->SetDarstellungsOptionen(schema);
  auto* b = new TCCButton(&besitzer);
  b->SetDarstellungsOptionen(schema);
  // Both controls still point to the scheme at this moment and have to drop it when it goes. The
  // fixture's own schema pointer is stale afterwards and must not be used again in this test.
  schema->Free();
  EXPECT_EQ(p->DarstellungsOptionen(), nullptr);
  EXPECT_EQ(b->DarstellungsOptionen(), nullptr);
}

TEST_F(ControlTest, ConstructionDefaults) {
  auto* p = new TCCPanel(&besitzer);
  EXPECT_FALSE(p->TabStop());
  EXPECT_EQ(p->DarstellungsOptionen(), nullptr);
  EXPECT_EQ(p->BevelInner, ccpbmNone);
  EXPECT_EQ(p->BevelOuter, ccpbmNone);
  EXPECT_EQ(p->BorderStyle, bsNone);
  EXPECT_EQ(p->BorderWidth, 0);
  auto* b = new TCCButton(&besitzer);
  EXPECT_TRUE(b->TabStop());
  EXPECT_FALSE(b->Gedrueckt);
}

// --- button ------------------------------------------------------------------------

class ButtonTest : public ControlTest {
 protected:
  // The base fixture is built first, so owner and scheme exist here. The counters already hold
  // zero when the handlers are assigned in the body.
  ButtonTest() : b(new TCCButton(&besitzer)) {
    b->SetBounds(0, 0, 75, 25);
    b->SetDarstellungsOptionen(schema);
    b->Setcaption("OK");
    b->OnClick = [this](TObject*) { ++klicks; };
    b->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++mausEreignisse; };
    b->OnMouseMove = [this](TObject*, TShiftState, int, int) { ++mausEreignisse; };
    b->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { ++mausEreignisse; };
  }
  // Reads the corner as last drawn and does not repaint, so the tests using it also check that the
  // button redraws itself when its state changes.
  bool ZeigtGedrueckt() { return b->Canvas()->Pixel(0, 0) == testschema::Dunkel; }

  TCCButton* b;
  int klicks = 0;
  // Counts calls of the three mouse handlers. The button handles the mouse messages itself, and
  // the drag test expects this to stay at zero.
  int mausEreignisse = 0;
};

TEST_F(ButtonTest, DragOutAndBackInBeforeReleasingStillClicks) {
  b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
  EXPECT_TRUE(b->Gedrueckt);
  EXPECT_TRUE(ZeigtGedrueckt());
  b->Perform(WM_MOUSEMOVE, MK_LBUTTON, At(80, 10));
  EXPECT_FALSE(b->Gedrueckt);
  EXPECT_FALSE(ZeigtGedrueckt());
  // (74, 24) is the last pixel of the 75 by 25 button, so it counts as inside.
  b->Perform(WM_MOUSEMOVE, MK_LBUTTON, At(74, 24));
  EXPECT_TRUE(b->Gedrueckt);
  EXPECT_TRUE(ZeigtGedrueckt());
  b->Perform(WM_LBUTTONUP, 0, At(74, 24));
  EXPECT_FALSE(b->Gedrueckt);
  EXPECT_FALSE(ZeigtGedrueckt());
  // Pressing, leaving and coming back add no click of their own; the single one comes from the
  // release.
  EXPECT_EQ(klicks, 1);
  EXPECT_EQ(mausEreignisse, 0);
}

TEST_F(ButtonTest, ReleasingOutsideDoesNotClick) {
  b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
  b->Perform(WM_MOUSEMOVE, MK_LBUTTON, At(10, -3));
  EXPECT_FALSE(b->Gedrueckt);
  b->Perform(WM_LBUTTONUP, 0, At(10, -3));
  EXPECT_FALSE(b->Gedrueckt);
  EXPECT_EQ(klicks, 0);
}

// With the left button held, a point counts as inside for 0 < x < 75 and 0 < y < 25, and as
// outside beyond 0 or 75 and 0 or 25. A point exactly on one of these lines leaves the state as it
// was, whichever it was.
TEST_F(ButtonTest, BorderLinesAndMovesWithoutTheLeftButtonChangeNothing) {
  struct Fall {
    unsigned tasten;
    int x, y;
    bool vorher, nachher;
  };
  // For example x = 75 keeps both false and true, while x = 76 turns true into false and (1, 1)
  // turns false into true.
  const Fall faelle[] = {
      {MK_LBUTTON, 0, 10, false, false},  {MK_LBUTTON, 75, 10, false, false}, {MK_LBUTTON, 10, 0, false, false},
      {MK_LBUTTON, 10, 25, false, false}, {MK_LBUTTON, 0, 10, true, true},    {MK_LBUTTON, 75, 25, true, true},
      {0, 10, 10, false, false},          {0, 100, 10, true, true},           {MK_RBUTTON, 10, 10, false, false},
      {MK_LBUTTON, 1, 1, false, true},    {MK_LBUTTON, 76, 10, true, false},  {MK_LBUTTON, -1, 10, true, false},
  };
  for (const Fall& f : faelle) {
    // The state is set directly, so a case does not depend on the one before it.
    b->Gedrueckt = f.vorher;
    b->Perform(WM_MOUSEMOVE, f.tasten, At(f.x, f.y));
    EXPECT_EQ(b->Gedrueckt, f.nachher) << f.tasten << " at " << f.x << "," << f.y << " from " << f.vorher;
  }
}

TEST_F(ButtonTest, RightButtonShowsPressedUntilReleasedWithoutClick) {
  b->Perform(WM_RBUTTONDOWN, MK_RBUTTON, At(10, 10));
  EXPECT_TRUE(b->Gedrueckt);
  EXPECT_TRUE(ZeigtGedrueckt());
  b->Perform(WM_RBUTTONUP, 0, At(10, 10));
  EXPECT_FALSE(b->Gedrueckt);
  EXPECT_EQ(klicks, 0);
}

TEST_F(ButtonTest, PressedAndReleasedFrames) {
  b->Repaint();
  TCanvas* c = b->Canvas();
  EXPECT_EQ(c->Pixel(0, 0), testschema::Glanz);
  EXPECT_EQ(c->Pixel(74, 0), testschema::Dunkel);
  EXPECT_EQ(c->Pixel(1, 1), testschema::Licht);
  EXPECT_EQ(c->Pixel(73, 1), testschema::Schatten);
  EXPECT_EQ(c->Pixel(5, 5), testschema::Flaeche);
  b->Gedrueckt = true;
  b->Repaint();
  EXPECT_EQ(c->Pixel(0, 0), testschema::Dunkel);
  // (74, 0) is dark in both states, released as part of the right line and pressed as part of the
  // top line. Only (74, 1) tells the two frames apart on this side.
  EXPECT_EQ(c->Pixel(74, 0), testschema::Dunkel);
  EXPECT_EQ(c->Pixel(74, 1), testschema::Glanz);
  EXPECT_EQ(c->Pixel(1, 1), testschema::Schatten);
  EXPECT_EQ(c->Pixel(73, 23), testschema::Licht);
  EXPECT_EQ(c->Pixel(5, 5), testschema::Flaeche);
}

// The caption does not move while the button is pressed.
TEST_F(ButtonTest, EnabledCaptionInTheTextColourStaysInPlaceWhenPressed) {
  b->Repaint();
  // PixelsOf collects the coordinates that have the given colour, so comparing two sets compares
  // shape and place of the caption at once.
  const Pixels los = PixelsOf(b->Canvas(), 75, 25, testschema::Text);
  b->Gedrueckt = true;
  b->Repaint();
  const Pixels gedrueckt = PixelsOf(b->Canvas(), 75, 25, testschema::Text);
  EXPECT_GT(los.size(), 10u);
  EXPECT_EQ(los, gedrueckt);
  EXPECT_TRUE(PixelsOf(b->Canvas(), 75, 25, testschema::Grau1).empty());
  EXPECT_EQ(b->Font()->Color(), testschema::Text);
}

TEST_F(ButtonTest, DisabledCaptionIsEngraved) {
  b->Setcaption("...Zurück");
  b->SetEnabled(false);
  b->Repaint();
  TCanvas* c = b->Canvas();
  // The two copies are told apart by colour: Grau2 is the light one, Grau1 the gray one.
  const Pixels hell = PixelsOf(c, 75, 25, testschema::Grau2);
  const Pixels grau = PixelsOf(c, 75, 25, testschema::Grau1);
  ASSERT_GT(hell.size(), 10u);
  ASSERT_GT(grau.size(), 10u);
  EXPECT_TRUE(PixelsOf(c, 75, 25, testschema::Text).empty());
  // The light copy lies one pixel lower right: every light pixel has a gray
  // one up and to the left, the lowest and the rightmost text pixels are
  // light, the highest and the leftmost gray.
  for (const auto& [x, y] : hell) EXPECT_TRUE(grau.count({x - 1, y - 1})) << x << "," << y;
  // The start values lie outside the 75 by 25 button, so the first pixel replaces them.
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  Pixels alle = hell;
  alle.insert(grau.begin(), grau.end());
  for (const auto& [x, y] : alle) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  // A copy shifted by one pixel to the lower right cannot reach the first column or row of the
  // common box, and the gray copy cannot reach the last ones.
  for (const auto& [x, y] : alle) {
    if (x == minX || y == minY) {
      EXPECT_TRUE(grau.count({x, y})) << x << "," << y;
    }
    if (x == maxX || y == maxY) {
      EXPECT_TRUE(hell.count({x, y})) << x << "," << y;
    }
  }
  // The gray copy sits where an enabled caption would.
  const int tx = (75 - c->TextWidth("...Zurück")) / 2;
  // These are lower bounds: a gray copy moved up or left out of the centred box fails.
  const int ty = (25 - c->TextHeight("...Zurück")) / 2;
  for (const auto& [x, y] : grau) {
    EXPECT_GE(x, tx);
    EXPECT_GE(y, ty);
  }
}

TEST_F(ButtonTest, WithoutSchemeOnlyTheRedCrossAndNoCaption) {
  // The fixture has already attached a scheme and set the caption "OK", so the scheme is taken
  // away again here.
  b->SetDarstellungsOptionen(nullptr);
  b->SetColor(clWhite);
  b->SetParentColor(false);
  b->Repaint();
  const Pixels rot = PixelsOf(b->Canvas(), 75, 25, clRed);
  const Pixels weiss = PixelsOf(b->Canvas(), 75, 25, clWhite);
  EXPECT_FALSE(rot.empty());
  // A pixel has one colour, so the two sets cannot overlap. If together they cover 75 * 25 = 1875
  // pixels, there is no third colour and no caption drawn in one.
  EXPECT_EQ(rot.size() + weiss.size(), 75u * 25u);
}

TEST_F(ButtonTest, FontIsTheCanvasFont) {
  TFont f;
  f.SetName("Marlett");
  f.SetColor(clLime);
  b->SetFont(f);
  EXPECT_EQ(b->Canvas()->Font()->Name(), "Marlett");
  // Painting writes the scheme's colour into the font, so the lime set above is lost after the
  // first paint.
  b->Repaint();
  // The scheme's text colour replaces the colour given.
  EXPECT_EQ(b->Font()->Color(), testschema::Text);
}

}  // namespace
