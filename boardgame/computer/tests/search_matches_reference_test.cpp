#include "Hilfen.h"
#include "ReferenzSuche.h"
#include "ZugAnalyser.h"

#include <cstring>

namespace {

// The top-level call as the move list makes it, without the list.
template <class TAnalyser>
TSuchErgebnis Suchen(TAnalyser& a, const TSpielFeldC& s, int tiefe, bool schnitt) {
  a.MitSchnitt = schnitt;
  a.Starttiefe = tiefe;
  a.Anzahl = 0;
  std::memset(a.Markierungen, 0, sizeof a.Markierungen);
  TSuchErgebnis e;
  std::memset(e.Stellung, 0xAA, sizeof e.Stellung);  // shows whether the search wrote it
  e.Wert = s.Status == stSchwarzAmZug ? 1000000 : -1000000;
  a.ZugSuchen(s, s.Status == stSchwarzAmZug, tiefe, -10000000, 10000000, e);
  return e;
}

AnsiString Felder(const unsigned char (&f)[7][7]) {
  TSpielFeldC s;
  std::memcpy(s.Feld, f, sizeof s.Feld);
  return StellungAlsText(s).substr(0, 55);
}

void VergleicheEintraege(const TZugAnalyser& schnell, const TReferenzAnalyser& ref, const std::string& fall) {
  ASSERT_EQ(schnell.Anzahl, ref.Anzahl) << fall;
  for (int i = 0; i < ref.Anzahl; ++i) {
    const TZugEintrag& a = schnell.Zuege[i];
    const TZugEintrag& b = ref.Zuege[i];
    const std::string wo = fall + " entry " + std::to_string(i) + " " + FeldName(b.VonX, b.VonY) + "->" +
                           FeldName(b.NachX, b.NachY);
    ASSERT_EQ((std::array{a.VonX, a.VonY, a.NachX, a.NachY}), (std::array{b.VonX, b.VonY, b.NachX, b.NachY})) << wo;
    ASSERT_EQ(a.Wert, b.Wert) << wo;
    ASSERT_EQ(Felder(a.Endstellung), Felder(b.Endstellung)) << wo;
  }
  EXPECT_EQ(std::memcmp(schnell.Markierungen, ref.Markierungen, sizeof ref.Markierungen), 0) << fall;
}

// What the compared searches met, so that the test can tell that the rare
// paths were really compared.
struct TGesehen {
  int weissGewinnt = 0, schwarzGewinnt = 0, ohneZug = 0;
};

void Vergleichen(const TSpielFeldC& s, int tiefe, bool schnitt, const std::string& name,
                 TGesehen* gesehen = nullptr) {
  const std::string fall = name + " " + StellungAlsText(s) + " state " + std::to_string(s.Status) + " depth " +
                           std::to_string(tiefe) + (schnitt ? " with pruning" : " listing");
  TStringList listeA, listeB;
  TZugAnalyser schnell(&listeA);
  TReferenzAnalyser ref(&listeB);
  const TSuchErgebnis a = Suchen(schnell, s, tiefe, schnitt);
  const TSuchErgebnis b = Suchen(ref, s, tiefe, schnitt);
  EXPECT_EQ(a.Wert, b.Wert) << fall;
  EXPECT_EQ(Felder(a.Stellung), Felder(b.Stellung)) << fall;
  VergleicheEintraege(schnell, ref, fall);
  if (gesehen != nullptr)
    for (int i = 0; i < ref.Anzahl; ++i) {
      const int w = ref.Zuege[i].Wert;
      gesehen->weissGewinnt += w > 350 && w < 1000000;
      gesehen->schwarzGewinnt += w < -350 && w > -1000000;
      gesehen->ohneZug += w == 1000000 || w == -1000000;
    }
}

}  // namespace

TEST(SearchMatchesReference, ReachableFieldCountsEqualTheQueueCount) {
  std::mt19937 zufall(3);
  for (int i = 0; i < 3000; ++i) {
    const TSpielFeldC s = i % 2 == 0 ? Zufallsfelder(zufall) : Zufallspartie(zufall, i % 60);
    for (bool gewichtet : {false, true}) {
      int a[4], b[4];
      s.FelderAnalysieren(a[0], a[1], a[2], a[3], gewichtet);
      ReferenzFelderAnalysieren(s, b[0], b[1], b[2], b[3], gewichtet);
      ASSERT_EQ(std::vector<int>(a, a + 4), std::vector<int>(b, b + 4)) << StellungAlsText(s) << gewichtet;
    }
    ASSERT_EQ(s.Bewerten(), ReferenzBewerten(s)) << StellungAlsText(s);
  }
}

// Every recorded move, value and end position, the marks and the result
// agree with the field-by-field search, with and without pruning at the
// top, on positions from random games and on random fields in any state.
TEST(SearchMatchesReference, EveryEntryAtDepthTwoAndThree) {
  std::mt19937 zufall(2024);
  TGesehen gesehen;
  for (int i = 0; i < 120; ++i) {
    const bool partie = i % 3 != 0;
    const TSpielFeldC s = partie        ? Zufallspartie(zufall, static_cast<int>(zufall() % 50))
                          : i % 2 == 0 ? Zufallsfelder(zufall)
                                       : Zufallsfelder(zufall, 25);
    const int tiefe = i % 4 == 0 ? 3 : 2;
    for (bool schnitt : {false, true}) {
      Vergleichen(s, tiefe, schnitt, partie ? "game" : "fields", &gesehen);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(gesehen.weissGewinnt, 50);
  EXPECT_GT(gesehen.schwarzGewinnt, 50);
}

// Random boards hardly ever leave a side without a move; these do.
TEST(SearchMatchesReference, SidesLeftWithoutAMove) {
  const char* stellungen[] = {
      "gb...../b....../......./......./......./......./......b b",  // the lone defender is boxed in
      "......./......./......./...k.../......./......g/.....gb w",  // the lone besieger is boxed in
      "..g..../......./..b..../..g..../......./......./...b... w",  // white can take black's pieces
      "..g..../......./..b..../..g..../......./......./....... w",  // white can take black's last piece
  };
  TGesehen gesehen;
  for (const char* text : stellungen)
    for (int tiefe : {2, 3})
      for (bool schnitt : {false, true}) Vergleichen(Stellung(text), tiefe, schnitt, "boxed", &gesehen);
  EXPECT_GT(gesehen.ohneZug, 20);
}

// The random positions hardly ever let black take the king on the throne
// inside the tree. Here white's defender keeps the ring open; when it moves
// away from row 4 (or row 3), the besieger on the G file closes the ring on
// black's reply: four besiegers around the throne, three beside it.
TEST(SearchMatchesReference, KingTakenOnAndBesideTheThroneInsideTheTree) {
  struct Fall {
    const char* stellung;
    int genommen;  // moves after which black takes the king at depth 2
  };
  const Fall faelle[] = {
      {"......./......./...b.../..bkg.b/...b.../......./....... w", 6},  // on the throne: E4 leaves row 4 six ways
      {"......./...b.../..bkg.b/......./......./......./....... w", 6},  // on D3, beside it: E3 leaves row 3 six ways
  };
  for (const Fall& f : faelle) {
    const TSpielFeldC s = Stellung(f.stellung);
    for (int tiefe : {2, 3})
      for (bool schnitt : {false, true}) Vergleichen(s, tiefe, schnitt, "throne");
    TStringList liste;
    TZugAnalyser a(&liste);
    a.ZuegeAnalysieren(s, 2, false);
    int genommen = 0;
    for (int i = 0; i < a.Anzahl; ++i) {
      bool koenig = false;
      for (const auto& spalte : a.Zuege[i].Endstellung)
        for (unsigned char feld : spalte) koenig = koenig || feld == fiKoenig;
      genommen += !koenig && a.Zuege[i].Wert < -350;
    }
    EXPECT_EQ(genommen, f.genommen) << f.stellung;
  }
}

TEST(SearchMatchesReference, ListsAreEqualLineForLine) {
  std::mt19937 zufall(77);
  for (int i = 0; i < 24; ++i) {
    const TSpielFeldC s = i % 3 == 0 ? Zufallsfelder(zufall) : Zufallspartie(zufall, static_cast<int>(zufall() % 40));
    const int tiefe = 1 + i % 3;
    for (bool schnitt : {false, true}) {
      TStringList listeA, listeB;
      TZugAnalyser schnell(&listeA);
      TReferenzAnalyser ref(&listeB);
      schnell.ZuegeAnalysieren(s, tiefe, schnitt);
      ref.ZuegeAnalysieren(s, tiefe, schnitt);
      const std::string fall = StellungAlsText(s) + " depth " + std::to_string(tiefe);
      EXPECT_EQ(listeA.Lines(), listeB.Lines()) << fall;
      VergleicheEintraege(schnell, ref, fall);
    }
  }
}

// The start position at depth 3, where the window rules prune a lot.
TEST(SearchMatchesReference, StartPositionAtDepthThree) {
  for (bool schnitt : {false, true}) Vergleichen(Start(), 3, schnitt, "start");
}
