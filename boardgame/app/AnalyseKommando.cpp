#include "AnalyseKommando.h"

#include "Classes.h"
#include "SpielFeld.h"
#include "SpielTexte.h"
#include "StellungsText.h"
#include "ZugAnalyser.h"

#include <optional>
#include <sstream>

namespace {

constexpr int StatusRegel = 1;
constexpr int StatusAufruf = 2;
constexpr int MaxTiefe = 10;

const char* const Aufruf =
    "Aufruf: boardgame --analyse [--moves \"A2-B2 D3-C3 ...\"] [--position \"ZEILEN SEITE\"] [--depth N] "
    "[--computer]";

struct TAufrufFehler {
  AnsiString Text;
};

struct TOptionen {
  std::optional<AnsiString> Zuege;
  std::optional<AnsiString> Stellung;
  std::optional<AnsiString> Tiefe;
  bool Computer = false;
};

TOptionen Lesen(const std::vector<std::string>& argumente) {
  TOptionen o;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    AnsiString arg = Utf8ToAnsi(argumente[i]);
    std::optional<AnsiString> wert;
    if (const auto gleich = arg.find('='); arg.rfind("--", 0) == 0 && gleich != AnsiString::npos) {
      wert = arg.substr(gleich + 1);
      arg = arg.substr(0, gleich);
    }
    if (arg == "--analyse" || arg == "--computer") {
      if (wert) throw TAufrufFehler{"Option " + arg + " nimmt keinen Wert"};
      if (arg == "--computer") o.Computer = true;
      continue;
    }
    std::optional<AnsiString>* ziel = arg == "--moves"      ? &o.Zuege
                                      : arg == "--position" ? &o.Stellung
                                      : arg == "--depth"    ? &o.Tiefe
                                                            : nullptr;
    if (ziel == nullptr) throw TAufrufFehler{"Unbekannte Option: " + arg};
    if (*ziel) throw TAufrufFehler{"Option " + arg + " ist doppelt angegeben"};
    if (!wert) {
      if (i + 1 >= argumente.size()) throw TAufrufFehler{"Option " + arg + " braucht einen Wert"};
      wert = Utf8ToAnsi(argumente[++i]);
    }
    *ziel = *wert;
  }
  return o;
}

int TiefeLesen(const AnsiString& text) {
  int tiefe = 0;
  try {
    tiefe = StrToInt(Trim(text));
  } catch (const EConvertError&) {
    tiefe = 0;
  }
  if (tiefe < 1 || tiefe > MaxTiefe)
    throw TAufrufFehler{"--depth: \"" + text + "\" ist keine Tiefe von 1 bis " + IntToStr(MaxTiefe)};
  return tiefe;
}

struct TZug {
  AnsiString Text;
  int x1, y1, x2, y2;
};

// "A2-B2" or, as the list writes it, "A2->B2"; letters in either case.
std::vector<TZug> ZuegeLesen(const AnsiString& text) {
  std::vector<TZug> zuege;
  std::istringstream eingabe(text);
  for (AnsiString wort; eingabe >> wort;) {
    const AnsiString gross = UpperCase(wort);
    AnsiString von, nach;
    if (gross.size() == 5 && gross[2] == '-') {
      von = gross.substr(0, 2);
      nach = gross.substr(3, 2);
    } else if (gross.size() == 6 && gross.compare(2, 2, "->") == 0) {
      von = gross.substr(0, 2);
      nach = gross.substr(4, 2);
    } else {
      throw TAufrufFehler{"--moves: \"" + wort + "\" ist kein Zug (erwartet z. B. A2-B2)"};
    }
    TZug z{wort, 0, 0, 0, 0};
    FeldAusName(von, z.x1, z.y1);
    FeldAusName(nach, z.x2, z.y2);
    zuege.push_back(z);
  }
  return zuege;
}

}  // namespace

int AnalyseKommando(const std::vector<std::string>& Argumente, std::ostream& Ausgabe, std::ostream& Fehler) {
  TSpielFeldC stellung;
  int tiefe = 4;
  bool computer = false;
  std::vector<TZug> zuege;
  try {
    const TOptionen o = Lesen(Argumente);
    if (o.Tiefe) tiefe = TiefeLesen(*o.Tiefe);
    computer = o.Computer;
    if (o.Stellung) {
      AnsiString fehler;
      if (!StellungAusText(*o.Stellung, stellung, fehler)) throw TAufrufFehler{"--position: " + fehler};
    } else {
      stellung.Grundstellung();
    }
    if (o.Zuege) zuege = ZuegeLesen(*o.Zuege);
  } catch (const TAufrufFehler& f) {
    Fehler << AnsiToUtf8(f.Text) << "\n" << AnsiToUtf8(Aufruf) << "\n";
    return StatusAufruf;
  }

  for (std::size_t i = 0; i < zuege.size(); ++i) {
    const TZug& z = zuege[i];
    try {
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
    Fehler << AnsiToUtf8(stellung.Status == stWeissGewonnen ? "Weiß hat gewonnen, da der König entkommen konnte"
                                                            : "Schwarz hat gewonnen, da der König gefangen wurde")
           << "\n";
    return 0;
  }

  TStringList liste;
  TZugAnalyser analyser(&liste);
  analyser.ZuegeAnalysieren(stellung, tiefe, computer);
  for (const AnsiString& zeile : liste.Lines()) Ausgabe << AnsiToUtf8(zeile) << "\n";
  Ausgabe.flush();
  return 0;
}
