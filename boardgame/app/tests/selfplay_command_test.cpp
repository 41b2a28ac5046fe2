// Whole games on the command line, run in this process: the controller of
// the window on hidden controls, the given moves made as clicks, then the
// computer at the given depth until the game ends. Each end rule is reached
// at each depth from 1 to 5.
//
// The games are checked without the controller: every history line's move
// is replayed by the rules, every computer move is the first line of the
// command-line analysis at the same depth, and the final position is the
// one the end message names.

#include "AnalyseKommando.h"
#include "AnsiString.h"
#include "SelbstspielKommando.h"
#include "SpielEndeTexte.h"
#include "SpielFeld.h"
#include "SpielTexte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

// What one run of the command left behind. The lines are converted back so that they compare
// directly with the program's own Windows-1252 text constants, while fehler keeps the UTF-8 bytes
// as written.
struct TLauf {
  int status;
  std::vector<AnsiString> zeilen;  // standard output, back in Windows-1252
  std::string fehler;
};

// Plays one whole game, from the option parsing to the end message, before it returns. The folder
// must end with a separator; the default is set by the build, and one test replaces it to take the
// piece pictures away.
TLauf Selbstspiel(std::vector<std::string> argumente, const std::string& ordner = MORBASK_PROGRAMM_ORDNER) {
  std::ostringstream aus, fehler;
  // The command ignores this option, but main leaves it in the list, so the tests do too.
  argumente.insert(argumente.begin(), "--selfplay");
  const int status = SelbstspielKommando(argumente, Utf8ToAnsi(ordner), aus, fehler);
  TLauf l{status, {}, fehler.str()};
  std::istringstream ein(aus.str());
  for (std::string z; std::getline(ein, z);) l.zeilen.push_back(Utf8ToAnsi(z));
  return l;
}

// The move of a history line or of a list line: "A2->B2" after the piece
// markup and its blanks, or at the start.
AnsiString ZugDerZeile(const AnsiString& zeile) {
  // The arrow is the anchor because the text before it varies in length. In "A2->B2" it stands at
  // 2, so the cut starts two characters earlier and takes six. An arrow nearer to the start than 2
  // has no full field name before it, and the unsigned subtraction would wrap; that case and a
  // missing arrow give an empty string.
  const std::size_t pfeil = zeile.find("->");
  return pfeil == AnsiString::npos || pfeil < 2 ? AnsiString() : zeile.substr(pfeil - 2, 6);
}

// Turns the history's "A2->B2" into the "A2-B2" of the move tables by skipping the two arrow
// characters at 2 and 3. It expects the six-character form that ZugDerZeile cuts out.
AnsiString AlsEingabe(const AnsiString& zug) { return zug.substr(0, 2) + "-" + zug.substr(4, 2); }

// Splits at white space. The move strings below are adjacent literals joined by the compiler, so
// the blank before a closing quote is what keeps the last move of one row apart from the first of
// the next.
std::vector<AnsiString> Woerter(const AnsiString& text) {
  std::vector<AnsiString> w;
  std::istringstream ein(text);
  for (AnsiString s; ein >> s;) w.push_back(s);
  return w;
}

// The move the command-line analysis puts first after the given moves.
AnsiString ErsterZugDerAnalyse(const std::vector<AnsiString>& zuege, int tiefe, std::string* fehler = nullptr) {
  // The analysis receives the full list of moves and rebuilds the position from the start, so its
  // answer owes nothing to the state of the game controller under test.
  AnsiString alle;
  for (const AnsiString& z : zuege) alle += z + " ";
  std::ostringstream aus, err;
  const int status =
      AnalyseKommando({"--analyse", "--moves", AnsiToUtf8(alle), "--depth", std::to_string(tiefe), "--computer"}, aus, err);
  // A finished game also gives status 0, with an empty list and its verdict on standard error.
  // Anything else means that the moves collected by the caller were refused.
  EXPECT_EQ(status, 0) << err.str();
  // Handed out for callers that want the verdict of a finished game, which does not appear in the
  // returned move.
  if (fehler != nullptr) *fehler = err.str();
  std::istringstream ein(aus.str());
  std::string erste;
  // With no output erste stays empty and so does the returned move. The check for the rule "no
  // move" relies on this.
  std::getline(ein, erste);
  return ZugDerZeile(Utf8ToAnsi(erste));
}

// One game of the table: the given moves lead close to the end, and the computer must then finish
// it by the stated rule.
struct TSpiel {
  int regel;  // 1 escape, 2 king caught, 3 black without pieces, 4 repetition, 5 no move
  int tiefe;
  // Moves the computer makes after the given ones, for both sides together. It includes a final
  // move that gets no history line.
  int computerZuege;
  // Both sides' moves in turn, Black first. An even number of them leaves Black to move when the
  // computer takes over, an odd number White.
  const char* zuege;
};

// Five rules times five depths, 25 games. The computer's part depends on its search, so a change
// to the evaluation or the move order can lead a game to another end or another length; its row
// then needs new moves or a new count. The five games for rule 5 share the same given moves, as do
// depths 1 and 2 of rule 2.
const TSpiel Spiele[] = {
      {1, 1, 4,
       "B7-A7 D6-D7 E7-E6 F4-F6 F1-F2 D2-C2 C1-D1 B4-B2 F2-F1 F6-F3 G5-F5 C2-C3 E6-F6 D3-E3 A7-B7 C3-C1 "
       "A2-A1 C4-C2 B7-B4 D4-C4 G6-G5 D5-B5 G2-E2 B5-C5 F1-F2 D7-D3 D1-D2 D3-D7 A3-D3 E4-G4 F5-E5 G4-E4"},
      {1, 2, 4,
       "B7-A7 D6-D7 E7-E6 F4-F6 F1-F2 D2-C2 C1-D1 B4-B2 F2-F1 F6-F3 G5-F5 C2-C3 E6-F6 D3-E3 A7-B7 C3-C1 "
       "A2-A1 C4-C2 B7-B4 D4-C4 G6-G5 D5-B5 G2-E2 B5-C5 F1-F2 D7-D3 D1-D2 D3-D7 A3-D3 E4-G4 F5-E5 G4-E4 "
       "B4-B5 D7-D5 E1-G1 C1-D1 A5-A4 D1-F1 A6-C6 C4-C3 A1-A3 F1-E1 A3-B3 E3-E2 E5-F5 C3-D3"},
      {1, 3, 4,
       "B7-A7 D6-D7 E7-E6 F4-F6 F1-F2 D2-C2 C1-D1 B4-B2 F2-F1 F6-F3 G5-F5 C2-C3 E6-F6 D3-E3 A7-B7 C3-C1 "
       "A2-A1 C4-C2 B7-B4 D4-C4 G6-G5 D5-B5 G2-E2 B5-C5 F1-F2 D7-D3 D1-D2 D3-D7 A3-D3 E4-G4 F5-E5 G4-E4 "
       "B4-B5 D7-D5 A5-A4 C4-C3 B5-B3 C2-B2 F6-F4 E4-B4 A1-A3 C5-C6 A3-B3 C3-C2 B3-B2 E3-D3 F7-F6 C2-C5 "
       "A4-A5 C1-D1 B1-C1 C5-B5 A6-B6 D5-D6 E5-E7 B4-A4"},
      {1, 4, 4,
       "B7-A7 D6-D7 E7-E6 F4-F6 F1-F2 D2-C2 C1-D1 B4-B2 F2-F1 F6-F3 G5-F5 C2-C3 E6-F6 D3-E3 A7-B7 C3-C1 "
       "A2-A1 C4-C2 B7-B4 D4-C4 G6-G5 D5-B5 G2-E2 B5-C5 F1-F2 D7-D3 D1-D2 D3-D7 A3-D3 E4-G4 F5-E5 G4-E4 "
       "B4-B5 D7-D5 A1-A4 C4-C3 B5-B3 D5-D6 A5-B5 C2-B2 B3-A3 B2-A2 A6-C6 D6-E6 D2-D5 A2-A1 D5-D6 C3-C2"},
      {1, 5, 4,
       "B7-A7 D6-D7 E7-E6 F4-F6 F1-F2 D2-C2 C1-D1 B4-B2 F2-F1 F6-F3 G5-F5 C2-C3 E6-F6 D3-E3 A7-B7 C3-C1 "
       "A2-A1 C4-C2 B7-B4 D4-C4 G6-G5 D5-B5 G2-E2 B5-C5 F1-F2 D7-D3 D1-D2 D3-D7 A3-D3 E4-G4 F5-E5 G4-E4 "
       "B4-B5 D7-D5 E1-G1 C1-D1 A5-A4 C4-C3 A1-A3 D1-E1 F6-F4 C3-D3"},
      {2, 1, 3,
       "F1-F3 C4-C6 G3-G4 C6-C2 E1-F1 B4-B2 B7-B4 D6-F6 F3-F2 D3-E3 B1-A1 D4-C4 C1-B1 F6-F5 E7-D7 F5-F6 "
       "B4-A4 E3-E1 F7-G7 C2-C1 A3-B3 C4-B4 A6-B6 D2-B2 F2-C2 D5-D2 G2-E2 E4-E3 D7-D1 E3-F3 B1-B3 B4-B5 "
       "A4-B4 B5-F5 A5-C5 F3-G3 B6-D6 F4-F3 C7-E7 F3-F4 G7-F7 F4-F3 E7-E6 F3-F4 F7-F6 F4-F3 B3-C3 F3-F4 "
       "C2-D2 F4-F3 D1-E1 F3-F4 E1-E2 F4-F3 B4-C4 F3-F4 C3-D3 F4-F3 C5-D5 F3-F4 C4-E4 F5-F4 D3-F3 F4-F5"},
      {2, 2, 3,
       "F1-F3 C4-C6 G3-G4 C6-C2 E1-F1 B4-B2 B7-B4 D6-F6 F3-F2 D3-E3 B1-A1 D4-C4 C1-B1 F6-F5 E7-D7 F5-F6 "
       "B4-A4 E3-E1 F7-G7 C2-C1 A3-B3 C4-B4 A6-B6 D2-B2 F2-C2 D5-D2 G2-E2 E4-E3 D7-D1 E3-F3 B1-B3 B4-B5 "
       "A4-B4 B5-F5 A5-C5 F3-G3 B6-D6 F4-F3 C7-E7 F3-F4 G7-F7 F4-F3 E7-E6 F3-F4 F7-F6 F4-F3 B3-C3 F3-F4 "
       "C2-D2 F4-F3 D1-E1 F3-F4 E1-E2 F4-F3 B4-C4 F3-F4 C3-D3 F4-F3 C5-D5 F3-F4 C4-E4 F5-F4 D3-F3 F4-F5"},
      {2, 3, 4,
       "F7-F6 E4-E5 B7-A7 C4-C5 G5-F5 D2-D1 G6-G4 D4-C4 F5-G5 F4-F5 B1-B3 F5-F3 G4-E4 D3-D2 A2-B2 C4-D4 "
       "G5-G7 B4-B7 G3-G5 C5-C4 F6-F4 D6-B6 G2-G4 D5-D7 C1-C2 F3-F2 G7-G6 C4-A4 F1-G1 D7-D6 C2-C1 D4-B4 "
       "G6-F6 E5-F5 E4-E5 B4-B5 B2-C2 A4-B4 E1-E2 D6-D2 E5-E2 B4-A4 G1-G2 A4-B4 G5-E5 B4-A4 F6-D6 A4-B4 "
       "E7-C7 B4-A4 A7-B7 A4-B4 C7-C6 B4-A4 A6-B6 A4-B4 A3-A4 B4-C4 A4-B4"},
      {2, 4, 3,
       "F1-F3 C4-C6 G3-G4 C6-C2 E1-F1 B4-B2 B7-B4 D6-F6 F3-F2 D3-E3 B1-A1 D4-C4 C1-B1 F6-F5 E7-D7 F5-F6 "
       "B4-A4 E3-E1 F7-G7 C2-C1 A3-B3 C4-B4 A6-B6 D2-B2 F2-C2 D5-D2 G2-E2 E4-E3 D7-D1 E3-F3 B1-B3 B4-B5 "
       "A4-B4 B5-F5 A5-C5 F3-G3 B6-D6 F4-F3 C7-E7 F3-F4 G7-F7 F4-F3 E7-E6 F3-F4 F7-F6 F4-F3 B3-C3 F3-F4 "
       "C2-D2 F4-F3 D1-E1 F3-F4 E1-E2 F4-F3 B4-C4 F3-F4 C3-D3 F4-F3 C5-D5 F3-F4 C4-E4 F5-F4"},
      {2, 5, 4,
       "F7-F6 E4-E5 B7-A7 C4-C5 G5-F5 D2-D1 G6-G4 D4-C4 F5-G5 F4-F5 B1-B3 F5-F3 G4-E4 D3-D2 A2-B2 C4-D4 "
       "G5-G7 B4-B7 G3-G5 C5-C4 F6-F4 D6-B6 G2-G4 D5-D7 C1-C2 F3-F2 G7-G6 C4-A4 F1-G1 D7-D6 C2-C1 D4-B4 "
       "G6-F6 E5-F5 E4-E5 B4-B5 B2-C2 A4-B4 E1-E2 D6-D2 E5-E2 B4-A4 G1-G2 A4-B4 G5-E5 B4-A4 F6-D6 A4-B4 "
       "E7-C7 B4-A4 A7-B7 A4-B4 C7-C6 B4-A4 A6-B6 A4-B4 A3-A4 B4-C4 A4-B4 C4-E4 B3-E3"},
      {3, 1, 3,
       "A5-B5 D6-B6 G2-E2 F4-F2 G5-E5 F2-F5 A2-C2 B4-B2 F1-F4 D3-F3 E1-E2 F3-F2 G3-E3 D2-E2 A3-F3 F5-F4 "
       "C7-C5 B6-B5 E7-E5 F4-F5 C1-C3 E2-C2 B1-A1 C2-C1 G6-F6 C4-B4 F6-D6 E4-F4 A6-A3 B2-C2 A3-C3 B4-C4 "
       "D6-E6 F2-D2 E6-E2 F4-F2 B7-D7 F5-G5 F7-F3 C1-B1 D7-B7 B1-B4 A1-C1 G5-G2 B7-C7 G2-G3 C7-E7 D2-D1 "
       "F3-F4 B4-B1 E7-E1"},
      {3, 2, 3,
       "A5-B5 D6-B6 G2-E2 F4-F2 G5-E5 F2-F5 A2-C2 B4-B2 F1-F4 D3-F3 E1-E2 F3-F2 G3-E3 D2-E2 A3-F3 F5-F4 "
       "C7-C5 B6-B5 E7-E5 F4-F5 C1-C3 E2-C2 B1-A1 C2-C1 G6-F6 C4-B4 F6-D6 E4-F4 A6-A3 B2-C2 A3-C3 B4-C4 "
       "D6-E6 F2-D2 E6-E2 F4-F2 B7-D7 F5-G5 F7-F3 C1-B1 D7-B7 B1-B4 A1-C1 G5-G2 B7-C7 G2-G3 C7-E7 D2-D1 "
       "F3-F4 B4-B1 E7-E1"},
      {3, 3, 4,
       "G3-F3 D2-F2 B7-B5 D6-B6 E7-E5 F4-F5 C1-C3 B4-B3 C7-C5 B6-B5 E1-E3 F2-E2 A2-D2 C4-C2 F1-F4 D3-F3 "
       "F7-B7 C2-C5 G2-G4 F3-F4 A3-A2 C5-C2 B7-C7 C2-C4 A2-D2 C4-C2 C7-C4 B3-B4 B1-B3 C2-B2 G6-B6 D5-C5 "
       "A5-A1 E4-E6 B6-D6 C5-C6 A1-B1 F4-F2 G4-E4 F5-F4 G5-E5 E2-E4 A6-A3 B2-A2 A3-E3 A2-A3 E3-F3 E4-E1 "
       "B1-C1 F4-F7 C1-D1 F7-F4 D1-C1 F4-F7 C1-B1 B5-C5 B1-C1 C6-D6 C1-B1 F7-F5 B1-C1 D6-D5 C1-B1 C5-C4 "
       "B1-C1 B4-B3 C1-B1 A3-A2 B1-C1 E6-E5 C1-B1 D4-E4 B1-C1 E1-F1 C1-D1 F2-G2 D1-C1 E4-F4 C1-D1 E5-E4 "
       "D1-C1 D5-D3 C1-D1 E4-E2 D1-C1 F1-D1"},
      {3, 4, 4,
       "G3-F3 D2-F2 G5-F5 D6-F6 B1-B3 F2-B2 A5-C5 F6-C6 C1-C3 B4-B3 E1-E3 B2-E2 E7-E5 F4-F5 A2-D2 C4-C2 "
       "G6-D6 E4-E6 F1-F4 D3-F3 B7-B4 D5-B5 A6-A7 C2-A2 G2-G5 C6-D6 C7-C5 D6-D5 A7-A5 F3-E3 G5-G1 E2-G2 "
       "F7-D7 G2-F2 G1-G3 A2-C2 D7-D6 C2-C6 G3-F3 F5-F4 A5-A4 E3-G3 A4-C4 B3-B4 A3-A7 E6-E2 A7-A3 D5-G5 "
       "A3-A7 G3-E3 A7-B7 B4-A4 B7-D7 E3-E7 D7-C7 A4-A7 C7-D7 A7-B7"},
      {3, 5, 4,
       "G3-F3 D2-F2 B7-B5 D6-B6 E7-E5 F4-F5 C1-C3 B4-B3 C7-C5 B6-B5 E1-E3 F2-E2 A2-D2 C4-C2 F1-F4 D3-F3 "
       "F7-B7 C2-C5 G2-G4 F3-F4 A3-A2 C5-C2 B7-C7 C2-C4 A2-D2 C4-C2 C7-C4 B3-B4 B1-B3 C2-B2 G6-B6 D5-C5 "
       "A5-A1 E4-E6 B6-D6 C5-C6 A1-B1 F4-F2 G4-E4 F5-F4 A6-A7 B5-B7 G5-D5 C6-D6 A7-A6 B7-C7 B1-G1 B4-A4 "
       "A6-B6 C7-C1 B6-B4 D4-C4 G1-F1 F4-G4 F1-G1 C1-F1"},
      {4, 1, 3,
       "C7-D7 C4-C3 G5-F5 D2-E2 G3-G5 D6-F6 A6-D6 F4-F2 G5-E5 F6-F4 E5-E6 B4-C4 C1-C2 E2-E3 B7-A7 D5-C5 "
       "A5-B5 D3-D2 A7-C7 C5-D5 B1-C1 E4-E5 B5-C5 C3-D3 D6-A6 D3-B3 G2-G1 F4-F3 G1-G4 B3-B2 F7-F5 B2-B5 "
       "A2-B2 C4-B4 C7-B7 D4-F4 A6-C6 F3-G3 D7-D6 B4-A4 E1-D1 A4-B4 C1-C2 B4-A4 B2-B3 A4-B4 A3-A4 B5-A5 "
       "C6-A6 D5-B5 D6-D3 B5-A5 D3-D5 A5-B5 A6-C6 B5-A5 E6-E4 A5-B5 E7-F7 B5-A5 F1-G1 A5-B5 G1-G2 E3-F3 "
       "F7-G7 B5-A5 G2-G3 A5-B5 G3-G2 B5-A5 G2-G3 A5-B5 G3-G2 B5-A5"},
      {4, 2, 3,
       "C7-D7 C4-C3 G5-F5 D2-E2 G3-G5 D6-F6 A6-D6 F4-F2 G5-E5 F6-F4 E5-E6 B4-C4 C1-C2 E2-E3 B7-A7 D5-C5 "
       "A5-B5 D3-D2 A7-C7 C5-D5 B1-C1 E4-E5 B5-C5 C3-D3 D6-A6 D3-B3 G2-G1 F4-F3 G1-G4 B3-B2 F7-F5 B2-B5 "
       "A2-B2 C4-B4 C7-B7 D4-F4 A6-C6 F3-G3 D7-D6 B4-A4 E1-D1 A4-B4 C1-C2 B4-A4 B2-B3 A4-B4 A3-A4 B5-A5 "
       "C6-A6 D5-B5 D6-D3 B5-A5 D3-D5 A5-B5 A6-C6 B5-A5 E6-E4 A5-B5 E7-F7 B5-A5 F1-G1 A5-B5 G1-G2 E3-F3 "
       "F7-G7 B5-A5 G2-G3 A5-B5 G3-G2 B5-A5 G2-G3 A5-B5 G3-G2 B5-A5"},
      {4, 3, 4,
       "C7-D7 C4-C3 G5-F5 D2-E2 G3-G5 D6-F6 A6-D6 F4-F2 G5-E5 F6-F4 E5-E6 B4-C4 C1-C2 E2-E3 B7-A7 D5-C5 "
       "A5-B5 D3-D2 A7-C7 C5-D5 B1-C1 E4-E5 B5-C5 C3-D3 D6-A6 D3-B3 G2-G1 F4-F3 G1-G4 B3-B2 F7-F5 B2-B5 "
       "A2-B2 C4-B4 C7-B7 D4-F4 A6-C6 F3-G3 D7-D6 B4-A4 E1-D1 A4-B4 C1-C2 B4-A4 B2-B3 A4-B4 A3-A4 B5-A5 "
       "C6-A6 D5-B5 D6-D3 B5-A5 D3-D5 A5-B5 A6-C6 B5-A5 E6-E4 A5-B5 E7-F7 B5-A5 F1-G1 A5-B5 G1-G2 E3-F3 "
       "F7-G7 B5-A5 G2-G3 A5-B5 G3-G2 B5-A5 G2-G3 A5-B5 G3-G2 B5-A5 C6-A6 B4-C4 A6-C6 F2-E2 A4-B4 F3-E3 "
       "G2-F2 F4-F3 G4-G3 F3-F4 G6-G4 E3-F3 B3-E3 C4-C5 C2-D2 C5-B5 B7-B6 F4-F3 B4-C4 F3-F4 B6-A6 F4-F3 "
       "A6-B6 F3-F4 B6-A6 F4-F3 A6-B6"},
      {4, 4, 4,
       "C7-D7 C4-C3 G5-F5 D2-E2 G3-G5 D6-F6 A6-D6 F4-F2 G5-E5 F6-F4 E5-E6 B4-C4 C1-C2 E2-E3 B7-A7 D5-C5 "
       "A5-B5 D3-D2 A7-C7 C5-D5 B1-C1 E4-E5 B5-C5 C3-D3 D6-A6 D3-B3 G2-G1 F4-F3 G1-G4 B3-B2 F7-F5 B2-B5 "
       "A2-B2 C4-B4 C7-B7 D4-F4 A6-C6 F3-G3 D7-D6 B4-A4 E1-D1 A4-B4 C1-C2 B4-A4 B2-B3 A4-B4 A3-A4 B5-A5 "
       "C6-A6 D5-B5 D6-D3 B5-A5 D3-D5 A5-B5 A6-C6 B5-A5 E6-E4 A5-B5 E7-F7 B5-A5 F1-G1 A5-B5 G1-G2 E3-F3 "
       "F7-G7 B5-A5 G2-G3 A5-B5 G3-G2 B5-A5 G2-G3 A5-B5 G3-G2 B4-C4 B7-B6 C4-C5 C2-C4 F2-E2 B3-B4 E2-C2 "
       "A4-A3 C2-E2 B4-B3 E2-C2 A3-A2 F3-D3 D1-F1 F4-F3 G2-G3 F3-E3 F1-E1 E3-F3 E1-F1 F3-E3 F1-E1 E3-F3 "
       "E1-F1"},
      {4, 5, 4,
       "C7-D7 C4-C3 G5-F5 D2-E2 G3-G5 D6-F6 A6-D6 F4-F2 G5-E5 F6-F4 E5-E6 B4-C4 C1-C2 E2-E3 B7-A7 D5-C5 "
       "A5-B5 D3-D2 A7-C7 C5-D5 B1-C1 E4-E5 B5-C5 C3-D3 D6-A6 D3-B3 G2-G1 F4-F3 G1-G4 B3-B2 F7-F5 B2-B5 "
       "A2-B2 C4-B4 C7-B7 D4-F4 A6-C6 F3-G3 D7-D6 B4-A4 E1-D1 A4-B4 C1-C2 B4-A4 B2-B3 A4-B4 A3-A4 B5-A5 "
       "C6-A6 D5-B5 D6-D3 B5-A5 D3-D5 A5-B5 A6-C6 B5-A5 E6-E4 A5-B5 E7-F7 B5-A5 F1-G1 A5-B5 G1-G2 E3-F3 "
       "F7-G7 B5-A5 G2-G3 A5-B5 G3-G2 B5-A5 G2-G3 A5-B5 G3-G2 B5-A5 C6-C4 A5-A6 G6-C6 F3-E3 B7-A7 F2-D2 "
       "D1-F1 F4-F3 G4-G3 F3-F2 F5-F3 F2-E2 F1-E1 E2-F2 E1-F1 F2-E2 F1-E1 E2-F2 E1-F1"},
      {5, 1, 3,
       "F7-F5 D5-C5 B7-B6 D3-E3 E1-D1 D2-C2 G3-G4 D6-D5 G6-E6 C4-C3 F1-F3 D4-D2 G2-E2 C3-B3 A2-B2 C5-C4 "
       "E7-D7 C4-C5 C7-C6 C5-C4 B6-B5 C4-C5 A5-A4 C5-C4 D7-D6 C4-C5 G4-F4 C5-C4 C6-C5 E3-D3 E6-E5 E4-E3 "
       "F4-E4 C4-C3 D6-D5 C3-C4 F3-E3 C4-C3"},
      {5, 2, 3,
       "F7-F5 D5-C5 B7-B6 D3-E3 E1-D1 D2-C2 G3-G4 D6-D5 G6-E6 C4-C3 F1-F3 D4-D2 G2-E2 C3-B3 A2-B2 C5-C4 "
       "E7-D7 C4-C5 C7-C6 C5-C4 B6-B5 C4-C5 A5-A4 C5-C4 D7-D6 C4-C5 G4-F4 C5-C4 C6-C5 E3-D3 E6-E5 E4-E3 "
       "F4-E4 C4-C3 D6-D5 C3-C4 F3-E3 C4-C3"},
      {5, 3, 3,
       "F7-F5 D5-C5 B7-B6 D3-E3 E1-D1 D2-C2 G3-G4 D6-D5 G6-E6 C4-C3 F1-F3 D4-D2 G2-E2 C3-B3 A2-B2 C5-C4 "
       "E7-D7 C4-C5 C7-C6 C5-C4 B6-B5 C4-C5 A5-A4 C5-C4 D7-D6 C4-C5 G4-F4 C5-C4 C6-C5 E3-D3 E6-E5 E4-E3 "
       "F4-E4 C4-C3 D6-D5 C3-C4 F3-E3 C4-C3"},
      {5, 4, 3,
       "F7-F5 D5-C5 B7-B6 D3-E3 E1-D1 D2-C2 G3-G4 D6-D5 G6-E6 C4-C3 F1-F3 D4-D2 G2-E2 C3-B3 A2-B2 C5-C4 "
       "E7-D7 C4-C5 C7-C6 C5-C4 B6-B5 C4-C5 A5-A4 C5-C4 D7-D6 C4-C5 G4-F4 C5-C4 C6-C5 E3-D3 E6-E5 E4-E3 "
       "F4-E4 C4-C3 D6-D5 C3-C4 F3-E3 C4-C3"},
      {5, 5, 3,
       "F7-F5 D5-C5 B7-B6 D3-E3 E1-D1 D2-C2 G3-G4 D6-D5 G6-E6 C4-C3 F1-F3 D4-D2 G2-E2 C3-B3 A2-B2 C5-C4 "
       "E7-D7 C4-C5 C7-C6 C5-C4 B6-B5 C4-C5 A5-A4 C5-C4 D7-D6 C4-C5 G4-F4 C5-C4 C6-C5 E3-D3 E6-E5 E4-E3 "
       "F4-E4 C4-C3 D6-D5 C3-C4 F3-E3 C4-C3"},
};

const char* EndText(int regel) {
  // The empty entry at 0 lets the rule numbers 1 to 5 serve as the index directly, so 4 gives
  // TextWiederholung. The order must match the numbering in TSpiel, and the index is not checked.
  const char* texte[] = {"", TextWeissEntkommen, TextKoenigGefangen, TextSchwarzOhneFiguren, TextWiederholung,
                         TextKeinZugMehr};
  return texte[regel];
}

}  // namespace

// Each game is played once by the command, then followed move by move on a separate board. The
// analysis is asked again before each computer move, so the test costs about two searches for each
// of those moves.
TEST(SelfPlay, EveryEndRuleAtEveryDepthFromOneToFive) {
  for (const TSpiel& s : Spiele) {
    const std::string name = "rule " + std::to_string(s.regel) + ", depth " + std::to_string(s.tiefe);
    const TLauf l = Selbstspiel({"--moves", s.zuege, "--depth", std::to_string(s.tiefe)});
    // A fatal check: without a finished game there are no lines to examine, and front() and back()
    // below need a list that is not empty.
    ASSERT_EQ(l.status, 0) << name << ": " << l.fehler;
    EXPECT_EQ(l.fehler, "") << name;
    const std::vector<AnsiString> gegeben = Woerter(s.zuege);
    // The final move of an escape or a capture of the king gets no line.
    const bool ohneZeile = s.regel == 1 || s.regel == 2;
    // Start line, given moves, computer moves and end message. The first game has 32 given and 4
    // computer moves and ends by escape: 1 + 32 + 4 - 1 + 1 = 37 lines. The first game of rule 5
    // has 38 and 3, and its last move does get a line: 1 + 38 + 3 + 1 = 43.
    ASSERT_EQ(l.zeilen.size(), 1 + gegeben.size() + s.computerZuege - (ohneZeile ? 1 : 0) + 1) << name;
    EXPECT_EQ(l.zeilen.front(), SpielStartZeile) << name;
    EXPECT_EQ(l.zeilen.back(), EndText(s.regel)) << name;

    // Replayed by the rules: the given moves first, in order.
    std::vector<AnsiString> gespielt;
    TSpielFeldC stellung;
    stellung.Grundstellung();
    // The start position is the first entry, because it counts towards a repetition like the
    // positions after it.
    std::vector<TSpielFeldC> stellungen = {stellung};
    // Index 0 is the start line and the last index the end message, so both are left out. Line k
    // therefore holds move k, which is gegeben[k - 1] as long as given moves last.
    for (std::size_t k = 1; k + 1 < l.zeilen.size(); ++k) {
      const AnsiString zug = ZugDerZeile(l.zeilen[k]);
      // Fatal, because the field names are cut out of zug at fixed places further down.
      ASSERT_EQ(zug.size(), 6u) << name << ": " << l.zeilen[k];
      if (k <= gegeben.size()) {
        EXPECT_EQ(AlsEingabe(zug), gegeben[k - 1]) << name << " line " << k;
      } else {
        // The computer's move: the analysis at its depth puts it first.
        EXPECT_EQ(zug, ErsterZugDerAnalyse(gespielt, s.tiefe)) << name << " line " << k;
      }
      int x1, y1, x2, y2;
      FeldAusName(zug.substr(0, 2), x1, y1);
      FeldAusName(zug.substr(4, 2), x2, y2);
      // The check has to come before the move is made: afterwards the start field is empty and the
      // same move would be refused.
      EXPECT_NO_THROW(stellung.ZugPruefen(x1, y1, x2, y2)) << name << " line " << k;
      stellung.ZugDurchfuehren(x1, y1, x2, y2);
      // Stores a copy, since stellung itself moves on with the next line. The copies are what the
      // repetition check counts.
      stellungen.push_back(stellung);
      // Added after the comparison above, so that the analysis saw just the moves before line k.
      // Added earlier, it would answer with the reply to this move.
      gespielt.push_back(AlsEingabe(zug));
    }
    int weiss, schwarz, wr, br;
    // Counts the pieces on the final board of the replay. wr and br are filled too but play no
    // part in the checks. For rules 1 and 2 this board is one move short of the end.
    stellung.FelderAnalysieren(weiss, schwarz, wr, br, false);
    std::string fehler;
    switch (s.regel) {
      case 1:
      case 2: {
        // The computer's last move, which has no line, ends the game.
        const AnsiString letzter = ErsterZugDerAnalyse(gespielt, s.tiefe);
        // The missing move is taken from the analysis at the game's depth and appended, which
        // completes the game.
        gespielt.push_back(AlsEingabe(letzter));
        // The second call searches nothing, as the game is over after the appended move; depth 1
        // is just a valid value. It is made for the message on standard error, which names the end
        // the analysis found by itself.
        ErsterZugDerAnalyse(gespielt, 1, &fehler);
        EXPECT_EQ(Utf8ToAnsi(fehler), AnsiString(EndText(s.regel)) + "\n") << name;
        break;
      }
      case 3:
        // The move that takes the last black piece does have a history line, so the replayed board
        // already shows the result.
        EXPECT_EQ(schwarz, 0) << name;
        break;
      case 4:
        // The final position is itself the last entry of stellungen, so 4 means three earlier
        // occurrences and the one that ended the game.
        EXPECT_EQ(std::count_if(stellungen.begin(), stellungen.end(),
                                [&](const TSpielFeldC& p) { return p.GleicheStellung(stellung); }),
                  4)
            << name;
        break;
      case 5:
        // An empty move means the analysis listed nothing for the side to move. The two counts
        // below rule out that a side simply has no pieces left, which would be a different end.
        EXPECT_EQ(ErsterZugDerAnalyse(gespielt, 1), "") << name;
        EXPECT_GT(schwarz, 0) << name;
        EXPECT_GT(weiss, 0) << name;
        break;
    }
  }
}

TEST(SelfPlay, BlackWithoutPiecesIsADrawWhenAskedFor) {
  for (const TSpiel& s : Spiele) {
    // Two games of the table are enough here: rule 3 at depths 1 and 4.
    if (s.regel != 3 || (s.tiefe != 1 && s.tiefe != 4)) continue;
    const TLauf gewonnen = Selbstspiel({"--moves", s.zuege, "--depth", std::to_string(s.tiefe)});
    // Depth is given with an equals sign this time, so both spellings have to lead to the same
    // game.
    const TLauf remis = Selbstspiel({"--moves", s.zuege, "--depth=" + std::to_string(s.tiefe), "--draw-if-black-has-none"});
    ASSERT_EQ(remis.status, 0) << remis.fehler;
    EXPECT_EQ(remis.zeilen.back(), TextSchwarzKannNichtZiehen);
    // The same game; only the verdict differs.
    EXPECT_EQ(std::vector<AnsiString>(remis.zeilen.begin(), remis.zeilen.end() - 1),
              std::vector<AnsiString>(gewonnen.zeilen.begin(), gewonnen.zeilen.end() - 1));
  }
}

TEST(SelfPlay, WithoutMovesTheComputerPlaysFromTheStartAtDepthFive) {
  const TLauf l = Selbstspiel({});
  ASSERT_EQ(l.status, 0) << l.fehler;
  // More than three lines means start line, at least two moves and the end message, so the indices
  // 1 and 2 used below are moves.
  ASSERT_GT(l.zeilen.size(), 3u);
  EXPECT_EQ(l.zeilen.front(), SpielStartZeile);
  // Black's first move is the computer's at depth 5.
  EXPECT_EQ(ZugDerZeile(l.zeilen[1]), ErsterZugDerAnalyse({}, 5));
  // White's reply is checked by giving the analysis Black's first move, taken from the history, as
  // the game so far.
  EXPECT_EQ(ZugDerZeile(l.zeilen[2]), ErsterZugDerAnalyse({AlsEingabe(ZugDerZeile(l.zeilen[1]))}, 5));
  const AnsiString ende = l.zeilen.back();
  // Which rule ends this game is left open; it just has to be one of the five end texts.
  EXPECT_TRUE(ende == TextWeissEntkommen || ende == TextKoenigGefangen || ende == TextSchwarzOhneFiguren ||
              ende == TextWiederholung || ende == TextKeinZugMehr)
      << ende;
}

// D5-C5 and D6-E6 clear the king's way down column D while Black moves A2 to and fro. D4-D7 then
// crosses D5 and D6 to the edge. Depth 1 is given, yet the computer gets no turn.
TEST(SelfPlay, AGameEndedByTheGivenMovesIsNotContinued) {
  // The king escapes with the sixth given move.
  const TLauf l = Selbstspiel({"--moves", "A2-A1 D5-C5 A1-A2 D6-E6 A2-A1 D4-D7", "--depth", "1"});
  ASSERT_EQ(l.status, 0) << l.fehler;
  // Start line, five moves and the end message. The sixth move is the escape and gets no line, and
  // a computer move would make the list longer.
  ASSERT_EQ(l.zeilen.size(), 7u);
  // Index 5 is the fifth given move, the last one with a line. The line is compared in full, from
  // the piece markup to the value in brackets.
  EXPECT_EQ(l.zeilen[5], AnsiString(mkBelagerer) + "   A2->A1 (2 )");
  EXPECT_EQ(l.zeilen.back(), TextWeissEntkommen);
}

TEST(SelfPlay, ARefusedMoveStopsWithItsMessageAndStatusOne) {
  struct TFall {
    const char* zuege;
    std::string meldung;
  };
  // In the fourth case A2 is empty because the first move took the piece away. In the eighth, D2
  // holds a white piece between D3 and D1; its first move also shows that lower case and the arrow
  // are read. The last case adds a move to the escape game above, which is over after six.
  const TFall faelle[] = {
      {"D3-C3", U8(u8"Zug 1 (D3-C3): Keine schwarze Figur\n")},
      {"A2-B2 D3-C2", U8(u8"Zug 2 (D3-C2): Diagonal fahren nicht erlaubt\n")},
      {"A2-B2 D3-D3", U8(u8"Zug 2 (D3-D3): Zielfeld ist belegt\n")},
      {"A2-B2 D3-E3 A2-A1", U8(u8"Zug 3 (A2-A1): Startfeld ist leer\n")},
      {"H2-H3", U8(u8"Zug 1 (H2-H3): Startfeld außerhalb des Spielfeldes\n")},
      {"A2-A0", U8(u8"Zug 1 (A2-A0): Zielfeld außerhalb des Spielfeldes\n")},
      {"A1-B1", U8(u8"Zug 1 (A1-B1): Startfeld ist leer\n")},
      {"a2->b2 D3-D1", U8(u8"Zug 2 (D3-D1): Zielfeld nicht vom Startfeld aus erreichbar\n")},
      {"A2-A1 D5-C5 A1-A2 D6-E6 A2-A1 D4-D7 A3-A4", U8(u8"Zug 7 (A3-A4): Spiel ist schon vorbei\n")},
  };
  for (const TFall& f : faelle) {
    const TLauf l = Selbstspiel({"--moves", f.zuege, "--depth", "1"});
    EXPECT_EQ(l.status, 1) << f.zuege;
    // Moves accepted before the refused one leave no trace either: a caller gets a whole game or
    // no output.
    EXPECT_TRUE(l.zeilen.empty()) << f.zuege;
    EXPECT_EQ(l.fehler, f.meldung) << f.zuege;
  }
}

TEST(SelfPlay, MalformedOptionsSayWhatIsWrongWithStatusTwo) {
  struct TFall {
    std::vector<std::string> argumente;
    std::string meldung;
  };
  // --computer belongs to the analysis and is unknown here. The depth limits and their wording are
  // the same as for the analysis.
  const TFall faelle[] = {
      {{"--depth", "0"}, "--depth: \"0\" ist keine Tiefe von 1 bis 10"},
      {{"--depth", "fünf"}, U8(u8"--depth: \"fünf\" ist keine Tiefe von 1 bis 10")},
      {{"--depth"}, "Option --depth braucht einen Wert"},
      {{"--moves", "A2-B2", "--moves", "B2-A2"}, "Option --moves ist doppelt angegeben"},
      {{"--draw-if-black-has-none=ja"}, "Option --draw-if-black-has-none nimmt keinen Wert"},
      {{"--computer"}, "Unbekannte Option: --computer"},
      {{"--moves", "A2B2"}, "--moves: \"A2B2\" ist kein Zug (erwartet z. B. A2-B2)"},
  };
  for (const TFall& f : faelle) {
    const TLauf l = Selbstspiel(f.argumente);
    EXPECT_EQ(l.status, 2) << f.meldung;
    EXPECT_TRUE(l.zeilen.empty()) << f.meldung;
    // The newline is part of the comparison, so the message must be the whole first line and not
    // just its beginning. The usage text is looked for separately.
    EXPECT_EQ(l.fehler.rfind(f.meldung + "\n", 0), 0u) << l.fehler;
    EXPECT_NE(l.fehler.find("Aufruf: boardgame --selfplay"), std::string::npos) << l.fehler;
  }
}

TEST(SelfPlay, WithoutPiecePicturesThereIsNoGameAndStatusThree) {
  const std::filesystem::path leer = std::filesystem::temp_directory_path() / "selbstspiel_ohne_bilder";
  // The images folder exists but is empty, so what the command runs into is missing picture files
  // and not a missing folder.
  std::filesystem::create_directories(leer / "images");
  const TLauf l = Selbstspiel({"--depth", "1"}, leer.string() + "/");
  // Can go before the checks, since the run is complete and its results are held in l.
  std::filesystem::remove_all(leer);
  EXPECT_EQ(l.status, 3);
  EXPECT_TRUE(l.zeilen.empty());
  EXPECT_EQ(l.fehler.rfind("Die Figurenbilder fehlen: ", 0), 0u) << l.fehler;
  // The message has to name a picture file, so that a user can see what is missing.
  EXPECT_NE(l.fehler.find("belagerer.bvf"), std::string::npos) << l.fehler;
}
