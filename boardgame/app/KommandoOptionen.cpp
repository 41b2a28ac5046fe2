/*
 * Turns command-line arguments into a map of options, and option values into a depth or a list of
 * moves. A command calls OptionenLesen first and hands single values from its map to the other two
 * functions. The first fault found ends the reading with an exception, so no partial result is
 * returned.
 */
#include "KommandoOptionen.h"

#include "SpielTexte.h"
#include "SysUtils.h"

#include <algorithm>
#include <sstream>

std::map<AnsiString, AnsiString> OptionenLesen(const std::vector<std::string>& Argumente,
                                               std::initializer_list<const char*> Schalter,
                                               std::initializer_list<const char*> MitWert) {
  const auto enthalten = [](std::initializer_list<const char*> namen, const AnsiString& name) {
    return std::any_of(namen.begin(), namen.end(), [&](const char* n) { return name == n; });
  };
  std::map<AnsiString, AnsiString> optionen;
  for (std::size_t i = 0; i < Argumente.size(); ++i) {
    AnsiString arg = Utf8ToAnsi(Argumente[i]);
    bool mitGleich = false;
    AnsiString wert;
    // Only the first "=" splits, so "--position=a=b" has the value "a=b". With "--depth=" the
    // value is empty, and mitGleich keeps the next argument from being taken instead.
    if (const auto gleich = arg.find('='); arg.rfind("--", 0) == 0 && gleich != AnsiString::npos) {
      mitGleich = true;
      wert = arg.substr(gleich + 1);
      arg = arg.substr(0, gleich);
    }
    if (enthalten(Schalter, arg)) {
      if (mitGleich) throw TAufrufFehler{"Option " + arg + " nimmt keinen Wert"};
      optionen[arg] = "";
      continue;
    }
    if (!enthalten(MitWert, arg)) throw TAufrufFehler{"Unbekannte Option: " + arg};
    if (optionen.count(arg) != 0) throw TAufrufFehler{"Option " + arg + " ist doppelt angegeben"};
    if (!mitGleich) {
      if (i + 1 >= Argumente.size()) throw TAufrufFehler{"Option " + arg + " braucht einen Wert"};
      // The next argument is taken whatever it looks like: in "--moves --depth 3" the moves are
      // "--depth", and "3" is then refused as an unknown option.
      wert = Utf8ToAnsi(Argumente[++i]);
    }
    optionen[arg] = wert;
  }
  return optionen;
}

int TiefeLesen(const AnsiString& Text, int MaxTiefe) {
  int tiefe = 0;
  try {
    tiefe = StrToInt(Trim(Text));
  } catch (const EConvertError&) {
    // Zero lies below the range, so text that is no number gets the same refusal as a depth out of
    // range.
    tiefe = 0;
  }
  if (tiefe < 1 || tiefe > MaxTiefe)
    throw TAufrufFehler{"--depth: \"" + Text + "\" ist keine Tiefe von 1 bis " + IntToStr(MaxTiefe)};
  return tiefe;
}

std::vector<TZugAngabe> ZuegeLesen(const AnsiString& Text) {
  std::vector<TZugAngabe> zuege;
  std::istringstream eingabe(Text);
  for (AnsiString wort; eingabe >> wort;) {
    const AnsiString gross = UpperCase(wort);
    AnsiString von, nach;
    // The length is tested first, which keeps the index and the substrings inside the word.
    // "A2->B2" has six characters, with the target at index 4.
    if (gross.size() == 5 && gross[2] == '-') {
      von = gross.substr(0, 2);
      nach = gross.substr(3, 2);
    } else if (gross.size() == 6 && gross.compare(2, 2, "->") == 0) {
      von = gross.substr(0, 2);
      nach = gross.substr(4, 2);
    } else {
      throw TAufrufFehler{"--moves: \"" + wort + "\" ist kein Zug (erwartet z. B. A2-B2)"};
    }
    TZugAngabe z{wort, 0, 0, 0, 0};
    FeldAusName(von, z.x1, z.y1);
    FeldAusName(nach, z.x2, z.y2);
    zuege.push_back(z);
  }
  return zuege;
}
