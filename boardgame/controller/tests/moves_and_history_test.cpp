// Moves through the controller: the history line of each move, the list
// selected on the last line, jumping back and playing on, the end rules with
// their messages, and the active player's colour.

#include "Helligkeit.h"
#include "SpielEndeTexte.h"
#include "Spieltisch.h"

using namespace spieltisch;

namespace {

const AnsiString Be = AnsiString(mkBelagerer) + "  ";
const AnsiString Ge = AnsiString(mkGetreuer) + "  ";

}  // namespace

TEST(History, EachMoveWritesItsLineAndSelectsIt) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  EXPECT_EQ(t.Historie(), std::vector<AnsiString>{SpielStartZeile});
  EXPECT_EQ(t.ZugMerker->ItemIndex(), -1);
  EXPECT_EQ(t.Spielerfarbe(), RGB(16, 16, 16));
  t.Ziehen("A2", "C2");
  EXPECT_EQ(t.Spielerfarbe(), RGB(238, 238, 238));
  t.Ziehen("B4", "B2");  // the defender encloses the besieger on C2 against D2
  t.Ziehen("A3", "B3");  // the besieger encloses the defender on B2 against B1
  EXPECT_EQ(t.Spielerfarbe(), RGB(238, 238, 238));
  const std::vector<AnsiString> erwartet = {
      SpielStartZeile,
      Be + " A2->C2 (2 )",
      Ge + " B4->B2 (7 " + mkSchwarzGeschlagen + ")",
      Be + " A3->B3 (2 " + mkWeissGeschlagen + ")",
  };
  EXPECT_EQ(t.Historie(), erwartet);
  EXPECT_EQ(t.ZugMerker->ItemIndex(), 3);
  EXPECT_EQ(t.V->Verlauf.Count, 4);
  EXPECT_EQ(t.VerlaufTexte().back(), StellungAlsText(t.V->Stellung));
}

TEST(History, TheLineOfAMoveThatCapturesTwoCarriesTwoMarks) {
  TSpieltisch t;
  // Black to move: a besieger arriving on C3 encloses D3 against E3 and C4
  // against C5.
  t.StellungSetzen("......./......./b..gb../..g..../..b..../.....k./....... b");
  t.Ziehen("A3", "C3");
  ASSERT_EQ(t.Historie().size(), 2u);
  EXPECT_EQ(t.Historie()[1].substr(0, 14), Be + " A3->C3 (");
  EXPECT_EQ(t.Historie()[1].substr(t.Historie()[1].size() - 6), AnsiString(" ") + mkWeissGeschlagen +
                                                                       mkWeissGeschlagen + ")");
}

TEST(History, AJumpShowsThePositionAfterThatLineAndTheNextMoveCutsBehindIt) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Spielen("A2-A1 B4-B3 A1-A2 B3-B4");
  const std::vector<AnsiString> vorher = t.VerlaufTexte();
  ASSERT_EQ(vorher.size(), 5u);
  t.Historie(2);
  EXPECT_EQ(StellungAlsText(t.V->Stellung), vorher[2]);
  EXPECT_EQ(t.Spielerfarbe(), RGB(16, 16, 16));  // black to move again
  // Only the next move cuts: the jump leaves lines and positions alone.
  EXPECT_EQ(t.Historie().size(), 5u);
  EXPECT_EQ(t.V->Verlauf.Count, 5);
  // The list shows black's moves in that position.
  ASSERT_FALSE(t.Liste().empty());
  t.Ziehen("G2", "F2");
  ASSERT_EQ(t.Historie().size(), 4u);
  EXPECT_EQ(t.Historie()[3].substr(5), " G2->F2 (0 )");
  EXPECT_EQ(t.ZugMerker->ItemIndex(), 3);
  const std::vector<AnsiString> danach = t.VerlaufTexte();
  ASSERT_EQ(danach.size(), 4u);
  EXPECT_EQ(std::vector<AnsiString>(danach.begin(), danach.begin() + 3),
            std::vector<AnsiString>(vorher.begin(), vorher.begin() + 3));
  EXPECT_EQ(danach[3], StellungAlsText(t.V->Stellung));
  // Every line leads to its own position.
  for (int k = 0; k < 4; ++k) {
    t.Historie(k);
    EXPECT_EQ(StellungAlsText(t.V->Stellung), danach[static_cast<std::size_t>(k)]) << k;
  }
}

TEST(History, AfterAGameEndingMoveTheOldFinalPositionGoesWithTheNextMove) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Spielen("A2-A1 D5-C5 A1-A2 D6-E6 A2-A1 D4-D7");  // the king escapes over the empty D7
  EXPECT_EQ(t.Meldungen, std::vector<AnsiString>{TextWeissEntkommen});
  ASSERT_EQ(t.Historie().size(), 6u);  // the final move has no line
  EXPECT_EQ(t.V->Verlauf.Count, 7);
  t.Historie(5);
  t.Ziehen("B4", "B3");  // a different move
  ASSERT_EQ(t.Historie().size(), 7u);
  const std::vector<AnsiString> verlauf = t.VerlaufTexte();
  ASSERT_EQ(verlauf.size(), 7u);
  EXPECT_EQ(verlauf[6], StellungAlsText(t.V->Stellung));
  t.Historie(6);
  EXPECT_EQ(t.V->Stellung.Feld[3][6], fiLeer);  // not the escaped king
  EXPECT_EQ(t.V->Stellung.Feld[1][2], fiGetreuer);
}

TEST(History, TheFourthOccurrenceOfAPositionIsADrawInStateFour) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  const std::string runde = "A2-A1 B4-B3 A1-A2 B3-B4 ";
  t.Spielen(runde + runde + "A2-A1 B4-B3 A1-A2");
  EXPECT_TRUE(t.Meldungen.empty());
  EXPECT_EQ(t.V->Stellung.Status, stWeissAmZug);
  t.Ziehen("B3", "B4");  // the start position for the fourth time
  EXPECT_EQ(t.V->Stellung.Status, stUnentschieden);
  EXPECT_EQ(t.Nachricht(), TextWiederholung);
  EXPECT_EQ(t.Meldungen, std::vector<AnsiString>{TextWiederholung});
  EXPECT_EQ(t.Spielerfarbe(), RGB(128, 128, 128));
  EXPECT_EQ(t.Historie().size(), 13u);  // the line is written before the draw is found
  t.Ziehen("A2", "A1");
  EXPECT_EQ(t.Nachricht(), "Spiel ist schon vorbei");
  EXPECT_EQ(t.V->Verlauf.Count, 13);
  EXPECT_EQ(t.Meldungen.size(), 1u);
}

TEST(EndRules, EachEndShowsItsTextInTheLineAndInOneBox) {
  struct TFall {
    const char* name;
    const char* stellung;
    const char* zug;
    bool weissGewinnt;
    const char* meldung;
    unsigned char status;
    bool zeile;  // the move gets a history line
  };
  const TFall faelle[] = {
      {"the king escapes", "......./......./..k..../......./......./......./......b w", "C3-C1", true,
       TextWeissEntkommen, stWeissGewonnen, false},
      {"the king is caught beside the throne", "......./b....../..bkb../......./......./......./....... b", "A2-D2",
       true, TextKoenigGefangen, stSchwarzGewonnen, false},
      {"black loses its last piece", "......./......./..bg.../......./.g..k../......./....... w", "B5-B3", true,
       TextSchwarzOhneFiguren, stSchwarzAmZug, true},
      {"black loses its last piece, a draw by the settings", "......./......./..bg.../......./.g..k../......./....... w",
       "B5-B3", false, TextSchwarzKannNichtZiehen, stSchwarzAmZug, true},
      {"black is shut in its corner", "b....../g....../.g...../...k.../......./......./....... w", "B3-B1", true,
       TextKeinZugMehr, stSchwarzAmZug, true},
  };
  for (const TFall& f : faelle) {
    TSpieltisch t;
    t.Einstellen([&](TMorbaskConfig& k) {
      k.Helligkeit = 254;
      k.WeissGewinnt = f.weissGewinnt;
    });
    t.StellungSetzen(f.stellung);
    t.Ziehen(std::string(f.zug).substr(0, 2).c_str(), f.zug + 3);
    EXPECT_EQ(t.Nachricht(), f.meldung) << f.name;
    EXPECT_EQ(t.Meldungen, std::vector<AnsiString>{f.meldung}) << f.name;
    EXPECT_EQ(t.V->Stellung.Status, f.status) << f.name;
    EXPECT_EQ(t.Spielerfarbe(), RGB(128, 128, 128)) << f.name;
    EXPECT_EQ(t.Historie().size(), f.zeile ? 2u : 1u) << f.name;
    EXPECT_EQ(t.V->Verlauf.Count, 2) << f.name;
  }
}

TEST(Messages, AMoveClearsTheMessageLineAndItsHint) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Ziehen("D3", "C3");
  EXPECT_EQ(t.Nachricht(), "Keine schwarze Figur");
  EXPECT_EQ(t.Meldung->Hint(), "");
  t.Meldung->SetHint("Keine schwarze Figur");  // the blink has swapped them
  t.Meldung->SetCaption("");
  t.Ziehen("A2", "B2");
  EXPECT_EQ(t.Nachricht(), "");
  EXPECT_EQ(t.Meldung->Hint(), "");
  EXPECT_TRUE(t.Meldungen.empty());
}

TEST(Colours, TheActivePlayerShapeFollowsTheBrightness) {
  TSpieltisch t;
  t.Einstellen([](TMorbaskConfig& k) { k.Helligkeit = 200; });
  t.V->NeuesSpiel();
  EXPECT_EQ(t.Spielerfarbe(), HelligkeitAnpassen(RGB(16, 16, 16), -54));
  t.Ziehen("A2", "B2");
  EXPECT_EQ(t.Spielerfarbe(), HelligkeitAnpassen(RGB(238, 238, 238), -54));
  EXPECT_NE(t.Spielerfarbe(), RGB(238, 238, 238));
}
