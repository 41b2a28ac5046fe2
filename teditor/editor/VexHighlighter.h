#pragma once
// TVexHighlighter: the look of the editor's text, a settings component the
// host places beside one or more editor controls. It holds the six fonts,
// the keyword list (sorted, searched without regard to letter case, umlauts
// included), the comment and string delimiters and the switch for
// colouring at all. It knows none of the controls that use it; they read
// it afresh at every paint.

#include "Classes.h"
#include "Components.h"
#include "GraphicsObjects.h"
#include "ZeilenZerleger.h"

class TVexHighlighter : public TComponent {
 public:
  explicit TVexHighlighter(TComponent* AOwner);

  TFont* commentfont() { return &commentfont_; }
  TFont* standardfont() { return &standardfont_; }
  TFont* keywordfont() { return &keywordfont_; }
  TFont* stringfont() { return &stringfont_; }
  TFont* integerfont() { return &integerfont_; }
  TFont* symbolfont() { return &symbolfont_; }
  // The writers copy the given font's settings.
  void Setcommentfont(const TFont& f) { commentfont_.Assign(f); }
  void Setstandardfont(const TFont& f) { standardfont_.Assign(f); }
  void Setkeywordfont(const TFont& f) { keywordfont_.Assign(f); }
  void Setstringfont(const TFont& f) { stringfont_.Assign(f); }
  void Setintegerfont(const TFont& f) { integerfont_.Assign(f); }
  void Setsymbolfont(const TFont& f) { symbolfont_.Assign(f); }
  // The font of a kind of piece.
  TFont* Font(TFontArt art);

  const TStringList& KeyWords() const { return keyWords_; }
  // Copies the lines; the list stays sorted and ignores duplicates.
  void SetKeyWords(const TStringList& words);
  bool IstSchluesselwort(std::string_view piece) const;

  bool HighLight = true;
  AnsiString CommentZeile = "//";
  AnsiString GCom2Begin = "{";
  AnsiString GCom2End = "}";
  AnsiString GCom1Begin = "(*";
  AnsiString GCom1End = "*)";
  char stringBeginEnd = '\'';
  bool KeyWordsEnthaltenSymbole = false;

 private:
  TFont commentfont_, standardfont_, keywordfont_, stringfont_, integerfont_, symbolfont_;
  TStringList keyWords_;
};
