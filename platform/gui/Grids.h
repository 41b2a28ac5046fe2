#pragma once
// TStringGrid: a table of texts with fixed header rows and columns.
//
// Cells(col, row) hold the texts; fixed rows and columns (one each by
// default) are drawn in FixedColor and stay in view while the rest scrolls
// vertically. One cell is selected (Col, Row), highlighted, moved by mouse
// and arrow keys. Each cell shows its text at 2 pixels from its top-left
// corner, clipped to the cell; grid lines lie to the right of and below
// each cell.

#include "Controls.h"

#include <vector>

class QScrollBar;

class TStringGrid : public TCustomControl {
 public:
  explicit TStringGrid(TComponent* Owner);

  int ColCount() const { return colCount_; }
  void SetColCount(int value);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int value);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int value);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int value);
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int value);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int value);
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  int GridLineWidth() const { return 1; }
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor value);

  AnsiString Cells(int col, int row) const;
  void SetCells(int col, int row, const AnsiString& text);

  int Col() const { return col_; }
  void SetCol(int value);
  int Row() const { return row_; }
  void SetRow(int value);
  int TopRow() const { return topRow_; }
  void SetTopRow(int value);

  // The cell's rectangle in client coordinates (empty when out of view).
  TRect CellRect(int col, int row) const;
  // The cell under a client point; false when there is none.
  bool MouseToCell(int x, int y, int& col, int& row) const;
  TRect ClientRect() const override;

  void WndProc(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

 private:
  void Resized();
  void UpdateScrollBar();
  int VisibleRowsFrom(int top) const;
  int MaxTopRow() const;
  void ScrollInView(int row);
  int ColLeft(int col) const;
  int RowTop(int row) const;  // -1 when out of view

  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  std::vector<int> colWidths_, rowHeights_;
  std::vector<AnsiString> cells_;
  TColor fixedColor_ = clBtnFace;
  int col_ = 1, row_ = 1, topRow_ = 1;
  QScrollBar* scrollBar_ = nullptr;
  bool updatingScroll_ = false;
};
