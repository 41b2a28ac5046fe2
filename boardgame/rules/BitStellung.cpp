/*
 * Converts positions between the rules' byte board and the three bit boards that counting and
 * search work on.
 */
#include "BitStellung.h"

namespace bitstellung {

TBitStellung AusSpielFeld(const TSpielFeldC& s) {
  TBitStellung b;
  // The array is contiguous, so i runs as 7x + y: Feld[3][3] is byte 24 and becomes bit 24.
  const unsigned char* feld = &s.Feld[0][0];
  for (int i = 0; i < 49; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    switch (feld[i]) {
      case fiBelagerer: b.Schwarz |= bit; break;
      case fiGetreuer: b.Getreue |= bit; break;
      case fiKoenig: b.Koenig |= bit; break;
      default: break;
    }
  }
  b.Status = s.Status;
  return b;
}

void FelderSchreiben(const TBitStellung& b, unsigned char (&Feld)[7][7]) {
  unsigned char* feld = &Feld[0][0];
  for (int i = 0; i < 49; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    // Should a field be set in two boards, Schwarz wins over Getreue and Getreue over Koenig.
    feld[i] = (b.Schwarz & bit) != 0   ? fiBelagerer
              : (b.Getreue & bit) != 0 ? fiGetreuer
              : (b.Koenig & bit) != 0  ? fiKoenig
                                       : fiLeer;
  }
}

void InSpielFeld(const TBitStellung& b, TSpielFeldC& s) {
  FelderSchreiben(b, s.Feld);
  s.Status = b.Status;
}

}  // namespace bitstellung
