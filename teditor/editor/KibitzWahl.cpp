#include "KibitzWahl.h"

namespace {

char Gross(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

AnsiString KibitzPraefix(const TBPWord& wort) {
  AnsiString w = wort.Text;
  for (char& c : w) c = Gross(c);
  if (!w.empty() && w[0] == '.') w.erase(0, 1);
  return w;
}

bool KibitzPasst(const AnsiString& eintrag, const AnsiString& praefix) {
  if (eintrag.size() < praefix.size()) return false;
  for (std::size_t i = 0; i < praefix.size(); ++i)
    if (Gross(eintrag[i]) != praefix[i]) return false;
  return true;
}

void KibitzEintragSetzen(TMemoText& text, const AnsiString& eintrag) {
  const std::string_view zeile =
      text.CaretY >= 0 && text.CaretY < text.Lines.Count() ? text.Lines.Zeile(text.CaretY) : std::string_view();
  const int x = text.CaretX;
  const bool nachTrenner = x >= 1 && x <= static_cast<int>(zeile.size()) &&
                           text.SeparatorChars.Contains(static_cast<unsigned char>(zeile[x - 1]));
  if (x != 0 && !nachTrenner) {
    text.SelectWordAt(text.CaretY, x);
    // The word begins right behind its separator; an entry that begins with
    // that same separator takes its place too (a "." never belongs to the
    // prefix, so it is never taken).
    const std::int64_t wortAnfang = text.SelStart - text.PosToOffset(0, text.CaretY);
    if (wortAnfang >= 1 && !eintrag.empty()) {
      const char trenner = zeile[static_cast<std::size_t>(wortAnfang - 1)];
      if (trenner != '.' && Gross(eintrag[0]) == Gross(trenner)) {
        text.SelStart -= 1;
        text.SelLength += 1;
      }
    }
  }
  text.SetSelText(eintrag);
}
