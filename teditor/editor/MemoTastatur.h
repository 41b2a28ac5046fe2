#pragma once
// TMemoTastatur: what the editor does with the keyboard, on a TMemoText and
// without a window: the key command of a key-down (KeyAction), the typed
// character, the key-up. The control feeds it its WM_KEYDOWN, WM_CHAR and
// WM_KEYUP in that order, with the shift state of each message.
//
// Beyond the plain key table:
//  - The caret is brought into the text before any key acts, so no key reads
//    a line that is not there (a mouse drag may leave it outside).
//  - Shift+Left and Shift+Right over a line break select the whole break,
//    CR and LF, as one character: a half break would let Delete change
//    nothing visible and typing come out reversed.
//  - A key of the Ctrl+Alt character table only inserts its character; the
//    Ctrl command of the same key (bookmark, copy, cut) does not run too.
//  - A character typed with AltGr (Ctrl+Alt) arrives exactly once: the
//    character the keyboard layout produced is inserted; when the table
//    already put one in for the key-down of the same stroke, the typed one
//    takes its place.
//  - A bookmark jump stays on the bookmark's line, with the column limited
//    to that line.

#include "MemoText.h"

struct TUmschaltung {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

class TMemoTastatur {
 public:
  explicit TMemoTastatur(TMemoText& text) : t_(text) {}

  // WM_KEYDOWN: sets KeyIsDown, then KeyAction.
  void TasteRunter(int key, TUmschaltung u);
  // The key command: moves, deletes, clipboard, characters of the Ctrl+Alt
  // table, Ctrl commands, limits the caret, sets the selection; then updates
  // the scroll ranges, scrolls to the caret and repaints - unless the key
  // ends early (nothing to do at the start or end of the text).
  void KeyAction(int key, TUmschaltung u);
  // WM_CHAR: inserts the character unless Ctrl (without Alt) is down; the
  // backspace and escape characters are not inserted.
  void Zeichen(unsigned char ch, TUmschaltung u);
  // WM_KEYUP: the undo step (RecordUndoStep).
  void TasteHoch(int key, TUmschaltung u);

 private:
  void Auswahl(bool shift, std::int64_t alt);

  TMemoText& t_;
  // The character the Ctrl+Alt table inserted for the current stroke, and
  // where, so that the layout's own character can take its place.
  int tabellenZeichen_ = -1;
  std::int64_t tabellenOffset_ = 0;
};

// The character the Ctrl+Alt table gives a key, or -1.
int StrgAltZeichen(int key);
