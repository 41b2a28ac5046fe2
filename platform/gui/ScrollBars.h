#pragma once
// Window scroll bars: the vertical and horizontal bars along the right and
// bottom edge of a windowed control, inside its frame.
//
// A control gets them by adding WS_VSCROLL and WS_HSCROLL to its styles in
// CreateParams; both then show from the start with the range 0..100. A bar
// takes its strip (16 pixels) from the client area, so ClientWidth and
// ClientHeight shrink while it is shown.
//
// Each bar holds a range (nMin..nMax), a page (how much of the range one view
// shows) and a position. Windows rules:
//   - the page is limited to 0 .. nMax - nMin + 1, the position to
//     nMin .. nMax - max(page - 1, 0);
//   - when the range or page is set and leaves nothing to scroll (nMax <= nMin,
//     or a page larger than nMax - nMin), the bar is hidden - or, with
//     SIF_DISABLENOSCROLL, shown disabled; a range with something to scroll
//     shows the bar enabled;
//   - the bar does not move by itself: the user's actions arrive as
//     WM_VSCROLL / WM_HSCROLL messages (WParam: the scroll code in the low
//     16 bits, for SB_THUMBTRACK and SB_THUMBPOSITION the thumb position in
//     the high 16 bits; LParam 0), and the control sets the new position. A
//     thumb that is dragged follows the mouse (SB_THUMBTRACK while it moves,
//     SB_THUMBPOSITION where it is let go) and returns to the position the
//     control holds. Every action ends with SB_ENDSCROLL.
//   - the mouse wheel over a bar goes to the control (WM_MOUSEWHEEL).
// The bars may also be set on a control without the styles; they appear as
// soon as a range gives them something to scroll.

#include "Controls.h"
#include "ScrollInfo.h"

// Sets the parts of one bar (SB_VERT or SB_HORZ) named by info->fMask and
// returns the bar's position afterwards. `redraw` is accepted for the
// familiar call; the bar always shows its state.
int SetScrollInfo(TWinControl* control, int bar, const SCROLLINFO* info, bool redraw);
// Fills the parts named by info->fMask; false when the control has no such
// bar information.
bool GetScrollInfo(TWinControl* control, int bar, SCROLLINFO* info);

// Returns the previous position.
int SetScrollPos(TWinControl* control, int bar, int pos, bool redraw);
int GetScrollPos(TWinControl* control, int bar);
bool SetScrollRange(TWinControl* control, int bar, int minPos, int maxPos, bool redraw);
bool GetScrollRange(TWinControl* control, int bar, int* minPos, int* maxPos);
// Shows or hides SB_VERT, SB_HORZ or SB_BOTH.
bool ShowScrollBar(TWinControl* control, int bar, bool show);
bool ScrollBarShown(TWinControl* control, int bar);
bool ScrollBarEnabled(TWinControl* control, int bar);

// The thickness of one bar of this control (the width of the vertical bar,
// the height of the horizontal one); the system's is 16.
void SetScrollBarSize(TWinControl* control, int bar, int size);
int ScrollBarSize(TWinControl* control, int bar);

enum : int { SM_CXVSCROLL = 2, SM_CYHSCROLL = 3 };
int GetSystemMetrics(int index);
