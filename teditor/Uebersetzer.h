#pragma once
// The T-to-S translator. It reads T text (the editor's lines, each followed
// by CR LF) in one pass, expands the groups and yields the S text.
//
// Failures:
//  - a name that was not declared before: ESprachFehler with the German
//    message, which names the line;
//  - a countdown that is not a whole number: EConvertError; one outside
//    0..255: ERangeError; too many combined states for a signed 32-bit
//    count: EIntOverflow.
// Nothing is written by the translation itself.

#include "Classes.h"
#include "Gruppen.h"
#include "SSprache.h"
#include "SysUtils.h"

#include <cstdint>

class ESprachFehler : public Exception {
 public:
  ESprachFehler(AnsiString Meldung, std::int32_t Zeile) : Exception(std::move(Meldung)), Zeile_(Zeile) {}
  std::int32_t Zeile() const { return Zeile_; }

 private:
  std::int32_t Zeile_;
};

// The machine a T text describes, groups already expanded.
TMaschine TTextEinlesen(const AnsiString& TText);

// The S file's text for a T text.
AnsiString TTextUebersetzen(const AnsiString& TText);
AnsiString TTextUebersetzen(const TStringList& Lines);

// What Ctrl+F9 does: translates the editor's lines and writes the S file
// beside DateiName (see SDateiName). A language error is shown in the simple
// message box and nothing is written; conversion, range, overflow and file
// errors propagate to the caller.
void Uebersetzen(const AnsiString& DateiName, const TStringList& Lines);
