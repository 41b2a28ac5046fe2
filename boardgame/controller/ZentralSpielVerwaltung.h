#pragma once
// A game controller, independent of the game: it owns one running game and
// is driven by the window through the controls it was handed.
//
// Every controller is constructed with the same eight arguments, in this
// order: the possible-moves list, the move history list, the board paint
// box, the active-player shape, the information paint box, the progress
// paint box, the message line, and the program folder (ending with a
// backslash). The controls come as generic controls; a controller checks
// their classes and refuses the wrong ones with EInvalidCast.

#include "Components.h"

class TZentralSpielVerwaltung : public TObject {
 public:
  // Starts a new game.
  virtual void NeuesSpiel() = 0;
  // Paints the board; the board paint box's paint event.
  virtual void SpielfeldPaint(TObject* Sender) = 0;
};
