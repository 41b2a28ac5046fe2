#include "AnsiString.h"

#include <gtest/gtest.h>

TEST(TextEncoding, LiteralsAreWindows1252Bytes) {
  const AnsiString s = "Münze";
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(static_cast<unsigned char>(s[1]), 0xFC);
  EXPECT_EQ(static_cast<unsigned char>(AnsiString("ö")[0]), 246);
  EXPECT_EQ(static_cast<unsigned char>(AnsiString("€")[0]), 0x80);
}

TEST(TextEncoding, EveryByteSurvivesTheRoundTrip) {
  AnsiString all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(TextEncoding, Utf8OfKnownCharacters) {
  EXPECT_EQ(AnsiToUtf8("\xE4\xF6\xFC\xDF"), U8(u8"äöüß"));
  EXPECT_EQ(AnsiToUtf8("\x80"), U8(u8"€"));
  EXPECT_EQ(AnsiToUtf8("\x93x\x94"), U8(u8"\u201cx\u201d"));
}

TEST(TextEncoding, Utf8WithoutAnsiCharacterBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToAnsi(U8(u8"a\u4e2db")), "a?b");
  // A stray continuation byte is kept as it is.
  EXPECT_EQ(Utf8ToAnsi(std::string("\xA9z", 2)), std::string("\xA9z", 2));
  // A sequence cut off at the end is kept byte for byte.
  EXPECT_EQ(Utf8ToAnsi(std::string("x\xC3", 2)), std::string("x\xC3", 2));
}
