#pragma once
// Small pieces of the window system's user interface calls that controls use
// directly: the keyboard state as of the message being handled, and sending
// a message to a control.

#include "Controls.h"
#include "Messages.h"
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

// Sends a message to the control's window procedure and returns its result.
// Unlike Perform, an exception from the handling is shown by the
// application's handler (and the result is 0), as for any message that
// arrives through the window system.
LRESULT SendMessage(TControl* control, unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);
