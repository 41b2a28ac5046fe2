#pragma once
// The system caret: one blinking bar for the whole application.
//
// A control that edits text creates the caret when it gains the focus and
// destroys it when it loses the focus; creating a caret replaces any caret
// that exists, whichever control owned it. The caret is drawn over its
// control, inverting the pixels beneath it, and blinks every
// GetCaretBlinkTime() milliseconds while it is shown.
//
// Hiding is counted: a new caret starts hidden, every HideCaret must be
// undone by one ShowCaret before the caret is seen again, and a ShowCaret
// on a caret that is already visible does nothing. Positions are in the
// owner's client coordinates. Moving the caret or showing it starts a new
// blink period with the caret on, so it is seen at once at its new place.
//
// Every call answers false when there is nothing to act on (no caret, or a
// control that does not own it).

#include "Controls.h"
#include "Types.h"

// Creates the caret for `control`, `width` x `height` pixels (0 gives 1),
// at (0, 0) and hidden.
bool CreateCaret(TWinControl* control, int width, int height);
bool DestroyCaret();

// `control` must own the caret; null stands for whichever control owns it.
bool ShowCaret(TWinControl* control);
bool HideCaret(TWinControl* control);

bool SetCaretPos(int x, int y);
bool GetCaretPos(TPoint* point);

unsigned GetCaretBlinkTime();

// What the caret is doing, for tests and diagnostics.
struct TCaretState {
  TWinControl* Owner = nullptr;  // null: there is no caret
  TRect Bounds;                  // in the owner's client coordinates
  int HideCount = 0;             // 0: visible (blinking)
  bool BlinkOn = false;          // drawn at this moment
};
TCaretState CaretState();
