#pragma once
// What the board game's command lines have in common: options written
// "--name value" or "--name=value" and bare switches, the search depth, and
// moves written "A2-B2" or, as the lists write them, "A2->B2".
//
// Every fault is a TAufrufFehler with a German text that says what is wrong.

#include "AnsiString.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct TAufrufFehler {
  AnsiString Text;
};

// The options given, by name; a switch has an empty value. An unknown
// option, a switch with a value, a value missing and an option given twice
// are refused. Switches may repeat.
std::map<AnsiString, AnsiString> OptionenLesen(const std::vector<std::string>& Argumente,
                                               std::initializer_list<const char*> Schalter,
                                               std::initializer_list<const char*> MitWert);

// A depth from 1 to MaxTiefe.
int TiefeLesen(const AnsiString& Text, int MaxTiefe);

struct TZugAngabe {
  AnsiString Text;  // as written
  int x1, y1, x2, y2;
};

// Moves separated by blanks; letters in either case.
std::vector<TZugAngabe> ZuegeLesen(const AnsiString& Text);
