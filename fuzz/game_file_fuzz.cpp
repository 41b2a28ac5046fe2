// The saved-game reader on any bytes, as the game's "Spiel laden..." reads
// a file. What must hold:
//   - reading either gives moves on the board (columns and rows 0..6), each
//     with the line it stands in, lines rising from 2 on; or it raises the
//     game file's error, whose message starts with "Zeile N: " for a line N
//     the text has (1 for a text without lines);
//   - the moves read, written again, read back as the same moves;
//   - checking them by the rules either accepts them or raises the game
//     file's error naming the line of one of the moves;
//   - an accepted game, written and read again, is accepted again.
// Any other exception is a finding.

#include "Pruefen.h"
#include "SpielDatei.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using fuzz::BeginntMit;
using fuzz::Pruefen;

namespace {

int Zeilenzahl(std::string_view text) {
  return std::max<int>(1, static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
}

void FehlerPruefen(const ESpielDateiFehler& e, int hoechsteZeile) {
  Pruefen(e.Zeile() >= 1 && e.Zeile() <= hoechsteZeile, "the error names a line of the text", e.Message());
  Pruefen(BeginntMit(e.Message(), "Zeile " + std::to_string(e.Zeile()) + ": "), "the message starts with its line",
          e.Message());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  TSpielDateiInhalt inhalt;
  try {
    inhalt = SpielDateiLesen(text);
  } catch (const ESpielDateiFehler& e) {
    FehlerPruefen(e, Zeilenzahl(text));
    return 0;
  }
  Pruefen(inhalt.Zuege.size() == inhalt.Zeilen.size(), "every move has its line");
  int vorige = 1;
  for (std::size_t i = 0; i < inhalt.Zuege.size(); ++i) {
    const TSpielDateiZug& z = inhalt.Zuege[i];
    for (int k : {z.x1, z.y1, z.x2, z.y2}) Pruefen(k >= 0 && k <= 6, "moves stay on the board");
    Pruefen(inhalt.Zeilen[i] > vorige && inhalt.Zeilen[i] <= Zeilenzahl(text), "lines rise inside the text");
    vorige = inhalt.Zeilen[i];
  }

  const std::string neu = SpielDateiText(inhalt.Zuege);
  const TSpielDateiInhalt wieder = SpielDateiLesen(neu);
  Pruefen(wieder.Zuege == inhalt.Zuege, "written moves read back the same", neu);

  bool angenommen = true;
  try {
    SpielDateiPruefen(inhalt);
  } catch (const ESpielDateiFehler& e) {
    FehlerPruefen(e, Zeilenzahl(text));
    Pruefen(std::find(inhalt.Zeilen.begin(), inhalt.Zeilen.end(), e.Zeile()) != inhalt.Zeilen.end(),
            "a refused move is named by its own line", e.Message());
    angenommen = false;
  }
  if (angenommen) SpielDateiPruefen(wieder);
  return 0;
}
