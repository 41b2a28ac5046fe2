/*
 * Runs the command-line analysis inside the test process and checks what a terminal user would
 * see. Lauf calls AnalyseKommando with string streams in place of the terminal and returns exit
 * status, standard output and standard error; Zeilen cuts the output into lines, one per move.
 * Several tests compare two command lines that must print the same text instead of spelling that
 * text out. The tests share no state, since a call gets its position from its own arguments.
 */
#include "AnalyseKommando.h"
#include "AnsiString.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct TLauf {
  int status;
  std::string aus, fehler;
};

TLauf Lauf(std::vector<std::string> argumente) {
  std::ostringstream aus, fehler;
  // main hands over its whole argument list with --analyse still in it, so the tests pass the same
  // form.
  argumente.insert(argumente.begin(), "--analyse");
  const int status = AnalyseKommando(argumente, aus, fehler);
  return {status, aus.str(), fehler.str()};
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::istringstream ein(text);
  // A final newline adds no empty element and empty output gives an empty vector, so the size is
  // the number of moves listed.
  for (std::string z; std::getline(ein, z);) zeilen.push_back(z);
  return zeilen;
}

}  // namespace

TEST(CommandLineAnalysis, StartPositionListsAllMovesInUtf8) {
  const TLauf l = Lauf({"--depth", "1"});
  EXPECT_EQ(l.status, 0);
  EXPECT_EQ(l.fehler, "");
  const auto zeilen = Zeilen(l.aus);
  // Black's 16 pieces have 3 moves each. A2, for example, slides to A1, B2 or C2; A3 holds a black
  // piece and D2 a white one.
  ASSERT_EQ(zeilen.size(), 48u);
  EXPECT_EQ(zeilen[0], U8(u8"A2->B2(-2)  1 Feld weniger für  \\W    erreichbar;  1 Feld weniger für  \\W    "
                          u8"erreichbar;  Später: (-2) "));
}

TEST(CommandLineAnalysis, DefaultDepthIsFourAndComputerPrunesAtTheTop) {
  const TLauf liste = Lauf({});
  const TLauf tiefe4 = Lauf({"--depth", "4"});
  const TLauf computer = Lauf({"--depth=4", "--computer"});
  EXPECT_EQ(liste.status, 0);
  EXPECT_EQ(liste.aus, tiefe4.aus);
  const auto a = Zeilen(liste.aus), b = Zeilen(computer.aus);
  ASSERT_EQ(a.size(), 48u);
  ASSERT_EQ(b.size(), 48u);
  EXPECT_EQ(a[0], b[0]);  // the computer plays the move the list puts first
  // Line count and first line agree, so the difference lies in the lines after the first.
  EXPECT_NE(liste.aus, computer.aus);
}

TEST(CommandLineAnalysis, MovesArePlayedFromTheStartOrTheGivenPosition) {
  // After A2-B2 it is white's turn: the king's defenders move.
  const TLauf weiss = Lauf({"--moves", "A2-B2", "--depth", "1"});
  EXPECT_EQ(weiss.status, 0);
  for (const std::string& z : Zeilen(weiss.aus))
    EXPECT_NE(std::string("D2 D3 D5 D6 B4 C4 E4 F4 D4").find(z.substr(0, 2)), std::string::npos) << z;
  // The list's own notation and lower case are read too.
  EXPECT_EQ(Lauf({"--moves", "a2->b2", "--depth", "1"}).aus, weiss.aus);
  // Rows 1 to 7 are separated by slashes, columns A to G run left to right, and the last letter is
  // the side to move. The second row .b.g..b means B2, D2 and G2: the start position after A2-B2.
  const TLauf gegeben = Lauf({"--position", ".bb.bb./.b.g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb. w", "--depth", "1"});
  EXPECT_EQ(gegeben.aus, weiss.aus);
  const TLauf beide = Lauf({"--position", ".bb.bb./.b.g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb. w", "--moves",
                            "B4-B3", "--depth", "1"});
  EXPECT_EQ(beide.aus, Lauf({"--moves", "A2-B2 B4-B3", "--depth", "1"}).aus);
  for (const std::string& z : Zeilen(beide.aus))  // black again
    EXPECT_NE(std::string("A3 A5 A6 B2 B1 B7 C1 C7 E1 E7 F1 F7 G2 G3 G5 G6").find(z.substr(0, 2)), std::string::npos)
        << z;
}

TEST(CommandLineAnalysis, ARefusedMoveStopsWithItsMessageAndStatusOne) {
  struct Fall {
    const char* zuege;
    std::string meldung;
  };
  // Numbers count from 1 across both sides. D3-D3 is refused as occupied because the piece itself
  // stands on its target.
  const Fall faelle[] = {
      {"D3-C3", U8(u8"Zug 1 (D3-C3): Keine schwarze Figur\n")},
      {"A2-B2 D3-C2", U8(u8"Zug 2 (D3-C2): Diagonal fahren nicht erlaubt\n")},
      {"A2-B2 D3-D3", U8(u8"Zug 2 (D3-D3): Zielfeld ist belegt\n")},
      {"H2-H3", U8(u8"Zug 1 (H2-H3): Startfeld außerhalb des Spielfeldes\n")},
      {"A2-A0", U8(u8"Zug 1 (A2-A0): Zielfeld außerhalb des Spielfeldes\n")},
      {"A1-B1", U8(u8"Zug 1 (A1-B1): Startfeld ist leer\n")},
  };
  for (const Fall& f : faelle) {
    const TLauf l = Lauf({"--moves", f.zuege});
    EXPECT_EQ(l.status, 1) << f.zuege;
    EXPECT_EQ(l.aus, "") << f.zuege;
    EXPECT_EQ(l.fehler, f.meldung) << f.zuege;
  }
}

TEST(CommandLineAnalysis, MalformedOptionsSayWhatIsWrongWithStatusTwo) {
  struct Fall {
    std::vector<std::string> argumente;
    std::string meldung;
  };
  const Fall faelle[] = {
      {{"--depth", "0"}, "--depth: \"0\" ist keine Tiefe von 1 bis 10"},
      {{"--depth", "vier"}, "--depth: \"vier\" ist keine Tiefe von 1 bis 10"},
      {{"--depth", "11"}, "--depth: \"11\" ist keine Tiefe von 1 bis 10"},
      {{"--depth"}, "Option --depth braucht einen Wert"},
      {{"--depth", "2", "--depth", "3"}, "Option --depth ist doppelt angegeben"},
      {{"--tiefe", "2"}, "Unbekannte Option: --tiefe"},
      {{"--computer=ja"}, "Option --computer nimmt keinen Wert"},
      {{"--moves", "A2B2"}, "--moves: \"A2B2\" ist kein Zug (erwartet z. B. A2-B2)"},
      {{"--position", ".bb.bb./b..g..b w"}, "--position: Die Stellung hat 2 Zeilen statt 7"},
      {{"--position", ".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb. x"},
       U8(u8"--position: Die Partei am Zug muss \"b\" (Schwarz) oder \"w\" (Weiß) sein, nicht \"x\"")},
      {{"--position", ".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb."},
       "--position: Die Stellung braucht sieben Zeilen und die Partei am Zug"},
  };
  for (const Fall& f : faelle) {
    const TLauf l = Lauf(f.argumente);
    EXPECT_EQ(l.status, 2) << f.meldung;
    EXPECT_EQ(l.aus, "") << f.meldung;
    // A result of 0 means the output begins with the message; the usage text may follow it.
    EXPECT_EQ(l.fehler.rfind(f.meldung, 0), 0u) << l.fehler;
    EXPECT_NE(l.fehler.find("Aufruf: boardgame --analyse"), std::string::npos) << l.fehler;
  }
}

TEST(CommandLineAnalysis, AFinishedGameHasNoMovesAndSaysHowItEnded) {
  // The white king on C3 reaches the edge at C1, which ends the game. That is a regular result, so
  // the status stays 0 and the verdict goes to standard error.
  const TLauf l = Lauf({"--position", "......./......./..k..../......./......./......./......b w", "--moves", "C3-C1"});
  EXPECT_EQ(l.status, 0);
  EXPECT_EQ(l.aus, "");
  EXPECT_EQ(l.fehler, U8(u8"Weiß hat gewonnen, da der König entkommen konnte\n"));
  const TLauf danach =
      Lauf({"--position", "......./......./..k..../......./......./......./......b w", "--moves", "C3-C1 G7-G6"});
  // G7-G6 is refused for the finished game, not for its path.
  EXPECT_EQ(danach.status, 1);
  EXPECT_EQ(danach.fehler, "Zug 2 (G7-G6): Spiel ist schon vorbei\n");
}
