/*
 * Checks the conversion of texts to 32-bit and 64-bit integers, and the arithmetic that refuses
 * values out of range. Tables of accepted texts fix the value; tables of refused ones fix the
 * exception and, for some, its message or the default returned instead.
 */
#include "AnsiString.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(IntegerConversion, AcceptedTexts) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"0", 0},          {"42", 42},          {"-17", -17},          {"+5", 5},
      {"  12", 12},      {"$FF", 255},        {"0x10", 16},          {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(IntegerConversion, RefusedTextsRaiseConversionErrorWithTheText) {
  // A trailing blank is refused although leading ones are accepted, and 2147483648 is one more
  // than the largest 32-bit value.
  for (const char* text : {"", " ", "abc", "12 ", "1a", "-", "2147483648", "99999999999", "$"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted: '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), AnsiString("'") + text + "' ist kein gültiger Integerwert");
    }
  }
  EXPECT_EQ(StrToIntDef("x", -3), -3);
}

TEST(IntegerConversion, RangeAndOverflowChecks) {
  EXPECT_EQ((RangeChecked<std::uint8_t>(255)), 255);
  EXPECT_EQ((RangeChecked<std::uint8_t>(0)), 0);
  EXPECT_THROW((RangeChecked<std::uint8_t>(256)), ERangeError);
  // The comparison is made in int, the type of the argument, so -1 stays below the minimum 0
  // instead of turning into a large unsigned number.
  EXPECT_THROW((RangeChecked<std::uint8_t>(-1)), ERangeError);
  // 46340 is the largest number whose square still fits; 65536 * 32768 is 2147483648, one too
  // many.
  EXPECT_EQ(CheckedMul(46340, 46340), 2147395600);
  EXPECT_THROW(CheckedMul(65536, 32768), EIntOverflow);
  EXPECT_THROW(CheckedAdd(2147483647, 1), EIntOverflow);
  EXPECT_EQ(ERangeError().Message(), "Fehler bei Bereichsprüfung");
  EXPECT_EQ(EIntOverflow().Message(), "Integerüberlauf");
}

TEST(IntegerConversion, SilentAbortIsAnException) {
  EXPECT_THROW(Abort(), EAbort);
  EXPECT_THROW(Abort(), Exception);
}

TEST(IntegerConversion, SixtyFourBitTexts) {
  // Hexadecimal digits are taken as a 64-bit pattern, so sixteen F give -1 and 0x8000000000000000
  // the lowest value. A minus before the prefix negates: -$10 is -16.
  const struct {
    const char* text;
    long long value;
  } accepted[] = {
      {"12", 12},
      {" -5", -5},
      {"$1F", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"2147483648", 2147483648LL},
      {"-2147483648", -2147483648LL},
      {"9223372036854775807", 9223372036854775807LL},
      {"-9223372036854775808", -9223372036854775807LL - 1},
      {"$FFFFFFFFFFFFFFFF", -1},
      {"0x8000000000000000", -9223372036854775807LL - 1},
      {"-$10", -16},
  };
  for (const auto& c : accepted) EXPECT_EQ(StrToInt64(c.text), c.value) << c.text;

  // The two long decimal numbers each lie one step outside the 64-bit range, and the long
  // hexadecimal one needs a 65th bit.
  for (const char* text : {"", "12a", "0x", "$", "x1F", "0b1", "9223372036854775808", "-9223372036854775809",
                           "$10000000000000000", "1 2", "--1"}) {
    long long v = 7;
    EXPECT_FALSE(TryStrToInt64(text, v)) << text;
    EXPECT_EQ(StrToInt64Def(text, -3), -3) << text;
    EXPECT_THROW(StrToInt64(text), EConvertError) << text;
  }
}
