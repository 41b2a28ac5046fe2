// The computer player in the game: it moves at once when it is its turn
// (inside a new game, after a move, after a jump), plays consecutive moves
// one after another without the stack growing, announces the end once, and
// a cancelled analysis leaves the game as it was with nothing stale.

#include "SpielEndeTexte.h"
#include "Spieltisch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <map>

using namespace spieltisch;

namespace {

// The escape key, held from the moment `an` is set.
struct TEscape {
  bool an = false;
  short operator()(int vk) const { return vk == VK_ESCAPE && an ? static_cast<short>(0x8000) : 0; }
};

// The field centres of the board against a position: the picture colour of
// each field's piece (the throne's pictures on D4), or the field colour.
void BrettZeigt(TSpieltisch& t, const TSpielFeldC& s, const char* wo) {
  const TColor farben[] = {RGB(133, 69, 5), BelagererFarbe, GetreuerFarbe, KoenigFarbe, ThronFarbe, ThronKoenigFarbe};
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) {
      int code = s.Feld[x][y];
      if (x == 3 && y == 3) code = code == fiKoenig ? fiThronKoenig : fiThron;
      const TPoint p = TSpieltisch::Mitte(FeldName(x, y).c_str());
      EXPECT_EQ(t.Brett(p), farben[code]) << wo << " " << FeldName(x, y);
    }
}

}  // namespace

TEST(ComputerPlayer, ABlackComputerMovesInsideNeuesSpiel) {
  TSpieltisch t;
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.SchwarzMenschlich = false;
    k.TiefeKI = 2;
    k.TiefeZuege = 1;
  });
  t.V->NeuesSpiel();
  ASSERT_EQ(t.V->Verlauf.Count, 2);
  ASSERT_EQ(t.Historie().size(), 2u);
  EXPECT_EQ(t.V->Stellung.Status, stWeissAmZug);
  EXPECT_EQ(t.Spielerfarbe(), RGB(238, 238, 238));
  // The move played is the first line of the computer's own analysis.
  TStringList liste;
  TZugAnalyser a(&liste);
  a.ZuegeAnalysieren(Start(), 2, true);
  EXPECT_EQ(t.Historie()[1].substr(6, 6), liste[0].substr(0, 6));
  // The list now shows white's moves, for the human.
  for (const AnsiString& z : t.Liste()) EXPECT_NE(AnsiString("B4 C4 D2 D3 D4 D5 D6 E4 F4").find(z.substr(0, 2)), AnsiString::npos) << z;
  BrettZeigt(t, t.V->Stellung, "after the computer's move");
  EXPECT_TRUE(t.Meldungen.empty());
}

TEST(ComputerPlayer, AfterAHumanMoveTheComputerRepliesAtOnce) {
  TSpieltisch t;
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.WeissMenschlich = false;
    k.TiefeKI = 1;
  });
  t.V->NeuesSpiel();
  EXPECT_EQ(t.V->Verlauf.Count, 1);
  t.Ziehen("A2", "B2");
  EXPECT_EQ(t.V->Verlauf.Count, 3);
  EXPECT_EQ(t.Historie().size(), 3u);
  EXPECT_EQ(t.V->Stellung.Status, stSchwarzAmZug);
  EXPECT_EQ(t.ZugMerker->ItemIndex(), 2);
}

TEST(ComputerPlayer, AComputerGameIsPlayedOutInsideNeuesSpielWithOneMessage) {
  for (int tiefe : {1, 2}) {
    TSpieltisch t;
    t.Einstellen([&](TMorbaskConfig& k) {
      k.Helligkeit = 254;
      k.WeissMenschlich = false;
      k.SchwarzMenschlich = false;
      k.TiefeKI = tiefe;
    });
    // Where the analysis of each move starts on the stack: the first key
    // query of an analysis is its shallowest.
    std::map<int, std::uintptr_t> flachste;
    t.Tasten = [&](int) -> short {
      int marke = 0;
      auto& f = flachste[t.V->Verlauf.Count];
      f = std::max(f, reinterpret_cast<std::uintptr_t>(&marke));
      return 0;
    };
    t.V->NeuesSpiel();
    ASSERT_EQ(t.Meldungen.size(), 1u) << tiefe;
    EXPECT_EQ(t.Nachricht(), t.Meldungen[0]) << tiefe;
    EXPECT_EQ(t.Spielerfarbe(), RGB(128, 128, 128)) << tiefe;
    EXPECT_GT(t.V->Verlauf.Count, 4) << tiefe;
    // One line per move; a move that ends the game by its own state has none.
    const bool entschieden = t.V->Stellung.Status == stWeissGewonnen || t.V->Stellung.Status == stSchwarzGewonnen;
    EXPECT_EQ(static_cast<int>(t.Historie().size()), t.V->Verlauf.Count - (entschieden ? 1 : 0)) << tiefe;
    // Every analysis starts at the same depth of the stack, the last as the first.
    ASSERT_GT(flachste.size(), 4u);
    std::uintptr_t hoch = 0, tief = UINTPTR_MAX;
    for (const auto& [n, adresse] : flachste) {
      hoch = std::max(hoch, adresse);
      tief = std::min(tief, adresse);
    }
    EXPECT_LT(hoch - tief, 64u) << tiefe << ": the stack grew with the game";
  }
}

TEST(Cancel, AbgebrochenThenAHandMoveAndNoGhostOfTheDrag) {
  TSpieltisch t;
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.SchwarzMenschlich = false;
    k.TiefeKI = 2;
  });
  TEscape escape;
  t.Tasten = [&](int vk) { return escape(vk); };
  t.V->NeuesSpiel();  // black's first move, with Escape up
  ASSERT_EQ(t.V->Stellung.Status, stWeissAmZug);
  // White drags the defender on F4 to F3... and holds Escape while black thinks.
  const TPoint f4 = TSpieltisch::Mitte("F4"), f3 = TSpieltisch::Mitte("F3");
  ASSERT_EQ(t.V->Stellung.Feld[5][3], fiGetreuer);
  t.Druecken(f4);
  t.Bewegen({f4.x + 2, f4.y - 20});
  t.Bewegen(f3);
  escape.an = true;
  EXPECT_THROW(t.Loslassen(f3), EAbort);
  escape.an = false;
  EXPECT_EQ(t.Liste(), std::vector<AnsiString>{TextAbgebrochen});
  EXPECT_EQ(t.V->ZiehX, -1);
  EXPECT_EQ(t.V->Stellung.Status, stSchwarzAmZug);
  const int nachWeiss = t.V->Verlauf.Count;
  EXPECT_EQ(static_cast<int>(t.Historie().size()), nachWeiss);
  BrettZeigt(t, t.V->Stellung, "after the cancel");
  // A click on a black piece only selects it: no drop the user never made.
  t.Klick(TSpieltisch::Mitte("A3"));
  EXPECT_EQ(t.V->Verlauf.Count, nachWeiss);
  EXPECT_EQ(t.Nachricht(), "");
  // Black is moved by hand; then the computer is asked again for the next
  // black move only, and white, a human, gets the list.
  t.Ziehen("A3", "B3");
  EXPECT_EQ(t.V->Verlauf.Count, nachWeiss + 1);
  EXPECT_EQ(t.Historie().size(), static_cast<std::size_t>(nachWeiss + 1));
  EXPECT_EQ(t.V->Stellung.Status, stWeissAmZug);
  EXPECT_NE(t.Liste(), std::vector<AnsiString>{TextAbgebrochen});
  EXPECT_TRUE(t.Meldungen.empty());
}

TEST(Cancel, ACancelledFirstMoveLeavesTheNewGameOnTheBoard) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Spielen("A2-B2 B4-B3 G5-F5");
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.SchwarzMenschlich = false;
    k.TiefeKI = 3;
  });
  t.Tasten = [](int vk) -> short { return vk == VK_ESCAPE ? static_cast<short>(0x8000) : 0; };
  EXPECT_THROW(t.V->NeuesSpiel(), EAbort);
  EXPECT_EQ(t.Liste(), std::vector<AnsiString>{TextAbgebrochen});
  BrettZeigt(t, Start(), "after the cancelled first move");
  EXPECT_EQ(t.Historie(), std::vector<AnsiString>{SpielStartZeile});
  EXPECT_EQ(t.Spielerfarbe(), RGB(16, 16, 16));
  // The board box's own paint shows the same.
  t.Spielbox->Repaint();
  BrettZeigt(t, Start(), "after a repaint");
}

TEST(Cancel, ACancelledReplyAfterAJumpLeavesTheJumpedToPositionOnTheBoard) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Spielen("A2-B2 B4-B3 G5-F5 D2-C2");
  const TSpielFeldC nachZwei = *t.V->Verlauf.Get(3);
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.SchwarzMenschlich = false;
    k.TiefeKI = 3;
  });
  t.Tasten = [](int vk) -> short { return vk == VK_ESCAPE ? static_cast<short>(0x8000) : 0; };
  EXPECT_THROW(t.Historie(2), EAbort);
  BrettZeigt(t, nachZwei, "after the cancelled reply");
  EXPECT_EQ(t.Historie().size(), 5u);  // nothing cut by the jump
}

TEST(FinishedPositions, AJumpToAFinishedPositionStartsNoSearch) {
  for (unsigned char status : {stWeissGewonnen, stSchwarzGewonnen, stUnentschieden}) {
    TSpieltisch t;
    t.V->NeuesSpiel();
    t.Ziehen("A2", "B2");
    t.Einstellen([](TMorbaskConfig& k) {
      k.Helligkeit = 254;
      k.WeissMenschlich = false;
      k.SchwarzMenschlich = false;
      k.ErreichbareFelder = true;
      k.TiefeKI = 1;
    });
    t.V->Verlauf.Get(2)->Status = status;
    int abfragen = 0;
    t.Tasten = [&](int) -> short {
      ++abfragen;
      return 0;
    };
    t.Historie(1);
    EXPECT_EQ(abfragen, 0) << int(status);
    EXPECT_TRUE(t.Liste().empty()) << int(status);
    EXPECT_EQ(t.V->Verlauf.Count, 2) << int(status);
    EXPECT_EQ(t.Spielerfarbe(), RGB(128, 128, 128)) << int(status);
    EXPECT_TRUE(t.Meldungen.empty()) << int(status);
    bool markiert = false;
    for (const auto& spalte : t.V->Analyser.Markierungen)
      for (bool m : spalte) markiert = markiert || m;
    EXPECT_FALSE(markiert) << int(status);
  }
}

namespace {

// A game that ends with white shut in: after 41 moves white has pieces but
// no move. Moves 37 to 41 are what the computer plays at depth 1 from move
// 36 on.
const std::string BisZug36 =
    "F7-F5 D5-C5 B7-B6 D3-E3 E1-D1 D2-C2 G3-G4 D6-D5 G6-E6 C4-C3 F1-F3 D4-D2 G2-E2 C3-B3 A2-B2 C5-C4 "
    "E7-D7 C4-C5 C7-C6 C5-C4 B6-B5 C4-C5 A5-A4 C5-C4 D7-D6 C4-C5 G4-F4 C5-C4 C6-C5 E3-D3 E6-E5 E4-E3 "
    "F4-E4 C4-C3 D6-D5 C3-C4";
const std::string Zuege37Bis39 = "F3-E3 C4-C3 C5-C4";

}  // namespace

TEST(GameEnd, AComputerGameEndingWithoutAMoveShowsOneMessage) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Spielen(BisZug36);
  ASSERT_EQ(t.V->Verlauf.Count, 37);
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.WeissMenschlich = false;
    k.SchwarzMenschlich = false;
    k.TiefeKI = 1;
  });
  t.Historie(36);  // the computers take over and play five moves
  EXPECT_EQ(t.V->Verlauf.Count, 42);
  EXPECT_EQ(t.Meldungen, std::vector<AnsiString>{TextKeinZugMehr});
  EXPECT_EQ(t.Nachricht(), TextKeinZugMehr);
  EXPECT_EQ(t.Historie().size(), 42u);
  EXPECT_EQ(t.Historie()[41].substr(5, 7), " A3->B3");
  EXPECT_EQ(t.V->Stellung.Status, stWeissAmZug);
  EXPECT_TRUE(t.Liste().empty());
}

TEST(GameEnd, AHumanLeftWithoutAMoveByTheComputersReplySeesOneMessage) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Spielen(BisZug36 + " " + Zuege37Bis39);
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.SchwarzMenschlich = false;
    k.TiefeKI = 1;
  });
  t.Ziehen("B3", "B4");  // black answers A3-B3, and white cannot move
  EXPECT_EQ(t.V->Verlauf.Count, 42);
  EXPECT_EQ(t.Meldungen, std::vector<AnsiString>{TextKeinZugMehr});
  EXPECT_EQ(t.Spielerfarbe(), RGB(128, 128, 128));
}

namespace {

// The position on the board at each paint of the board's window, told
// apart by its size (430 x 400, no other window has it).
class TMalZaehler : public QObject {
 public:
  explicit TMalZaehler(TSpieltisch& t) : t_(t) {}
  std::vector<AnsiString> Stellungen;
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::Paint && w != nullptr && w->size() == QSize(430, 400))
      Stellungen.push_back(StellungAlsText(t_.V->Stellung));
    return false;
  }

 private:
  TSpieltisch& t_;
};

}  // namespace

TEST(GameEnd, AComputerGameShowsEveryMoveOnTheBoardAsItIsPlayed) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Spielen(BisZug36);
  t.Form->Show();
  QApplication::processEvents();
  t.Einstellen([](TMorbaskConfig& k) {
    k.Helligkeit = 254;
    k.WeissMenschlich = false;
    k.SchwarzMenschlich = false;
    k.TiefeKI = 1;
  });
  TMalZaehler zaehler(t);
  qApp->installEventFilter(&zaehler);
  t.Historie(36);  // no event is processed until the game is over
  qApp->removeEventFilter(&zaehler);
  // Shown once each: the positions after moves 37 to 41.
  const std::vector<AnsiString> verlauf = t.VerlaufTexte();
  ASSERT_EQ(verlauf.size(), 42u);
  EXPECT_EQ(zaehler.Stellungen, std::vector<AnsiString>(verlauf.begin() + 37, verlauf.end()));
  t.Form->Hide();
}
