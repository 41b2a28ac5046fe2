#pragma once
// How the editor colours one line: the character classes, the tokens, the
// comment and string states, and the font kind of every piece drawn. No
// window is needed; the painter turns the pieces into text on its picture.
//
// A character is a word character (not a separator), a symbol (a separator
// that is no part of a comment or string delimiter) or a delimiter (one
// that is). With KeywordSymbolsAreWords a separator that occurs in some
// keyword counts as a word character. A token is a maximal run of one class.
//
// Delimiter tokens switch states before they are drawn: the string character
// flips the string state (not inside a comment), the line-comment mark
// starts a line comment (not inside a string), a block opener opens a block
// comment and a block closer ends it after its own token. Pieces are drawn
// in: comment font inside any comment, symbol font for separators, string
// font in a string, keyword font for keywords, integer font for numbers
// (decimal, or hexadecimal after "$", "0x", "0X"), standard otherwise.
// A token is split where the selection begins or ends; each piece is looked
// up on its own.
//
// Lines above the view are not tokenized: their delimiters are matched from
// the line end backwards, and the last delimiter in the line decides whether
// the lines below start inside a block comment (VerborgeneZeile).

#include "AnsiString.h"
#include "Sets.h"

#include <cstdint>
#include <functional>
#include <string_view>

enum class TFontArt { String = 0, Kommentar = 1, Schluesselwort = 2, Zahl = 3, Standard = 4, Symbol = 5 };
enum class TZeichenKlasse { Wort = 0, Symbol = 1, Begrenzer = 2 };

struct TTokenRegeln {
  TByteSet SeparatorChars;
  TByteSet SymbolChars;
  TByteSet KeywordSymbolChars;
  bool KeywordSymbolsAreWords = false;
  AnsiString CommentZeile, GCom1Begin, GCom1End, GCom2Begin, GCom2End;
  char StringBeginEnd = '\'';
  // Whether a piece is a keyword (the highlighter's sorted list).
  std::function<bool(std::string_view)> IstSchluesselwort;

  TZeichenKlasse Klasse(unsigned char ch) const {
    if (!SeparatorChars.Contains(ch)) return TZeichenKlasse::Wort;
    if (KeywordSymbolsAreWords && !KeywordSymbolChars.Contains(ch)) return TZeichenKlasse::Wort;
    return SymbolChars.Contains(ch) ? TZeichenKlasse::Symbol : TZeichenKlasse::Begrenzer;
  }
};

// SymbolChars: the separators without the characters of the delimiters and
// the string character. KeywordSymbolChars: the separators without the
// characters of any keyword.
TByteSet SymbolZeichen(const TByteSet& separatoren, char stringZeichen,
                       std::initializer_list<std::string_view> begrenzer);

// Decimal digits, or hexadecimal digits after "$", "0x" or "0X", that fit
// in 64 bits and are not -2147483648 as a 64-bit value.
bool IstGanzzahl(std::string_view piece);

// The block state a hidden line leaves: none when it holds no delimiter,
// otherwise whether its last delimiter opens a block.
enum class TBlockWirkung : std::int8_t { Keine, Oeffnet, Schliesst };
TBlockWirkung VerborgeneZeile(std::string_view zeile, const TTokenRegeln& regeln);

// One piece to draw: 0-based column, length, font, whether selected.
struct TStueck {
  int Spalte = 0;
  int Laenge = 0;
  TFontArt Art = TFontArt::Standard;
  bool Markiert = false;
};

// The selection as offsets of the line's characters: a character at column
// c is selected when MarkVon <= c < MarkBis (the line break at column
// length). `vorherMarkiert` is the selected state the previous character
// had and is left with that of the line break.
struct TZeilenLauf {
  bool InBlock = false;  // carried from line to line
  bool VorherMarkiert = false;
  std::int64_t MarkVon = 0;
  std::int64_t MarkBis = 0;
};

// Goes through one line and hands every non-empty piece whose columns touch
// ersteSpalte .. bisSpalte-1 to `zeichnen`; pieces outside are still
// tokenized (they carry the states) but not classified.
void ZeileZerlegen(std::string_view zeile, const TTokenRegeln& regeln, TZeilenLauf& lauf, int ersteSpalte,
                   int bisSpalte, const std::function<void(const TStueck&)>& zeichnen);
