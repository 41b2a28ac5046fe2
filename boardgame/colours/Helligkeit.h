#pragma once
// The brightness colour routines every part of the game draws with: the
// board, the themed controls and the windows. Kept apart from the board
// display so that the controls need no pictures or renderer to shade a colour.

#include "Colors.h"

#include <cstdint>

// 0 below 0, 255 above 255, else v.
int Begrenzen(int v);

// Moves each channel proportionally towards 0 (Wert < 0) or towards 256
// (Wert > 0): -256 gives black, +256 white. Wert 0 returns Farbe untouched,
// all 32 bits; otherwise the top byte is dropped.
TColor HelligkeitAnpassen(TColor Farbe, std::int16_t Wert);

// Adds Wert to each channel, held within 0..255; the top byte is dropped.
TColor FarbwertAddieren(TColor Farbe, std::int16_t Wert);
