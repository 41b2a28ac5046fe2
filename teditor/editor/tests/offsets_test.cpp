// Text offsets: every line counts with its CR LF, whatever the numbers.

#include "MemoTestHilfen.h"

namespace {

TEST(TextOffsets, PositionsOfOffsetsOnTwoLines) {
  TKernEditor e;
  e.text.Lines.SetText("ab\r\ncd");
  const struct {
    std::int64_t offset;
    int x, y;
  } faelle[] = {
      {0, 0, 0}, {2, 2, 0},
      {3, 3, 0},     // between CR and LF: one past the line end
      {4, 0, 1}, {7, 3, 1},
      {8, 0, 2},     // the end of the text: the line after the last
      {9, 0, 0},     // past the end
      {100, 0, 0}, {-3, -3, 0},
  };
  for (const auto& f : faelle) {
    const TPoint p = e.text.OffsetToPos(f.offset);
    EXPECT_EQ(p.x, f.x) << f.offset;
    EXPECT_EQ(p.y, f.y) << f.offset;
  }
}

TEST(TextOffsets, OffsetsOfPositionsNeverFail) {
  TKernEditor e;
  e.text.Lines.SetText("ab\r\ncd\r\n\r\nxyz");
  const struct {
    int x, y;
    std::int64_t offset;
  } faelle[] = {
      {0, 0, 0}, {1, 1, 5}, {0, 3, 10}, {3, 3, 13},
      {5, -4, 5},     // a line of 0 or below gives the column
      {2, 4, 17},     // a line beyond the last counts all lines
      {2, 99, 17}, {-1, 1, 3}, {40, 0, 40},
  };
  for (const auto& f : faelle) EXPECT_EQ(e.text.PosToOffset(f.x, f.y), f.offset) << f.x << "," << f.y;
}

TEST(TextOffsets, ANewControlHasOneEmptyLineAndOneSnapshot) {
  TKernEditor e;
  EXPECT_EQ(e.text.Lines.Count(), 1);
  EXPECT_EQ(e.text.Lines[0], "");
  EXPECT_EQ(Zeigen(e.text), "|");
  ASSERT_EQ(e.text.UndoList.size(), 1u);
  EXPECT_EQ(e.text.UndoList[0].Text.Text(), "\r\n");
  EXPECT_TRUE(e.text.RedoList.empty());
  EXPECT_EQ(e.text.LineHeight, 15);
  EXPECT_EQ(e.text.CharWidth, 5);
  EXPECT_EQ(e.text.Margin.Width, 50);
  e.text.Lines.SetText("");
  EXPECT_EQ(e.text.Lines.Count(), 1) << "an empty text is one empty line";
}

}  // namespace
