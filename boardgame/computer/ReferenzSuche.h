#pragma once
// The computer player written plainly, field by field: a queue flood fill
// for the reachable fields, and a 50-byte working copy per node that is
// restored after every move. It is slow on purpose and kept as the yardstick
// for TZugAnalyser: the tests demand the same entries, values and end
// positions from both, and the benchmark measures the speed-up against it.
// It paints nothing.

#include "Classes.h"
#include "SpielFeld.h"
#include "ZugAnalyser.h"

#include <cstdint>

// FelderAnalysieren by a breadth-first queue over (field, party).
void ReferenzFelderAnalysieren(const TSpielFeldC& Stellung, int& WeissFiguren, int& SchwarzFiguren,
                               int& WeissFelder, int& SchwarzFelder, bool Gewichtet);
int ReferenzBewerten(const TSpielFeldC& Stellung);

class TReferenzAnalyser {
 public:
  bool MitSchnitt = false;
  TZugEintrag Zuege[MaxZuege];
  int Starttiefe = 0;
  int Anzahl = 0;
  bool Markierungen[7][7];
  TStringList* Zugliste;
  std::uint64_t Blaetter = 0;  // leaves evaluated since the last ZuegeAnalysieren began

  explicit TReferenzAnalyser(TStringList* Zugliste);

  void ZugSuchen(const TSpielFeldC& Stellung, bool SchwarzAmZug, int Tiefe, int Alpha, int Beta,
                 TSuchErgebnis& Ergebnis);
  void ZuegeAnalysieren(const TSpielFeldC& Stellung, int Tiefe, bool MitSchnitt);
};
