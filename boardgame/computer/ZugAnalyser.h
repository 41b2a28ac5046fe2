#pragma once
// The computer player: a fixed-depth alpha-beta search over all moves of the
// side to move, and the list of those moves with their values and what they
// do to both parties.
//
// The search runs on the GUI thread. It paints progress bars on Fortschritt,
// and the user cancels it by holding Escape; a mouse click shows how.

#include "Classes.h"
#include "Fortschritt.h"
#include "SpielFeld.h"

struct TZugEintrag {
  int VonX, VonY;
  int NachX, NachY;
  unsigned char Endstellung[7][7];  // end of the best line after this move
  int Wert;
};

struct TSuchErgebnis {
  unsigned char Stellung[7][7];  // end of the best line found
  int Wert;
};

// A party has at most 16 pieces with at most 12 targets each.
constexpr int MaxZuege = 301;

class TZugAnalyser {
 public:
  bool MitSchnitt = false;  // prune at the top level too (the computer's own move)
  TZugEintrag Zuege[MaxZuege];
  int Starttiefe = 0;
  int Anzahl = 0;
  bool Markierungen[7][7];  // pieces of the side to move and every field they reach in one move
  TStringList* Zugliste;    // receives one line per move; not owned
  TFortschrittsAnzeige* Fortschritt = nullptr;  // not owned; may be unset
  bool HighPriority = false;

  explicit TZugAnalyser(TStringList* Zugliste);

  // Searches Stellung for the given side to Tiefe half-moves in the window
  // (Alpha, Beta). At the top level (Tiefe = Starttiefe) every move is
  // recorded in Zuege and its target in Markierungen. Stellung is never
  // changed. When Escape is down the call returns at once and leaves
  // Ergebnis alone.
  void ZugSuchen(const TSpielFeldC& Stellung, bool SchwarzAmZug, int Tiefe, int Alpha, int Beta,
                 TSuchErgebnis& Ergebnis);

  // Lists every move of the side to move, best first, in Zugliste. A
  // cancelled analysis leaves the single line "Abgebrochen" and ends with
  // the silent abort (EAbort).
  void ZuegeAnalysieren(const TSpielFeldC& Stellung, int Tiefe, bool MitSchnitt);
};
