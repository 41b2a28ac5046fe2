// The three frames, pixel by pixel: which colour owns which pixel where the
// polylines meet, which frames fill, and the red cross without a scheme.

#include "CCGeneral.h"
#include "ControlsTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Differs from the colours of the test scheme, so a pixel that nobody painted can be recognised.
constexpr TColor kGrund = RGB(1, 2, 3);  // what the picture holds before

// Paints into a small picture in memory and reads it back as letters, which lets the tests write
// the expected frame as a drawing.
class FrameTest : public testing::Test {
 protected:
  FrameTest() : bild(40, 24, QImage::Format_RGB32), schema(testschema::Neu(nullptr)) {
    bild.fill(QColor(1, 2, 3));
    canvas.Attach(&bild);
  }

  // The picture over (0, 0, w, h) as letters, one string per row.
  std::vector<std::string> Karte(int w, int h) const {
    // The colours used as keys are all different, so each letter stands for one field of the
    // scheme. A colour outside the table becomes '?'. Callers mostly ask for one row and column
    // more than the frame has, so that painting beyond its edge shows up.
    const std::map<TColor, char> buchstabe = {
        {testschema::Glanz, 'H'},     {testschema::Licht, 'L'},   {testschema::Schatten, 'S'},
        {testschema::Dunkel, 'D'},    {testschema::Flaeche, 'F'}, {testschema::Edit, 'W'},
        {kGrund, '.'},
    };
    std::vector<std::string> zeilen;
    for (int y = 0; y < h; ++y) {
      std::string z;
      for (int x = 0; x < w; ++x) {
        auto it = buchstabe.find(canvas.Pixel(x, y));
        z += it == buchstabe.end() ? '?' : it->second;
      }
      zeilen.push_back(z);
    }
    return zeilen;
  }

  QImage bild;
  // Mutable because Karte is const but reads the pixels through the canvas.
  mutable TCanvas canvas;
  std::unique_ptr<TCCDarstellungsSteuerung> schema;
};

using Zeilen = std::vector<std::string>;

// The top line owns the upper right corner and the bottom line the lower left one; the right edge
// gets just the pixel between them.
TEST_F(FrameTest, SingleRaisedFrameOverFourByThree) {
  canvas.Brush()->SetStyle(bsClear);  // the raised frame fills regardless
  ZeichneErhoehtenRahmen(&canvas, schema.get(), 0, 0, 4, 3, false);
  EXPECT_EQ(Karte(5, 4), (Zeilen{
                             "HHHH.",
                             "HFFS.",
                             "SSSS.",
                             ".....",
                         }));
  // The routine leaves the brush solid although it was clear before, so a caller that needs a
  // clear brush has to set it again.
  EXPECT_EQ(canvas.Brush()->Style(), bsSolid);
}

// Unlike in the single frame, the upper right corner belongs to the outer right edge. The inner
// pair follows suit: its shadow takes the upper right pixel of the second ring.
TEST_F(FrameTest, DoubleRaisedFrameGivesTheTopRightPixelToTheDarkEdge) {
  ZeichneErhoehtenRahmen(&canvas, schema.get(), 0, 0, 6, 5, true);
  EXPECT_EQ(Karte(7, 6), (Zeilen{
                             "HHHHHD.",
                             "HLLLSD.",
                             "HLFFSD.",
                             "HSSSSD.",
                             "DDDDDD.",
                             ".......",
                         }));
}

// Here the upper edge keeps its right end and the lower edge its left end, in the outer ring as
// well as in the inner one.
TEST_F(FrameTest, DoubleSunkenFrameKeepsTheTopRightPixelDark) {
  canvas.Brush()->SetStyle(bsSolid);
  ZeichneVertieftenRahmen(&canvas, schema.get(), 0, 0, 6, 5, true);
  EXPECT_EQ(Karte(7, 6), (Zeilen{
                             "DDDDDD.",
                             "DSSSSH.",
                             "DSFFLH.",
                             "DLLLLH.",
                             "HHHHHH.",
                             ".......",
                         }));
}

// Corners are shared out as in the sunken frame, but shadow and dark shadow change places and the
// inside takes Editcolor.
TEST_F(FrameTest, DoubleEditFrameFillsWithTheWindowColour) {
  canvas.Brush()->SetStyle(bsSolid);
  ZeichneEditRahmen(&canvas, schema.get(), 0, 0, 6, 5, true);
  EXPECT_EQ(Karte(7, 6), (Zeilen{
                             "SSSSSS.",
                             "SDDDDH.",
                             "SDWWLH.",
                             "SLLLLH.",
                             "HHHHHH.",
                             ".......",
                         }));
}

TEST_F(FrameTest, SingleSunkenAndEditFramesAreShadowAboveAndHighlightBelow) {
  for (bool edit : {false, true}) {
    // Both passes paint the same spot, so the ground is restored first; otherwise the second could
    // pass on pixels of the first.
    bild.fill(QColor(1, 2, 3));
    canvas.Brush()->SetStyle(bsSolid);
    if (edit)
      ZeichneEditRahmen(&canvas, schema.get(), 0, 0, 4, 3, false);
    else
      ZeichneVertieftenRahmen(&canvas, schema.get(), 0, 0, 4, 3, false);
    const std::string innen = edit ? "SWWH." : "SFFH.";
    EXPECT_EQ(Karte(5, 4), (Zeilen{"SSSS.", innen, "HHHH.", "....."})) << (edit ? "edit" : "sunken");
  }
}

// With a clear brush these two routines draw lines only and leave the brush as it was, whereas the
// raised frame fills and switches it to solid.
TEST_F(FrameTest, SunkenAndEditFramesLeaveTheInsideAloneWhileTheBrushIsClear) {
  for (bool edit : {false, true}) {
    bild.fill(QColor(1, 2, 3));
    canvas.Brush()->SetStyle(bsClear);
    if (edit)
      ZeichneEditRahmen(&canvas, schema.get(), 0, 0, 6, 5, true);
    else
      ZeichneVertieftenRahmen(&canvas, schema.get(), 0, 0, 6, 5, true);
    const Zeilen karte = Karte(6, 5);
    // A double frame takes two pixels on each side, so of 6 x 5 only the columns 2 and 3 of row 2
    // are inside.
    EXPECT_EQ(karte[2].substr(2, 2), "..") << (edit ? "edit" : "sunken");
    EXPECT_EQ(canvas.Brush()->Style(), bsClear);
  }
}

TEST_F(FrameTest, FramesAtAnOffsetStayInsideTheirRectangle) {
  // The numbers are edges, not a size: the frame covers the columns 3 to 7 and the rows 2 to 5,
  // with right and bottom excluded.
  ZeichneErhoehtenRahmen(&canvas, schema.get(), 3, 2, 8, 6, false);
  EXPECT_EQ(Karte(9, 7), (Zeilen{
                             ".........",
                             ".........",
                             "...HHHHH.",
                             "...HFFFS.",
                             "...HFFFS.",
                             "...SSSSS.",
                             ".........",
                         }));
}

// Without a scheme each routine draws only the two diagonals in red: the
// same pixels as two plain lines, and no fill, whatever the brush.
TEST_F(FrameTest, WithoutSchemeOnlyTheRedDiagonalsAreDrawn) {
  using Routine = void (*)(TCanvas*, const TCCDarstellungsSteuerung*, int, int, int, int, bool);
  // The three routines share one signature, so one loop can call them through pointers.
  const Routine routinen[] = {&ZeichneErhoehtenRahmen, &ZeichneVertieftenRahmen, &ZeichneEditRahmen};

  QImage erwartet(40, 24, QImage::Format_RGB32);
  erwartet.fill(QColor(1, 2, 3));
  // The reference uses the same MoveTo and LineTo, so the rule that a line leaves out its end
  // point applies to both pictures.
  TCanvas linien;
  linien.Attach(&erwartet);
  linien.Pen()->SetColor(clRed);
  linien.MoveTo(0, 0);
  linien.LineTo(20, 10);
  linien.MoveTo(0, 10);
  linien.LineTo(20, 0);

  for (Routine r : routinen) {
    for (bool doppelt : {false, true}) {
      bild.fill(QColor(1, 2, 3));
      canvas.Brush()->SetStyle(bsSolid);
      // A blue dotted pen is set up first, so the routine has to choose red and a solid line
      // itself; gaps or blue pixels would fail the comparison.
      canvas.Pen()->SetColor(clBlue);
      canvas.Pen()->SetStyle(psDot);
      r(&canvas, nullptr, 0, 0, 20, 10, doppelt);
      int rot = 0;
      for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
          ASSERT_EQ(canvas.Pixel(x, y), linien.Pixel(x, y)) << "at " << x << "," << y;
          rot += canvas.Pixel(x, y) == clRed;
        }
      // Two lines of 20 steps each, less what they share at the crossing, leave well over 30 red
      // pixels.
      EXPECT_GT(rot, 30);
      EXPECT_EQ(canvas.Pixel(0, 0), clRed);
      EXPECT_EQ(canvas.Pixel(0, 10), clRed);
      // At x 5 the diagonals pass above and below this point, so it would change only if the area
      // were filled.
      EXPECT_EQ(canvas.Pixel(5, 5), kGrund);
    }
  }
}

}  // namespace
