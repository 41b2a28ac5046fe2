#include "MemoText.h"

#include <algorithm>
#include <climits>

namespace {

std::int32_t Auf32Bit(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

}  // namespace

TMemoText::TMemoText(TMemoFenster& fenster) : fenster_(fenster) {
  UndoList.push_back(TUnReDo{Lines.Stand(), 0, 0});
}

TMemoText::~TMemoText() = default;

// --- offsets ---------------------------------------------------------------------

std::int64_t TMemoText::PosToOffset(std::int32_t column, std::int32_t line) const {
  return column + Lines.Stand().ZeilenAnfang(std::clamp(line, 0, Lines.Count()));
}

TPoint TMemoText::OffsetToPos(std::int64_t offset) const {
  const TZeilenStand& s = Lines.Stand();
  if (offset < 0) return Point(Auf32Bit(offset), 0);
  if (offset < s.Laenge()) {
    const int zeile = s.ZeileAmOffset(offset);
    return Point(static_cast<int>(offset - s.ZeilenAnfang(zeile)), zeile);
  }
  if (offset == s.Laenge()) return Point(0, s.Count());
  return Point(0, 0);
}

// --- replacing the selection ---------------------------------------------------------

AnsiString TMemoText::GetSelText() const {
  if (SelLength < 1) return AnsiString();
  return Lines.Stand().Ausschnitt(SelStart, SelLength);
}

bool TMemoText::TextErsetzen(std::int64_t von, std::int64_t bis, const AnsiString& v, TPoint& dahinter) {
  const TZeilenStand& s = Lines.Stand();
  const std::int64_t laenge = s.Laenge();
  // The lines from the one holding `von` to the one holding the first kept
  // character `bis`, with their breaks: the text before them ends with a
  // complete break and so does this piece (unless it reaches the end of the
  // text), so splitting the changed piece alone gives the same lines as
  // splitting the whole changed text.
  const int erste = von < laenge ? s.ZeileAmOffset(von) : s.Count() - 1;
  const int letzte = bis < laenge ? s.ZeileAmOffset(bis) : s.Count() - 1;
  const std::int64_t anfang = s.ZeilenAnfang(erste);
  const AnsiString stueck = s.Ausschnitt(anfang, s.ZeilenAnfang(letzte + 1) - anfang);
  const auto a = static_cast<std::size_t>(von - anfang);
  const auto b = static_cast<std::size_t>(bis - anfang);
  AnsiString neu;
  neu.reserve(stueck.size() - (b - a) + v.size());
  neu.append(stueck, 0, a).append(v).append(stueck, b, AnsiString::npos);

  // Directly behind the inserted text, counted in lines of the changed
  // piece: a lone CR or LF in it is a whole break. Inside a break (the text
  // ends with CR and the kept text begins with LF) it is the next line.
  std::size_t q = a + v.size();
  if (q > 0 && q < neu.size() && neu[q - 1] == '\r' && neu[q] == '\n') ++q;
  int zeile = 0;
  std::size_t zeilenAnfang = 0;
  for (std::size_t i = 0; i < q; ++i) {
    if (neu[i] != '\r' && neu[i] != '\n') continue;
    if (neu[i] == '\r' && i + 1 < neu.size() && neu[i + 1] == '\n') ++i;
    ++zeile;
    zeilenAnfang = i + 1;
  }
  dahinter = Point(static_cast<int>(q - zeilenAnfang), erste + zeile);

  if (stueck.compare(a, b - a, v) == 0) return false;
  std::vector<std::string_view> zeilen = ZeilenTeilen(neu);
  // An empty text is one empty line.
  if (zeilen.empty() && erste == 0 && letzte == s.Count() - 1) zeilen.emplace_back();
  // Taking away only the LF of a break leaves its CR, which still breaks
  // the line: then the lines are what they were.
  bool gleich = zeilen.size() == static_cast<std::size_t>(letzte - erste + 1);
  for (std::size_t i = 0; gleich && i < zeilen.size(); ++i)
    gleich = zeilen[i] == s.Zeile(erste + static_cast<int>(i));
  if (gleich) return false;
  Lines.Ersetzen(erste, letzte + 1, zeilen);
  return true;
}

void TMemoText::SetSelText(const AnsiString& v) {
  if (!v.empty() && v[0] == '\b') return;
  std::int64_t p = 0, weg = 0;
  if (SelLength > 0) {
    p = SelStart;
    weg = SelLength;
  } else {
    p = PosToOffset(CaretX, CaretY);
  }
  // Every range is cut at the ends of the text.
  const std::int64_t laenge = Lines.Stand().Laenge();
  const std::int64_t von = std::clamp<std::int64_t>(p, 0, laenge);
  const std::int64_t bis = std::clamp<std::int64_t>(p + weg, von, laenge);
  TPoint caret;
  if (TextErsetzen(von, bis, v, caret)) Geaendert();
  CaretX = caret.x;
  CaretY = caret.y;
  const int letzte = Lines.Count() - 1;
  if (CaretY > letzte) {
    CaretY = letzte;
    CaretX = Lines.Length(letzte);
  } else if (CaretX > Lines.Length(CaretY)) {
    if (CaretY < letzte) {
      ++CaretY;
      CaretX = 0;
    } else {
      CaretX = Lines.Length(letzte);
    }
  }
  SelLength = 0;
  SelBackward = false;
  PaintText();
}

// --- line edits ------------------------------------------------------------------------

void TMemoText::ZeichenEntfernen(std::int32_t line, std::int32_t column) {
  if (line < 0 || line >= Lines.Count()) return;
  const std::string_view z = Lines.Zeile(line);
  if (column < 0 || column >= static_cast<std::int32_t>(z.size())) return;
  AnsiString neu(z);
  neu.erase(static_cast<std::size_t>(column), 1);
  Lines.Ersetzen(line, line + 1, {neu});
  Geaendert();
}

void TMemoText::ZeileAnhaengen(std::int32_t line) {
  if (line < 0 || line + 1 >= Lines.Count()) return;
  AnsiString neu(Lines.Zeile(line));
  neu.append(Lines.Zeile(line + 1));
  Lines.Ersetzen(line, line + 2, {neu});
  Geaendert();
}

void TMemoText::CaretInDenText() {
  CaretY = std::clamp(CaretY, 0, Lines.Count() - 1);
  CaretX = std::clamp(CaretX, 0, Lines.Length(CaretY));
}

// --- words --------------------------------------------------------------------------------

TBPWord TMemoText::GetWordAtCaret() const {
  TBPWord w;
  w.Line = CaretY;
  const std::string_view zeile =
      CaretY >= 0 && CaretY < Lines.Count() ? Lines.Zeile(CaretY) : std::string_view();
  if (SelLength != 0) {
    w.Start = 1 + OffsetToPos(SelStart).x;
    w.Length = Auf32Bit(SelLength);
    const std::int64_t ab = std::clamp<std::int64_t>(w.Start - 1, 0, static_cast<std::int64_t>(zeile.size()));
    w.Text = AnsiString(zeile.substr(static_cast<std::size_t>(ab), static_cast<std::size_t>(std::max(0, w.Length))));
    return w;
  }
  const TWortSpanne s = WortUm(zeile, CaretX, SeparatorChars);
  w.Start = s.S;
  w.Length = s.E - s.S;
  const int von = std::max(s.S, 1);
  if (s.E - 1 >= von) w.Text = AnsiString(zeile.substr(static_cast<std::size_t>(von - 1), static_cast<std::size_t>(s.E - von)));
  return w;
}

void TMemoText::SelectWordAt(std::int32_t line, std::int32_t column) {
  CaretY = line;
  const std::string_view zeile = line >= 0 && line < Lines.Count() ? Lines.Zeile(line) : std::string_view();
  const TWortSpanne s = WortUm(zeile, column, SeparatorChars);
  SelStart = PosToOffset(0, line) + s.S;
  SelLength = std::max(0, s.E - s.S - 1);
  CaretX = std::max(0, s.E - 1);
  SelBackward = false;
  PaintText();
}

// --- undo and redo ---------------------------------------------------------------------------

void TMemoText::Geaendert() {
  // A real change: what was undone cannot come back on top of it.
  RedoList.clear();
}

void TMemoText::RecordUndoStep(int key, bool shift) {
  KeyIsDown = false;
  const TUnReDo& top = UndoList.back();
  if (top.CaretY == CaretY) return;
  if (Lines.Stand() == top.Text) return;
  if (key == 'Z' && shift) return;
  UndoList.push_back(TUnReDo{Lines.Stand(), CaretX, CaretY});
  RedoList.clear();
}

void TMemoText::Undo() {
  if (Lines.Stand() == UndoList.back().Text) {
    // The text on screen is the newest state: go to the one before it.
    if (UndoList.size() == 1) return;
    RedoList.push_back(TUnReDo{Lines.Stand(), CaretX, CaretY});
    UndoList.pop_back();
  } else {
    // Unrecorded typing: back to the newest state, the typing can be redone.
    RedoList.push_back(TUnReDo{Lines.Stand(), CaretX, CaretY});
  }
  const TUnReDo& top = UndoList.back();
  Lines.StandSetzen(top.Text);
  CaretX = top.CaretX;
  CaretY = top.CaretY;
}

void TMemoText::Redo() {
  if (RedoList.empty()) return;
  // The text changes only by undo and redo while the redo list holds
  // anything, so the text on screen is the newest state here.
  TUnReDo naechster = std::move(RedoList.back());
  RedoList.pop_back();
  Lines.StandSetzen(naechster.Text);
  CaretX = naechster.CaretX;
  CaretY = naechster.CaretY;
  UndoList.push_back(std::move(naechster));
}

void TMemoText::NeuerText() {
  // A whole new text (a file loaded) starts afresh: nothing before it can be
  // undone, and nothing of the old text's places applies to it.
  CaretX = 0;
  CaretY = 0;
  SelStart = 0;
  SelLength = 0;
  SelAnchor = 0;
  SelBackward = false;
  DragPending = false;
  Margin.Bookmarks.fill(-1);
  UndoList.assign(1, TUnReDo{Lines.Stand(), 0, 0});
  RedoList.clear();
  SetVScroll(0);
  SetHScroll(0);
  UpdateScrollRanges();
  PaintText();
}

// --- scrolling -------------------------------------------------------------------------------

std::int32_t TMemoText::SichtbareZeilen() const {
  return LineHeight > 0 ? fenster_.ClientHoehe() / LineHeight : 0;
}

void TMemoText::SetVScroll(std::int32_t value) {
  VScroll = value;
  fenster_.LeistenPosSetzen(TLeiste::Vertikal, value);
}

void TMemoText::SetHScroll(std::int32_t value) {
  HScroll = value;
  fenster_.LeistenPosSetzen(TLeiste::Horizontal, value);
}

std::int32_t TMemoText::GetScrollMax(TLeiste leiste) const { return fenster_.LeisteMax(leiste); }

void TMemoText::SetScrollMax(TLeiste leiste, std::int64_t m) {
  fenster_.LeisteSetzen(leiste, static_cast<int>(std::clamp<std::int64_t>(m, 0, INT_MAX)),
                        leiste == TLeiste::Vertikal ? VScroll : HScroll);
}

void TMemoText::UpdateScrollRanges() {
  const std::int64_t v = SichtbareZeilen();
  SetScrollMax(TLeiste::Vertikal, std::int64_t{Lines.Count()} - v + 1);
  const std::int64_t w = fenster_.TextBreite("W");
  SetScrollMax(TLeiste::Horizontal, w * Lines.Stand().LaengsteZeile() - fenster_.ClientBreite() + Margin.Width +
                                        fenster_.TextBreite("H"));
}

void TMemoText::ScrollToCaret() {
  const std::int32_t v = SichtbareZeilen();
  if (GetScrollMax(TLeiste::Vertikal) > 0) {
    if (CaretY < VScroll) SetVScroll(CaretY);
    if (std::int64_t{CaretY} > std::int64_t{VScroll} + v - 1) SetVScroll(Auf32Bit(std::int64_t{CaretY} - v + 1));
    if (VScroll < 0) SetVScroll(0);
  } else if (VScroll != 0) {
    SetVScroll(0);
  }
  if (GetScrollMax(TLeiste::Horizontal) > 0) {
    const std::int64_t m = fenster_.TextBreite("M");
    const std::int64_t x = std::int64_t{CaretX} * m;
    if (x < HScroll) SetHScroll(Auf32Bit(x));
    if (x > std::int64_t{fenster_.ClientBreite()} + HScroll - 2 * m - Margin.Width)
      SetHScroll(Auf32Bit(x - fenster_.ClientBreite() + m + Margin.Width));
  } else if (HScroll != 0) {
    SetHScroll(0);
  }
}

std::int32_t TMemoText::GetCaretXPix() const {
  return Auf32Bit(std::int64_t{Margin.Width} - fenster_.LeistenPos(TLeiste::Horizontal) + 1 +
                  std::int64_t{fenster_.TextBreite("W")} * CaretX);
}

std::int32_t TMemoText::GetCaretYPix() const {
  return Auf32Bit((std::int64_t{CaretY} - VScroll) * LineHeight);
}
