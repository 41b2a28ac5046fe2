#pragma once
// The keyboard and mouse button state as of the message being handled
// (GetKeyState), and the hook that lets tests say what it is.

#include "VirtualKeys.h"

#include <functional>

// The state of a key when the current message was generated: negative (the
// high bit set) while the key is down. Shift (VK_SHIFT), Ctrl (VK_CONTROL),
// Alt (VK_MENU) and the mouse buttons (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON)
// are known; other keys read as up.
short GetKeyState(int virtualKey);

// Tests replace where the state comes from (a control driven by Perform has
// no real keyboard behind it). Returns the provider it replaces; an empty
// provider restores the window system's state.
using KeyStateReader = std::function<short(int virtualKey)>;
KeyStateReader SetKeyStateReader(KeyStateReader reader);
