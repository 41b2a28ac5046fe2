#pragma once
// The numbers and the record of the window scroll bar calls (ScrollBars.h):
// the styles that give a window its bars, the bar names, the scroll codes of
// WM_VSCROLL / WM_HSCROLL and SCROLLINFO.

enum : unsigned {
  WS_VSCROLL = 0x00200000u,
  WS_HSCROLL = 0x00100000u,
};

enum : int { SB_HORZ = 0, SB_VERT = 1, SB_BOTH = 3 };

// Scroll codes (low word of WM_VSCROLL / WM_HSCROLL).
enum : int {
  SB_LINEUP = 0,
  SB_LINELEFT = 0,
  SB_LINEDOWN = 1,
  SB_LINERIGHT = 1,
  SB_PAGEUP = 2,
  SB_PAGELEFT = 2,
  SB_PAGEDOWN = 3,
  SB_PAGERIGHT = 3,
  SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5,
  SB_TOP = 6,
  SB_LEFT = 6,
  SB_BOTTOM = 7,
  SB_RIGHT = 7,
  SB_ENDSCROLL = 8,
};

enum : unsigned {
  SIF_RANGE = 0x0001,
  SIF_PAGE = 0x0002,
  SIF_POS = 0x0004,
  SIF_DISABLENOSCROLL = 0x0008,
  SIF_TRACKPOS = 0x0010,
  SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS,
};

struct SCROLLINFO {
  unsigned cbSize = sizeof(SCROLLINFO);
  unsigned fMask = 0;
  int nMin = 0;
  int nMax = 0;
  unsigned nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;  // read only: where the thumb is while it is dragged
};
