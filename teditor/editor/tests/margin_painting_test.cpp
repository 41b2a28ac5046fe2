// The line-number margin in the painted picture: its colours and edge,
// numbers right-aligned 2 pixels left of the white line, scrolled with the
// text, and bookmark digits on green - also beyond the last line.

#include "MalTestHilfen.h"

#include <utility>

namespace {

using MarginPainting = MalFixture;

// Leftmost and rightmost x of ink of the standard font's colour in the
// margin's row of a line; (-1, -1) without ink.
std::pair<int, int> Tinte(TNewColorMemo* memo, int zeile) {
  const int y0 = (zeile - memo->VScroll) * memo->LineHeight + 1;
  int links = -1, rechts = -1;
  for (int y = y0; y < y0 + memo->LineHeight; ++y)
    for (int x = 0; x < memo->Margin.Width - 1; ++x)
      if (memo->Canvas()->Pixel(x, y) == clBlack && y > 0) {
        if (links < 0 || x < links) links = x;
        rechts = std::max(rechts, x);
      }
  return {links, rechts};
}

AnsiString ZeilenText(int n) {
  AnsiString t;
  for (int i = 0; i < n; ++i) t += "x\r\n";
  return t;
}

TEST_F(MarginPainting, BackgroundAndEdge) {
  Text("x");
  memo->Repaint();
  TCanvas* c = memo->Canvas();
  EXPECT_EQ(c->Pixel(20, 100), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(c->Pixel(49, 100), clWhite);
  EXPECT_EQ(c->Pixel(50, 100), RGB(128, 128, 128));
  EXPECT_EQ(c->Pixel(52, 100), GetSysColor(COLOR_WINDOW));
}

TEST_F(MarginPainting, NumbersRightAlignedAtNineAndTen) {
  Text(ZeilenText(12));
  memo->Repaint();
  const auto neun = Tinte(memo, 8), zehn = Tinte(memo, 9), eins = Tinte(memo, 0);
  ASSERT_GE(neun.first, 0);
  EXPECT_LT(zehn.first, neun.first - memo->CharWidth / 2) << "10 reaches further left";
  // Every number's last cell ends 2 pixels left of the white line.
  for (auto t : {neun, zehn, eins}) {
    EXPECT_LE(t.second, memo->Margin.Width - 1 - 2);
    EXPECT_GT(t.second, memo->Margin.Width - 3 - memo->CharWidth);
  }
  EXPECT_EQ(Tinte(memo, 12).first, -1) << "no number below the text";
}

TEST_F(MarginPainting, ScrolledTheTopRowShowsTheNumberOfItsLine) {
  Text(ZeilenText(40));
  memo->Repaint();
  // The ink of "6" in its own row, as offsets from the row's top.
  auto muster = [&](int zeile) {
    std::vector<int> m;
    const int y0 = (zeile - memo->VScroll) * memo->LineHeight + 1;
    for (int y = 0; y < memo->LineHeight; ++y)
      for (int x = 0; x < memo->Margin.Width - 1; ++x)
        if (memo->Canvas()->Pixel(x, y0 + y) == clBlack) m.push_back(y * 100 + x);
    return m;
  };
  const std::vector<int> sechs = muster(5);
  ASSERT_FALSE(sechs.empty());
  memo->SetVScroll(5);
  memo->Repaint();
  EXPECT_EQ(muster(5), sechs);
  EXPECT_NE(muster(6), sechs);
}

TEST_F(MarginPainting, BookmarkOnGreenAlsoBeyondTheText) {
  Text(ZeilenText(13));
  memo->Margin.SetBookmark(3, 12);
  // Cut the text to 10 lines without a new text: the bookmark stays.
  memo->SelStart = memo->PosToOffset(0, 10);
  memo->SelLength = 9;
  memo->SetSelText("");
  ASSERT_EQ(memo->Lines.Count(), 10);
  memo->Repaint();
  auto gruen = [&](int zeile) {
    const int y0 = (zeile - memo->VScroll) * memo->LineHeight + 1;
    int n = 0;
    for (int y = y0; y < y0 + memo->LineHeight; ++y)
      for (int x = 0; x < memo->Margin.Width; ++x)
        if (memo->Canvas()->Pixel(x, y) == RGB(0, 255, 0)) {
          EXPECT_GE(x, 3);
          EXPECT_LT(x, 3 + memo->Canvas()->TextWidth("3") + 1);
          ++n;
        }
    return n;
  };
  EXPECT_GT(gruen(12), 0);
  EXPECT_EQ(gruen(11), 0);
  // Asking for it forgets it; nothing moves.
  EXPECT_EQ(memo->Margin.GetBookmark(3), -1);
  memo->Repaint();
  EXPECT_EQ(gruen(12), 0);
}

}  // namespace
