// The board game's command-line analysis on any arguments: the input is the
// argument list, the arguments separated by NUL bytes (the one byte a
// command line cannot hold). The command runs in the process as the program
// runs it, and must end with status 0, 1 or 2 and the output that goes with
// the status:
//   0  the move list on standard output, nothing on standard error; or, for a
//      game that ended during --moves, no list and one line saying how;
//   1  nothing on standard output, one line "Zug N (...): ..." on standard error;
//   2  nothing on standard output, the fault and the usage on standard error.
// Both streams are UTF-8. Any exception that leaves the command is a finding.
//
// The search itself is not what is fuzzed here, and at the default depth it
// would make every run slow: "--depth 1" is added after the input's
// arguments. An input that names a depth of its own is then refused as a
// doubled option, and one whose last option waits for a value takes
// "--depth" as that value and meets "1" as an unknown option: either way
// the search never runs deeper than one half-move.

#include "AnalyseKommando.h"
#include "Pruefen.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using fuzz::BeginntMit;
using fuzz::EndetMit;
using fuzz::Pruefen;

namespace {

bool IstUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t folge = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
    if (folge == 9 || (folge == 1 && c < 0xC2) || i + folge >= s.size()) return false;
    for (std::size_t k = 1; k <= folge; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += folge + 1;
  }
  return true;
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::istringstream ein(text);
  for (std::string z; std::getline(ein, z);) zeilen.push_back(z);
  return zeilen;
}

// A list line starts with its move, "A2->B2".
bool IstZugZeile(std::string_view z) {
  const auto feld = [](std::string_view f) { return f[0] >= 'A' && f[0] <= 'G' && f[1] >= '1' && f[1] <= '7'; };
  return z.size() >= 6 && feld(z.substr(0, 2)) && z.substr(2, 2) == "->" && feld(z.substr(4, 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  std::vector<std::string> argumente;
  const std::string_view eingabe(reinterpret_cast<const char*>(Daten), Groesse);
  if (!eingabe.empty()) {
    for (std::size_t anfang = 0;;) {
      const std::size_t ende = eingabe.find('\0', anfang);
      argumente.emplace_back(eingabe.substr(anfang, ende - anfang));
      if (ende == std::string_view::npos) break;
      anfang = ende + 1;
    }
  }
  argumente.push_back("--depth");
  argumente.push_back("1");

  std::ostringstream aus, fehler;
  const int status = AnalyseKommando(argumente, aus, fehler);
  const std::string a = aus.str(), f = fehler.str();
  Pruefen(IstUtf8(a) && IstUtf8(f), "Ausgabe ist kein UTF-8", a + f);
  const std::vector<std::string> fehlerZeilen = Zeilen(f);
  switch (status) {
    case 0:
      if (f.empty()) {
        for (const std::string& z : Zeilen(a)) Pruefen(IstZugZeile(z), "Listenzeile beginnt nicht mit einem Zug", z);
      } else {
        Pruefen(a.empty() && fehlerZeilen.size() == 1 && EndetMit(f, "\n"),
                "Status 0 mit Meldung, die nicht das Spielende ist", f);
        Pruefen(BeginntMit(f, "Wei") || BeginntMit(f, "Schwarz hat gewonnen"), "Status 0 mit fremder Meldung", f);
      }
      break;
    case 1:
      Pruefen(a.empty() && fehlerZeilen.size() == 1 && BeginntMit(f, "Zug "), "Status 1 ohne die Meldung des Zuges",
              a + f);
      break;
    case 2:
      Pruefen(a.empty() && fehlerZeilen.size() >= 2 && BeginntMit(fehlerZeilen.back(), "Aufruf: boardgame --analyse"),
              "Status 2 ohne Aufruf", a + f);
      break;
    default:
      fuzz::Verletzt("Status ausserhalb von 0, 1, 2", std::to_string(status));
  }
  return 0;
}
