#pragma once
// Where the board lies in its paint box: the largest square that fits, a
// 15-pixel strip left of and above the fields for the coordinates, and seven
// fields of equal size, centred in the box.
//
// A box smaller than 22 pixels leaves no room for a field (FeldGroesse < 1):
// such a board is not drawn and takes no input, so that no pixel is divided
// by a zero field size and no click lands on a field nobody can see.

#include "Types.h"

struct TBrettGeometrie {
  int BrettPixel = 0;   // the smaller of the box's width and height
  int RandX = 0;        // board origin in the box
  int RandY = 0;
  int FeldGroesse = 0;  // side of one field in pixels

  static TBrettGeometrie Berechnen(int BoxBreite, int BoxHoehe);

  bool Nutzbar() const { return FeldGroesse >= 1; }

  // Column and row under a pixel, dividing with truncation towards zero, so
  // that a pixel up to one field left of or above the fields still gives 0.
  // Only for a usable board.
  int Spalte(int X) const { return (X - RandX - 15) / FeldGroesse; }
  int Zeile(int Y) const { return (Y - RandY - 15) / FeldGroesse; }

  static bool AufDemBrett(int Spalte, int Zeile) { return Spalte >= 0 && Spalte < 7 && Zeile >= 0 && Zeile < 7; }

  // Top-left pixel and centre of field (x, y).
  TPoint Ecke(int x, int y) const { return {RandX + 15 + x * FeldGroesse, RandY + 15 + y * FeldGroesse}; }
  TPoint Mitte(int x, int y) const {
    return {x * FeldGroesse + FeldGroesse / 2 + RandX + 15, y * FeldGroesse + FeldGroesse / 2 + RandY + 15};
  }
};
