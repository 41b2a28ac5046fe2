/*
 * Turns board coordinates, piece codes and signed numbers into short display texts by plain
 * character arithmetic, and reads field names back with the same offsets, so both directions agree
 * on all 49 fields.
 */
#include "SpielTexte.h"

#include "SpielFeld.h"

AnsiString ZahlMitVorzeichen(int n) { return n > 0 ? "+" + IntToStr(n) : IntToStr(n); }

char SpaltenBuchstabe(int x) { return static_cast<char>(65 + x); }

unsigned char BuchstabeZuSpalte(char ch) { return static_cast<unsigned char>(static_cast<unsigned char>(ch) - 65); }

AnsiString FeldName(int x, int y) { return AnsiString{SpaltenBuchstabe(x), static_cast<char>(49 + y)}; }

// Set x and y before the call, as a wrong length writes neither. Lower case is not folded: "d4"
// gives x = 100 - 65 = 35.
void FeldAusName(const AnsiString& s, int& x, int& y) {
  if (s.size() != 2) return;
  x = BuchstabeZuSpalte(s[0]);
  y = static_cast<int>(static_cast<unsigned char>(s[1])) - 49;
}

AnsiString FigurText(int code) {
  switch (code) {
    case fiLeer: return "Keine Figur";
    case fiBelagerer: return AnsiString(mkBelagerer) + "  ";
    case fiGetreuer: return AnsiString(mkGetreuer) + "  ";
    case fiKoenig:
    case fiThronKoenig: return AnsiString(mkKoenig) + "  ";
    case fiThron: return "Thron";
    default: return AnsiString();
  }
}

AnsiString Wiederholen(const AnsiString& s, int n) {
  AnsiString ergebnis;
  for (int i = 0; i < n; ++i) ergebnis += s;
  return ergebnis;
}
