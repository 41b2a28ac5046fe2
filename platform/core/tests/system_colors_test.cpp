/*
 * Checks how red, green and blue are packed into one integer, what the system colour table
 * returns, and how colour words resolve to plain colours.
 */
#include "Colors.h"

#include <gtest/gtest.h>

TEST(SystemColors, ClassicTableAndColourWords) {
  EXPECT_EQ(clNone, 536870911);
  // Red is the low byte: 255 + 183 * 256 + 111 * 65536 = 7321599.
  EXPECT_EQ(RGB(255, 183, 111), 7321599);
  EXPECT_EQ(RGB(128, 64, 0), 16512);
  EXPECT_EQ(GetRValue(RGB(1, 2, 3)), 1);
  EXPECT_EQ(GetGValue(RGB(1, 2, 3)), 2);
  EXPECT_EQ(GetBValue(RGB(1, 2, 3)), 3);

  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(0, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
  // An index outside the table gives 0, the same value as black.
  EXPECT_EQ(GetSysColor(99), 0);

  // System colour words resolve through the table; others stay as they are.
  EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(ColorToRGB(clInfoText), GetSysColor(COLOR_INFOTEXT));
  EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
  // clNone has its top bit clear, so it passes through unchanged.
  EXPECT_EQ(ColorToRGB(clNone), clNone);
  EXPECT_LT(clBtnFace, 0);  // the top bit marks a system colour
}
