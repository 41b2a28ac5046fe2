#pragma once
// How a key pressed or released in Qt arrives as the old window system's key
// messages (internal to this layer).
//
// Every press gives WM_KEYDOWN and every release WM_KEYUP with a virtual
// key, whatever the keyboard layout and whether or not Qt knows the key:
//   - letters by the letter the layout puts on the key ('A'..'Z', with or
//     without Shift), digits and punctuation by the key's place on the
//     keyboard (the top row is '0'..'9' with Shift as well, so Ctrl+Shift+3
//     is the key '3' with Shift, not "#");
//   - function, cursor, keypad and modifier keys by what the layout says
//     they are (the keypad digits while Num Lock is on, else its cursor
//     keys);
//   - a key the tables do not know still arrives, as VK_NOMAPPING.
// The window system's own key (the X11 keysym and keycode of the event)
// decides; an event without them (made up by a test) goes by Qt's key.
//
// Alt without Ctrl makes a system key (WM_SYSKEYDOWN / WM_SYSKEYUP), and so
// does F10; Ctrl+Alt+key is an ordinary key-down. The key data carries the
// scan code, the extended-key bit, bit 29 while Alt is held, and the
// repeat and release bits.
//
// The character (WM_CHAR) is the Windows-1252 character the key types, sent
// once after the key-down. There is none for Delete, for keys typed with
// Alt alone and for a character that is not in Windows-1252. With Ctrl only
// the control characters come (Ctrl+A..Z give 1..26, Ctrl+Return 10,
// Ctrl+Backspace 127, Ctrl+Space a space), never the key's printed
// character. With Ctrl and Alt held a character comes only when the layout
// puts another character on the key (AltGr), never the key's own letter or
// digit.

#include "Messages.h"

#include <optional>

class QKeyEvent;

struct KeyMessages {
  unsigned keyMessage = 0;  // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP
  int virtualKey = 0;       // never 0
  LPARAM keyData = 0;
  std::optional<unsigned char> character;  // WM_CHAR after a key-down
};

KeyMessages TranslateKeyEvent(const QKeyEvent& event);

// The virtual key of a key event (never 0).
int VirtualKeyOf(const QKeyEvent& event);
