#include "Hilfen.h"
#include "ZugAnalyser.h"

#include <cstring>

namespace {

// The top-level call as the move list makes it, without the list.
TSuchErgebnis Suchen(TZugAnalyser& a, const TSpielFeldC& s, int tiefe, bool schnitt) {
  a.MitSchnitt = schnitt;
  a.Starttiefe = tiefe;
  a.Anzahl = 0;
  std::memset(a.Markierungen, 0, sizeof a.Markierungen);
  TSuchErgebnis e;
  std::memset(e.Stellung, 0xAA, sizeof e.Stellung);
  e.Wert = s.Status == stSchwarzAmZug ? 1000000 : -1000000;
  a.ZugSuchen(s, s.Status == stSchwarzAmZug, tiefe, -10000000, 10000000, e);
  return e;
}

std::string Zug(const TZugEintrag& e) { return FeldName(e.VonX, e.VonY) + "-" + FeldName(e.NachX, e.NachY); }

AnsiString Felder(const unsigned char (&f)[7][7]) {
  TSpielFeldC s;
  std::memcpy(s.Feld, f, sizeof s.Feld);
  return StellungAlsText(s).substr(0, 55);
}

AnsiString NachZug(TSpielFeldC s, const char* von, const char* nach) {
  int x1, y1, x2, y2;
  FeldAusName(von, x1, y1);
  FeldAusName(nach, x2, y2);
  s.ZugDurchfuehren(x1, y1, x2, y2);
  return StellungAlsText(s).substr(0, 55);
}

const TZugEintrag* Eintrag(const TZugAnalyser& a, const std::string& zug) {
  for (int i = 0; i < a.Anzahl; ++i)
    if (Zug(a.Zuege[i]) == zug) return &a.Zuege[i];
  ADD_FAILURE() << zug << " not recorded";
  return nullptr;
}

}  // namespace

TEST(MoveSearch, StartPositionHasFortyEightMovesInGenerationOrder) {
  // Pieces column by column, inside a column row by row; targets towards G,
  // towards A, towards row 7, towards row 1, nearest first.
  const std::vector<std::string> erwartet = {
      "A2-B2", "A2-C2", "A2-A1", "A3-B3", "A3-C3", "A3-A4", "A5-B5", "A5-C5", "A5-A4", "A6-B6", "A6-C6", "A6-A7",
      "B1-A1", "B1-B2", "B1-B3", "B7-A7", "B7-B6", "B7-B5", "C1-D1", "C1-C2", "C1-C3", "C7-D7", "C7-C6", "C7-C5",
      "E1-D1", "E1-E2", "E1-E3", "E7-D7", "E7-E6", "E7-E5", "F1-G1", "F1-F2", "F1-F3", "F7-G7", "F7-F6", "F7-F5",
      "G2-F2", "G2-E2", "G2-G1", "G3-F3", "G3-E3", "G3-G4", "G5-F5", "G5-E5", "G5-G4", "G6-F6", "G6-E6", "G6-G7"};
  TStringList liste;
  TZugAnalyser a(&liste);
  const TSpielFeldC start = Start();
  const TSuchErgebnis e = Suchen(a, start, 1, false);
  std::vector<std::string> zuege;
  for (int i = 0; i < a.Anzahl; ++i) zuege.push_back(Zug(a.Zuege[i]));
  EXPECT_EQ(zuege, erwartet);
  EXPECT_EQ(e.Wert, -2);
  EXPECT_EQ(Felder(e.Stellung), NachZug(start, "A2", "B2"));  // black keeps the first of equal values
  ASSERT_GT(a.Anzahl, 0);
  EXPECT_EQ(a.Zuege[0].Wert, -2);
  EXPECT_EQ(Felder(a.Zuege[0].Endstellung), NachZug(start, "A2", "B2"));
  // Every value at depth 1 is the value of the position after the move.
  for (int i = 0; i < a.Anzahl; ++i) {
    TSpielFeldC nach = start;
    nach.ZugDurchfuehren(a.Zuege[i].VonX, a.Zuege[i].VonY, a.Zuege[i].NachX, a.Zuege[i].NachY);
    EXPECT_EQ(a.Zuege[i].Wert, nach.Bewerten()) << zuege[i];
  }
}

TEST(MoveSearch, MarksAreTheSidesPiecesAndEveryTargetOfTheirMoves) {
  TStringList liste;
  TZugAnalyser a(&liste);
  const TSpielFeldC start = Start();
  a.ZuegeAnalysieren(start, 1, false);
  bool erwartet[7][7] = {};
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) erwartet[x][y] = start.Feld[x][y] == fiBelagerer;
  for (const auto& z : LegaleZuege(start)) erwartet[z[2]][z[3]] = true;
  EXPECT_EQ(std::memcmp(a.Markierungen, erwartet, sizeof erwartet), 0);
  int zahl = 0;
  for (auto& spalte : a.Markierungen)
    for (bool m : spalte) zahl += m;
  EXPECT_EQ(zahl, 16 + 24);  // at the start every empty field is some besieger's target
}

TEST(MoveSearch, AKingReachingTheEdgeIsALeafAtAnyDepth) {
  // White: king on C3 and a defender; black: two besiegers.
  const TSpielFeldC s = Stellung("......./......./..k..../......./....g../......./b.....b w");
  TSpielFeldC ohneSieg = s;
  ohneSieg.ZugDurchfuehren(2, 2, 2, 0);  // C3-C1
  const AnsiString ende = StellungAlsText(ohneSieg).substr(0, 55);
  ohneSieg.Status = stWeissAmZug;
  const int wert = ohneSieg.Bewerten() + 500;
  ohneSieg.Status = stSchwarzAmZug;
  EXPECT_EQ(ohneSieg.Bewerten() + 500, wert);
  for (int tiefe : {1, 2, 3, 4}) {
    TStringList liste;
    TZugAnalyser a(&liste);
    Suchen(a, s, tiefe, false);
    const TZugEintrag* e = Eintrag(a, "C3-C1");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Wert, wert) << tiefe;
    EXPECT_EQ(Felder(e->Endstellung), ende) << tiefe;
  }
}

TEST(MoveSearch, ASideWithoutAMoveScoresAMillionAgainstItself) {
  TStringList liste;
  TZugAnalyser a(&liste);
  // The lone defender on A1 is boxed in: after any move of the besieger on
  // G7, white cannot move, which counts as lost for white.
  const TSpielFeldC eingesperrt = Stellung("gb...../b....../......./......./......./......./......b b");
  Suchen(a, eingesperrt, 2, false);
  int eingesperrtGezaehlt = 0;
  for (int i = 0; i < a.Anzahl; ++i) {
    const TZugEintrag& e = a.Zuege[i];
    if (Zug(e).substr(0, 2) == "G7") {
      EXPECT_EQ(e.Wert, -1000000) << Zug(e);
      // White found no move: the line ends right after black's move.
      EXPECT_EQ(Felder(e.Endstellung), NachZug(eingesperrt, "G7", Zug(e).substr(3).c_str())) << Zug(e);
      ++eingesperrtGezaehlt;
    } else {
      EXPECT_GT(e.Wert, -1000) << Zug(e);  // A2 or B1 moved away: the defender is free
    }
  }
  EXPECT_EQ(eingesperrtGezaehlt, 12);

  // White takes black's last piece: black has no move left.
  const TSpielFeldC letzte = Stellung("..g..../......./..b..../..g..../......./......./....... w");
  Suchen(a, letzte, 2, false);
  const TZugEintrag* e = Eintrag(a, "C1-C2");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Wert, 1000000);
  EXPECT_EQ(Felder(e->Endstellung), NachZug(letzte, "C1", "C2"));

  // The side to move itself has no move: nothing is recorded and the
  // result keeps the worst value.
  TSpielFeldC ohne = eingesperrt;
  ohne.Status = stWeissAmZug;
  const TSuchErgebnis r = Suchen(a, ohne, 3, false);
  EXPECT_EQ(a.Anzahl, 0);
  EXPECT_EQ(r.Wert, -1000000);
  a.ZuegeAnalysieren(ohne, 3, true);
  EXPECT_EQ(liste.Count(), 0);
}

// Pruning at the top narrows the window for later moves, but the first
// move with the best value keeps its exact value and nothing later beats it.
TEST(MoveSearch, PruningAtTheTopKeepsTheBestMoveAndItsValue) {
  std::mt19937 zufall(9);
  for (int i = 0; i < 40; ++i) {
    const TSpielFeldC s = Zufallspartie(zufall, static_cast<int>(zufall() % 40));
    TStringList l1, l2;
    TZugAnalyser genau(&l1), geschnitten(&l2);
    Suchen(genau, s, 3, false);
    Suchen(geschnitten, s, 3, true);
    ASSERT_EQ(genau.Anzahl, geschnitten.Anzahl);
    if (genau.Anzahl == 0) continue;
    const bool schwarz = s.Status == stSchwarzAmZug;
    auto erster = [&](const TZugAnalyser& a) {
      int beste = 0;
      for (int j = 1; j < a.Anzahl; ++j)
        if (schwarz ? a.Zuege[j].Wert < a.Zuege[beste].Wert : a.Zuege[j].Wert > a.Zuege[beste].Wert) beste = j;
      return beste;
    };
    const int g = erster(genau), c = erster(geschnitten);
    EXPECT_EQ(g, c) << StellungAlsText(s);
    EXPECT_EQ(genau.Zuege[g].Wert, geschnitten.Zuege[c].Wert) << StellungAlsText(s);
    for (int j = 0; j < genau.Anzahl; ++j) {
      const std::string wo = StellungAlsText(s) + " " + Zug(genau.Zuege[j]);
      // Both record the same moves in the same order.
      EXPECT_EQ(Zug(genau.Zuege[j]), Zug(geschnitten.Zuege[j]));
      // A later move may carry a bound, never a better value than the best.
      if (schwarz)
        EXPECT_GE(geschnitten.Zuege[j].Wert, genau.Zuege[g].Wert) << wo;
      else
        EXPECT_LE(geschnitten.Zuege[j].Wert, genau.Zuege[g].Wert) << wo;
    }
  }
}

TEST(MoveSearch, ThePositionPassedInIsNeverChanged) {
  TStringList liste;
  TZugAnalyser a(&liste);
  const TSpielFeldC start = Start();
  TSpielFeldC s = start;
  a.ZuegeAnalysieren(s, 3, true);
  EXPECT_TRUE(s.GleicheStellung(start));
}

// A depth below 1 is searched like depth 1 instead of running on until the
// game ends.
TEST(MoveSearch, DepthBelowOneIsDepthOne) {
  TStringList eins, null;
  TZugAnalyser a(&eins), b(&null);
  a.ZuegeAnalysieren(Start(), 1, false);
  b.ZuegeAnalysieren(Start(), 0, false);
  EXPECT_EQ(eins.Lines(), null.Lines());
  EXPECT_EQ(null.Count(), 48);
}
