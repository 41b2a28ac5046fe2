#pragma once
// The game's settings. TSpielConfig describes settings of any game by what
// can be done with them; TMorbaskConfig holds the nine settings of Morbask
// that the settings wizard fills and stores and the controller reads.
//
// A new TMorbaskConfig is all zero and false: the defaults come only from
// Standardwerte, so that "nothing loaded yet" stays visible.

#include "Components.h"

#include <cstdint>

class TSpielConfig : public TObject {
 public:
  // Sets every setting to its default.
  virtual void Standardwerte() = 0;
  // Copies every setting from Quelle, which must be of the same class
  // (otherwise EInvalidCast, and nothing changes).
  virtual void Zuweisen(const TSpielConfig& Quelle) = 0;
};

class TMorbaskConfig : public TSpielConfig {
 public:
  std::int16_t Helligkeit = 0;     // brightness of all drawing; 254 is neutral
  bool AlleZuegeAnzeigen = false;  // list a human's moves at TiefeZuege (else depth 1)
  bool ErreichbareFelder = false;  // mark the fields reachable in one move
  bool WeissGewinnt = false;       // white wins when black has no piece left (else a draw)
  std::int32_t TiefeZuege = 0;     // depth of a human player's list
  std::int32_t TiefeKI = 0;        // depth of the computer player
  bool HighPriority = false;       // kept for the settings wizard; the controller does not read it
  bool WeissMenschlich = false;    // white is played by a human
  bool SchwarzMenschlich = false;  // black is played by a human

  // Brightness 277, all moves listed, no marks, white wins, depths 4 and 5,
  // normal priority, both players human.
  void Standardwerte() override;
  void Zuweisen(const TSpielConfig& Quelle) override;
};
