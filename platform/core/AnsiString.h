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

// Byte-wise case mapping of the ASCII letters only.
AnsiString UpperCase(const AnsiString& text);
AnsiString LowerCase(const AnsiString& text);
AnsiString Trim(const AnsiString& text);
