#pragma once
// Paints the line-number margin into a picture: the background, a white
// and a grey line at its right edge, the 1-based numbers of the lines in
// view right-aligned 2 pixels left of the white line, and the digits of
// the bookmarks at x = 3 on green in their line's row - also a bookmark
// beyond the last line, which only asking for it forgets.

#include "DeviceContext.h"
#include "MemoText.h"

// `hoehe` is the control's height (rows are drawn while they start above
// it); `font` the highlighter's standard font.
void RandMalen(HDC dc, const TMemoText& text, int hoehe, const TFont& font);
