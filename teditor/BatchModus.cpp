/*
 * Translates T texts into S texts for a script and turns the outcome into an exit status.
 * BatchModus reads the whole command line first, so a wrong call is refused before a file is
 * opened. Each input then goes through TLauf::DateiUebersetzen, which reads all of it, builds a
 * TUebersetzung and writes the result to a file or to Ausgabe. Errors caught there become a
 * message on Fehler and a status; the next input is still tried, and the first status other than 0
 * is returned.
 */
#include "BatchModus.h"

#include "Classes.h"
#include "SDatei.h"
#include "SichereDatei.h"
#include "Uebersetzer.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>
#include <string_view>

namespace {

// Scripts see these numbers, and kHilfe and the header list them too: a change has to be made in
// all three places.
enum : int {
  kOk = 0,
  kSprachfehler = 1,
  kUmwandlungsfehler = 2,
  kDateifehler = 3,
  kAufruffehler = 4,
  kZuGross = 5,
};

const std::string kHilfe = U8(u8R"(Aufruf:
  teditor [DATEI]                      startet den Editor (noch nicht verfügbar)
  teditor --translate DATEI.t [...]    übersetzt jede T-Datei in eine S-Datei daneben
  teditor --translate DATEI.t -o AUS   übersetzt eine T-Datei in die Datei AUS
  teditor --translate -                liest T-Text von der Standardeingabe und
                                       schreibt den S-Text auf die Standardausgabe
  teditor --help                       zeigt diese Hilfe
Nach "--" gelten alle weiteren Angaben als Dateinamen, auch wenn sie mit "-"
beginnen.

Jede Datei wird so übersetzt, wie Strg+F9 sie im Editor übersetzt. Die S-Datei
bekommt den Namen der T-Datei mit der Endung ".s" statt ihrer bisherigen Endung
(projekt/ampel.t -> projekt/ampel.s). Sie wird nur geschrieben, wenn die
Übersetzung gelingt, und ersetzt eine vorhandene Datei erst, wenn sie
vollständig geschrieben ist. "-o -" schreibt auf die Standardausgabe.
Dateien werden als Windows-1252-Bytes gelesen und geschrieben; Meldungen
erscheinen in UTF-8 auf der Standardfehlerausgabe.

Rückgabewert:
  0  alles übersetzt
  1  Fehler in der T-Sprache (nicht deklarierter Name; Meldung mit Zeile)
  2  Umwandlungs-, Bereichs- oder Überlauffehler (z. B. Countdown über 255)
  3  eine Datei kann nicht gelesen oder geschrieben werden (oder der Speicher
     reicht für die Übersetzung nicht)
  4  falscher Aufruf
  5  die S-Datei würde größer als )") + std::to_string(SDateiGrenze >> 20) + U8(u8R"( MB (zu viele kombinierte Zustände
     der Gruppen); das wird vor dem Erzeugen erkannt, es wird nichts geschrieben
Bei mehreren Dateien werden alle versucht; es zählt der erste Fehler.
)");

const char* const kStandardeingabe = "(Standardeingabe)";
const char* const kStandardausgabe = "(Standardausgabe)";

// Everything one run writes to: the streams, and the status of the first
// failure.
struct TLauf {
  // Only references: the three streams must outlive the run. The status of the first failure is
  // kept in BatchModus, not here.
  std::istream& Eingabe;
  std::ostream& Ausgabe;
  std::ostream& Fehler;

  // Names from the command line are used as the system gives them, and are
  // printed unchanged; only the program's own texts are converted.
  void Melden(const std::string& wer, const AnsiString& meldung) {
    Fehler << wer << ": " << AnsiToUtf8(meldung) << '\n';
  }

  int Aufruffehler(const AnsiString& meldung) {
    Fehler << "teditor: " << AnsiToUtf8(meldung) << '\n' << U8(u8"Hilfe: teditor --help") << '\n';
    return kAufruffehler;
  }

  // The parameter names hide the members Eingabe and Ausgabe, so the body reaches the streams
  // through this->.
  int DateiUebersetzen(const std::string& Eingabe, const std::string& Ausgabe);
};

// Without an error number from the system (a stream that failed on its
// own), the message still says what happened.
AnsiString Grund(int fehler) { return fehler != 0 ? DateiFehlerText(fehler) : AnsiString("Ein-/Ausgabefehler"); }

bool Lesen(std::FILE* f, AnsiString& text) {
  char puffer[65536];
  std::size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) text.append(puffer, n);
  // fread returns 0 both at the end and on an error; only ferror tells them apart.
  return std::ferror(f) == 0;
}

bool Lesen(std::istream& ein, AnsiString& text) {
  char puffer[65536];
  // A short last block makes read fail, but gcount tells how much came. 70000 bytes give 65536,
  // then a failed read with 4464, then one with 0, which ends the loop. Reaching the end sets eof
  // and fail, so only bad counts as an error.
  while (ein.read(puffer, sizeof puffer) || ein.gcount() > 0)
    text.append(puffer, static_cast<std::size_t>(ein.gcount()));
  return !ein.bad();
}

// Translates one input; Ausgabe is the -o name or empty.
int TLauf::DateiUebersetzen(const std::string& Eingabe, const std::string& Ausgabe) {
  const bool vonEingabe = Eingabe == "-";
  const std::string wer = vonEingabe ? kStandardeingabe : Eingabe;

  AnsiString roh;
  if (vonEingabe) {
    // A stream can fail without setting errno. Cleared first, it cannot name some earlier error,
    // and Grund falls back to its general text.
    errno = 0;
    if (!Lesen(this->Eingabe, roh)) {
      Melden(wer, "kann nicht gelesen werden: " + Grund(errno));
      return kDateifehler;
    }
  } else {
    std::FILE* f = std::fopen(Eingabe.c_str(), "rb");
    if (!f) {
      Melden(wer, "kann nicht geöffnet werden: " + Grund(errno));
      return kDateifehler;
    }
    const bool ok = Lesen(f, roh);
    // Saved before fclose, which may overwrite errno.
    const int fehler = errno;
    std::fclose(f);
    if (!ok) {
      Melden(wer, "kann nicht gelesen werden: " + Grund(fehler));
      return kDateifehler;
    }
  }

  // The -o name wins; without it, text from Eingabe goes to Ausgabe and a file gets its S file
  // beside it.
  const std::string ziel = !Ausgabe.empty() ? Ausgabe : vonEingabe ? "-" : SDateiName(Eingabe);
  try {
    // Optional, so that it can be built inside the block and outlive it: lines is gone before the
    // writing starts and does not add to the memory in use.
    std::optional<TUebersetzung> uebersetzung;
    {
      // As the editor loads it: lines end at CR LF, a lone CR or a lone LF,
      // and there is always at least one line.
      TStringList lines;
      lines.SetText(roh);
      roh.clear();
      roh.shrink_to_fit();
      if (lines.Count() == 0) lines.Add("");
      uebersetzung.emplace(lines.Text());
    }
    if (ziel != "-") {
      SDateiSchreiben(ziel, *uebersetzung);
      return kOk;
    }
    errno = 0;
    TSAusgabe ausgabe([&](std::string_view stueck) {
      this->Ausgabe.write(stueck.data(), static_cast<std::streamsize>(stueck.size()));
    });
    uebersetzung->Schreiben(ausgabe);
    ausgabe.Abschliessen();
    this->Ausgabe.flush();
    // Checked once at the end: a failed stream stays failed and ignores later writes, and buffered
    // bytes may fail only in the flush.
    if (!this->Ausgabe) {
      Melden(kStandardausgabe, "kann nicht geschrieben werden: " + Grund(errno));
      return kDateifehler;
    }
    return kOk;
  } catch (const ESprachFehler& e) {
    Melden(wer, e.Message());
    return kSprachfehler;
  } catch (const EConvertError& e) {
    Melden(wer, e.Message());
    return kUmwandlungsfehler;
  } catch (const EIntError& e) {
    Melden(wer, e.Message());
    return kUmwandlungsfehler;
  } catch (const EUebersetzungZuGross& e) {
    Melden(wer, e.Message());
    return kZuGross;
  } catch (const EDateiSchreibFehler& e) {
    Melden(ziel, "kann nicht geschrieben werden: " + e.Grund());
    return kDateifehler;
  } catch (const std::bad_alloc&) {
    Melden(wer, "nicht genug Speicher für die Übersetzung");
    return kDateifehler;
  }
}

}  // namespace

// Only the first argument decides. "-" alone is an input name and does not count; an unknown
// option such as "-x" does, and BatchModus then reports it.
bool IstBatchAufruf(const std::vector<std::string>& Argumente) {
  return !Argumente.empty() && Argumente[0].size() > 1 && Argumente[0][0] == '-';
}

int BatchModus(const std::vector<std::string>& Argumente, std::istream& Eingabe, std::ostream& Ausgabe,
               std::ostream& Fehler) {
  TLauf lauf{Eingabe, Ausgabe, Fehler};
  bool uebersetzen = false;
  bool hilfe = false;
  bool optionenZuEnde = false;
  bool mitAusgabe = false;
  std::string ausgabe;
  std::vector<std::string> eingaben;
  for (std::size_t i = 0; i < Argumente.size(); ++i) {
    const std::string& a = Argumente[i];
    if (optionenZuEnde || a == "-" || a.empty() || a[0] != '-') {
      eingaben.push_back(a);
    } else if (a == "--") {
      optionenZuEnde = true;
    } else if (a == "--translate") {
      uebersetzen = true;
    } else if (a == "--help" || a == "-h") {
      hilfe = true;
    } else if (a == "-o") {
      if (mitAusgabe) return lauf.Aufruffehler("-o darf nur einmal angegeben werden");
      // An empty name is refused because DateiUebersetzen takes an empty Ausgabe to mean that
      // there was no -o.
      if (i + 1 >= Argumente.size() || Argumente[i + 1].empty())
        return lauf.Aufruffehler("nach -o fehlt der Name der Ausgabedatei");
      mitAusgabe = true;
      // The name is taken as it stands, even with a leading "-"; ++i keeps the loop from reading
      // it again as an argument.
      ausgabe = Argumente[++i];
    } else {
      return lauf.Aufruffehler("unbekannte Option " + Utf8ToAnsi(a));
    }
  }
  // Help comes after the loop has accepted every argument but before the checks below, so --help
  // needs no input file.
  if (hilfe) {
    Ausgabe << kHilfe << std::flush;
    return kOk;
  }
  if (!uebersetzen) return lauf.Aufruffehler("Optionen gibt es nur zusammen mit --translate");
  if (eingaben.empty()) return lauf.Aufruffehler("keine T-Datei angegeben");
  if (mitAusgabe && eingaben.size() != 1) return lauf.Aufruffehler("-o geht nur mit genau einer T-Datei");
  int standardeingaben = 0;
  for (const auto& e : eingaben) standardeingaben += e == "-";
  if (standardeingaben > 1) return lauf.Aufruffehler("die Standardeingabe kann nur einmal gelesen werden");
  for (const auto& e : eingaben)
    if (e.empty()) return lauf.Aufruffehler("leerer Dateiname");

  int status = kOk;
  for (const auto& e : eingaben) {
    const int s = lauf.DateiUebersetzen(e, ausgabe);
    // The first failure sticks while the remaining inputs are still tried: results 0, 3, 1 give 3.
    if (status == kOk) status = s;
  }
  return status;
}
