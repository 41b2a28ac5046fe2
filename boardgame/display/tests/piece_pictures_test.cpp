// The five piece pictures the build generates from their descriptions: they
// lie where the program looks for them, load, use the drawing commands, and
// read as what they are (a dark besieger, light defender and king, a crown,
// a golden throne). And the generator turns a description into a file.

#include "BildDateien.h"
#include "Graphics.h"
#include "spielgraph.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace {

// The folder of the boardgame executable in the build tree.
AnsiString ProgrammOrdner() {
  std::string bilder = MORBASK_BILDER_ORDNER;  // .../boardgame/images/
  bilder.pop_back();
  return bilder.substr(0, bilder.rfind('/') + 1);
}

struct Anteile {
  int pixel = 0;          // pixels the picture covers
  double helligkeit = 0;  // their mean luminance 0..255
  int dunkel = 0;         // covered pixels darker than 90
  int hell = 0;           // covered pixels lighter than 170
  int gold = 0;           // yellow-gold pixels
  int rot = 0;            // strong red pixels
  int hellOben = 0;       // light pixels in the top half
};

// Paints one picture at 100 pixels on the field colour and measures it.
Anteile Messen(const TFigurenBilder& bilder, int code, int groesse = 100) {
  QImage image(groesse, groesse, QImage::Format_RGB32);
  image.fill(QColor(133, 69, 5));
  TCanvas canvas;
  canvas.Attach(&image);
  bilder.Zeichnen(code, &canvas, 0, 0, groesse, groesse, 0);
  Anteile a;
  double summe = 0;
  for (int y = 0; y < groesse; ++y)
    for (int x = 0; x < groesse; ++x) {
      const TColor c = canvas.Pixel(x, y);
      if (c == BrettFeldFarbe) continue;
      const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
      const double l = 0.299 * r + 0.587 * g + 0.114 * b;
      ++a.pixel;
      summe += l;
      a.dunkel += l < 90;
      a.hell += l > 170;
      a.gold += r > 180 && g > 120 && b < 90;
      a.rot += r > 140 && g < 60 && b < 80;
      a.hellOben += y < groesse / 2 && l > 200;
    }
  a.helligkeit = a.pixel ? summe / a.pixel : 0;
  return a;
}

TEST(PiecePictures, TheRendererFindsThemBesideTheExecutable) {
  TMorbaskSpielfeldRenderer renderer(ProgrammOrdner());
  const TFigurenBilder& b = *renderer.Bilder;
  std::set<int> befehle;
  for (const TBMetaFile* bild : {&b.Belagerer, &b.Getreuer, &b.Koenig, &b.ThronKoenig, &b.Thron}) {
    ASSERT_GE(bild->Daten.size(), 4u);
    int gefuellt = 0, umrandet = 0;
    for (const TMetaDat& d : bild->Daten) {
      befehle.insert(d.Befehl);
      gefuellt += d.Fuellfarbe != clNone;
      umrandet += d.Linienfarbe != clNone && d.Linienteiler > 0;
    }
    EXPECT_GE(gefuellt, 3);
    EXPECT_GE(umrandet, 3);
  }
  EXPECT_EQ(befehle, (std::set<int>{mbEllipse, mbPolygon, mbPolyline}));
}

TEST(PiecePictures, TheyReadAsDarkBesiegerLightDefenderKingAndThrone) {
  const TFigurenBilder bilder(ProgrammOrdner() + "images\\");
  for (const int groesse : {20, 40, 100}) {
    const Anteile belagerer = Messen(bilder, fiBelagerer, groesse);
    const Anteile getreuer = Messen(bilder, fiGetreuer, groesse);
    const Anteile koenig = Messen(bilder, fiKoenig, groesse);
    const Anteile thron = Messen(bilder, fiThron, groesse);
    const Anteile thronKoenig = Messen(bilder, fiThronKoenig, groesse);
    const int flaeche = groesse * groesse;
    SCOPED_TRACE(groesse);
    // Each piece fills a good part of its field, none all of it.
    for (const Anteile& a : {belagerer, getreuer, koenig, thron, thronKoenig}) {
      EXPECT_GT(a.pixel, flaeche / 5);
      EXPECT_LT(a.pixel, flaeche * 9 / 10);
    }
    // Dark against light. At 20 pixels the one-pixel outlines take a large
    // share, so the light pieces need only be light in good part.
    EXPECT_GT(belagerer.dunkel, 5 * belagerer.hell);
    EXPECT_GT(getreuer.hell * 5, getreuer.pixel * 2);
    EXPECT_GT(koenig.hell * 5, koenig.pixel * 2);
    EXPECT_GT(getreuer.helligkeit, belagerer.helligkeit + 30);
    EXPECT_GT(koenig.helligkeit, belagerer.helligkeit + 30);
    // The crown: gold at the king's head; none on the defender.
    EXPECT_GT(koenig.gold, flaeche / 50);
    EXPECT_EQ(getreuer.gold, 0);
    EXPECT_EQ(belagerer.gold, 0);
    // The throne is gold and red and has nothing light at the top; with the
    // king on it the light figure and his crown show in front of it.
    EXPECT_GT(thron.gold, flaeche / 10);
    EXPECT_GT(thron.rot, flaeche / 20);
    EXPECT_EQ(thron.hellOben, 0);
    EXPECT_GT(thronKoenig.gold, flaeche / 20);
    EXPECT_GT(thronKoenig.hellOben, 0);
    EXPECT_GT(thronKoenig.hell, thron.hell + flaeche / 20);
  }
}

class PictureGenerator : public testing::Test {
 protected:
  int Erzeugen(const std::string& beschreibung, const std::string& ausgabe) {
    ordner.Schreiben("bild.txt", beschreibung);
    const std::string befehl = std::string("'") + MORBASK_BVFGEN + "' '" + ordner.Pfad() + "bild.txt' '" + ausgabe +
                               "' 2>/dev/null";
    return std::system(befehl.c_str());
  }
  bildtest::TempOrdner ordner;
};

TEST_F(PictureGenerator, WritesTheDescribedCommandsWithPercentAsDivisors) {
  ordner.Schreiben("teil.txt", "polyline line #0000ff width 10  50,50 100,50\n");
  const std::string ausgabe = ordner.Pfad() + "bild.bvf";
  ASSERT_EQ(Erzeugen("# a comment line\n"
                     "ellipse fill #ff8000 line none 25,25 75,75   # trailing comment\n"
                     "\n"
                     "polygon fill none line #102030 width 4  50,10 90,90 10,90\n"
                     "include teil.txt scale 0.5 move 50,10\n",
                     ausgabe),
            0);
  TBMetaFile bild;
  bild.LadeAusDatei(ausgabe);
  ASSERT_EQ(bild.Daten.size(), 3u);
  EXPECT_EQ(bild.Daten[0].Befehl, mbEllipse);
  EXPECT_EQ(bild.Daten[0].Fuellfarbe, RGB(255, 128, 0));
  EXPECT_EQ(bild.Daten[0].Linienfarbe, clNone);
  EXPECT_EQ(bild.Daten[0].Linienteiler, 0);
  EXPECT_EQ(bild.Daten[1].Befehl, mbPolygon);
  EXPECT_EQ(bild.Daten[1].Fuellfarbe, clNone);
  EXPECT_EQ(bild.Daten[1].Linienfarbe, RGB(16, 32, 48));
  EXPECT_DOUBLE_EQ(bild.Daten[1].Linienteiler, 25);
  EXPECT_EQ(bild.Daten[2].Befehl, mbPolyline);
  EXPECT_DOUBLE_EQ(bild.Daten[2].Linienteiler, 20);  // 10 % scaled by one half

  // Percent coordinates land on their pixels, included ones moved and scaled.
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCanvas canvas;
  canvas.Attach(&image);
  bild.Zeichnen(&canvas, 0, 0, 200, 200, 0);
  EXPECT_EQ(canvas.Pixel(100, 20), RGB(16, 32, 48));   // polygon tip 50,10
  EXPECT_EQ(canvas.Pixel(50, 100), RGB(255, 128, 0));  // ellipse box 25..75 %
  EXPECT_EQ(canvas.Pixel(49, 100), clWhite);
  EXPECT_EQ(canvas.Pixel(150, 70), clBlue);            // 50 + 50 * 0.5 %, 10 + 50 * 0.5 %
}

TEST_F(PictureGenerator, RefusesWhatTheFileCannotHold) {
  const std::string ausgabe = ordner.Pfad() + "bild.bvf";
  for (const char* falsch : {"polygon fill #ffffff 0,10 50,50 10,90\n",  // a coordinate on the left edge
                             "ellipse fill #ffffff 10,10\n",              // an ellipse needs its box
                             "polygon fill #fffff 10,10 50,50 10,90\n",   // a colour of five digits
                             "polygon fill #12345g 10,10 50,50 10,90\n",  // a colour with a stray letter
                             "polygon fill #+1234a 10,10 50,50 10,90\n",  // or a sign
                             "circle fill #ffffff 10,10 20,20\n",         // no such command
                             "polyline fill #ffffff line #000000 width 2 10,10 20,20\n"}) {
    EXPECT_NE(Erzeugen(falsch, ausgabe), 0) << falsch;
    EXPECT_FALSE(std::ifstream(ausgabe).good()) << falsch;
  }
}

}  // namespace
