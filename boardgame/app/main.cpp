// The board game. The game window comes later; until then the program
// offers the move analysis on the command line only.

#include "AnalyseKommando.h"
#include "AnsiString.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  if (std::find(argumente.begin(), argumente.end(), "--analyse") != argumente.end())
    return AnalyseKommando(argumente, std::cout, std::cerr);
  std::cerr << U8(u8"boardgame: Das Spielfenster gibt es noch nicht; verfügbar ist nur die Analyse:\n"
                  u8"  boardgame --analyse [--moves \"A2-B2 D3-C3 ...\"] [--position \"ZEILEN SEITE\"] "
                  u8"[--depth N] [--computer]\n");
  return 1;
}
