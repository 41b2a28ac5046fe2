#pragma once
// Text of the programs: Windows-1252 bytes in a std::string. Lengths and
// offsets count bytes. Conversion to UTF-8 is only for terminals and tests.

#include <cstdint>
#include <string>
#include <string_view>

using AnsiString = std::string;

// Windows-1252 -> UTF-8. The five undefined bytes (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 control characters of the same number, so every byte
// survives a round trip.
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 -> Windows-1252. Characters without a cp1252 byte become '?'.
// Malformed UTF-8 bytes are taken as cp1252 bytes unchanged.
AnsiString Utf8ToAnsi(std::string_view utf8);

// The Unicode code point of one cp1252 byte, and the byte of a code point
// (or -1 when cp1252 has none).
char32_t AnsiCharToUnicode(unsigned char c);
int UnicodeToAnsiChar(char32_t cp);

// The bytes of a u8"" literal (always UTF-8, whatever the execution
// character set) as a plain string, for terminal texts and tests.
inline std::string U8(std::u8string_view s) { return std::string(s.begin(), s.end()); }

AnsiString IntToStr(long long value);

// Whole number from text, as the class library reads it: leading blanks,
// an optional sign, decimal digits or "$"/"0x" hexadecimal, nothing after.
// Anything else, or a value outside the signed 32-bit range, raises
// EConvertError.
int StrToInt(const AnsiString& text);
int StrToIntDef(const AnsiString& text, int fallback);

// The same for 64-bit numbers: decimal digits, or hexadecimal digits after
// "$", "0x" or "0X". Hexadecimal text may spell the bit pattern (up to 16
// digits, "$FFFFFFFFFFFFFFFF" is -1); decimal text must lie in the signed
// 64-bit range. TryStrToInt64 answers false instead of raising.
long long StrToInt64(const AnsiString& text);
long long StrToInt64Def(const AnsiString& text, long long fallback);
bool TryStrToInt64(const AnsiString& text, long long& result);

// Byte-wise case mapping of the ASCII letters only.
AnsiString UpperCase(const AnsiString& text);
AnsiString LowerCase(const AnsiString& text);

// Case mapping of Windows-1252: the ASCII letters, the accented letters and
// umlauts (\xE0..\xFE without the division sign to \xC0..\xDE), and the
// pairs \x9A/\x8A, \x9C/\x8C, \x9E/\x8E, \xFF/\x9F. Letters without a
// partner in the code page (\xDF, \xB5) stay as they are.
unsigned char AnsiUpperChar(unsigned char c);
AnsiString AnsiUpperCase(const AnsiString& text);
// Compares without regard to letter case (both sides mapped to upper case,
// then byte by byte): negative, zero or positive.
int AnsiCompareText(std::string_view a, std::string_view b);
AnsiString Trim(const AnsiString& text);
