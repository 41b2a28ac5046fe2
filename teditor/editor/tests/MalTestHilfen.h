#pragma once
// Helpers of the painting tests: a control on a shown form with a
// highlighter whose six fonts have six different colours, and a reading of
// the painted picture as one letter per character cell, the same letters
// as the colouring rules' tests: s string, k comment, w keyword, z integer,
// n standard, y symbol ('.' a cell without ink); upper case when the cell
// lies on the selection's cyan.

#include "Caret.h"
#include "Forms.h"
#include "NewColorMemo.h"

#include <gtest/gtest.h>

#include <string>

inline constexpr TColor kStringFarbe = RGB(0, 128, 0);
inline constexpr TColor kKommentarFarbe = RGB(128, 128, 128);
inline constexpr TColor kSchluesselFarbe = RGB(255, 0, 0);
inline constexpr TColor kZahlFarbe = RGB(0, 0, 255);
inline constexpr TColor kStandardFarbe = RGB(0, 0, 0);
inline constexpr TColor kSymbolFarbe = RGB(128, 0, 128);
inline constexpr TColor kCyan = RGB(0, 255, 255);

class MalFixture : public testing::Test {
 protected:
  MalFixture() {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 400);
    hl = new TVexHighlighter(form);
    hl->stringfont()->SetColor(kStringFarbe);
    hl->symbolfont()->SetColor(kSymbolFarbe);
    memo = new TNewColorMemo(form);
    memo->SetParent(form);
    memo->SetHighlighter(hl);
    form->Show();
    memo->MeasureFont();
  }
  ~MalFixture() override {
    DestroyCaret();
    TObject::Free(form);
  }

  void Text(const AnsiString& t) {
    memo->Lines.SetText(t);
  }

  // The cell of a column of a line in view, in client pixels.
  TRect Zelle(int zeile, int spalte) const {
    const int x = memo->Margin.Width + 1 - memo->HScroll + spalte * memo->CharWidth;
    const int y = (zeile - memo->VScroll) * memo->LineHeight + 1;
    return Rect(x, y, x + memo->CharWidth, y + memo->LineHeight);
  }

  char Buchstabe(int zeile, int spalte) const {
    const TRect r = Zelle(zeile, spalte);
    TCanvas* c = memo->Canvas();
    char b = '.';
    bool cyan = false;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const TColor p = c->Pixel(x, y);
        if (p == kCyan) cyan = true;
        else if (p == kStringFarbe) b = 's';
        else if (p == kKommentarFarbe) b = 'k';
        else if (p == kSchluesselFarbe) b = 'w';
        else if (p == kZahlFarbe) b = 'z';
        else if (p == kStandardFarbe && b == '.') b = 'n';
        else if (p == kSymbolFarbe) b = 'y';
      }
    if (cyan && b == '.') return '_';
    return cyan ? static_cast<char>(b - 'a' + 'A') : b;
  }

  // The letters of `spalten` columns of a line.
  std::string Zeile(int zeile, int spalten) const {
    std::string s;
    for (int i = 0; i < spalten; ++i) s += Buchstabe(zeile, i);
    return s;
  }

  TForm* form;
  TVexHighlighter* hl;
  TNewColorMemo* memo;
};
