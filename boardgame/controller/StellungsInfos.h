#pragma once
// The information panel beside the board: the position value, the fields
// each party can reach, and how often the position stood there before.
//
// Each line is written with an opaque background and the rest of its row,
// up to the panel's right edge, is filled with the same brush: a number
// that gets shorter leaves no digit of the old one behind. The rows between
// the lines are not touched, so what the panel shows there stays.

class TCanvas;

struct TStellungsInfoWerte {
  int Wert = 0;           // position value
  int SchwarzFelder = 0;  // black's reachable fields, unweighted
  int WeissFelder = 0;    // white's reachable fields, unweighted
  int Wiederholungen = 0;
};

// Draws with the canvas's font and brush colour (the brush made solid).
void StellungsInfosSchreiben(TCanvas* Canvas, int Breite, const TStellungsInfoWerte& Werte);
