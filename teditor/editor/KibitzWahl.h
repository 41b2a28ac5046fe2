#pragma once
// What the completion popup decides without a window: the prefix the word
// list is filtered with, which entries match it, and how a chosen entry
// goes into the text.
//
// The prefix is the word at the caret with the separator before it, upper
// case (only a to z change); a leading "." is dropped, so after "obj." the
// prefix is the word alone. An entry matches when it begins with the
// prefix, compared in upper case.
//
// A chosen entry replaces the word at the caret; at the start of a line or
// right behind a separator it is inserted at the caret (or replaces the
// selection). When the entry itself begins with the separator in front of
// the word - "#ZUSTAND" chosen for "(#zu" - it replaces that separator as
// well, so the separator is not doubled ("(#ZUSTAND", not "(##ZUSTAND"); the
// entry replaces exactly the prefix it was chosen for. Accepting the same
// entry again right after it went in leaves the text as it is.

#include "AnsiString.h"
#include "MemoText.h"

// The prefix for the word at the caret (GetWordAtCaret's result).
AnsiString KibitzPraefix(const TBPWord& wort);

// Whether an entry begins with the prefix (upper case on both sides).
bool KibitzPasst(const AnsiString& eintrag, const AnsiString& praefix);

// Puts the chosen entry into the text in place of the prefix; the caret
// ends behind it.
void KibitzEintragSetzen(TMemoText& text, const AnsiString& eintrag);
