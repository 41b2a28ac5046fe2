#pragma once
// Words of one line: the characters that end a word, the word around a
// column, and the caret steps of Ctrl+Left and Ctrl+Right.

#include "Sets.h"

#include <string_view>

// Space ! " # % & ' ( ) * + , - . / : ; < = > ? [ \ ] { } ~ and the bytes
// 167, 178 and 180. Not among them: $ @ ^ _ ` |, digits, letters, tab and
// the other control characters, and every other byte from 128 up.
inline const TByteSet kSeparatorChars =
    TByteSet::Of(std::string_view(" !\"#%&'()*+,-./:;<=>?[\\]{}~")) + TByteSet{167, 178, 180};

// The scans run over the 1-based positions 1..n of the line; a position
// outside them counts as a separator. `spalte` is first limited to 0..n.
// The word is the positions S+1 .. E-1: it begins at 0-based column S and
// has E - S - 1 characters. When the rest of the line holds no word
// character, the backward scan runs over the trailing separators into the
// word before them; a line of separators only gives the whole line.
struct TWortSpanne {
  int S = 0;
  int E = 0;
};
TWortSpanne WortUm(std::string_view zeile, int spalte, const TByteSet& trenner);

// Ctrl+Left after the caret already went one to the left (i = that
// column, >= 0): the start of the word the caret stands in or directly
// behind.
int WortLinks(std::string_view zeile, int i, const TByteSet& trenner);
// Ctrl+Right after the caret already went one to the right (i = that
// column, <= line length): right behind the next separator, or the line end.
int WortRechts(std::string_view zeile, int i, const TByteSet& trenner);
