/*
 * Reads and sets a control's two window scroll bars, whose state lives in the control's
 * TWindowScrollBars, not here. The position and range calls build a SCROLLINFO and go through
 * SetScrollInfo and GetScrollInfo, while shown state, enabled state and thickness go straight to
 * the bars object. A null control or a wrong bar number is answered with 0, false or no action.
 */
#include "ScrollBars.h"

#include "ControlInternals.h"
#include "WindowScrollBars.h"

namespace {

constexpr int kSystemBarSize = 16;

// SB_BOTH fails this test, so only ShowScrollBar, which allows it separately, can address two bars
// at once.
bool ValidBar(int bar) { return bar == SB_VERT || bar == SB_HORZ; }

TWindowScrollBars& BarsOf(TWinControl& control) { return ControlInternals::ScrollBars(control); }

}  // namespace

int SetScrollInfo(TWinControl* control, int bar, const SCROLLINFO* info, bool) {
  if (!control || !info || !ValidBar(bar)) return 0;
  return BarsOf(*control).SetInfo(bar, *info);
}

bool GetScrollInfo(TWinControl* control, int bar, SCROLLINFO* info) {
  if (!control || !info || !ValidBar(bar)) return false;
  const TWindowScrollBars::Bar& b = BarsOf(*control).Get(bar);
  // Only the fields named in fMask are written; the rest keep what the caller put there.
  if (info->fMask & SIF_RANGE) {
    info->nMin = b.min;
    info->nMax = b.max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = b.page;
  if (info->fMask & SIF_POS) info->nPos = b.pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = b.dragging ? b.trackPos : b.pos;
  return true;
}

int SetScrollPos(TWinControl* control, int bar, int pos, bool redraw) {
  if (!control || !ValidBar(bar)) return 0;
  // Read first, because SetScrollInfo hands back the position after the change.
  const int old = GetScrollPos(control, bar);
  SCROLLINFO si;
  si.fMask = SIF_POS;
  si.nPos = pos;
  SetScrollInfo(control, bar, &si, redraw);
  return old;
}

int GetScrollPos(TWinControl* control, int bar) {
  SCROLLINFO si;
  si.fMask = SIF_POS;
  // A result of 0 can be a real position or a rejected control or bar.
  return GetScrollInfo(control, bar, &si) ? si.nPos : 0;
}

bool SetScrollRange(TWinControl* control, int bar, int minPos, int maxPos, bool redraw) {
  if (!control || !ValidBar(bar)) return false;
  SCROLLINFO si;
  si.fMask = SIF_RANGE;
  si.nMin = minPos;
  si.nMax = maxPos;
  SetScrollInfo(control, bar, &si, redraw);
  return true;
}

bool GetScrollRange(TWinControl* control, int bar, int* minPos, int* maxPos) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE;
  if (!GetScrollInfo(control, bar, &si)) return false;
  if (minPos) *minPos = si.nMin;
  if (maxPos) *maxPos = si.nMax;
  return true;
}

bool ShowScrollBar(TWinControl* control, int bar, bool show) {
  if (!control || !(ValidBar(bar) || bar == SB_BOTH)) return false;
  TWindowScrollBars& bars = BarsOf(*control);
  // SB_BOTH passes both tests, SB_VERT only the first and SB_HORZ only the second.
  if (bar != SB_HORZ) bars.Show(SB_VERT, show);
  if (bar != SB_VERT) bars.Show(SB_HORZ, show);
  return true;
}

bool ScrollBarShown(TWinControl* control, int bar) {
  return control && ValidBar(bar) && BarsOf(*control).Get(bar).shown;
}

bool ScrollBarEnabled(TWinControl* control, int bar) {
  if (!control || !ValidBar(bar)) return false;
  return BarsOf(*control).Usable(bar);
}

void SetScrollBarSize(TWinControl* control, int bar, int size) {
  if (control && ValidBar(bar)) BarsOf(*control).SetSize(bar, size);
}

int ScrollBarSize(TWinControl* control, int bar) {
  return control && ValidBar(bar) ? BarsOf(*control).Get(bar).size : 0;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return kSystemBarSize;
    default: return 0;
  }
}
