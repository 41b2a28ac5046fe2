/*
 * Paints the margin strip from back to front: fill, edge lines, line numbers, then bookmark
 * digits, so later steps cover earlier ones. Numbers and digits share one row formula, which puts
 * line VScroll at y = 1. Each pen, brush and font is selected out of the device context before it
 * is deleted, since GDI cannot delete a selected object.
 */
#include "RandMaler.h"

#include "SysUtils.h"

#include <algorithm>

namespace {
void Linie(HDC dc, int breite, TColor farbe, int x, int hoehe) {
  HPEN stift = CreatePen(PS_SOLID, breite, farbe);
  HGDIOBJ alt = SelectObject(dc, stift);
  MoveToEx(dc, x, 0, nullptr);
  LineTo(dc, x, hoehe);
  SelectObject(dc, alt);
  DeleteObject(stift);
}
}  // namespace

void RandMalen(HDC dc, const TMemoText& text, int hoehe, const TFont& font) {
  const TVexMargin& rand = text.Margin;
  const int lh = text.LineHeight;
  HBRUSH pinsel = CreateSolidBrush(rand.Color == clBtnFace ? GetSysColor(COLOR_BTNFACE) : rand.Color);
  HGDIOBJ altPinsel = SelectObject(dc, pinsel);
  // The outline's left and top sides fall outside the picture, and the white line then covers its
  // right side at Width - 1.
  Rectangle(dc, -10, -10, rand.Width, hoehe);
  SelectObject(dc, altPinsel);
  DeleteObject(pinsel);
  Linie(dc, 1, RGB(128, 128, 128), rand.Width, hoehe);
  Linie(dc, 0, RGB(255, 255, 255), rand.Width - 1, hoehe);

  HFONT schrift = CreateFontFrom(font);
  HGDIOBJ altSchrift = SelectObject(dc, schrift);
  SetTextColor(dc, font.Color());
  SetBkMode(dc, TRANSPARENT);
  const long long y0 = -static_cast<long long>(text.VScroll) * lh + 1;
  // Only the rows in range: the rest would be skipped anyway.
  auto imBereich = [&](long long y) { return -lh < y && y < hoehe; };
  if (lh > 0) {
    // Starts one row early: with lh 15 the row above begins at y = -14, so its last pixel line
    // still shows at 0.
    const int erste = std::max(0, text.VScroll - 1);
    for (int i = erste; i < text.Lines.Count(); ++i) {
      const long long y = y0 + static_cast<long long>(i) * lh;
      if (y >= hoehe) break;
      if (!imBereich(y)) continue;
      const AnsiString nummer = IntToStr(i + 1);
      TRect mass{0, 0, 0, 0};
      DrawText(dc, nummer, &mass, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
      TextOut(dc, rand.Width - mass.Width() - 2, static_cast<int>(y), nummer);
    }
  }
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(0, 255, 0));
  for (int n = 0; n < 10; ++n) {
    const int b = rand.Bookmarks[static_cast<std::size_t>(n)];
    if (b == -1) continue;
    const long long y = static_cast<long long>(b) * lh + y0;
    if (imBereich(y)) TextOut(dc, 3, static_cast<int>(y), IntToStr(n));
  }
  SelectObject(dc, altSchrift);
  DeleteObject(schrift);
}
