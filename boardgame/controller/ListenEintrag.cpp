/*
 * Draws one list line in two passes. The first walks a copy of the text, paints a picture, cross
 * or square wherever a mark stands and overwrites the mark with as many blanks, while x follows
 * the measured width of what has been passed. The second writes the blanked copy over the result
 * in one call. The list box's draw handler supplies the line, its selection state and the
 * brightness.
 */
#include "ListenEintrag.h"

#include "Graphics.h"
#include "Helligkeit.h"
#include "SpielTexte.h"
#include "ZentralSpielVerwaltungMorbask.h"
#include "spielgraph.h"

#include <cstring>

namespace {

// compare stops at the end of the text, so a mark cut off there just doesn't match and its
// characters are drawn as they stand.
bool MarkeAn(const AnsiString& text, std::size_t i, const char* marke) {
  return text.compare(i, std::strlen(marke), marke) == 0;
}

}  // namespace

void ListenTextZeichnen(TCanvas* Canvas, const TRect& Rect, const AnsiString& Text, bool Ausgewaehlt,
                        TColor Hintergrund, const TFigurenBilder& Bilder, std::int16_t Helligkeit) {
  TCanvas* c = Canvas;
  const auto H = [Helligkeit](TColor farbe) { return HelligkeitAnpassen(farbe, Helligkeit); };
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Ausgewaehlt ? RGB(0, 0, 255) : Hintergrund);
  c->Rectangle(Rect.Left, Rect.Top - 1, Rect.Right, Rect.Bottom + 1);

  // The unit of picture and square widths.
  const int u = c->TextWidth("AM W") / 4;
  AnsiString text = Text;
  int x = Rect.Left;
  std::size_t i = 0;
  while (i < text.size()) {
    int bild = 0;
    if (MarkeAn(text, i, mkBelagerer)) bild = fiBelagerer;
    else if (MarkeAn(text, i, mkGetreuer)) bild = fiGetreuer;
    else if (MarkeAn(text, i, mkKoenig)) bild = fiKoenig;
    if (bild != 0) {
      Bilder.Zeichnen(bild, c, x, Rect.Top, 3 * u + 2, Rect.Bottom - Rect.Top + 1, Helligkeit);
      // Three characters for three keep later indices valid: "\BeA2" becomes "   A2" and the walk
      // goes on at index 3.
      text.replace(i, 3, "   ");
      x += c->TextWidth("   ");
      i += 3;
      continue;
    }
    const bool weissGeschlagen = MarkeAn(text, i, mkWeissGeschlagen);
    if (weissGeschlagen || MarkeAn(text, i, mkSchwarzGeschlagen)) {
      text.replace(i, 2, "  ");
      c->Brush()->SetStyle(bsClear);
      // Bold from here to the end of the walk; the widths follow the font.
      c->Font()->SetStyle(TFontStyles{fsBold});
      c->Font()->SetColor(H(weissGeschlagen ? RGB(255, 255, 255) : RGB(0, 0, 0)));
      c->TextOut(x, Rect.Top, "x");
      // Solid again, for a party square that may follow in the same line.
      c->Brush()->SetStyle(bsSolid);
      x += c->TextWidth("  ");
      i += 2;
      continue;
    }
    const bool weiss = MarkeAn(text, i, mkWeiss);
    if (weiss || MarkeAn(text, i, mkSchwarz)) {
      c->Pen()->SetStyle(psSolid);
      c->Pen()->SetColor(H(RGB(128, 128, 128)));
      c->Pen()->SetWidth(2);
      c->Brush()->SetColor(H(weiss ? RGB(255, 255, 255) : RGB(0, 0, 0)));
      // With u = 8 the square runs from x + 2 to x + 15.
      c->Rectangle(x + 2, Rect.Top + 2, x + 2 * u - 1, Rect.Bottom - 1);
      c->Pen()->SetStyle(psClear);
      text.replace(i, 2, "  ");
      x += c->TextWidth("  ");
      i += 2;
      continue;
    }
    x += c->TextWidth(AnsiString(1, text[i]));
    ++i;
  }

  // A solid brush would fill the text's background and cover the pictures, crosses and squares
  // just painted.
  c->Brush()->SetStyle(bsClear);
  c->Font()->SetColor(clBlack);
  // Ends the bold a capture mark may have set; left on, it would widen the measurements of the
  // next line drawn on this canvas.
  c->Font()->SetStyle(TFontStyles{});
  c->TextOut(Rect.Left + 2, Rect.Top, text);
}

void TZentralSpielVerwaltungMorbask::ListenEintragZeichnen(TWinControl* Control, int Index, TRect Rect,
                                                          TOwnerDrawState State) {
  // Another kind of control or an index outside the list draws nothing. The default Helligkeit of
  // 277 arrives as a change of 23.
  auto* liste = dynamic_cast<TListBox*>(Control);
  if (liste == nullptr || Index < 0 || Index >= liste->Count()) return;
  ListenTextZeichnen(liste->Canvas(), Rect, liste->Items()->Strings(Index), State.Contains(odSelected),
                     liste->Color(), *Renderer.Bilder, static_cast<std::int16_t>(Config.Helligkeit - 254));
}
