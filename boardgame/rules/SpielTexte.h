#pragma once
// Field, piece and number texts of the two list boxes, and the inline markup
// they carry: a backslash and a code that the list drawing renders as a
// picture or symbol. The markup needs blanks behind it as room for the
// picture.

#include "AnsiString.h"

// Markup codes.
inline constexpr char mkBelagerer[] = "\\Be";       // besieger picture
inline constexpr char mkGetreuer[] = "\\Ge";        // defender picture
inline constexpr char mkKoenig[] = "\\Kö";          // king picture
inline constexpr char mkWeissGeschlagen[] = "\\X";  // a white piece was captured
inline constexpr char mkSchwarzGeschlagen[] = "\\x";  // a black piece was captured
inline constexpr char mkWeiss[] = "\\W";            // the white party
inline constexpr char mkSchwarz[] = "\\S";          // the black party

// "+3" for 3, "0" for 0, "-2" for -2.
AnsiString ZahlMitVorzeichen(int n);

// "A".."G" for 0..6.
char SpaltenBuchstabe(int x);

// The character code minus 65, as an unsigned byte: "a" gives 32, anything
// below "A" 191 or more.
unsigned char BuchstabeZuSpalte(char ch);

// "A1" for (0, 0), "D4" for (3, 3).
AnsiString FeldName(int x, int y);

// Reads a two-character field name; any other length leaves x and y alone.
// There is no range check: "A0" gives y = -1, which the move check reports.
void FeldAusName(const AnsiString& s, int& x, int& y);

// The markup of a piece with two blanks, "Keine Figur" or "Thron".
AnsiString FigurText(int code);

// s written n times in a row.
AnsiString Wiederholen(const AnsiString& s, int n);
