#pragma once
// The Morbask position: 7 x 7 field codes and the state byte, with the move
// rules and the position analysis that work on it.
//
// The record is a plain 50-byte value: the 49 field bytes stored column by
// column (field (x, y) is byte 7x + y), then the state byte. Copies and
// comparisons work on exactly these bytes.

#include "SysUtils.h"

#include <cstdint>

// Field codes. The throne codes are picture codes only; a field never holds
// them (the empty throne holds fiLeer, the king on it fiKoenig).
enum : unsigned char {
  fiLeer = 0,
  fiBelagerer = 1,
  fiGetreuer = 2,
  fiKoenig = 3,
  fiThron = 4,
  fiThronKoenig = 5,
};

// State codes.
enum : unsigned char {
  stWeissAmZug = 0,
  stSchwarzAmZug = 1,
  stWeissGewonnen = 2,
  stSchwarzGewonnen = 3,
  stUnentschieden = 4,
};

// The throne is D4.
constexpr int ThronX = 3;
constexpr int ThronY = 3;

// An illegal move; the controller shows the text and play goes on.
class EZugError : public Exception {
 public:
  using Exception::Exception;
};

// The game is over; the controller shows the text and a message box.
class ESpielVorbei : public Exception {
 public:
  using Exception::Exception;
};

// Same party: a besieger is friend only of besiegers, defender and king of
// each other and of themselves; an empty field is nobody's friend.
inline bool IstFreund(unsigned char Ziehender, unsigned char Anderer) {
  return Anderer != fiLeer &&
         (Anderer == Ziehender || (Ziehender != fiBelagerer && Anderer != fiBelagerer));
}

class TSpielFeldC {
 public:
  unsigned char Feld[7][7];  // [x][y]: x column A..G, y row 1..7
  unsigned char Status;

  // All fields empty, white to move.
  TSpielFeldC();

  void Grundstellung();
  void Kopieren(const TSpielFeldC& Quelle);
  void FelderKopieren(const TSpielFeldC& Quelle);
  bool GleicheStellung(const TSpielFeldC& Andere) const;

  // True for a legal move of the side whose turn it is; otherwise raises
  // EZugError with the text of the first failed test. Never returns false.
  bool ZugPruefen(int x1, int y1, int x2, int y2) const;

  // Executes a move without testing it: captures, escape, king capture,
  // change of turn. Coordinates off the board raise ERangeError instead of
  // writing outside the record.
  void ZugDurchfuehren(int x1, int y1, int x2, int y2);

  // Pieces and reachable fields of both parties (white = defenders and
  // king). Weighted: the central 3 x 3 square counts 1, every other field 2.
  // The state is not used.
  void FelderAnalysieren(int& WeissFiguren, int& SchwarzFiguren, int& WeissFelder,
                         int& SchwarzFelder, bool Gewichtet) const;

  // Position value: positive when white stands better, 0 for the start
  // position, +500 when white has won, -500 when black has won.
  int Bewerten() const;
};

static_assert(sizeof(TSpielFeldC) == 50, "a position is 49 field bytes and the state byte");
