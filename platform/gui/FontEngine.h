#pragma once
// Turns a TFont into a Qt font with the metrics the canvas needs (internal).
//
// Classic Windows faces are mapped to installed metric twins; the symbol
// faces "Marlett" and "Wingdings" are not installable, so their few glyphs
// are drawn by the canvas (SymbolFace tells which).

#include "GraphicsObjects.h"

#include <QFont>
#include <QFontMetrics>

enum class SymbolFace { None, Marlett, Wingdings };

struct ResolvedFont {
  QFont font;
  QFontMetrics metrics{QFont()};
  SymbolFace symbol = SymbolFace::None;
  int em = 0;       // character height in pixels
  int ascent = 0;   // baseline below the top of a text cell
  int height = 0;   // cell height (TextHeight)
};

// The installed family used for a face name.
QString SubstituteFontFamily(const AnsiString& faceName);

const ResolvedFont& ResolveFont(const TFont& font);

// Advance width of one character of a symbol face.
int SymbolAdvance(const ResolvedFont& f, unsigned char c);
