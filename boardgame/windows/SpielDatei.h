#pragma once
// Saved games: a text file (UTF-8; in practice plain ASCII) whose first line
// names the format and its version, followed by the moves played, one a
// line, in the "A2-B2" form the command lines take:
//
//   Morbask-Spiel 1
//   A2-B2
//   D3-C3
//
// Lines may end in CR LF; blank lines are skipped, and a UTF-8 byte order
// mark before the first line is ignored. Letters may be small.
//
// Reading is two steps, both without windows: the text into moves, then the
// moves against the rules from the start position, so that a file the game
// would refuse is known before the running game is touched. Every fault
// raises ESpielDateiFehler, whose German message starts with the line.

#include "AnsiString.h"
#include "SpielFeld.h"
#include "SysUtils.h"

#include <string>
#include <string_view>
#include <vector>

// The first line of every game file.
inline const AnsiString SpielDateiKennung = "Morbask-Spiel 1";

// Files larger than this are no game: a game of repeated positions ends
// long before.
constexpr std::size_t SpielDateiMaxBytes = 1 << 20;

struct TSpielDateiZug {
  int x1, y1, x2, y2;  // columns A..G and rows 1..7 as 0..6
  friend bool operator==(const TSpielDateiZug&, const TSpielDateiZug&) = default;
};

class ESpielDateiFehler : public Exception {
 public:
  // Message: "Zeile <Zeile>: <Grund>".
  ESpielDateiFehler(int Zeile, const AnsiString& Grund);
  int Zeile() const { return zeile_; }

 private:
  int zeile_;
};

// "A2-B2".
AnsiString SpielDateiZugText(const TSpielDateiZug& Zug);

// The moves of a file's text; raises ESpielDateiFehler for a text that is
// not a game file or holds a line that is not a move. Move i (from 0) stands
// in line i + 2 when no blank lines come between.
struct TSpielDateiInhalt {
  std::vector<TSpielDateiZug> Zuege;
  std::vector<int> Zeilen;  // the line of each move
};
TSpielDateiInhalt SpielDateiLesen(std::string_view Text);

// Plays the moves from the start position by the rules and the game's end
// rules (escape, king captured, black without pieces, a position standing
// for the fourth time); a move the rules refuse, or one after the end, raises
// ESpielDateiFehler naming its line and the rules' reason.
void SpielDateiPruefen(const TSpielDateiInhalt& Inhalt);

// The text of a game file with these moves.
std::string SpielDateiText(const std::vector<TSpielDateiZug>& Zuege);

// The move that leads from one position to the next: the one field that
// gains a piece is the target, the field the same piece left is the start.
// Raises ESpielDateiFehler (line 0) when the two positions are not one move
// apart.
TSpielDateiZug ZugZwischen(const TSpielFeldC& Vorher, const TSpielFeldC& Nachher);
