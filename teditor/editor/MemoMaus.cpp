/*
 * Turns client pixels into columns and lines and applies presses, drags, the wheel and scroll
 * codes to the text object. Druecken chooses between two gestures: inside the selection it sets
 * DragPending, and Loslassen later moves the text; elsewhere it sets SelAnchor, from which Ziehen
 * spans the selection. The scroll handlers work out the new position in 64 bits and limit it to
 * the bar's range before it is set.
 */
#include "MemoMaus.h"

#include <algorithm>

namespace {
std::int32_t Auf32(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

TMemoMaus::TStelle TMemoMaus::Stelle(int x, int y) const {
  const std::int64_t w = std::max(1, t_.Fenster().TextBreite("W"));
  const std::int64_t lh = std::max(1, t_.LineHeight);
  // Half a character width is added so that the nearest gap between characters wins: with a width
  // of 8, a point 19 pixels into the text gives (4 + 19) / 8 = 2, one at 20 gives 3. HScroll
  // counts pixels, VScroll lines.
  return TStelle{Auf32((w / 2 + x - t_.Margin.Width + t_.HScroll) / w), Auf32(y / lh + t_.VScroll)};
}

void TMemoMaus::AmTextBegrenzen(TStelle& s) const {
  // The line comes first because its length limits the column. The text must have at least one
  // line for these bounds to hold.
  s.Zeile = std::clamp(s.Zeile, 0, t_.Lines.Count() - 1);
  s.Spalte = std::clamp(s.Spalte, 0, t_.Lines.Length(s.Zeile));
}

void TMemoMaus::Druecken(int x, int y) {
  TStelle s = Stelle(x, y);
  AmTextBegrenzen(s);
  t_.CaretX = s.Spalte;
  t_.CaretY = s.Zeile;
  const std::int64_t l = t_.PosToOffset(s.Spalte, s.Zeile);
  if (t_.SelStart < l && l < t_.SelStart + t_.SelLength) {
    t_.DragPending = true;
  } else {
    t_.SelStart = t_.SelAnchor = l;
    t_.SelLength = 0;
    t_.DragPending = false;
  }
  if (t_.GetScrollMax(TLeiste::Vertikal) <= 0 && t_.VScroll != 0) t_.SetVScroll(0);
  if (t_.GetScrollMax(TLeiste::Horizontal) <= 0 && t_.HScroll != 0) t_.SetHScroll(0);
  t_.PaintText();
}

bool TMemoMaus::Ziehen(int x, int y, bool linkeTaste) {
  TStelle s = Stelle(x, y);
  s.Spalte = std::max(0, s.Spalte);
  const std::int64_t f = t_.PosToOffset(s.Spalte, s.Zeile);
  // Tested against the selection as it stands before this move changes it.
  const bool innen = t_.SelStart < f && f < t_.SelStart + t_.SelLength;
  if (!linkeTaste) return innen;
  t_.CaretX = s.Spalte;
  t_.CaretY = s.Zeile;
  if (!t_.DragPending) {
    t_.SelStart = std::min(t_.SelAnchor, f);
    t_.SelLength = std::max(t_.SelAnchor, f) - t_.SelStart;
    t_.SelBackward = f < t_.SelAnchor;
    DemZiehenFolgen();
  }
  t_.PaintText();
  return innen;
}

void TMemoMaus::DemZiehenFolgen() {
  // The view follows the caret as far as the text goes: a caret dragged
  // above, below or beyond the text scrolls to the text's edge, no further.
  const std::int32_t x = t_.CaretX, y = t_.CaretY;
  // ScrollToCaret works from the caret, so it gets a limited one for the call; afterwards the
  // dragged position is put back.
  TStelle s{x, y};
  AmTextBegrenzen(s);
  t_.CaretX = s.Spalte;
  t_.CaretY = s.Zeile;
  t_.ScrollToCaret();
  t_.CaretX = x;
  t_.CaretY = y;
}

void TMemoMaus::Loslassen(int x, int y) {
  if (!t_.DragPending) return;
  TStelle s = Stelle(x, y);
  AmTextBegrenzen(s);
  const std::int64_t f = t_.PosToOffset(s.Spalte, s.Zeile);
  if (t_.SelStart < f && f < t_.SelStart + t_.SelLength) {
    t_.SelLength = 0;
    t_.CaretX = s.Spalte;
    t_.CaretY = s.Zeile;
    t_.PaintText();
  } else {
    const AnsiString text = t_.GetSelText();
    const std::int64_t anfang = t_.SelStart;
    t_.SetSelText("");
    // f was measured with the selection still in place. Moving 3 characters from offset 5 to 12
    // leaves a target of 9 once they are cut; a target at or before the cut needs no shift.
    const std::int64_t ziel = f <= anfang ? f : f - static_cast<std::int64_t>(text.size());
    const TPoint p = t_.OffsetToPos(ziel);
    t_.CaretX = p.x;
    t_.CaretY = p.y;
    t_.SelLength = 0;
    t_.SetSelText(text);
  }
  t_.DragPending = false;
}

void TMemoMaus::Doppelklick(int x, int y) {
  const std::int64_t lh = std::max(1, t_.LineHeight);
  const std::int64_t h = std::max(1, t_.Fenster().TextBreite("H"));
  const std::int32_t zeile = std::clamp(Auf32(y / lh + t_.VScroll), 0, t_.Lines.Count() - 1);
  // No half width is added here: the character under the point counts, not the nearest gap.
  const std::int32_t spalte = Auf32((std::int64_t{x} - t_.Margin.Width + t_.HScroll) / h);
  t_.SelectWordAt(zeile, spalte);
}

void TMemoMaus::Rad(int distanz) {
  radRest_ += distanz;
  // Three messages of 50 scroll nothing, nothing, then one line, with 30 left over. Negative
  // distances work alike because the division truncates toward zero.
  const int zeilen = radRest_ / 120;
  radRest_ -= zeilen * 120;
  const std::int64_t v = std::int64_t{t_.VScroll} - zeilen;
  t_.SetVScroll(Auf32(std::clamp<std::int64_t>(v, 0, std::max(0, t_.GetScrollMax(TLeiste::Vertikal)))));
  t_.PaintText();
}

void TMemoMaus::Vertikal(TBlaettern code, std::int64_t daumen) {
  const std::int64_t v = t_.SichtbareZeilen();
  std::int64_t neu = t_.VScroll;
  switch (code) {
    case TBlaettern::ZeileZurueck: neu -= 1; break;
    case TBlaettern::ZeileVor: neu += 1; break;
    // With 10 or fewer visible lines the old step would be none or
    // backwards; a page is then at least one line.
    case TBlaettern::SeiteZurueck: neu -= std::max<std::int64_t>(1, v - 10); break;
    case TBlaettern::SeiteVor: neu += std::max<std::int64_t>(1, v - 10); break;
    case TBlaettern::Daumen: neu = daumen; break;
    case TBlaettern::Anfang: neu = 0; break;
    case TBlaettern::Ende: neu = t_.Lines.Count(); break;
    case TBlaettern::Anderes: break;
  }
  t_.SetVScroll(Auf32(std::clamp<std::int64_t>(neu, 0, std::max(0, t_.GetScrollMax(TLeiste::Vertikal)))));
  t_.PaintText();
}

void TMemoMaus::Horizontal(TBlaettern code, std::int64_t daumen) {
  std::int64_t neu = t_.HScroll;
  const std::int64_t seite = std::int64_t{t_.Fenster().ClientHoehe()} - 10;
  switch (code) {
    // HScroll is in pixels, so a single step moves by one line height.
    case TBlaettern::ZeileZurueck: neu -= t_.LineHeight; break;
    case TBlaettern::ZeileVor: neu += t_.LineHeight; break;
    case TBlaettern::SeiteZurueck: neu -= seite; break;
    case TBlaettern::SeiteVor: neu += seite; break;
    case TBlaettern::Daumen: neu = daumen; break;
    case TBlaettern::Anfang: neu = 0; break;
    case TBlaettern::Ende: neu = std::int64_t{t_.Lines.Count()} * t_.LineHeight; break;
    case TBlaettern::Anderes: break;
  }
  t_.SetHScroll(Auf32(std::clamp<std::int64_t>(neu, 0, std::max(0, t_.GetScrollMax(TLeiste::Horizontal)))));
  t_.PaintText();
}
