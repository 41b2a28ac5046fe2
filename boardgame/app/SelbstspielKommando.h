#pragma once
// Whole games without the window, for players who want to check them:
//
//   boardgame --selfplay [--moves "A2-B2 D3-C3 ..."] [--depth N]
//                        [--draw-if-black-has-none]
//
// Starts a new game with both players human and plays the given moves
// through the game controller as clicks on the board would; then the
// computer plays both sides at depth N (default 5) until the game ends. The
// controller is the one the window uses, on hidden controls of the window's
// sizes, on Qt's offscreen platform: no display is needed.
//
// Standard output: every line of the move history from the start line on,
// as the list holds it (markup as backslash codes, UTF-8), then the message
// that ended the game as the message line shows it.
//
// Exit status: 0 for a game played to its end; 1 when the rules refuse a
// move of --moves (its German message on standard error, nothing on
// standard output); 2 for a malformed option; 3 when the game cannot be
// set up (the piece pictures cannot be read).

#include "AnsiString.h"

#include <ostream>
#include <string>
#include <vector>

// Argumente: without the program name, as the terminal gives them (UTF-8);
// "--selfplay" among them is ignored. ProgrammOrdner: the folder whose
// images folder holds the piece pictures, ending with a separator.
int SelbstspielKommando(const std::vector<std::string>& Argumente, const AnsiString& ProgrammOrdner,
                        std::ostream& Ausgabe, std::ostream& Fehler);
