#pragma once
// Small pieces of the window system's user interface calls that controls use
// directly: the keyboard state as of the message being handled
// (MessageKeyState.h), and sending a message to a control.

#include "Controls.h"
#include "MessageKeyState.h"
#include "Messages.h"
#include "VirtualKeys.h"

// Sends a message to the control's window procedure and returns its result.
// Unlike Perform, an exception from the handling is shown by the
// application's handler (and the result is 0), as for any message that
// arrives through the window system.
LRESULT SendMessage(TControl* control, unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);
