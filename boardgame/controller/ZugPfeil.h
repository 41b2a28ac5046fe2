#pragma once
// The arrow that shows a move on the board: a line from the centre of the
// start field to the centre of the target field and two head strokes at the
// target, each Spitze pixels back along both axes, pointing back towards the
// start. Drawn straight onto the board; it stays until the next repaint.

#include "Colors.h"
#include "Types.h"

class TCanvas;

void ZugPfeilZeichnen(TCanvas* Canvas, TPoint Start, TPoint Ziel, int Spitze, TColor Farbe);
