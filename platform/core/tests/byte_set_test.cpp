/*
 * Checks a set of byte values: membership over the full range 0 to 255, removal, union, difference
 * and intersection.
 */
#include "Sets.h"

#include <gtest/gtest.h>

TEST(ByteSet, HoldsAllTwoHundredFiftySixValues) {
  TByteSet s;
  EXPECT_TRUE(s.Empty());
  for (int b = 0; b < 256; b += 3) s << static_cast<unsigned char>(b);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(s.Contains(static_cast<unsigned char>(b)), b % 3 == 0) << b;
  // The multiples of 3 from 0 to 255 number 255 / 3 + 1 = 86, both ends included.
  EXPECT_EQ(s.Count(), 86);
  s >> 255 >> 0;
  EXPECT_FALSE(s.Contains(255));
  EXPECT_FALSE(s.Contains(0));
  EXPECT_TRUE(s.Contains(252));
}

TEST(ByteSet, SetArithmeticAndTexts) {
  const TByteSet a = TByteSet::Of(std::string_view("abc§"));
  // 167 is the section sign in Windows-1252, so the two sets share b, c and that byte.
  const TByteSet b{'b', 'c', 'd', 167};
  EXPECT_EQ(a.Count(), 4);
  EXPECT_TRUE(a.Contains(167)) << "bytes from 128 up are members like any other";
  EXPECT_EQ(a + b, TByteSet::Of(std::string_view("abcd§")));
  EXPECT_EQ(a - b, TByteSet{'a'});
  EXPECT_EQ(a * b, TByteSet::Of(std::string_view("bc§")));
  EXPECT_FALSE(a == b);
}
