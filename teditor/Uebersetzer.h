#pragma once
// The T-to-S translator. It reads T text (the editor's lines, each followed
// by CR LF) in one pass, counts the size of the S text, and then writes the
// S text, expanding the groups as it goes.
//
// Failures:
//  - a name that was not declared before: ESprachFehler with the German
//    message, which names the line;
//  - a countdown that is not a whole number: EConvertError; one outside
//    0..255: ERangeError; too many combined states for a signed 32-bit
//    count: EIntOverflow;
//  - an S text larger than the limit (SDateiGrenze unless given):
//    EUebersetzungZuGross, found before the groups are expanded.
// Nothing is written by the translation itself.

#include "Classes.h"
#include "Gruppen.h"
#include "SAusgabe.h"
#include "SSprache.h"
#include "SysUtils.h"

#include <cstdint>
#include <optional>

class ESprachFehler : public Exception {
 public:
  ESprachFehler(AnsiString Meldung, std::int32_t Zeile) : Exception(std::move(Meldung)), Zeile_(Zeile) {}
  std::int32_t Zeile() const { return Zeile_; }

 private:
  std::int32_t Zeile_;
};

// The largest S text a translation produces. A few lines of groups can
// describe billions of combined states; without a limit a T file of two
// kilobytes takes all memory. 512 MiB is twice the largest group machine of
// the benchmark (4^10 combined states with a transition from every one of
// them, 247 MiB), and still a file that a text tool can open.
constexpr std::uint64_t SDateiGrenze = std::uint64_t{512} << 20;

class EUebersetzungZuGross : public Exception {
 public:
  // Groesse: the size counted up to the point where it passed Grenze.
  EUebersetzungZuGross(std::uint64_t Groesse, std::uint64_t Grenze, std::int32_t Kombinationen);
  std::uint64_t Groesse() const { return Groesse_; }

 private:
  std::uint64_t Groesse_;
};

// The scan alone: the declared lists and the group lists, nothing expanded.
void TTextEinlesen(const AnsiString& TText, TMaschine& Maschine, TGruppenListen& Gruppen);

// One translation: the T text read and the size of its S text known, the S
// text not yet written. The constructor raises every error of the
// translation (nothing of it fails later), so a file need not be touched
// before the translation is known to succeed.
class TUebersetzung {
 public:
  explicit TUebersetzung(const AnsiString& TText, std::uint64_t Grenze = SDateiGrenze);
  TUebersetzung(const TUebersetzung&) = delete;
  TUebersetzung& operator=(const TUebersetzung&) = delete;

  // The exact length of the S text in bytes.
  std::uint64_t Groesse() const { return Groesse_; }

  // Writes the S text; the expansion happens on the way.
  void Schreiben(TSAusgabe& Ziel);

 private:
  TMaschine Maschine_;  // the declared lists only
  TGruppenListen Gruppen_;
  std::optional<TGruppenErzeugung> Erzeugung_;
  std::uint64_t Groesse_ = 0;
};

// The S file's text for a T text, in memory.
AnsiString TTextUebersetzen(const AnsiString& TText, std::uint64_t Grenze = SDateiGrenze);
AnsiString TTextUebersetzen(const TStringList& Lines, std::uint64_t Grenze = SDateiGrenze);

// What Ctrl+F9 does: translates the editor's lines and writes the S file
// beside DateiName (see SDateiName). A language error or a translation too
// large is shown in the simple message box and nothing is written;
// conversion, range, overflow and file errors propagate to the caller.
void Uebersetzen(const AnsiString& DateiName, const TStringList& Lines);
// The same for the whole T text. Returns the line a language error names in
// its message (counted from 1), so that the caller can show it, or 0.
std::int32_t Uebersetzen(const AnsiString& DateiName, const AnsiString& TText);
