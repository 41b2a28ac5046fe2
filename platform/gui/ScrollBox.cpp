/*
 * Scrolls a box by moving its child controls, with one TControlScrollBar per direction holding
 * range and position. Scroll messages reach Scroll, which works out a target; SetPosition clamps
 * it, shifts the children through ScrollBy and updates the window's bar. Changes of range,
 * thickness, visibility, border or window size go through UpdateScrollBars, which refits both bars
 * and positions.
 */
#include "ScrollBox.h"

#include "ScrollBars.h"

#include <algorithm>

namespace {
int BarOf(TScrollBarKind kind) { return kind == sbVertical ? SB_VERT : SB_HORZ; }
}  // namespace

// ===========================================================================
// TControlScrollBar

int TControlScrollBar::ClientSize() const {
  auto& box = const_cast<TScrollBox&>(box_);
  return kind_ == sbVertical ? box.ClientHeight() : box.ClientWidth();
}

int TControlScrollBar::MaxPosition() const { return std::max(0, range_ - ClientSize()); }

bool TControlScrollBar::IsScrollBarVisible() const {
  return ScrollBarShown(&const_cast<TScrollBox&>(box_), BarOf(kind_));
}

void TControlScrollBar::SetRange(int value) {
  range_ = std::max(0, value);
  box_.UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int value) {
  value = std::clamp(value, 0, MaxPosition());
  const int delta = value - position_;
  if (delta == 0) {
    Update();
    return;
  }
  position_ = value;
  // The children move against the scroll: going from 0 to 40 shifts them by -40.
  if (kind_ == sbVertical) box_.ScrollBy(0, -delta);
  else box_.ScrollBy(-delta, 0);
  Update();
}

int TControlScrollBar::Size() const { return ScrollBarSize(&box_, BarOf(kind_)); }

void TControlScrollBar::SetSize(int value) {
  SetScrollBarSize(&box_, BarOf(kind_), value);
  box_.UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool value) {
  visible_ = value;
  box_.UpdateScrollBars();
}

void TControlScrollBar::Update() {
  const int bar = BarOf(kind_);
  if (!visible_ || range_ <= ClientSize()) {
    ShowScrollBar(&box_, bar, false);
    return;
  }
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  si.nMin = 0;
  // With range 500 and client size 200 this gives nMax 499 and page 200, so the bar's last
  // position is 499 - 199 = 300, the same as MaxPosition.
  si.nMax = range_ - 1;
  si.nPage = static_cast<unsigned>(std::max(0, ClientSize()));
  si.nPos = position_;
  SetScrollInfo(&box_, bar, &si, true);
}

void TControlScrollBar::Scroll(int code) {
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  GetScrollInfo(&box_, BarOf(kind_), &si);
  int pos = position_;
  switch (code) {
    case SB_LINEUP: pos -= increment_; break;
    case SB_LINEDOWN: pos += increment_; break;
    case SB_PAGEUP: pos -= ClientSize(); break;
    case SB_PAGEDOWN: pos += ClientSize(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = MaxPosition(); break;
    default: return;
  }
  SetPosition(pos);
}

// ===========================================================================
// TScrollBox

TScrollBox::TScrollBox(TComponent* Owner) : TWinControl(Owner) {
  SetParentColor(true);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  if (borderStyle_ == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  // The frame style is applied in CreateParams, so a change needs a new window.
  RecreateWnd();
  UpdateScrollBars();
}

void TScrollBox::ScrollBy(int dx, int dy) {
  DisableAlign();
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
  }
  EnableAlign();
}

void TScrollBox::UpdateScrollBars() {
  // A WM_SIZE raised while the bars change would lead back here; the flag stops that.
  if (updating_) return;
  updating_ = true;
  // A bar that shows narrows the other direction's client size; twice
  // settles it.
  for (int pass = 0; pass < 2; ++pass) {
    // With client 200 by 100 and ranges 190 across and 150 down, pass one hides the horizontal
    // bar, then the vertical one takes 16 pixels; pass two finds 190 > 184 and shows the
    // horizontal bar.
    horz_.Update();
    vert_.Update();
  }
  // Clamps again: at position 300 with range 500, a client size grown to 260 allows only 240, so
  // the children move back by 60.
  horz_.SetPosition(horz_.position_);
  vert_.SetPosition(vert_.position_);
  updating_ = false;
}

void TScrollBox::WndProc(TMessage& m) {
  switch (m.Msg) {
    // Only the scroll code is taken from the message; Scroll reads the thumb position from the
    // bar, since the high word holds just 16 bits.
    case WM_VSCROLL: vert_.Scroll(static_cast<int>(LOWORD(m.WParam))); return;
    case WM_HSCROLL: horz_.Scroll(static_cast<int>(LOWORD(m.WParam))); return;
    case WM_SIZE:
      TWinControl::WndProc(m);
      UpdateScrollBars();
      return;
    default: TWinControl::WndProc(m);
  }
}
