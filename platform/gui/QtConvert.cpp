/*
 * Maps text between Windows-1252 bytes and UTF-16 character by character, and resolves colour
 * words before splitting them into red, green and blue.
 */
#include "QtConvert.h"

QString ToQString(const AnsiString& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  // Read as unsigned char, the byte 0xE4 is 228 and not -28.
  for (unsigned char c : text) out.append(QChar(static_cast<char16_t>(AnsiCharToUnicode(c))));
  return out;
}

AnsiString FromQString(const QString& text) {
  AnsiString out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    if (ch.isLowSurrogate()) continue;  // the high half already gave its '?'
    const int b = UnicodeToAnsiChar(ch.unicode());
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

QRgb ToQRgb(TColor color) {
  const TColor c = ColorToRGB(color);
  return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}
