/*
 * Converts between Windows-1252 bytes and UTF-8, reads whole numbers from text and maps or
 * compares letter case. Both directions of the conversion share kHighTable, so the two mappings
 * stay inverse to each other. Number reading runs in two steps: ReadInteger splits the text into
 * sign, base flag and unsigned magnitude, then TryStrToInt or TryStrToInt64 applies the range of
 * its type. The raising and the fallback variants only wrap those two. Case mapping and comparison
 * go through AnsiUpperChar, whose byte order becomes the sort order of AnsiCompareText.
 */
#include "AnsiString.h"

#include "SysUtils.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Code points of bytes 0x80..0x9F; the rest of cp1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Appends one code point in one to four bytes: the lead byte carries the top bits, each following
// byte six more. The euro sign 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t AnsiCharToUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kHighTable[c - 0x80];
  return c;
}

// The range 0x80..0x9F is left out of the shortcut because those bytes stand for other characters.
// Code point 0x81 is still found, as the table holds it at index 1, while 0x80 is not in the table
// and gives -1.
int UnicodeToAnsiChar(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHighTable.size(); ++i)
    if (kHighTable[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  // Only a starting guess: an ASCII byte stays one byte, a higher one grows to two or three, and
  // the string extends itself if needed.
  out.reserve(ansi.size() + ansi.size() / 4);
  for (unsigned char c : ansi) AppendUtf8(out, AnsiCharToUnicode(c));
  return out;
}

AnsiString Utf8ToAnsi(std::string_view utf8) {
  AnsiString out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // Number of continuation bytes the lead byte announces; cp starts with the payload bits of the
    // lead byte.
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      // A continuation byte without a lead, or 0xF8 and above, cannot start a sequence and is kept
      // as it is.
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // The last announced byte must lie inside the text, so a sequence cut off at the end is never
    // read past it.
    bool ok = i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the lead byte is consumed here; the bytes behind it are examined afresh. C3 41
    // therefore yields byte C3 and then "A", and the letter is not swallowed.
    if (!ok) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const int b = UnicodeToAnsiChar(cp);
    // One '?' replaces the whole sequence, not each of its bytes.
    out += b < 0 ? '?' : static_cast<char>(b);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

AnsiString IntToStr(long long value) { return std::to_string(value); }

namespace {

// Reads blanks, sign, base prefix and digits. `magnitude` is the value
// without its sign; false when the text is not a number or has more than
// 64 bits of digits.
bool ReadInteger(const AnsiString& text, bool& negative, bool& hex, unsigned long long& magnitude) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  hex = false;
  // The prefix is looked for after the sign, so "-$10" is -16. A lone "0" fails the look-ahead and
  // stays a decimal digit.
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // At least one digit is required: "", "-" and "$" all end here.
  if (i >= text.size()) return false;
  const unsigned base = hex ? 16 : 10;
  magnitude = 0;
  for (; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    // Checking the value instead of counting digits lets leading zeros through in any number.
    if (__builtin_mul_overflow(magnitude, base, &magnitude) || __builtin_add_overflow(magnitude, digit, &magnitude))
      return false;
  }
  return true;
}

// Leaves result untouched when it returns false.
bool TryStrToInt(const AnsiString& text, int& result) {
  bool negative = false, hex = false;
  unsigned long long magnitude = 0;
  // Bounding the magnitude first keeps the cast and the negation below within long long.
  if (!ReadInteger(text, negative, hex, magnitude) || magnitude > 0x100000000ULL) return false;
  long long value = static_cast<long long>(magnitude);
  if (negative) value = -value;
  // "$FFFFFFFF" is 4294967295 and becomes -1. The same number in decimal, or with a minus sign
  // before the "$", is not folded and fails the range check.
  if (hex && !negative && value <= 0xFFFFFFFFLL && value > 0x7FFFFFFFLL)
    value -= 0x100000000LL;  // hexadecimal text may spell the bit pattern
  if (value < -2147483648LL || value > 2147483647LL) return false;
  result = static_cast<int>(value);
  return true;
}

}  // namespace

bool TryStrToInt64(const AnsiString& text, long long& result) {
  bool negative = false, hex = false;
  unsigned long long magnitude = 0;
  if (!ReadInteger(text, negative, hex, magnitude)) return false;
  constexpr unsigned long long kMinMagnitude = 0x8000000000000000ULL;  // of the smallest value
  // The negative side reaches one further: 9223372036854775808 is accepted only with a minus sign.
  if (!hex && magnitude > (negative ? kMinMagnitude : kMinMagnitude - 1)) return false;
  // Hexadecimal text spells the bit pattern; all 64 bits are allowed.
  const unsigned long long bits = negative ? 0ULL - magnitude : magnitude;
  // A minus sign turns hexadecimal text into an ordinary magnitude, so it has to fit the negative
  // range.
  if (hex && negative && magnitude > kMinMagnitude) return false;
  result = static_cast<long long>(bits);
  return true;
}

long long StrToInt64(const AnsiString& text) {
  long long result = 0;
  if (!TryStrToInt64(text, result))
    throw EConvertError("'" + text + "' ist kein gültiger Integerwert");
  return result;
}

long long StrToInt64Def(const AnsiString& text, long long fallback) {
  long long result = 0;
  return TryStrToInt64(text, result) ? result : fallback;
}

int StrToInt(const AnsiString& text) {
  int result = 0;
  if (!TryStrToInt(text, result))
    throw EConvertError("'" + text + "' ist kein gültiger Integerwert");
  return result;
}

// The fallback also covers numbers that are well formed but out of range.
int StrToIntDef(const AnsiString& text, int fallback) {
  int result = 0;
  return TryStrToInt(text, result) ? result : fallback;
}

AnsiString UpperCase(const AnsiString& text) {
  AnsiString out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

AnsiString LowerCase(const AnsiString& text) {
  AnsiString out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Strips every byte from 0x00 to 0x20 at both ends, control characters included. The unsigned cast
// matters: with a signed char, umlauts would compare below the blank and be cut off. Text made
// only of such bytes gives an empty string.
AnsiString Trim(const AnsiString& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

unsigned char AnsiUpperChar(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  // Upper and lower case lie 0x20 apart here, 0xE4 to 0xC4 for instance. 0xF7 is excluded because
  // it would turn into the multiplication sign 0xD7.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  // These pairs lie outside that block and have differing distances, so each is listed.
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
  }
}

AnsiString AnsiUpperCase(const AnsiString& text) {
  AnsiString out = text;
  for (char& c : out) c = static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(c)));
  return out;
}

// The order is that of the byte values, not of a dictionary: "Ä" (0xC4) comes after "Z" (0x5A).
// When one text is the beginning of the other, the shorter comes first.
int AnsiCompareText(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = AnsiUpperChar(static_cast<unsigned char>(a[i]));
    const int cb = AnsiUpperChar(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
