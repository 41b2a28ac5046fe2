/*
 * Shows a table of texts with fixed leading rows and columns, scrolled vertically by whole rows.
 * Texts lie row by row in one array, beside arrays of column widths and row heights that exclude
 * the one-pixel grid line after each cell. Changes to counts or sizes go through Resized, which
 * refits the arrays, the selection, the top row and the scroll bar before asking for a repaint.
 * Mouse and keys end in SetCol, SetRow or SetTopRow, and Paint draws from the resulting state.
 */
#include "Grids.h"

#include "ControlWidget.h"

#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int kScrollBarWidth = 16;
}

TStringGrid::TStringGrid(TComponent* Owner) : TCustomControl(Owner) {
  SetParentColor(false);
  SetColor(clWindow);
  SetTabStop(true);
  WidgetOf(this)->setFocusPolicy(Qt::StrongFocus);
  scrollBar_ = new QScrollBar(Qt::Vertical, WidgetOf(this));
  scrollBar_->setFocusPolicy(Qt::NoFocus);
  scrollBar_->hide();
  // UpdateScrollBar sets the range and value itself, which also emits valueChanged; the flag lets
  // only changes made on the bar reach SetTopRow.
  QObject::connect(scrollBar_, &QScrollBar::valueChanged, [this](int value) {
    if (!updatingScroll_) SetTopRow(value);
  });
  Resized();
  SetBounds(0, 0, 320, 120);
}

void TStringGrid::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TStringGrid::Resized() {
  // Only added entries get the default; widths and heights set one by one survive.
  colWidths_.resize(static_cast<std::size_t>(colCount_), defaultColWidth_);
  rowHeights_.resize(static_cast<std::size_t>(rowCount_), defaultRowHeight_);
  // New rows are appended at the end, so existing texts keep their place. A new column count moves
  // every later row, which is why SetColCount rearranges the texts before it calls this.
  cells_.resize(static_cast<std::size_t>(colCount_ * rowCount_));
  // std::clamp requires that the upper bound is not below the lower one; the inner max ensures
  // that.
  col_ = std::clamp(col_, fixedCols_, std::max(fixedCols_, colCount_ - 1));
  row_ = std::clamp(row_, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, MaxTopRow()));
  UpdateScrollBar();
  Invalidate();
}

void TStringGrid::SetColCount(int value) {
  // Texts keep their cells when columns are added or removed.
  std::vector<AnsiString> old = cells_;
  const int oldCols = colCount_;
  colCount_ = std::max(1, value);
  cells_.assign(static_cast<std::size_t>(colCount_ * rowCount_), AnsiString());
  for (int r = 0; r < rowCount_; ++r)
    for (int c = 0; c < std::min(oldCols, colCount_); ++c) {
      const std::size_t from = static_cast<std::size_t>(r * oldCols + c);
      // The index is worked out with the old column count and stored with the new one: going from
      // 3 to 4 columns, column 1 of row 2 moves from 7 to 9.
      if (from < old.size()) cells_[static_cast<std::size_t>(r * colCount_ + c)] = old[from];
    }
  Resized();
}

void TStringGrid::SetRowCount(int value) {
  rowCount_ = std::max(1, value);
  Resized();
}

void TStringGrid::SetFixedCols(int value) {
  // Leaves at least one column that is not fixed.
  fixedCols_ = std::clamp(value, 0, colCount_ - 1);
  Resized();
}

void TStringGrid::SetFixedRows(int value) {
  fixedRows_ = std::clamp(value, 0, rowCount_ - 1);
  Resized();
}

void TStringGrid::SetDefaultColWidth(int value) {
  defaultColWidth_ = value;
  // Overwrites widths that were set for single columns too.
  std::fill(colWidths_.begin(), colWidths_.end(), value);
  Resized();
}

void TStringGrid::SetDefaultRowHeight(int value) {
  defaultRowHeight_ = value;
  std::fill(rowHeights_.begin(), rowHeights_.end(), value);
  Resized();
}

// An index out of range throws here, through at(), while Cells returns an empty text and SetCells
// ignores the call.
int TStringGrid::ColWidths(int col) const { return colWidths_.at(static_cast<std::size_t>(col)); }
void TStringGrid::SetColWidths(int col, int width) {
  colWidths_.at(static_cast<std::size_t>(col)) = width;
  Resized();
}
int TStringGrid::RowHeights(int row) const { return rowHeights_.at(static_cast<std::size_t>(row)); }
void TStringGrid::SetRowHeights(int row, int height) {
  rowHeights_.at(static_cast<std::size_t>(row)) = height;
  Resized();
}

void TStringGrid::SetFixedColor(TColor value) {
  fixedColor_ = value;
  Invalidate();
}

AnsiString TStringGrid::Cells(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return AnsiString();
  return cells_[static_cast<std::size_t>(row * colCount_ + col)];
}

void TStringGrid::SetCells(int col, int row, const AnsiString& text) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
  AnsiString& cell = cells_[static_cast<std::size_t>(row * colCount_ + col)];
  if (cell == text) return;
  cell = text;
  Invalidate();
}

TRect TStringGrid::ClientRect() const {
  TRect r = TCustomControl::ClientRect();
  // isHidden reflects the bar's own state, even while the grid's window is not shown yet;
  // isVisible would be false then and the width would come out too large.
  if (scrollBar_ && !scrollBar_->isHidden()) r.Right = std::max(0, r.Right - kScrollBarWidth);
  return r;
}

// Counts the rows from top that fit completely below the fixed rows. With a height of 100 and rows
// of 24, one of them fixed, the sum runs 25, 50, 75, 100, so three rows fit. The result is at
// least 1, so that paging still moves in a very low grid.
int TStringGrid::VisibleRowsFrom(int top) const {
  int y = 0;
  for (int r = 0; r < fixedRows_; ++r) y += rowHeights_[static_cast<std::size_t>(r)] + 1;
  int count = 0;
  const int height = TCustomControl::ClientRect().Bottom;
  for (int r = top; r < rowCount_; ++r) {
    y += rowHeights_[static_cast<std::size_t>(r)] + 1;
    if (y > height) break;
    ++count;
  }
  return std::max(1, count);
}

int TStringGrid::MaxTopRow() const {
  // The highest top row that still fills the view.
  const int height = TCustomControl::ClientRect().Bottom;
  int fixed = 0;
  for (int r = 0; r < fixedRows_; ++r) fixed += rowHeights_[static_cast<std::size_t>(r)] + 1;
  int y = fixed;
  int top = rowCount_;
  // Walks up from the last row while rows still fit. With 10 rows of 24, one fixed, and a height
  // of 100, it stops at row 7, so rows 7 to 9 fill the view.
  while (top > fixedRows_ && y + rowHeights_[static_cast<std::size_t>(top - 1)] + 1 <= height) {
    --top;
    y += rowHeights_[static_cast<std::size_t>(top)] + 1;
  }
  return std::max(fixedRows_, top);
}

void TStringGrid::UpdateScrollBar() {
  if (!scrollBar_) return;
  const int frame = FrameWidth();
  // If the rows below the fixed ones all fit, the highest top row equals the first of them and
  // there is nothing to scroll.
  const bool needed = MaxTopRow() > fixedRows_;
  updatingScroll_ = true;
  scrollBar_->setVisible(needed);
  if (needed) {
    scrollBar_->setGeometry(Width() - frame - kScrollBarWidth, frame, kScrollBarWidth, Height() - 2 * frame);
    scrollBar_->setRange(fixedRows_, MaxTopRow());
    scrollBar_->setPageStep(VisibleRowsFrom(topRow_));
    scrollBar_->setValue(topRow_);
  }
  updatingScroll_ = false;
}

void TStringGrid::SetTopRow(int value) {
  value = std::clamp(value, fixedRows_, std::max(fixedRows_, MaxTopRow()));
  if (value == topRow_) return;
  topRow_ = value;
  UpdateScrollBar();
  Invalidate();
}

void TStringGrid::ScrollInView(int row) {
  if (row < fixedRows_) return;
  if (row < topRow_) SetTopRow(row);
  else if (row >= topRow_ + VisibleRowsFrom(topRow_)) SetTopRow(row - VisibleRowsFrom(topRow_) + 1);
}

void TStringGrid::SetCol(int value) {
  col_ = std::clamp(value, fixedCols_, colCount_ - 1);
  Invalidate();
}

void TStringGrid::SetRow(int value) {
  row_ = std::clamp(value, fixedRows_, rowCount_ - 1);
  ScrollInView(row_);
  Invalidate();
}

int TStringGrid::ColLeft(int col) const {
  int x = 0;
  for (int c = 0; c < col; ++c) x += colWidths_[static_cast<std::size_t>(c)] + 1;
  return x;
}

// Fixed rows stack from the top and the rows from topRow_ follow directly below them. A row
// scrolled out between the two gives -1, which CellRect turns into an empty rectangle.
int TStringGrid::RowTop(int row) const {
  int y = 0;
  for (int r = 0; r < fixedRows_ && r < row; ++r) y += rowHeights_[static_cast<std::size_t>(r)] + 1;
  if (row < fixedRows_) return y;
  if (row < topRow_) return -1;
  for (int r = topRow_; r < row; ++r) y += rowHeights_[static_cast<std::size_t>(r)] + 1;
  return y;
}

TRect TStringGrid::CellRect(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return TRect{};
  const int y = RowTop(row);
  if (y < 0 || y >= ClientHeight()) return TRect{};
  const int x = ColLeft(col);
  return Rect(x, y, x + colWidths_[static_cast<std::size_t>(col)], y + rowHeights_[static_cast<std::size_t>(row)]);
}

// The bounds include the right and bottom edge, so a grid line belongs to the cell before it. The
// outputs are written only when a cell is found.
bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  for (int r = 0; r < rowCount_; ++r) {
    const TRect rr = CellRect(0, r);
    if (rr.Bottom == 0 && rr.Top == 0 && r != 0) continue;
    if (y < rr.Top || y > rr.Bottom) continue;
    for (int c = 0; c < colCount_; ++c) {
      const int left = ColLeft(c);
      if (x >= left && x <= left + colWidths_[static_cast<std::size_t>(c)]) {
        col = c;
        row = r;
        return true;
      }
    }
  }
  return false;
}

void TStringGrid::Paint() {
  TCanvas* canvas = Canvas();
  // The loop below leaves the text colour of the last cell in the canvas font, so each paint
  // starts again from the control's font.
  canvas->Font()->Assign(*Font());
  for (int row = 0; row < rowCount_; ++row) {
    // Without this, a row scrolled out of view would get the empty rectangle and be drawn over the
    // top left corner.
    if (row >= fixedRows_ && row < topRow_) continue;
    const int y = RowTop(row);
    if (y >= ClientHeight()) break;
    for (int col = 0; col < colCount_; ++col) {
      const TRect r = CellRect(col, row);
      if (r.Left >= ClientWidth()) break;
      const bool fixed = row < fixedRows_ || col < fixedCols_;
      // The current cell is highlighted only while the grid lacks the focus; with the focus it
      // gets the dotted frame instead.
      const bool selected = !fixed && col == col_ && row == row_ && !Focused();
      const TColor back = fixed ? fixedColor_ : selected ? clHighlight : Color();
      canvas->Brush()->SetStyle(bsSolid);
      canvas->Brush()->SetColor(back);
      canvas->Font()->SetColor(selected ? clHighlightText : Font()->Color());
      // The brush is solid, so this also fills the whole cell and wipes its earlier content.
      canvas->TextRect(r, r.Left + 2, r.Top + 2, Cells(col, row));
      // Grid lines right of and below the cell.
      canvas->Pen()->SetWidth(1);
      canvas->Pen()->SetStyle(psSolid);
      canvas->Pen()->SetColor(fixed ? clBlack : clSilver);
      canvas->MoveTo(r.Right, r.Top);
      // LineTo leaves out its end pixel; the extra 1 makes the line reach the corner where it
      // meets the lower grid line.
      canvas->LineTo(r.Right, r.Bottom + 1);
      canvas->MoveTo(r.Left, r.Bottom);
      canvas->LineTo(r.Right + 1, r.Bottom);
      if (fixed) {
        // A raised edge inside fixed cells.
        canvas->Pen()->SetColor(clBtnHighlight);
        canvas->MoveTo(r.Left, r.Bottom - 1);
        canvas->LineTo(r.Left, r.Top);
        canvas->LineTo(r.Right, r.Top);
        canvas->Pen()->SetColor(clBtnShadow);
        // Starting one pixel down and stopping short of r.Left keeps the highlight pixels at the
        // top right and bottom left corners.
        canvas->MoveTo(r.Right - 1, r.Top + 1);
        canvas->LineTo(r.Right - 1, r.Bottom - 1);
        canvas->LineTo(r.Left, r.Bottom - 1);
      }
      // Comes last because the frame inverts the pixels already there.
      if (!fixed && col == col_ && row == row_ && Focused()) canvas->DrawFocusRect(r);
    }
  }
}

void TStringGrid::WndProc(TMessage& m) {
  if (m.Msg == WM_GETDLGCODE) {
    // Asks for the arrow keys, which would otherwise be used to move between controls.
    m.Result = DLGC_WANTARROWS;
    return;
  }
  if (m.Msg == WM_SIZE) UpdateScrollBar();
  TCustomControl::WndProc(m);
}

void TStringGrid::DefaultHandler(TMessage& m) {
  switch (m.Msg) {
    case WM_LBUTTONDOWN: {
      if (CanFocus()) SetFocus();
      int col = 0, row = 0;
      // A click on a fixed cell or outside the cells takes the focus but leaves the selection
      // alone.
      if (MouseToCell(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam), col, row) && col >= fixedCols_ &&
          row >= fixedRows_) {
        SetCol(col);
        SetRow(row);
      }
      return;
    }
    case WM_KEYDOWN:
      switch (m.WParam) {
        // The row and column may step out of range here; SetRow and SetCol clamp them, so the
        // selection stops at the edges.
        case VK_UP: SetRow(row_ - 1); return;
        case VK_DOWN: SetRow(row_ + 1); return;
        case VK_LEFT: SetCol(col_ - 1); return;
        case VK_RIGHT: SetCol(col_ + 1); return;
        case VK_PRIOR: SetRow(row_ - VisibleRowsFrom(topRow_)); return;
        case VK_NEXT: SetRow(row_ + VisibleRowsFrom(topRow_)); return;
        default: break;
      }
      break;
    case WM_MOUSEWHEEL:
      // One wheel notch is 120, so it scrolls 120 / 40 = 3 rows; turning forward is positive and
      // lowers the top row.
      SetTopRow(topRow_ - GET_WHEEL_DELTA_WPARAM(m.WParam) / 40);
      m.Result = 1;
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The current cell looks different with and without the focus, so it must be redrawn; the
      // message still goes on to the base class.
      Invalidate();
      break;
    default:
      break;
  }
  TCustomControl::DefaultHandler(m);
}
