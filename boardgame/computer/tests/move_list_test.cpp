#include "Hilfen.h"
#include "ZugAnalyser.h"

namespace {

AnsiString Zeile(const TStringList& liste, const std::string& anfang) {
  for (const AnsiString& z : liste.Lines())
    if (z.rfind(anfang, 0) == 0) return z;
  ADD_FAILURE() << "no line starts with " << anfang;
  return {};
}

}  // namespace

TEST(MoveList, StartPositionAtDepthOne) {
  TStringList liste;
  TZugAnalyser a(&liste);
  a.ZuegeAnalysieren(Start(), 1, false);
  ASSERT_EQ(liste.Count(), 48);
  EXPECT_EQ(liste[0],
            "A2->B2(-2)  1 Feld weniger für  \\W    erreichbar;  1 Feld weniger für  \\W    erreichbar; "
            " Später: (-2) ");
  // Best first for black: the values never fall.
  int vorher = -10000000;
  for (int i = 0; i < a.Anzahl; ++i) {
    EXPECT_GE(a.Zuege[i].Wert, vorher);
    vorher = a.Zuege[i].Wert;
  }
}

TEST(MoveList, LinesShowCapturesRoomAndTheForeseenEnd) {
  struct Fall {
    const char* name;
    const char* stellung;
    int tiefe;
    const char* zeile;
  };
  const Fall faelle[] = {
      // Two defenders fall; black's room grows by two fields.
      {"capture of two defenders", "..b..../......./......./......./bg.gb../.....k./....... b", 1,
       "C1->C5(40) -2 \\Ge     +2 Felder mehr für  \\S    erreichbar; +2 Felder mehr für  \\S    erreichbar;"
       " Später: (40) -2 \\Ge    "},
      // The king escapes: a leaf even at depth 3.
      {"escape", "......./......./..k..../......./......./......./......b w", 3,
       "C3->C1(548)  Später: (548) Weis gewinnt"},
      // The king is captured beside the throne; white loses all its room.
      {"king capture", "......./b....../..bkb../......./......./......./....... b", 2,
       "A2->D2(-550) -1 \\Ge     +46 Felder weniger für  \\W    erreichbar; 1 Feld mehr für  \\S    erreichbar;"
       " +46 Felder weniger für  \\W    erreichbar; 1 Feld mehr für  \\S    erreichbar; Später: (-550) "
       "Schwarz gewinnt-1 \\Ge    "},
      // A black move after which white cannot move at all.
      {"no move left", "gb...../b....../......./......./......./......./......b b", 2,
       "G7->F7(-43)  Später: (-1000000) Schwarz gewinnt"},
  };
  for (const Fall& f : faelle) {
    TStringList liste;
    TZugAnalyser a(&liste);
    a.ZuegeAnalysieren(Stellung(f.stellung), f.tiefe, false);
    const AnsiString z = f.zeile;
    EXPECT_EQ(Zeile(liste, z.substr(0, 6)), z) << f.name;
  }
}

// The line of the computer's own move is the first generated one among the
// best, and the list is written anew by every analysis.
TEST(MoveList, FirstLineIsTheFirstGeneratedBestMove) {
  TStringList liste;
  liste.Add("alter Inhalt");
  TZugAnalyser a(&liste);
  // White: a king that can escape on four edges, all worth the same.
  a.ZuegeAnalysieren(Stellung("......./......./......./...k.../......./......./b.....b w"), 2, true);
  ASSERT_GT(liste.Count(), 4);
  EXPECT_EQ(liste[0].substr(0, 6), "D4->G4");  // towards G comes first
  EXPECT_EQ(liste.IndexOf("alter Inhalt"), -1);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(a.Zuege[i].Wert, a.Zuege[0].Wert);
}
