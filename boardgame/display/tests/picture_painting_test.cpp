// Painting a picture: points as divisors of the target rectangle, the line
// width from the rectangle's area, fill-only blocks, and every colour through
// the brightness change.

#include "BildDateien.h"
#include "Graphics.h"
#include "metafile.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

using bildtest::Block;

// Fills a command directly from the test's block, past the checks of the file reader. That is why
// tests here can also paint values that a file may not contain.
TMetaDat Befehl(const Block& b) {
  TMetaDat d;
  d.Befehl = b.Befehl;
  d.Fuellfarbe = b.Fuellung;
  d.Linienfarbe = b.Linie;
  d.Linienteiler = b.Teiler;
  for (const auto& [x, y] : b.Punkte) d.Punkte.push_back({x, y});
  return d;
}

class PicturePainting : public testing::Test {
 protected:
  PicturePainting() : image(180, 180, QImage::Format_RGB32) {
    image.fill(Qt::white);
    canvas.Attach(&image);
  }

  // Paints onto whatever the image already holds. A test that paints several times has to refill
  // the image itself if the results must not overlap.
  void Malen(const std::vector<Block>& bloecke, int x, int y, int b, int h, int helligkeit = 0) {
    TBMetaFile bild;
    for (const Block& block : bloecke) bild.Daten.push_back(Befehl(block));
    bild.Zeichnen(&canvas, x, y, b, h, static_cast<std::int16_t>(helligkeit));
  }

  int Anzahl(TColor farbe) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += canvas.Pixel(x, y) == farbe;
    return n;
  }

  // Compares exact colours, so even a single blended pixel at an edge makes it false.
  bool NurFarben(std::initializer_list<TColor> erlaubt) const {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (std::find(erlaubt.begin(), erlaubt.end(), canvas.Pixel(x, y)) == erlaubt.end()) return false;
    return true;
  }

  QImage image;
  mutable TCanvas canvas;
};

// With a rectangle of 100 at the origin, divisor 1 gives 100 and divisor 2 gives 50, so the
// corners are 100,100 and 50,100 and 100,50. The point 75,75 lies halfway along the slanted side,
// and 80,90 lies inside, where it must stay white.
TEST_F(PicturePainting, PolygonCornersMapToTheRectangleEdgeAndMiddle) {
  // A 1-pixel outline (sqrt(100 * 100) / 100) and no fill show the corners.
  Malen({{1, clNone, clRed, 100, {{1, 1}, {2, 1}, {1, 2}}}}, 0, 0, 100, 100);
  for (const TPoint p : {Point(100, 100), Point(50, 100), Point(100, 50), Point(75, 75)})
    EXPECT_EQ(canvas.Pixel(p.x, p.y), clRed) << p.x << "," << p.y;
  for (const TPoint p : {Point(101, 100), Point(49, 100), Point(100, 49), Point(100, 101), Point(80, 90)})
    EXPECT_EQ(canvas.Pixel(p.x, p.y), clWhite) << p.x << "," << p.y;
}

struct MappingCase {
  TRect ziel;  // X, Y, Breite, Hoehe in Left, Top, Right, Bottom
  double px, py;
  TPoint pixel;
};

// The order matters for negative divisors: 100 / -3 is -33.3, truncated to -33, and 60 - 33 is 27.
// Adding first and truncating the sum 26.7 would give 26.
TEST_F(PicturePainting, EachQuotientIsTruncatedTowardsZeroBeforeItIsAdded) {
  const std::vector<MappingCase> faelle = {
      {{10, 20, 100, 50}, 3, 3, {43, 36}},         // 33.3 -> 33, 16.7 -> 16
      {{60, 60, 100, 50}, -4, -2, {35, 35}},       // left of and above the corner
      {{60, 70, 100, 100}, -3, 7, {27, 84}},       // -33.3 -> -33, not -34
      {{5, 6, 100, 100}, 1e9, 1e9, {5, 6}},        // far divisors: the corner
      {{0, 0, 99, 99}, 1.5, 1.5, {66, 66}},        // 66.0
  };
  for (const MappingCase& f : faelle) {
    image.fill(Qt::white);
    // A line from the point to the rectangle's far corner starts exactly on the point.
    Malen({{2, clNone, clRed, 1e9, {{f.px, f.py}, {1, 1}}}}, f.ziel.Left, f.ziel.Top, f.ziel.Right, f.ziel.Bottom);
    const TPoint ende{f.ziel.Left + f.ziel.Right, f.ziel.Top + f.ziel.Bottom};
    // One pixel beyond the start of the line, on the side away from its end. For the first case
    // the end is 110,70 and the start 43,36, so this is 42,35. Red at the start and white here pin
    // the mapped point to the exact pixel.
    const TPoint davor{f.pixel.x + (f.pixel.x > ende.x) - (f.pixel.x < ende.x),
                       f.pixel.y + (f.pixel.y > ende.y) - (f.pixel.y < ende.y)};
    EXPECT_EQ(canvas.Pixel(f.pixel.x, f.pixel.y), clRed) << f.px << "," << f.py;
    EXPECT_EQ(canvas.Pixel(davor.x, davor.y), clWhite) << f.px << "," << f.py;
  }
}

struct WidthCase {
  int breite, hoehe;
  double teiler;
  int dicke;
};

// Only the root of the area counts, not the longer or shorter side: 40 x 90 gives 60, and 60 / 7 =
// 8.57 becomes 8 pixels.
TEST_F(PicturePainting, LineWidthIsTheRootOfTheAreaOverTheDivisorTruncated) {
  const std::vector<WidthCase> faelle = {
      {100, 100, 10, 10},
      {100, 100, 6, 16},   // 16.7
      {100, 25, 5, 10},    // sqrt(2500) = 50
      {40, 90, 7, 8},      // sqrt(3600) = 60, 8.57
      {160, 160, 3, 53},   // 53.3
      {100, 100, 200, 1},  // 0.5 -> 0, which draws like 1
  };
  for (const WidthCase& f : faelle) {
    image.fill(Qt::white);
    // A horizontal line through the middle, from a quarter to three quarters.
    Malen({{2, clNone, clBlue, f.teiler, {{4, 2}, {4.0 / 3, 2}}}}, 0, 0, f.breite, f.hoehe);
    // The thickness is the number of blue pixels in one column halfway along the line, far enough
    // from both ends that their shape does not matter.
    int dicke = 0;
    for (int y = 0; y < image.height(); ++y) dicke += canvas.Pixel(f.breite / 2, y) == clBlue;
    EXPECT_EQ(dicke, f.dicke) << f.breite << "x" << f.hoehe << " / " << f.teiler;
  }
}

TEST_F(PicturePainting, NoLineColourOrDivisorZeroPaintsTheFillOnly) {
  struct Fall {
    std::uint8_t befehl;
    TColor linie;
    double teiler;
  };
  // The first two cases have a usable divisor but no line colour, the last two a colour but
  // divisor zero. Either one alone must suppress the outline.
  for (const Fall& f : {Fall{0, clNone, 4}, Fall{1, clNone, 4}, Fall{0, clBlue, 0}, Fall{1, clBlue, 0}}) {
    image.fill(Qt::white);
    const std::vector<std::pair<double, double>> punkte =
        f.befehl == 0 ? std::vector<std::pair<double, double>>{{4, 4}, {4.0 / 3, 4.0 / 3}}
                      : std::vector<std::pair<double, double>>{{4, 4}, {4.0 / 3, 4}, {2, 4.0 / 3}};
    Malen({{f.befehl, clRed, f.linie, f.teiler, punkte}}, 0, 0, 160, 160);
    // The shapes lie between 40 and 120, so the ellipse covers about 5000 pixels and the triangle
    // about 3200. The limit of 1000 only proves that the fill was painted; the colour check below
    // rules out an outline.
    EXPECT_GT(Anzahl(clRed), 1000) << int(f.befehl) << " " << f.teiler;
    EXPECT_TRUE(NurFarben({clRed, clWhite})) << int(f.befehl) << " " << f.teiler;
  }
}

TEST_F(PicturePainting, NoFillColourLeavesTheInsideAsItWas) {
  Malen({{0, clNone, clBlue, 40, {{4, 4}, {4.0 / 3, 4.0 / 3}}}}, 0, 0, 160, 160);
  EXPECT_EQ(canvas.Pixel(80, 80), clWhite);
  EXPECT_EQ(canvas.Pixel(40, 80), clBlue);  // the 4-pixel outline on the left
  EXPECT_TRUE(NurFarben({clBlue, clWhite}));
}

// Divisors 4 and 4/3 give a box from 25 to 75 whose right and bottom edges are not painted. The
// third point would land on 99,99; if it stretched the box, 75,50 and 50,75 would turn red.
TEST_F(PicturePainting, EllipseFillsTheBoxOfItsFirstTwoPoints) {
  Malen({{0, clRed, clNone, 0, {{4, 4}, {4.0 / 3, 4.0 / 3}, {1.01, 1.01}}}}, 0, 0, 100, 100);
  EXPECT_EQ(canvas.Pixel(25, 50), clRed);
  EXPECT_EQ(canvas.Pixel(24, 50), clWhite);
  EXPECT_EQ(canvas.Pixel(74, 50), clRed);
  EXPECT_EQ(canvas.Pixel(75, 50), clWhite);
  EXPECT_EQ(canvas.Pixel(50, 25), clRed);
  EXPECT_EQ(canvas.Pixel(50, 75), clWhite);
  EXPECT_EQ(canvas.Pixel(98, 98), clWhite);
}

// At -128 each channel loses half its value, so 128 becomes 64. At 128 it gains half its distance
// to 256, so 128 becomes 192 and black becomes 128.
TEST_F(PicturePainting, EveryColourPassesTheBrightnessChange) {
  const TColor grau = RGB(128, 128, 128);
  Malen({{1, grau, grau, 20, {{8, 8}, {1.25, 8}, {1.25, 1.25}, {8, 1.25}}}}, 0, 0, 160, 160, -128);
  EXPECT_EQ(canvas.Pixel(80, 80), RGB(64, 64, 64));   // fill
  EXPECT_EQ(canvas.Pixel(20, 80), RGB(64, 64, 64));   // outline on the left edge
  image.fill(Qt::white);
  // Fill and outline now differ, so each expected value belongs to one of them. The outline is 160
  // / 20 = 8 pixels wide around x = 20.
  Malen({{1, grau, clBlack, 20, {{8, 8}, {1.25, 8}, {1.25, 1.25}, {8, 1.25}}}}, 0, 0, 160, 160, 128);
  EXPECT_EQ(canvas.Pixel(80, 80), RGB(192, 192, 192));
  EXPECT_EQ(canvas.Pixel(20, 80), RGB(128, 128, 128));
}

TEST_F(PicturePainting, CommandsPaintInFileOrder) {
  Malen({{1, clRed, clNone, 0, {{8, 8}, {1.25, 8}, {1.25, 1.25}, {8, 1.25}}},
         {0, clBlue, clNone, 0, {{4, 4}, {4.0 / 3, 4.0 / 3}}}},
        0, 0, 160, 160);
  EXPECT_EQ(canvas.Pixel(80, 80), clBlue);
  // This pixel is inside the square, which starts at 20, but outside the ellipse's box, which
  // starts at 40. It shows that the red square was painted too and not merely skipped.
  EXPECT_EQ(canvas.Pixel(25, 25), clRed);
}

TEST_F(PicturePainting, UnknownCommandsAndAnEmptyPicturePaintNothing) {
  Malen({}, 0, 0, 160, 160);
  // Colours, divisor and points would all be paintable, so only the command number can keep these
  // blocks from drawing.
  Malen({{3, clRed, clBlue, 10, {{4, 4}, {1, 1}, {2, 1}}}, {255, clRed, clBlue, 10, {{4, 4}, {1, 1}}}}, 0, 0, 160,
        160);
  EXPECT_EQ(Anzahl(clWhite), 180 * 180);
}

TEST_F(PicturePainting, ThePenAndBrushOfTheCanvasAreKept) {
  canvas.Pen()->SetColor(clGreen);
  canvas.Pen()->SetWidth(5);
  canvas.Pen()->SetStyle(psDot);
  canvas.Brush()->SetColor(clYellow);
  canvas.Brush()->SetStyle(bsFDiagonal);
  // One block has no fill and the other no line, so the canvas settings must survive both ways of
  // leaving a part out as well as the colour and width changes.
  Malen({{0, clNone, clRed, 10, {{4, 4}, {1, 1}}}, {1, clBlue, clNone, 0, {{4, 4}, {1, 1}, {2, 1}}}}, 0, 0, 160,
        160);
  EXPECT_EQ(canvas.Pen()->Color(), clGreen);
  EXPECT_EQ(canvas.Pen()->Width(), 5);
  EXPECT_EQ(canvas.Pen()->Style(), psDot);
  EXPECT_EQ(canvas.Brush()->Color(), clYellow);
  EXPECT_EQ(canvas.Brush()->Style(), bsFDiagonal);
}

// The tiny divisor makes a width near 1.6e302 and the zero divisor an infinite x. Converting
// either to int is undefined in C++, so the bound has to apply before the conversion.
TEST_F(PicturePainting, APictureBuiltInMemoryWithAbsurdValuesStillPaints) {
  // Files with such values are refused; a picture filled in by code gets its
  // far point and its overwide line held at a bound.
  Malen({{2, clNone, clBlue, 1e-300, {{2, 2}, {1, 1}}}, {1, clRed, clNone, 0, {{2, 2}, {0.0, 2}, {2, 1}}}}, 0, 0,
        160, 160);
  EXPECT_EQ(canvas.Pixel(10, 10), clBlue);    // the line covers everything
  EXPECT_EQ(canvas.Pixel(150, 100), clRed);   // the triangle reaches far to the right
  // The point must be held well outside the target rectangle, not at its edge: with a corner at x
  // = 160 the triangle could not reach 179,85. Painting is not clipped to the rectangle either.
  EXPECT_EQ(canvas.Pixel(179, 85), clRed);
}

}  // namespace
