/*
 * Reads the options, sets up one board, plays the given moves on it and prints the list the
 * analyser fills. The options are all read before the first move is tried, so a malformed one ends
 * the run with the board unplayed. The move loop and the analyser share that board, and text is
 * turned into UTF-8 only as it is written out.
 */
#include "AnalyseKommando.h"

#include "Classes.h"
#include "KommandoOptionen.h"
#include "SpielFeld.h"
#include "SpielTexte.h"
#include "StellungsText.h"
#include "ZugAnalyser.h"

namespace {

constexpr int StatusRegel = 1;
constexpr int StatusAufruf = 2;
constexpr int MaxTiefe = 10;

const char* const Aufruf =
    "Aufruf: boardgame --analyse [--moves \"A2-B2 D3-C3 ...\"] [--position \"ZEILEN SEITE\"] [--depth N] "
    "[--computer]";

}  // namespace

int AnalyseKommando(const std::vector<std::string>& Argumente, std::ostream& Ausgabe, std::ostream& Fehler) {
  TSpielFeldC stellung;
  int tiefe = 4;
  bool computer = false;
  std::vector<TZugAngabe> zuege;
  try {
    const auto o = OptionenLesen(Argumente, {"--analyse", "--computer"}, {"--moves", "--position", "--depth"});
    if (o.count("--depth")) tiefe = TiefeLesen(o.at("--depth"), MaxTiefe);
    computer = o.count("--computer") != 0;
    if (o.count("--position")) {
      AnsiString fehler;
      // Thrown so that a bad position takes the same way out as a bad option: message, usage line,
      // status 2.
      if (!StellungAusText(o.at("--position"), stellung, fehler)) throw TAufrufFehler{"--position: " + fehler};
    } else {
      stellung.Grundstellung();
    }
    if (o.count("--moves")) zuege = ZuegeLesen(o.at("--moves"));
  } catch (const TAufrufFehler& f) {
    Fehler << AnsiToUtf8(f.Text) << "\n" << AnsiToUtf8(Aufruf) << "\n";
    return StatusAufruf;
  }

  for (std::size_t i = 0; i < zuege.size(); ++i) {
    const TZugAngabe& z = zuege[i];
    try {
      // Check and execution must alternate, because each move is judged on the position its
      // predecessors left.
      stellung.ZugPruefen(z.x1, z.y1, z.x2, z.y2);
    } catch (const EZugError& e) {
      Fehler << AnsiToUtf8("Zug " + IntToStr(static_cast<long long>(i + 1)) + " (" + z.Text + "): " + e.Message())
             << "\n";
      return StatusRegel;
    }
    stellung.ZugDurchfuehren(z.x1, z.y1, z.x2, z.y2);
  }

  // A finished game has no possible moves; say how it ended.
  if (stellung.Status == stWeissGewonnen || stellung.Status == stSchwarzGewonnen) {
    // This goes to the error stream although the status is 0, so standard output stays empty.
    Fehler << AnsiToUtf8(stellung.Status == stWeissGewonnen ? "Weiß hat gewonnen, da der König entkommen konnte"
                                                            : "Schwarz hat gewonnen, da der König gefangen wurde")
           << "\n";
    return 0;
  }

  // Declared before the analyser, which holds its address, and so destroyed after it.
  TStringList liste;
  TZugAnalyser analyser(&liste);
  analyser.ZuegeAnalysieren(stellung, tiefe, computer);
  for (const AnsiString& zeile : liste.Lines()) Ausgabe << AnsiToUtf8(zeile) << "\n";
  Ausgabe.flush();
  return 0;
}
