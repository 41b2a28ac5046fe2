// The canvas puts its pixels where the old graphics interface put them:
// lines without their end pixel, rectangles with the bottom-right edge
// outside, hatches on the 8-pixel diagonal grid, text opaque or transparent
// by brush style.

#include "Graphics.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Each test gets its own white 48 by 32 image with the canvas attached, draws through the canvas
// and compares sets of pixel coordinates. Comparing whole sets catches stray pixels as well as
// missing ones.
class CanvasTest : public testing::Test {
 protected:
  CanvasTest() : image(48, 32, QImage::Format_RGB32) {
    image.fill(Qt::white);
    canvas.Attach(&image);
  }

  // Every pixel of the given colour.
  Pixels PixelsOf(TColor color) const {
    Pixels out;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (canvas.Pixel(x, y) == color) out.insert({x, y});
    return out;
  }

  // Counts whatever is not white, so it is blind to white drawing and of no use on another
  // background. The hatch test fills its own background and therefore checks single pixels.
  Pixels Changed() const {
    Pixels out;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (canvas.Pixel(x, y) != clWhite) out.insert({x, y});
    return out;
  }

  // Both corners belong to the box, whereas the canvas calls leave out right and bottom.
  // Rectangle(2, 3, 8, 7) thus corresponds to Box(2, 3, 7, 6), which is 6 by 4 pixels.
  static Pixels Box(int x1, int y1, int x2, int y2) {  // inclusive
    Pixels out;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) out.insert({x, y});
    return out;
  }

  // Declared before the canvas so that it is destroyed after it; the canvas holds a pointer to
  // this image.
  QImage image;
  // Mutable so that the const helpers PixelsOf and Changed can read through a non-const canvas.
  mutable TCanvas canvas;
};

struct LineCase {
  TPoint from, to;
  Pixels expected;
};

TEST_F(CanvasTest, LineToDrawsTheStartPixelButNotTheEndPixel) {
  // The first two cases run over the same stretch in opposite directions and expect different
  // sets: left to right gives columns 2 to 5, right to left gives 6 down to 3. The last case has
  // equal ends and draws nothing.
  const std::vector<LineCase> cases = {
      {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
      {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
      {{3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
      {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
      {{4, 1}, {1, 4}, {{4, 1}, {3, 2}, {2, 3}}},
      {{5, 5}, {5, 5}, {}},
  };
  for (const LineCase& c : cases) {
    // The cases share one image, so the previous line has to be wiped or Changed would report
    // both.
    image.fill(Qt::white);
    canvas.MoveTo(c.from.x, c.from.y);
    canvas.LineTo(c.to.x, c.to.y);
    EXPECT_EQ(Changed(), c.expected) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    // The pen ends on the pixel that was left out, so a following LineTo starts by drawing it and
    // a chain of lines has no gap.
    EXPECT_EQ(canvas.PenPos(), c.to);
  }
}

TEST_F(CanvasTest, PolylineJoinsSegmentsAndLeavesOutTheLastPoint) {
  const TPoint pts[] = {{1, 1}, {4, 1}, {4, 3}};
  canvas.Polyline(pts);
  // The corner (4, 1) is drawn because it starts the second segment; only (4, 3), where the whole
  // line ends, is missing.
  EXPECT_EQ(Changed(), (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}}));
}

TEST_F(CanvasTest, RectangleOutlineInPenFillInBrushBottomRightOutside) {
  canvas.Brush()->SetColor(clRed);
  canvas.Rectangle(2, 3, 8, 7);
  // Built from the full box by keeping column 2 or 7 and row 3 or 6. What remains inside is the 4
  // by 2 area expected in the brush colour.
  Pixels outline;
  for (const auto& p : Box(2, 3, 7, 6))
    if (p.first == 2 || p.first == 7 || p.second == 3 || p.second == 6) outline.insert(p);
  EXPECT_EQ(PixelsOf(clBlack), outline);
  EXPECT_EQ(PixelsOf(clRed), Box(3, 4, 6, 5));
}

TEST_F(CanvasTest, RectangleWithClearPenFillsOnePixelLessToTheRightAndBottom) {
  canvas.Brush()->SetColor(clRed);
  canvas.Pen()->SetStyle(psClear);
  canvas.Rectangle(2, 3, 8, 7);
  // The fill is 5 by 3 pixels here. FillRect with the same numbers covers 6 by 4, so the two calls
  // are not interchangeable when the pen is clear.
  EXPECT_EQ(Changed(), Box(2, 3, 6, 5));
  EXPECT_EQ(PixelsOf(clRed), Box(2, 3, 6, 5));
}

TEST_F(CanvasTest, FillRectCoversLeftTopUpToButNotIncludingRightBottom) {
  canvas.Brush()->SetColor(clBlue);
  canvas.FillRect(Rect(2, 3, 8, 7));
  EXPECT_EQ(Changed(), Box(2, 3, 7, 6));
  // A clear brush fills nothing.
  image.fill(Qt::white);
  canvas.Brush()->SetStyle(bsClear);
  canvas.FillRect(Rect(2, 3, 8, 7));
  EXPECT_TRUE(Changed().empty());
}

TEST_F(CanvasTest, ForwardDiagonalHatchSetsEveryEighthPixelDownToTheRightAndKeepsTheRest) {
  // A background other than white makes it visible that the gaps between the hatch lines keep what
  // was there, rather than being filled with white.
  image.fill(QColor(133, 69, 5));
  canvas.Brush()->SetColor(RGB(0, 250, 0));
  canvas.Brush()->SetStyle(bsFDiagonal);
  canvas.FillRect(Rect(0, 0, 24, 16));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) {
      // Comparing the remainder with 0 also works left of the diagonal, where x - y is negative:
      // for (0, 8) it is -8 % 8, which is 0.
      const TColor expected = ((x - y) % 8 == 0) ? RGB(0, 250, 0) : RGB(133, 69, 5);
      ASSERT_EQ(canvas.Pixel(x, y), expected) << x << "," << y;
    }
  // A hatched rectangle keeps its outline in the pen colour.
  canvas.Rectangle(30, 0, 40, 10);
  EXPECT_EQ(canvas.Pixel(30, 5), clBlack);
  EXPECT_EQ(canvas.Pixel(39, 9), clBlack);
  // The hatch is aligned to the image and not to the rectangle: 35 - 3 = 32 is a multiple of 8,
  // while 34 - 3 = 31 is not. Counted from the rectangle's left edge at 30, the column would be 5
  // and the pixel would stay free.
  EXPECT_EQ(canvas.Pixel(35, 3), RGB(0, 250, 0));
  EXPECT_EQ(canvas.Pixel(34, 3), RGB(133, 69, 5));
}

TEST_F(CanvasTest, EllipseStaysInsideItsBoxAndIsFilledAndSymmetric) {
  canvas.Brush()->SetColor(clYellow);
  canvas.Ellipse(4, 2, 20, 12);
  const Pixels all = Changed();
  // The starting values lie beyond the 48 by 32 image, so the first pixel replaces them. An empty
  // drawing would leave them and fail the checks below.
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (const auto& [x, y] : all) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  EXPECT_EQ(minX, 4);
  EXPECT_EQ(maxX, 19);
  EXPECT_EQ(minY, 2);
  EXPECT_EQ(maxY, 11);
  EXPECT_EQ(canvas.Pixel(11, 6), clYellow);
  EXPECT_EQ(canvas.Pixel(4, 2), clWhite);  // the corners stay free
  EXPECT_EQ(canvas.Pixel(19, 11), clWhite);
  for (const auto& [x, y] : all) {
    // Mirroring within columns 4 to 19 maps x to 23 - x, so 4 and 19 swap. Rows 2 to 11 map to 13
    // - y in the same way.
    EXPECT_TRUE(all.count({4 + 19 - x, y})) << "mirror of " << x << "," << y;
    EXPECT_TRUE(all.count({x, 2 + 11 - y})) << "mirror of " << x << "," << y;
  }
  // The outline is closed: every outline pixel touches two others.
  const Pixels outline = PixelsOf(clBlack);
  ASSERT_FALSE(outline.empty());
  for (const auto& [x, y] : outline) {
    int neighbours = 0;
    // Looks at the eight surrounding pixels, so a diagonal step still counts as connected. A loose
    // end would have only one neighbour.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if ((dx || dy) && outline.count({x + dx, y + dy})) ++neighbours;
    EXPECT_GE(neighbours, 2) << x << "," << y;
  }
}

TEST_F(CanvasTest, PolygonIsFilledAndItsOutlineReachesEveryVertex) {
  canvas.Brush()->SetColor(clRed);
  // The long side satisfies x + y = 14. So (7, 7) lies on it, (4, 4) with sum 8 is inside and (9,
  // 9) with sum 18 is outside.
  const TPoint tri[] = {{2, 2}, {12, 2}, {2, 12}};
  canvas.Polygon(tri);
  EXPECT_EQ(canvas.Pixel(2, 2), clBlack);
  EXPECT_EQ(canvas.Pixel(12, 2), clBlack);
  EXPECT_EQ(canvas.Pixel(2, 12), clBlack);
  EXPECT_EQ(canvas.Pixel(7, 7), clBlack);  // on the hypotenuse
  EXPECT_EQ(canvas.Pixel(4, 4), clRed);
  EXPECT_EQ(canvas.Pixel(9, 9), clWhite);
  EXPECT_EQ(canvas.Pixel(13, 2), clWhite);

  // Without a pen the fill keeps the right and bottom edges outside.
  image.fill(Qt::white);
  canvas.Pen()->SetStyle(psClear);
  const TPoint square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
  canvas.Polygon(square);
  // Columns and rows 2 to 5 are filled, 16 pixels; the vertices at 6 are not reached.
  EXPECT_EQ(Changed(), Box(2, 2, 5, 5));
}

TEST_F(CanvasTest, WidePenThickensTheRectangleOutline) {
  canvas.Pen()->SetWidth(2);
  canvas.Pen()->SetColor(clGray);
  canvas.Brush()->SetColor(clWhite);
  // The two-pixel pen lies across each edge. The left edge at 10 takes columns 9 and 10, and the
  // right edge, whose last column is 19, takes 18 and 19.
  canvas.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(canvas.Pixel(9, 15), clGray);
  EXPECT_EQ(canvas.Pixel(10, 15), clGray);
  EXPECT_EQ(canvas.Pixel(11, 15), clWhite);
  EXPECT_EQ(canvas.Pixel(18, 15), clGray);
  EXPECT_EQ(canvas.Pixel(19, 15), clGray);
  EXPECT_EQ(canvas.Pixel(20, 15), clWhite);
}

TEST_F(CanvasTest, OpaqueTextFillsItsCellTransparentTextLeavesTheBackground) {
  canvas.Font()->SetColor(clBlack);
  canvas.Brush()->SetColor(clYellow);
  const int w = canvas.TextWidth("Hg"), h = canvas.TextHeight("Hg");
  ASSERT_GT(w, 0);
  canvas.TextOut(3, 2, "Hg");
  // The cell is measured by the canvas itself, so the test holds for whatever width the face
  // gives. The -1 is there because Box includes its last column and row.
  const Pixels cell = Box(3, 2, 3 + w - 1, 2 + h - 1);
  Pixels ink;
  for (const auto& p : cell) {
    const TColor c = canvas.Pixel(p.first, p.second);
    // Only the two pure colours may occur, so glyphs drawn with smoothed edges would fail here.
    EXPECT_TRUE(c == clYellow || c == clBlack) << p.first << "," << p.second;
    if (c == clBlack) ink.insert(p);
  }
  EXPECT_FALSE(ink.empty());
  // Every pixel of the cell is already known to be yellow or black, so equal counts mean that
  // nothing outside the cell was touched.
  EXPECT_EQ(Changed().size(), cell.size());
  EXPECT_EQ(canvas.PenPos(), Point(3 + w, 2));

  image.fill(Qt::white);
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextOut(3, 2, "Hg");
  // Without the background exactly the same glyph pixels remain, so the brush style does not shift
  // or reshape the text.
  EXPECT_EQ(Changed(), ink);
}

TEST_F(CanvasTest, TextMetricsOfTheDefaultFace) {
  // The classic 8 point dialog face: 13 pixel lines, no kerning.
  EXPECT_EQ(canvas.Font()->Name(), "MS Sans Serif");
  // Heights are negative pixel sizes. At 96 pixels per inch, 8 points are 8 * 96 / 72 = 10.67,
  // rounded to 11, and 10 points are 13.33, rounded to 13.
  EXPECT_EQ(canvas.Font()->Height(), -11);
  EXPECT_EQ(canvas.Font()->Size(), 8);
  EXPECT_EQ(canvas.TextHeight("x"), 13);
  // A and V are a pair that kerning would pull together, also across the join in the middle, so
  // doubling the width exactly shows that no kerning is applied.
  EXPECT_EQ(canvas.TextWidth("AVAV"), 2 * canvas.TextWidth("AV"));
  EXPECT_EQ(canvas.TextWidth(""), 0);
  canvas.Font()->SetSize(10);
  EXPECT_EQ(canvas.Font()->Height(), -13);
  canvas.Font()->SetStyle({fsBold});
  EXPECT_GT(canvas.TextWidth("Mögliche Züge:"), 0);
}

TEST_F(CanvasTest, DrawTextBreaksAtWordsAndReportsTheSizeItNeeds) {
  const int space = canvas.TextWidth(" ");
  const int word = canvas.TextWidth("abc");
  const int lineHeight = canvas.TextHeight("abc");
  // Room for two words, the space between them and one spare pixel, so the third word has to wrap.
  // The height can be 0 because DT_CALCRECT works it out.
  TRect r = Rect(0, 0, 2 * word + space + 1, 0);
  EXPECT_EQ(canvas.DrawText("abc abc abc", r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX), 2 * lineHeight);
  // The right edge is pulled in to the widest line, which drops the spare pixel.
  EXPECT_EQ(r, Rect(0, 0, 2 * word + space, 2 * lineHeight));

  // Line breaks in the text start new lines; a long word stands alone.
  r = Rect(0, 0, word, 0);
  canvas.DrawText("abcabcabc\r\nabc", r, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(r.Bottom, 2 * lineHeight);
  // The nine-letter word is wider than the three-letter box. It is not split; the rectangle grows
  // to its width instead.
  EXPECT_EQ(r.Right, canvas.TextWidth("abcabcabc"));

  // Drawing puts the second line one line height lower, clipped to the box.
  canvas.Brush()->SetStyle(bsClear);
  r = Rect(0, 0, 2 * word + space + 1, 2 * lineHeight);
  canvas.DrawText("abc abc abc", r, DT_WORDBREAK | DT_NOPREFIX);
  bool inkSecondLine = false;
  // Only the columns of the first word are searched, since the wrapped word has to start again at
  // the left.
  for (int y = lineHeight; y < 2 * lineHeight; ++y)
    for (int x = 0; x < word; ++x) inkSecondLine |= canvas.Pixel(x, y) != clWhite;
  EXPECT_TRUE(inkSecondLine);
  for (int y = 0; y < image.height(); ++y)
    for (int x = r.Right; x < image.width(); ++x) ASSERT_EQ(canvas.Pixel(x, y), clWhite);
}

TEST_F(CanvasTest, AmpersandsArePrefixesUnlessNoPrefixIsAsked) {
  // The texts are only measured, so the rectangle may be wider than the image. TextWidth takes the
  // ampersand as an ordinary character and so serves as the yardstick.
  TRect withPrefix = Rect(0, 0, 400, 0);
  canvas.DrawText("a&b", withPrefix, DT_CALCRECT);
  EXPECT_EQ(withPrefix.Right, canvas.TextWidth("ab"));
  TRect doubled = Rect(0, 0, 400, 0);
  canvas.DrawText("a&&b", doubled, DT_CALCRECT);
  EXPECT_EQ(doubled.Right, canvas.TextWidth("a&b"));
  TRect noPrefix = Rect(0, 0, 400, 0);
  canvas.DrawText("a&b", noPrefix, DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(noPrefix.Right, canvas.TextWidth("a&b"));
}

TEST_F(CanvasTest, MarlettArrowsAreTrianglesPointingTheirWay) {
  canvas.Font()->SetName("Marlett");
  canvas.Font()->SetSize(10);
  canvas.Font()->SetColor(clBlack);
  canvas.Brush()->SetStyle(bsClear);
  const int em = canvas.TextHeight("6");
  EXPECT_EQ(em, 13);
  EXPECT_EQ(canvas.TextWidth("6"), 13);

  // Counts black pixels per row and per column of the square cell. assign also clears the counts
  // of the previous arrow, so the vectors can be reused.
  auto rowsAndColumns = [&](std::vector<int>& rows, std::vector<int>& cols) {
    rows.assign(em, 0);
    cols.assign(em, 0);
    for (int y = 0; y < em; ++y)
      for (int x = 0; x < em; ++x)
        if (canvas.Pixel(x, y) == clBlack) {
          ++rows[static_cast<std::size_t>(y)];
          ++cols[static_cast<std::size_t>(x)];
        }
  };
  // Dropping empty rows or columns leaves only the shape, so the expectations do not depend on
  // where the arrow sits in its cell.
  auto nonZero = [](const std::vector<int>& v) {
    std::vector<int> out;
    for (int n : v)
      if (n) out.push_back(n);
    return out;
  };
  std::vector<int> rows, cols;
  canvas.TextOut(0, 0, "6");  // down: wide row first, one pixel at the bottom
  rowsAndColumns(rows, cols);
  EXPECT_EQ(nonZero(rows), (std::vector<int>{7, 5, 3, 1}));
  image.fill(Qt::white);
  canvas.TextOut(0, 0, "5");  // up
  rowsAndColumns(rows, cols);
  EXPECT_EQ(nonZero(rows), (std::vector<int>{1, 3, 5, 7}));
  image.fill(Qt::white);
  canvas.TextOut(0, 0, "3");  // left: the tip is the leftmost column
  rowsAndColumns(rows, cols);
  EXPECT_EQ(nonZero(cols), (std::vector<int>{1, 3, 5, 7}));
  image.fill(Qt::white);
  canvas.TextOut(0, 0, "4");  // right
  rowsAndColumns(rows, cols);
  EXPECT_EQ(nonZero(cols), (std::vector<int>{7, 5, 3, 1}));
}

TEST_F(CanvasTest, WingdingsBulletIsARoundDotInTheFontColour) {
  canvas.Font()->SetName("Wingdings");
  canvas.Font()->SetColor(clNavy);
  canvas.Brush()->SetStyle(bsClear);
  EXPECT_EQ(canvas.TextWidth("l"), 8);
  EXPECT_EQ(canvas.TextHeight("l"), 12);
  canvas.TextOut(0, 0, "l");
  const Pixels dot = PixelsOf(clNavy);
  // Every changed pixel is pure navy, so the dot has no blended edge.
  EXPECT_EQ(Changed(), dot);
  // A lower bound against the 8 by 12 cell of 96 pixels, so the exact outline of the dot stays
  // open.
  ASSERT_GE(dot.size(), 20u);
  EXPECT_TRUE(dot.count({4, 6}));  // the middle of the cell
  EXPECT_FALSE(dot.count({0, 0}));
}

}  // namespace
