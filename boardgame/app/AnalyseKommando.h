#pragma once
// The move analysis without the window, for players who study positions:
//
//   boardgame --analyse [--moves "A2-B2 D3-C3 ..."] [--position "ROWS SIDE"]
//                       [--depth N] [--computer]
//
// Prints the possible-moves list of the position (the start position, or
// the given one, after the given moves) one line per move exactly as the
// list box holds it, in UTF-8. Exit status 0 on success, 1 when the rules
// refuse a move of --moves (its German message on standard error), 2 for a
// malformed option or position.

#include <ostream>
#include <string>
#include <vector>

// The arguments without the program name, as the terminal gives them
// (UTF-8); "--analyse" among them is ignored.
int AnalyseKommando(const std::vector<std::string>& Argumente, std::ostream& Ausgabe, std::ostream& Fehler);
