#pragma once
// The clipboard with plain text.
//
// The text is Windows-1252 on our side and Unicode on the window system's;
// every byte comes back unchanged: the five that Windows-1252 leaves
// undefined, and zero bytes too (the old plain-text format ended the text at
// its first zero byte, which cut a copied text short without a word).
// Setting the empty text still puts text on the clipboard (HasFormat(CF_TEXT)
// is then true and AsText empty).

#include "AnsiString.h"

enum : unsigned { CF_TEXT = 1 };

class TClipboard {
 public:
  // Whether the clipboard holds data of the format (only CF_TEXT is known).
  bool HasFormat(unsigned format) const;
  // The clipboard's text, or the empty text when it holds none.
  AnsiString AsText() const;
  void SetAsText(const AnsiString& text);
  void Clear();
};

// The application's clipboard object.
TClipboard* Clipboard();
