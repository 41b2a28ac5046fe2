#pragma once
// A position written as one line of text, for the command line and for
// building positions by hand:
//
//   ".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb. b"
//
// seven groups of seven characters separated by "/", row 1 first, columns A
// to G inside a group: "." empty, "b" besieger, "g" defender, "k" king; then
// a blank and the side to move, "b" (black) or "w" (white). Upper-case
// letters are read like lower-case ones.

#include "SpielFeld.h"

// Black to move gives "b", every other state "w".
AnsiString StellungAlsText(const TSpielFeldC& Stellung);

// Reads a position; on a malformed text returns false with a German
// description of the fault in Fehler, and Stellung is left unchanged.
bool StellungAusText(const AnsiString& Text, TSpielFeldC& Stellung, AnsiString& Fehler);
