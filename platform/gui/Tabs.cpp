/*
 * Lays out, paints and hit-tests a row of overlapping slanted tabs. No positions are stored:
 * TabRect works them out from the font, the margins and the first shown tab, and both DrawTab and
 * TabAtPos build on it. Presses and code select through SetTabIndex, which asks first, then
 * scrolls and clicks; edits of the caption list go through TabsChanged, which corrects the indexes
 * without asking or clicking.
 */
#include "Tabs.h"

#include <algorithm>
#include <array>

TTabSet::TTabSet(TComponent* Owner) : TCustomControl(Owner) {
  clickEvents_ = false;  // OnClick reports a change of tab
  tabs_.OnChange = [this] { TabsChanged(); };
  SetParentColor(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 21);
}

TTabSet::~TTabSet() { tabs_.OnChange = nullptr; }

// How far a tab's side leans in from its top corner to its bottom corner.
int TTabSet::Slant() const { return std::max(2, tabHeight_ / 2); }

int TTabSet::TabWidth(int index) const {
  TCanvas probe;
  probe.Font()->Assign(*const_cast<TTabSet*>(this)->Font());
  // A slant on each side of the caption: tab height 20 gives a slant of 10, so a caption 40 wide
  // makes a tab of 60.
  return probe.TextWidth(tabs_[index]) + 2 * Slant();
}

int TTabSet::LastVisibleTab() const {
  int last = firstIndex_ - 1;
  int x = startMargin_;
  for (int i = firstIndex_; i < tabs_.Count(); ++i) {
    const int w = TabWidth(i);
    // The first tab counts even when it is too wide. At width 185 with margins 5 and 15, tabs of
    // 60 start at 5, 55 and 105; a fourth would end at 215, beyond the limit of 170.
    if (x + w > Width() - endMargin_ && i > firstIndex_) break;
    last = i;
    x += w - Slant();  // neighbours share a leaning side
  }
  return last;
}

TRect TTabSet::TabRect(int index) const {
  if (index < firstIndex_ || index > LastVisibleTab()) return TRect{};
  int x = startMargin_;
  for (int i = firstIndex_; i < index; ++i) x += TabWidth(i) - Slant();
  return Rect(x, 0, x + TabWidth(index), tabHeight_);
}

int TTabSet::TabAtPos(TPoint p) const {
  // The selected tab lies over its neighbours; otherwise each tab owns the
  // part of the row up to the middle of the side it shares.
  const int half = Slant() / 2;
  // With a slant of 10, tabs at 5 to 65 and 55 to 115 meet at x = 60, where the second begins. An
  // odd slant leaves one pixel to both, which the selected tab wins by being tried first.
  auto hit = [&](int i) {
    TRect r = TabRect(i);
    return r.Right > r.Left && p.y >= 0 && p.y < tabHeight_ && p.x >= r.Left + half && p.x < r.Right - half;
  };
  if (tabIndex_ >= 0 && hit(tabIndex_)) return tabIndex_;
  for (int i = firstIndex_; i <= LastVisibleTab(); ++i)
    if (hit(i)) return i;
  return -1;
}

bool TTabSet::CanChange(int newTab) {
  // Without a handler the change is accepted.
  bool allow = true;
  FireEvent(OnChange, this, newTab, allow);
  return allow;
}

void TTabSet::SetTabIndex(int index) {
  if (index == tabIndex_ || index < -1 || index >= tabs_.Count()) return;
  if (!CanChange(index)) return;
  tabIndex_ = index;
  if (index >= 0) {
    // A tab to the left becomes the first one; for a tab to the right, tabs are dropped from the
    // left until it fits or is itself the first.
    if (index < firstIndex_) firstIndex_ = index;
    while (firstIndex_ < index && LastVisibleTab() < index) ++firstIndex_;
  }
  Invalidate();
  Click();
}

void TTabSet::SetFirstIndex(int index) {
  index = std::clamp(index, 0, std::max(0, tabs_.Count() - 1));
  if (index == firstIndex_) return;
  firstIndex_ = index;
  Invalidate();
}

void TTabSet::TabsChanged() {
  // Losing the selected last tab moves the selection to the new last one, or to -1 when the list
  // is empty.
  if (tabIndex_ >= tabs_.Count()) tabIndex_ = tabs_.Count() - 1;
  firstIndex_ = std::clamp(firstIndex_, 0, std::max(0, tabs_.Count() - 1));
  Invalidate();
}

void TTabSet::SetTabHeight(int value) {
  tabHeight_ = std::max(1, value);
  Invalidate();
}
void TTabSet::SetSelectedColor(TColor value) {
  selectedColor_ = value;
  Invalidate();
}
void TTabSet::SetUnselectedColor(TColor value) {
  unselectedColor_ = value;
  Invalidate();
}
void TTabSet::SetBackgroundColor(TColor value) {
  backgroundColor_ = value;
  Invalidate();
}
void TTabSet::SetDitherBackground(bool value) {
  ditherBackground_ = value;
  Invalidate();
}
void TTabSet::SetStartMargin(int value) {
  startMargin_ = std::max(0, value);
  Invalidate();
}
void TTabSet::SetEndMargin(int value) {
  endMargin_ = std::max(0, value);
  Invalidate();
}

void TTabSet::DrawTab(TCanvas* canvas, int index, bool selected) {
  const TRect r = TabRect(index);
  const int s = Slant();
  const int bottom = r.Bottom - 1;
  // For a tab from 5 to 65 with height 20, the corners are (5,0), (64,0), (54,19) and (15,19).
  const std::array<TPoint, 4> shape = {Point(r.Left, 0), Point(r.Right - 1, 0), Point(r.Right - 1 - s, bottom),
                                       Point(r.Left + s, bottom)};
  canvas->Pen()->SetStyle(psClear);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(selected ? selectedColor_ : unselectedColor_);
  canvas->Polygon(shape);
  // The outline: both sides and the bottom; an unselected tab also keeps
  // the top edge line that the selected one breaks.
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetColor(clBlack);
  canvas->MoveTo(r.Left, 0);
  canvas->LineTo(r.Left + s, bottom);
  canvas->LineTo(r.Right - 1 - s, bottom);
  canvas->LineTo(r.Right - 1, 0);
  if (selected) {
    // A light edge inside the left side, as on a raised surface.
    canvas->Pen()->SetColor(clBtnHighlight);
    canvas->MoveTo(r.Left + 1, 0);
    canvas->LineTo(r.Left + 1 + s, bottom);
  } else {
    canvas->MoveTo(r.Left, 0);
    canvas->LineTo(r.Right, 0);
  }
  canvas->Font()->Assign(*Font());
  canvas->Brush()->SetStyle(bsClear);
  TRect text = Rect(r.Left + s, 0, r.Right - s, tabHeight_);
  canvas->DrawText(tabs_[index], text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

void TTabSet::Paint() {
  TCanvas* canvas = Canvas();
  const TRect c = ClientRect();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(backgroundColor_);
  canvas->FillRect(c);
  if (ditherBackground_) {
    // Odd rows start one pixel later, which turns the white dots into a checkerboard.
    for (int y = c.Top; y < c.Bottom; ++y)
      for (int x = c.Left + (y & 1); x < c.Right; x += 2) canvas->SetPixel(x, y, clWhite);
  }
  // The edge the tabs hang from.
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetColor(clBlack);
  canvas->MoveTo(c.Left, 0);
  canvas->LineTo(c.Right, 0);
  const int last = LastVisibleTab();
  // Drawn from right to left so that each tab covers the edge of its right neighbour; the selected
  // one comes last and covers both.
  for (int i = last; i >= firstIndex_; --i)
    if (i != tabIndex_) DrawTab(canvas, i, false);
  if (tabIndex_ >= firstIndex_ && tabIndex_ <= last) DrawTab(canvas, tabIndex_, true);
}

void TTabSet::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    const int tab = TabAtPos(Point(X, Y));
    if (tab >= 0) SetTabIndex(tab);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}
