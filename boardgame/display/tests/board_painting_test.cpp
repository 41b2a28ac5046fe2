// Painting the board: margins and fields in their brightness-adjusted
// colours, the picture of each field (the empty throne always on D4), the
// reachable-field hatch, the dragged piece, the selection brackets, and a
// board shifted to a negative origin.
//
// The pictures here are test pictures: each a square over the middle half of
// its field in a colour of its own, so that a pixel tells which was drawn.

#include "BildDateien.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "spielgraph.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

constexpr TColor BelagererFarbe = RGB(220, 30, 30);
constexpr TColor GetreuerFarbe = RGB(30, 220, 220);
constexpr TColor KoenigFarbe = RGB(240, 240, 60);
constexpr TColor ThronFarbe = RGB(200, 30, 200);
constexpr TColor ThronKoenigFarbe = RGB(255, 128, 0);
constexpr TColor SchriftFarbe = RGB(10, 20, 30);
constexpr TColor Vorher = RGB(1, 2, 3);  // what the box showed before

TColor FarbeVon(int code) {
  const TColor farben[] = {clNone, BelagererFarbe, GetreuerFarbe, KoenigFarbe, ThronFarbe, ThronKoenigFarbe};
  return farben[code];
}

class BoardPainting : public testing::Test {
 protected:
  // A 250 x 250 box as the game lays it out: fields of 33 pixels, origin (2, 2).
  static constexpr int Box = 250, D = 33, Rand = 2;

  BoardPainting() {
    std::filesystem::create_directory(ordner.Pfad() + "images");
    ordner.Schreiben("images/belagerer.bvf", bildtest::Datei({bildtest::Quadrat(BelagererFarbe)}));
    ordner.Schreiben("images/getreuer.bvf", bildtest::Datei({bildtest::Quadrat(GetreuerFarbe)}));
    ordner.Schreiben("images/koenig.bvf", bildtest::Datei({bildtest::Quadrat(KoenigFarbe)}));
    ordner.Schreiben("images/thronkoenig.bvf", bildtest::Datei({bildtest::Quadrat(ThronKoenigFarbe)}));
    ordner.Schreiben("images/thron.bvf", bildtest::Datei({bildtest::Quadrat(ThronFarbe)}));
    renderer = std::make_unique<TMorbaskSpielfeldRenderer>(ordner.Pfad());
    Neu(Box, Box);
  }

  void Neu(int breite, int hoehe) {
    image = QImage(breite, hoehe, QImage::Format_RGB32);
    image.fill(QColor(GetRValue(Vorher), GetGValue(Vorher), GetBValue(Vorher)));
    canvas.Attach(&image);
    canvas.Font()->SetColor(SchriftFarbe);
  }

  void Zeichnen(const TSpielFeldC& stellung, int helligkeit = 254, int auswahlX = -1, int auswahlY = -1,
                bool koordinaten = true, bool markieren = false, const bool (*markierungen)[7] = nullptr,
                int ziehX = -1, int ziehY = -1) {
    renderer->Zeichnen(stellung, &canvas, Box, Box, auswahlX, auswahlY, Rand, Rand, D,
                       static_cast<std::int16_t>(helligkeit), koordinaten, markieren, markierungen, ziehX, ziehY);
  }

  static TPoint Mitte(int x, int y) { return {Rand + 15 + D * x + D / 2, Rand + 15 + D * y + D / 2}; }
  TColor FeldMitte(int x, int y) const {
    const TPoint p = Mitte(x, y);
    return canvas.Pixel(p.x, p.y);
  }

  int Anzahl(TColor farbe, const TRect& r) const {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += canvas.Pixel(x, y) == farbe;
    return n;
  }
  int Anzahl(TColor farbe) const { return Anzahl(farbe, Rect(0, 0, image.width(), image.height())); }

  bildtest::TempOrdner ordner;
  std::unique_ptr<TMorbaskSpielfeldRenderer> renderer;
  QImage image;
  mutable TCanvas canvas;
};

struct BrightnessCase {
  int helligkeit;
  TColor hintergrund, feld;
};

TEST_F(BoardPainting, MarginsAndFieldsTakeTheBrightness) {
  const std::vector<BrightnessCase> faelle = {
      {254, RGB(128, 64, 0), RGB(133, 69, 5)},  // neutral: the board's own colours exactly
      {0, RGB(1, 1, 0), RGB(2, 1, 1)},
      {512, RGB(255, 255, 255), RGB(255, 255, 255)},
      {200, RGB(101, 51, 0), RGB(105, 55, 4)},
  };
  for (const BrightnessCase& f : faelle) {
    Neu(Box, Box);
    Zeichnen(TSpielFeldC(), f.helligkeit);
    // The corners of the box, outside the coordinate texts.
    for (const TPoint p : {Point(0, 0), Point(Box - 1, 0), Point(0, Box - 1), Point(Box - 1, Box - 1), Point(8, 1)})
      EXPECT_EQ(canvas.Pixel(p.x, p.y), f.hintergrund) << f.helligkeit << " at " << p.x << "," << p.y;
    // Inside an empty field, away from its outline.
    EXPECT_EQ(canvas.Pixel(Rand + 15 + 3, Rand + 15 + 3), f.feld) << f.helligkeit;
    EXPECT_EQ(FeldMitte(6, 6), f.feld) << f.helligkeit;
    // Nothing of the box is left as it was.
    EXPECT_EQ(Anzahl(Vorher), 0) << f.helligkeit;
  }
}

TEST_F(BoardPainting, FieldsAreOutlinedInTheFontColour) {
  Zeichnen(TSpielFeldC());
  const int links = Rand + 15, oben = Rand + 15;
  EXPECT_EQ(canvas.Pixel(links, oben + 10), SchriftFarbe);
  EXPECT_EQ(canvas.Pixel(links + 10, oben), SchriftFarbe);
  EXPECT_EQ(canvas.Pixel(links + D - 1, oben + 10), SchriftFarbe);  // right edge of A1
  EXPECT_EQ(canvas.Pixel(links + D, oben + 10), SchriftFarbe);      // left edge of B1
  EXPECT_EQ(canvas.Pixel(links + 7 * D - 1, oben + 7 * D - 10), SchriftFarbe);
  EXPECT_EQ(canvas.Pixel(links + 1, oben + 10), RGB(133, 69, 5));
}

TEST_F(BoardPainting, CoordinatesAreWrittenOnlyWhenAsked) {
  const TRect buchstaben = Rect(Rand + 15, 0, Box, Rand + 15);
  const TRect ziffern = Rect(0, Rand + 15, Rand + 15, Box);
  Zeichnen(TSpielFeldC(), 254, -1, -1, true);
  EXPECT_GT(Anzahl(SchriftFarbe, buchstaben), 7 * 5);
  EXPECT_GT(Anzahl(SchriftFarbe, ziffern), 7 * 5);
  // Each letter stands over its column: some text in every column's strip.
  for (int i = 0; i < 7; ++i)
    EXPECT_GT(Anzahl(SchriftFarbe, Rect(Rand + 15 + D * i, 0, Rand + 15 + D * (i + 1), Rand + 15)), 0) << i;
  for (int j = 0; j < 7; ++j)
    EXPECT_GT(Anzahl(SchriftFarbe, Rect(0, Rand + 15 + D * j, Rand + 15, Rand + 15 + D * (j + 1))), 0) << j;

  Neu(Box, Box);
  Zeichnen(TSpielFeldC(), 254, -1, -1, false);
  EXPECT_EQ(Anzahl(SchriftFarbe, buchstaben), 0);
  EXPECT_EQ(Anzahl(SchriftFarbe, ziffern), 0);
}

TEST_F(BoardPainting, EveryFieldShowsThePictureOfItsPiece) {
  TSpielFeldC start;
  start.Grundstellung();
  Zeichnen(start);
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) {
      int code = start.Feld[x][y];
      if (x == 3 && y == 3) code = fiThronKoenig;
      EXPECT_EQ(FeldMitte(x, y), code == 0 ? RGB(133, 69, 5) : FarbeVon(code)) << x << "," << y;
    }
  EXPECT_EQ(Anzahl(ThronFarbe), 0);
  EXPECT_EQ(Anzahl(KoenigFarbe), 0);
}

TEST_F(BoardPainting, TheEmptyThroneIsAlwaysDrawn) {
  TSpielFeldC leer;
  Zeichnen(leer);
  EXPECT_EQ(FeldMitte(3, 3), ThronFarbe);
  for (const TColor andere : {BelagererFarbe, GetreuerFarbe, KoenigFarbe, ThronKoenigFarbe})
    EXPECT_EQ(Anzahl(andere), 0);

  TSpielFeldC koenigWeg;
  koenigWeg.Feld[0][3] = fiKoenig;
  koenigWeg.Feld[3][2] = fiBelagerer;
  Neu(Box, Box);
  Zeichnen(koenigWeg);
  EXPECT_EQ(FeldMitte(3, 3), ThronFarbe);
  EXPECT_EQ(FeldMitte(0, 3), KoenigFarbe);
  EXPECT_EQ(FeldMitte(3, 2), BelagererFarbe);
  EXPECT_EQ(Anzahl(ThronKoenigFarbe), 0);
}

TEST_F(BoardPainting, HatchMarksOnlyTheMarkedFields) {
  bool markierungen[7][7] = {};
  markierungen[1][2] = true;
  markierungen[5][6] = true;
  const TColor gruen = RGB(0, 250, 0);
  Zeichnen(TSpielFeldC(), 254, -1, -1, true, true, markierungen);
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) {
      if (x == 3 && y == 3) continue;  // the throne covers the middle
      const int links = Rand + 15 + D * x, oben = Rand + 15 + D * y;
      int falsch = 0;
      for (int py = oben + 1; py < oben + D - 1; ++py)
        for (int px = links + 1; px < links + D - 1; ++px) {
          const bool linie = ((px - py) & 7) == 0;
          const TColor erwartet = markierungen[x][y] && linie ? gruen : RGB(133, 69, 5);
          falsch += canvas.Pixel(px, py) != erwartet;
        }
      EXPECT_EQ(falsch, 0) << x << "," << y;
    }

  // Marks without the flag are not drawn.
  Neu(Box, Box);
  Zeichnen(TSpielFeldC(), 254, -1, -1, true, false, markierungen);
  EXPECT_EQ(Anzahl(gruen), 0);
}

TEST_F(BoardPainting, SelectionBracketsStandInsideTheSelectedField) {
  const TColor blau = RGB(54, 54, 255);  // blue with the change 254 - 200
  Zeichnen(TSpielFeldC(), 254, 2, 5);
  const int x0 = Rand + 15 + D * 2, y0 = Rand + 15 + D * 5, o = D / 16, t = D / 3;
  // Left bracket: the upright and both arms.
  EXPECT_EQ(canvas.Pixel(x0 + o, y0 + D / 2), blau);
  EXPECT_EQ(canvas.Pixel(x0 + t - 2, y0 + o), blau);
  EXPECT_EQ(canvas.Pixel(x0 + t - 2, y0 + D - o), blau);
  // Right bracket.
  EXPECT_EQ(canvas.Pixel(x0 + D - o, y0 + D / 2), blau);
  EXPECT_EQ(canvas.Pixel(x0 + D - t + 2, y0 + o), blau);
  EXPECT_EQ(canvas.Pixel(x0 + D - t + 2, y0 + D - o), blau);
  // Open in the middle of the top and bottom, and nothing in the field's centre.
  EXPECT_NE(canvas.Pixel(x0 + D / 2, y0 + o), blau);
  EXPECT_NE(canvas.Pixel(x0 + D / 2, y0 + D - o), blau);
  EXPECT_NE(canvas.Pixel(x0 + D / 2, y0 + D / 2), blau);
  // All of it within the field, give or take the pen's half width.
  const int alle = Anzahl(blau);
  EXPECT_GT(alle, 4 * t);
  EXPECT_EQ(Anzahl(blau, Rect(x0 - 1, y0 - 1, x0 + D + 2, y0 + D + 2)), alle);

  Neu(Box, Box);
  Zeichnen(TSpielFeldC(), 200, 0, 0);
  EXPECT_EQ(canvas.Pixel(Rand + 15 + o, Rand + 15 + D / 2), RGB(0, 0, 255));

  Neu(Box, Box);
  Zeichnen(TSpielFeldC(), 254, -1, 0);
  EXPECT_EQ(Anzahl(blau), 0);
}

TEST_F(BoardPainting, TheDraggedPieceIsDrawnAtThePointerAndOnItsField) {
  TSpielFeldC start;
  start.Grundstellung();
  // The besieger on A2 dragged over D4.
  const TPoint d4 = Mitte(3, 3);
  Zeichnen(start, 254, 0, 1, true, false, nullptr, d4.x - D / 2, d4.y - D / 2);
  EXPECT_EQ(FeldMitte(0, 1), BelagererFarbe);
  EXPECT_EQ(FeldMitte(3, 3), BelagererFarbe);

  Neu(Box, Box);
  Zeichnen(start, 254, 0, 1, true, false, nullptr, -1, 50);
  EXPECT_EQ(FeldMitte(3, 3), ThronKoenigFarbe);
}

TEST_F(BoardPainting, ANegativeOriginShowsOnlyTheLowerRightPart) {
  // The help window's small box: king on G4, origin (-140, -80), fields of 30.
  Neu(105, 97);
  TSpielFeldC stellung;
  stellung.Feld[6][3] = fiKoenig;
  renderer->Zeichnen(stellung, &canvas, 105, 97, -1, -1, -140, -80, 30, 254, true, false, nullptr, -1, -1);
  // G4 lies at (55, 25)-(85, 55).
  EXPECT_EQ(canvas.Pixel(70, 40), KoenigFarbe);
  // The top-left corner of the box shows the inside of E3, not a margin or text.
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(133, 69, 5));
  EXPECT_EQ(canvas.Pixel(10, 10), RGB(133, 69, 5));
  // The field outlines of columns E, F and G and rows 3 to 7.
  EXPECT_EQ(canvas.Pixel(24, 10), SchriftFarbe);
  EXPECT_EQ(canvas.Pixel(25, 10), SchriftFarbe);
  EXPECT_EQ(canvas.Pixel(84, 10), SchriftFarbe);
  EXPECT_EQ(canvas.Pixel(10, 24), SchriftFarbe);
  EXPECT_EQ(canvas.Pixel(10, 96), RGB(133, 69, 5));
  // The throne on D4 and the coordinates lie outside the box.
  EXPECT_EQ(Anzahl(ThronFarbe), 0);
  EXPECT_EQ(Anzahl(RGB(128, 64, 0)), 0);
  // The margins are laid out for a centred board, so the strip right of G
  // keeps what the box showed before.
  EXPECT_EQ(canvas.Pixel(95, 50), Vorher);
}

TEST_F(BoardPainting, NothingIsPaintedWithoutACanvas) {
  renderer->Zeichnen(TSpielFeldC(), nullptr, Box, Box, 0, 0, Rand, Rand, D, 254, true, false, nullptr, -1, -1);
  EXPECT_EQ(Anzahl(Vorher), Box * Box);
}

TEST_F(BoardPainting, PaintsIntoAPaintBoxWithTheBoxFont) {
  // The help window's full board: 225 x 225, origin (0, 0), fields of 30.
  TForm* form = new TForm(nullptr);
  form->SetBounds(0, 0, 400, 400);
  auto* box = new TPaintBox(form);
  box->SetParent(form);
  box->SetBounds(16, 140, 225, 225);
  TSpielFeldC start;
  start.Grundstellung();
  box->OnPaint = [&](TObject*) {
    renderer->Zeichnen(start, box, -1, -1, 0, 0, 30, 254, true, false, nullptr, -1, -1);
  };
  box->Repaint();
  TCanvas* c = box->Canvas();
  EXPECT_EQ(c->Pixel(0, 0), RGB(128, 64, 0));
  EXPECT_EQ(c->Pixel(30, 30), RGB(133, 69, 5));  // A1 is empty
  EXPECT_EQ(c->Pixel(60, 30), BelagererFarbe);   // B1
  EXPECT_EQ(c->Pixel(120, 120), ThronKoenigFarbe);
  EXPECT_EQ(c->Pixel(15, 40), ColorToRGB(clWindowText));  // outlines in the box's font colour
  EXPECT_EQ(c->Pixel(224, 40), ColorToRGB(clWindowText));

  // Without a box nothing happens.
  renderer->Zeichnen(start, static_cast<TPaintBox*>(nullptr), 0, 0, 0, 0, 30, 254, true, false, nullptr, -1, -1);
  TObject::Free(form);
}

}  // namespace
