/*
 * Sets up the default fonts and keywords, and answers which font a kind of piece gets and whether
 * a piece is a keyword. The lookup relies on a sorted list, which the constructor and SetKeyWords
 * both ensure.
 */
#include "VexHighlighter.h"

namespace {
void Setzen(TFont& f, TColor farbe, TFontStyles stil = {}) {
  f.SetName("Courier New");
  f.SetHeight(-12);
  f.SetColor(farbe);
  f.SetStyle(stil);
}
}  // namespace

TVexHighlighter::TVexHighlighter(TComponent* AOwner) : TComponent(AOwner) {
  Setzen(commentfont_, clGray, TFontStyles() << fsItalic);
  Setzen(standardfont_, clBlack);
  Setzen(keywordfont_, clRed, TFontStyles() << fsBold);
  Setzen(stringfont_, clBlack);
  Setzen(integerfont_, clBlue);
  Setzen(symbolfont_, clBlack);
  keyWords_.SetSorted(true);
  keyWords_.SetDuplicates(dupIgnore);
  keyWords_.SetText("alpha\r\nbeta\r\ngamma");
}

TFont* TVexHighlighter::Font(TFontArt art) {
  switch (art) {
    case TFontArt::String: return &stringfont_;
    case TFontArt::Kommentar: return &commentfont_;
    case TFontArt::Schluesselwort: return &keywordfont_;
    case TFontArt::Zahl: return &integerfont_;
    case TFontArt::Symbol: return &symbolfont_;
    // Leaves the switch for the return below, so a value outside the enum also gets the standard
    // font and the result is never null.
    case TFontArt::Standard: break;
  }
  return &standardfont_;
}

void TVexHighlighter::SetKeyWords(const TStringList& words) {
  keyWords_.Clear();
  keyWords_.SetSorted(true);
  keyWords_.SetDuplicates(dupIgnore);
  keyWords_.Assign(words);
  // Set again in case Assign brought over the flags of `words`; Find needs the sorted order.
  keyWords_.SetSorted(true);
  keyWords_.SetDuplicates(dupIgnore);
}

bool TVexHighlighter::IstSchluesselwort(std::string_view piece) const {
  int index = 0;
  return keyWords_.Find(AnsiString(piece), index);
}
