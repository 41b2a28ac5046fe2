// The controller's views: the information panel (no stale digits after a
// shorter number, fresh after a move, a new game and a jump), the markup of
// the list lines drawn as pictures and symbols, and the move arrow.

#include "Helligkeit.h"
#include "ListenEintrag.h"
#include "SpielEndeTexte.h"
#include "Spieltisch.h"
#include "StellungsInfos.h"

#include <QImage>

using namespace spieltisch;

namespace {

// A panel of the information box's size, drawn once with the given values
// on a fresh box of the same font and colour.
QImage FrischesPanel(TSpieltisch& t, const TStellungsInfoWerte& w) {
  auto* box = new TPaintBox(t.Form);
  box->SetParent(t.Form);
  box->SetBounds(0, 0, t.Infos->Width(), t.Infos->Height());
  box->Canvas()->Font()->Assign(*t.Infos->Font());
  box->Canvas()->Brush()->SetColor(t.Infos->Color());
  StellungsInfosSchreiben(box->Canvas(), box->Width(), w);
  QImage bild = *box->Canvas()->Image();
  TObject::Free(box);
  return bild;
}

const QImage& Panel(TSpieltisch& t) { return *t.Infos->Canvas()->Image(); }

// The text rows of the panel as a map: '#' for a pixel in the font colour.
std::vector<std::string> Schrift(const QImage& bild, int y0, int y1, int x1) {
  std::vector<std::string> zeilen;
  for (int y = y0; y < y1; ++y) {
    std::string z;
    for (int x = 0; x < x1; ++x) z += qGray(bild.pixel(x, y)) < 128 ? '#' : '.';
    zeilen.push_back(z);
  }
  return zeilen;
}

}  // namespace

TEST(InformationPanel, AShorterNumberLeavesNoDigitOfTheLongerOneBehind) {
  TSpieltisch t;
  TCanvas* c = t.Infos->Canvas();
  c->Font()->Assign(*t.Infos->Font());
  c->Brush()->SetColor(t.Infos->Color());
  StellungsInfosSchreiben(c, t.Infos->Width(), {-40, 40, 129, 10});
  const TStellungsInfoWerte kurz{9, 9, 9, 9};
  StellungsInfosSchreiben(c, t.Infos->Width(), kurz);
  const QImage frisch = FrischesPanel(t, kurz);
  EXPECT_EQ(Schrift(Panel(t), 30, 108, 128), Schrift(frisch, 30, 108, 128));
  EXPECT_TRUE(Panel(t) == frisch);
}

TEST(InformationPanel, ShowsTheCurrentValuesAfterAMoveANewGameAndAJump) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  EXPECT_TRUE(Panel(t) == FrischesPanel(t, {0, 40, 29, 0}));
  // A position far better for white: three-digit numbers.
  t.StellungSetzen("......./......./..bg.../......./.g..k../......./....... w");
  t.Ziehen("B5", "B3");
  int wert, weiss, schwarz, n;
  t.V->StellungsInfosZeigen(wert, weiss, schwarz, n);
  EXPECT_EQ(weiss, 3);
  EXPECT_EQ(schwarz, 0);
  EXPECT_GE(wert, 100);
  t.V->NeuesSpiel();
  EXPECT_TRUE(Panel(t) == FrischesPanel(t, {0, 40, 29, 0}));
  // A2-A1 opens A2 to white; the jump counts the jumped-to entry itself.
  t.Spielen("A2-A1 B4-B3 A1-A2 B3-B4");
  EXPECT_TRUE(Panel(t) == FrischesPanel(t, {0, 40, 29, 1}));
  t.Historie(1);
  EXPECT_TRUE(Panel(t) == FrischesPanel(t, {2, 40, 30, 1}));
  // The paint event draws the same.
  t.Infos->Repaint();
  EXPECT_TRUE(Panel(t) == FrischesPanel(t, {2, 40, 30, 1}));
}

TEST(InformationPanel, StartPositionReadsAsTheGameShowsIt) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  int wert, weiss, schwarz, n;
  t.V->StellungsInfosZeigen(wert, weiss, schwarz, n);
  EXPECT_EQ(wert, 0);
  EXPECT_EQ(weiss, 9);
  EXPECT_EQ(schwarz, 16);
  EXPECT_EQ(n, 0);
  // Each line begins at its place: the first dark pixel of each row band.
  const QImage& bild = Panel(t);
  const int links[] = {2, 2, 10, 10, 2, 2};
  const int oben[] = {30, 43, 56, 69, 82, 95};
  for (int i = 0; i < 6; ++i) {
    int erstes = 1000;
    for (int y = oben[i]; y < oben[i] + 13; ++y)
      for (int x = 0; x < 128; ++x)
        if (qGray(bild.pixel(x, y)) < 128) erstes = std::min(erstes, x);
    EXPECT_GE(erstes, links[i]) << i;
    EXPECT_LE(erstes, links[i] + 2) << i;
  }
}

// --- list lines ----------------------------------------------------------------

class ListLines : public testing::Test {
 protected:
  ListLines() {
    t.V->NeuesSpiel();
    t.ZugMerker->Items()->Add(AnsiString(mkBelagerer) + "   A2->B2 (-2 )");
    t.ZugMerker->Items()->Add(AnsiString(mkBelagerer) + "   A3->C3 (-9 " + mkWeissGeschlagen + mkWeissGeschlagen +
                              ")");
    t.ZugMerker->Items()->Add(AnsiString(mkGetreuer) + "   B4->B2 (4 " + mkSchwarzGeschlagen + ")");
  }
  TColor Pixel(int x, int y) { return t.ZugMerker->Canvas()->Pixel(x, y); }
  // Pixels of one colour inside a rectangle of the list.
  int Anzahl(TColor farbe, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Pixel(x, y) == farbe;
    return n;
  }
  int Breite(const AnsiString& text) {
    TCanvas* c = t.ZugMerker->Canvas();
    c->Font()->Assign(*t.ZugMerker->Font());
    return c->TextWidth(text);
  }
  TSpieltisch t;
};

TEST_F(ListLines, TheStartLineShowsABlackSquareWithAGreyBorderBeforeAmZug) {
  t.ZugMerker->Repaint();
  const int x = Breite("Spiel Start: ");
  const int u = Breite("AM W") / 4;
  // The square spans x + 2 .. x + 2u - 2 and rows 2 .. 11 of the line.
  EXPECT_EQ(Pixel(x + u, 6), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(x + 2, 6), RGB(128, 128, 128));
  EXPECT_EQ(Pixel(x + u, 2), RGB(128, 128, 128));
  EXPECT_EQ(Pixel(x + 2 * u + 2, 6), RGB(255, 255, 255));  // the blanks behind it stay white
  // The markup letters themselves are not drawn: "Spiel Start: " then
  // blanks, then "am Zug".
  const int amZug = Breite("Spiel Start:     ");
  EXPECT_GT(Anzahl(RGB(0, 0, 0), amZug, 0, amZug + Breite("am Zug") + 2, 13), 10);
  EXPECT_EQ(Anzahl(RGB(0, 0, 0), x + 2 * u + 1, 0, amZug + 1, 13), 0);
}

TEST_F(ListLines, PicturesStandInTheRoomOfTheirBlanks) {
  t.ZugMerker->Repaint();
  const int u = Breite("AM W") / 4;
  // Line 1: the besieger picture, 3u + 2 wide and as high as the line, its
  // middle half in the picture's colour.
  const int breite = 3 * u + 2;
  EXPECT_EQ(Pixel(breite / 2, 13 + 7), BelagererFarbe);
  EXPECT_EQ(Pixel(breite / 2, 13 + 1), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(breite / 2, 3 * 13 + 7), GetreuerFarbe);
  EXPECT_EQ(Anzahl(BelagererFarbe, 0, 3 * 13, 60, 4 * 13), 0);
}

TEST_F(ListLines, ASelectedLineIsBlueWithBlackTextAndShowsTheCaptureMarks) {
  t.ZugMerker->SetItemIndex(2);
  t.ZugMerker->Repaint();
  const int y0 = 2 * 13;
  EXPECT_EQ(Pixel(t.ZugMerker->ClientWidth() - 3, y0 + 6), RGB(0, 0, 255));
  // Above the line's own rectangle: the fill reaches one row up.
  EXPECT_EQ(Pixel(t.ZugMerker->ClientWidth() - 3, y0 - 1), RGB(0, 0, 255));
  EXPECT_GT(Anzahl(RGB(0, 0, 0), 0, y0, 200, y0 + 13), 20);
  // Two white bold "x" behind "(-9 ": white pixels on the blue, after the
  // text of "A3->C3 (-9 ".
  const int marken = Breite(AnsiString(mkBelagerer) + "   A3->C3 (-9 ") - Breite(mkBelagerer) + Breite("   ");
  EXPECT_GT(Anzahl(RGB(255, 255, 255), marken - 4, y0, marken + 30, y0 + 13), 6);
  // Nothing white between the picture and the marks. (The line's last row
  // belongs to the next line, whose fill starts one row up.)
  EXPECT_EQ(Anzahl(RGB(255, 255, 255), 0, y0, marken - 4, y0 + 12), 0);
  EXPECT_EQ(Anzahl(RGB(255, 255, 255), 0, y0 + 12, 100, y0 + 13), 100);
  // An unselected line with a black mark: black pixels right of "(4 ".
  const int y3 = 3 * 13;
  const int schwarz = Breite(AnsiString(mkGetreuer) + "   B4->B2 (4 ") - Breite(mkGetreuer) + Breite("   ");
  EXPECT_GT(Anzahl(RGB(0, 0, 0), schwarz - 2, y3, schwarz + 12, y3 + 13), 6);
}

TEST(ListText, ABackslashBeforeAnythingElseIsAnOrdinaryCharacter) {
  TSpieltisch t;
  auto* box = t.Neu<TPaintBox>(0, 0, 200, 13);
  TCanvas* c = box->Canvas();
  c->Font()->Assign(*box->Font());
  ListenTextZeichnen(c, Rect(0, 0, 200, 13), "a\\Qb\\", false, clWhite, *t.V->Renderer.Bilder, 0);
  QImage mit = *c->Image();
  auto* box2 = t.Neu<TPaintBox>(0, 0, 200, 13);
  TCanvas* c2 = box2->Canvas();
  c2->Font()->Assign(*box2->Font());
  c2->Brush()->SetColor(clWhite);
  c2->Pen()->SetStyle(psClear);
  c2->Rectangle(0, -1, 200, 14);
  c2->Brush()->SetStyle(bsClear);
  c2->Font()->SetColor(clBlack);
  c2->TextOut(2, 0, "a\\Qb\\");
  EXPECT_TRUE(mit == *c2->Image());
}

// --- the move arrow ------------------------------------------------------------

class MoveArrow : public testing::Test {
 protected:
  MoveArrow() { t.V->NeuesSpiel(); }
  int Zeile(const char* anfang) {
    const auto liste = t.Liste();
    for (std::size_t i = 0; i < liste.size(); ++i)
      if (liste[i].rfind(anfang, 0) == 0) return static_cast<int>(i);
    ADD_FAILURE() << "no line " << anfang;
    return 0;
  }
  // The board around a point as a map: 'Y' for the arrow's yellow.
  std::vector<std::string> Karte(TPoint mitte, int r) {
    std::vector<std::string> k;
    for (int y = mitte.y - r; y <= mitte.y + r; ++y) {
      std::string z;
      for (int x = mitte.x - r; x <= mitte.x + r; ++x) z += t.Brett({x, y}) == Gelb ? 'Y' : '.';
      k.push_back(z);
    }
    return k;
  }
  static constexpr TColor Gelb = RGB(221, 221, 0);  // brightness 254: one step darker changes nothing
  TSpieltisch t;
};

TEST_F(MoveArrow, ARightwardArrowHasItsTipOnTheTargetAndItsHeadPointingBack) {
  t.MoeglicherZug(Zeile("A2->B2"));
  const TPoint s = TSpieltisch::Mitte("A2");
  EXPECT_EQ(t.Brett({s.x + 1, s.y}), Gelb);
  // Around the centre of B2: the shaft comes from the left, the two strokes
  // run 13 pixels (55 div 4) back up and down from the tip.
  const std::vector<std::string> erwartet = {
      "...............................",
      ".YY............................",
      ".YYY...........................",
      "..YYY..........................",
      "...YYY.........................",
      "....YYY........................",
      ".....YYY.......................",
      "......YYY......................",
      ".......YYY.....................",
      "........YYY....................",
      ".........YYY...................",
      "..........YYY..................",
      "...........YYY.................",
      "............YYY................",
      "YYYYYYYYYYYYYYYY...............",
      "YYYYYYYYYYYYYYYY...............",
      "............YYY................",
      "...........YYY.................",
      "..........YYY..................",
      ".........YYY...................",
      "........YYY....................",
      ".......YYY.....................",
      "......YYY......................",
      ".....YYY.......................",
      "....YYY........................",
      "...YYY.........................",
      "..YYY..........................",
      ".YYY...........................",
      ".YY............................",
      "...............................",
      "...............................",
  };
  EXPECT_EQ(Karte(TSpieltisch::Mitte("B2"), 15), erwartet);
}

TEST_F(MoveArrow, AnUpwardArrowHasItsHeadStrokesBelowTheTip) {
  t.MoeglicherZug(Zeile("A2->A1"));
  const std::vector<std::string> erwartet = {
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "...............................",
      "..............YY...............",
      ".............YYYY..............",
      "............YYYYYY.............",
      "...........YYYYYYYY............",
      "..........YYY.YY.YYY...........",
      ".........YYY..YY..YYY..........",
      "........YYY...YY...YYY.........",
      ".......YYY....YY....YYY........",
      "......YYY.....YY.....YYY.......",
      ".....YYY......YY......YYY......",
      "....YYY.......YY.......YYY.....",
      "...YYY........YY........YYY....",
      "..YYY.........YY.........YYY...",
      ".YYY..........YY..........YYY..",
      ".YY...........YY...........YY..",
      "..............YY...............",
      "..............YY...............",
  };
  EXPECT_EQ(Karte(TSpieltisch::Mitte("A1"), 15), erwartet);
}

TEST_F(MoveArrow, TheNextLineReplacesTheArrowAndAbgebrochenDrawsNone) {
  t.MoeglicherZug(Zeile("A2->B2"));
  t.MoeglicherZug(Zeile("A2->A1"));
  EXPECT_NE(t.Brett(TSpieltisch::Mitte("B2")), Gelb);  // the board was repainted first
  t.ZugListe->Items()->Clear();
  t.ZugListe->Items()->Add(TextAbgebrochen);
  t.MoeglicherZug(0);
  int gelb = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 430; ++x) gelb += t.Brett({x, y}) == Gelb;
  EXPECT_EQ(gelb, 0);
}

TEST_F(MoveArrow, TheArrowFollowsTheBrightnessOneStepDarker) {
  t.Einstellen([](TMorbaskConfig& k) { k.Helligkeit = 200; });
  t.MoeglicherZug(Zeile("A2->B2"));
  const TPoint s = TSpieltisch::Mitte("A2");
  EXPECT_EQ(t.Brett({s.x + 10, s.y}), HelligkeitAnpassen(RGB(221, 221, 0), -55));
}
