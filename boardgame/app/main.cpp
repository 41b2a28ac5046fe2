// The board game. Without arguments it opens the game window; the two
// command lines below run without a display and never start the window
// system, so they are dispatched before anything of it is created.

#include "AnalyseKommando.h"
#include "AnsiString.h"
#ifdef MORBASK_FENSTER
#include "Programmstart.h"
#include "SelbstspielKommando.h"

#include <filesystem>
#endif

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  const auto gegeben = [&](const char* option) {
    return std::find(argumente.begin(), argumente.end(), option) != argumente.end();
  };
  if (gegeben("--analyse")) return AnalyseKommando(argumente, std::cout, std::cerr);
#ifdef MORBASK_FENSTER
  if (gegeben("--selfplay")) {
    // The piece pictures lie in images/ beside the program.
    std::error_code fehler;
    const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    const std::string ordner = (fehler ? std::filesystem::path(argv[0]) : programm).parent_path().string() + "/";
    return SelbstspielKommando(argumente, Utf8ToAnsi(ordner), std::cout, std::cerr);
  }
  return SpielStarten(argc, argv);
#else
  std::cerr << U8(u8"boardgame: ohne Fensterbibliothek gebaut; verfügbar ist nur die Analyse:\n"
                  u8"  boardgame --analyse [--moves \"A2-B2 D3-C3 ...\"] [--position \"ZEILEN SEITE\"] "
                  u8"[--depth N] [--computer]\n");
  return 1;
#endif
}
