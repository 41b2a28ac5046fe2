#include "Hilfen.h"
#include "Priority.h"
#include "ZugAnalyser.h"

#include <string>

namespace {

const std::string Notiz = "Um die Berechnung abbzubrechen, ESC drücken und halten";

// Besieger field indices (7x + y) of the start position, in order.
const int StartBelagerer[16] = {1, 2, 4, 5, 7, 13, 14, 20, 28, 34, 35, 41, 43, 44, 46, 47};

std::vector<std::string> StartBalken(int x) {
  std::vector<std::string> aufrufe = {"Pinsel Weiss", "Rectangle " + std::to_string(x) + " 3 " +
                                                          std::to_string(x + 98) + " 15",
                                      "Pinsel Blau"};
  for (int i : StartBelagerer)
    aufrufe.push_back("Rectangle " + std::to_string(x) + " 3 " + std::to_string(x + 2 * i) + " 15");
  return aufrufe;
}

}  // namespace

TEST(Progress, DepthFourPaintsOneBarPieceByPieceAndClearsAtTheEnd) {
  TStringList liste;
  TZugAnalyser a(&liste);
  TAufzeichnendeAnzeige anzeige;
  a.Fortschritt = &anzeige;
  a.ZuegeAnalysieren(Start(), 4, false);
  std::vector<std::string> erwartet = {"TextOut 5 2 Bitte warten: "};
  for (const std::string& s : StartBalken(70)) erwartet.push_back(s);
  erwartet.push_back("Repaint");
  EXPECT_EQ(anzeige.Aufrufe, erwartet);
  EXPECT_EQ(liste.Count(), 48);
}

TEST(Progress, DepthFivePaintsASecondBarForEveryTopMove) {
  // Few pieces keep the search short; no move ends the game at once.
  const TSpielFeldC s = Stellung("......./.b...../...g.../..gk.b./......./...bb../....... w");
  TStringList liste;
  TZugAnalyser a(&liste);
  TAufzeichnendeAnzeige anzeige;
  a.Fortschritt = &anzeige;
  a.ZuegeAnalysieren(s, 5, false);
  ASSERT_GT(a.Anzahl, 0);
  const auto& v = anzeige.Aufrufe;
  int zweite = 0, obenBlau = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == "Rectangle 181 3 279 15") {
      ++zweite;
      ASSERT_GE(i, 1u);
      EXPECT_EQ(v[i - 1], "Pinsel Weiss");
      ASSERT_LT(i + 1, v.size());
      EXPECT_EQ(v[i + 1], "Pinsel Blau");
    }
    if (v[i].rfind("Rectangle 70 3 ", 0) == 0 && v[i] != "Rectangle 70 3 168 15") ++obenBlau;
    // Bars of the second level end at 181 + 2 * field index of a black piece.
    if (v[i].rfind("Rectangle 181 3 ", 0) == 0 && v[i] != "Rectangle 181 3 279 15") {
      const int ende = std::stoi(v[i].substr(16, 3));
      const int feld = (ende - 181) / 2;
      EXPECT_TRUE(feld == 8 || feld == 26 || feld == 33 || feld == 38) << v[i];
    }
  }
  EXPECT_EQ(zweite, a.Anzahl);  // white moves all go on to black's replies
  EXPECT_EQ(obenBlau, 3);       // one for each white piece
  EXPECT_EQ(v.front(), "TextOut 5 2 Bitte warten: ");
  EXPECT_EQ(v.back(), "Repaint");
}

TEST(Progress, AMouseClickShowsHowToCancel) {
  for (int taste : {VK_LBUTTON, VK_RBUTTON}) {
    int gefragt = 0;
    // The click happens after the analysis has started: the second query
    // of the button is the first of the search.
    TTastatur tastatur([&](int vk) -> short { return vk == taste && ++gefragt == 2 ? 1 : 0; });
    TStringList liste;
    TZugAnalyser a(&liste);
    TAufzeichnendeAnzeige anzeige;
    a.Fortschritt = &anzeige;
    a.ZuegeAnalysieren(Start(), 4, false);
    std::vector<std::string> erwartet = {"TextOut 5 2 Bitte warten: ", "Pinsel Eltern", "TextOut 181 3 " + Notiz,
                                         "Pinsel Blau"};
    for (const std::string& s : StartBalken(70)) erwartet.push_back(s);
    erwartet.push_back("Repaint");
    EXPECT_EQ(anzeige.Aufrufe, erwartet) << taste;
    EXPECT_EQ(liste.Count(), 48);
  }
}

TEST(Cancel, EscapeHeldAtTheStartGivesAbgebrochenAndNoEntries) {
  TTastatur tastatur([](int vk) -> short { return vk == VK_ESCAPE ? -32768 : 0; });
  TStringList liste;
  liste.Add("A2->B2(-2) alt");
  TZugAnalyser a(&liste);
  TAufzeichnendeAnzeige anzeige;
  a.Fortschritt = &anzeige;
  EXPECT_THROW(a.ZuegeAnalysieren(Start(), 4, true), EAbort);
  EXPECT_EQ(liste.Lines(), std::vector<AnsiString>{"Abgebrochen"});
  EXPECT_EQ(a.Anzahl, 0);
  EXPECT_EQ(anzeige.Aufrufe, (std::vector<std::string>{"TextOut 5 2 Bitte warten: ", "Repaint"}));
  // Only the pieces of the side to move are marked.
  const TSpielFeldC start = Start();
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) EXPECT_EQ(a.Markierungen[x][y], start.Feld[x][y] == fiBelagerer);
}

TEST(Cancel, EscapeReleasedBeforeTheEndListsThePartialResults) {
  TStringList vollListe;
  TZugAnalyser voll(&vollListe);
  voll.ZuegeAnalysieren(Start(), 3, false);

  int gefragt = 0;
  // Escape is seen by a stretch of nodes in the middle of the search; they
  // return at once, and the search goes on when the key is up again.
  TTastatur tastatur([&](int vk) -> short {
    if (vk != VK_ESCAPE) return 0;
    ++gefragt;
    return gefragt > 100 && gefragt <= 110 ? 1 : 0;
  });
  TStringList liste;
  TZugAnalyser a(&liste);
  EXPECT_NO_THROW(a.ZuegeAnalysieren(Start(), 3, false));
  EXPECT_GT(gefragt, 150);
  EXPECT_EQ(liste.Count(), 48);
  EXPECT_EQ(liste.IndexOf("Abgebrochen"), -1);
  EXPECT_NE(liste.Lines(), vollListe.Lines());
}

TEST(Cancel, PressesBeforeTheAnalysisDoNotCount) {
  bool gedrueckt = true;  // pressed since the last query, and released
  TTastatur tastatur([&](int vk) -> short {
    if (vk != VK_ESCAPE || !gedrueckt) return 0;
    gedrueckt = false;
    return 1;
  });
  TStringList liste;
  TZugAnalyser a(&liste);
  a.ZuegeAnalysieren(Start(), 2, false);
  EXPECT_EQ(liste.Count(), 48);
}

TEST(Priority, RaisedDuringTheAnalysisAndRestoredOnEveryPath) {
  for (bool abbrechen : {false, true}) {
    for (bool hoch : {false, true}) {
      bool gesehenHoch = false, gesehenNormal = false;
      int gefragt = 0;
      TTastatur tastatur([&](int vk) -> short {
        (GetPriorityClass() == REALTIME_PRIORITY_CLASS && GetThreadPriority() == THREAD_PRIORITY_TIME_CRITICAL
             ? gesehenHoch
             : gesehenNormal) = true;
        return vk == VK_ESCAPE && abbrechen && ++gefragt > 10 ? 1 : 0;
      });
      TStringList liste;
      TZugAnalyser a(&liste);
      a.HighPriority = hoch;
      if (abbrechen)
        EXPECT_THROW(a.ZuegeAnalysieren(Start(), 3, true), EAbort);
      else
        EXPECT_NO_THROW(a.ZuegeAnalysieren(Start(), 3, true));
      EXPECT_EQ(gesehenHoch, hoch);
      EXPECT_EQ(gesehenNormal, !hoch);
      EXPECT_EQ(GetPriorityClass(), NORMAL_PRIORITY_CLASS);
      EXPECT_EQ(GetThreadPriority(), THREAD_PRIORITY_NORMAL);
    }
  }
}
