/*
 * Connects the window-free text state to a real control: window messages become calls on the
 * keyboard and mouse objects, which change the text, and the text side calls back for sizes,
 * scroll bars, clipboard and repaint. A repaint asked for by the text goes through Neuzeichnen,
 * which holds it back while a key-down still has its character coming, so one stroke is normally
 * painted once. Painting builds the picture in an off-screen bitmap and copies it over in one go.
 * KeyIsDown links the two halves: it decides whether the system caret is created anew and whether
 * a caret line is drawn into the picture.
 */
#include "NewColorMemo.h"

#include "Caret.h"
#include "CharacterFollows.h"
#include "RandMaler.h"
#include "Clipboard.h"
#include "ScrollBars.h"
#include "WinUser.h"

#include <algorithm>
#include <array>

namespace {

const char* const kKeinHighlighter = "KEIN HIGHLIGHTER DEFINIERT!!!!!!!!!!!!";

int Leiste(TLeiste leiste) { return leiste == TLeiste::Vertikal ? SB_VERT : SB_HORZ; }

// Dragging can leave the area to the left or the top: the half-word 0xFFFB must then count as -5,
// not as 65531.
int Signed16(unsigned v) { return static_cast<std::int16_t>(v & 0xFFFF); }

// The horizontal codes have the same values as the vertical ones (SB_LINELEFT equals SB_LINEUP),
// so one table serves both bars. SB_ENDSCROLL falls to the default.
TBlaettern Code(WPARAM wp) {
  switch (LOWORD(wp)) {
    case SB_LINEUP: return TBlaettern::ZeileZurueck;
    case SB_LINEDOWN: return TBlaettern::ZeileVor;
    case SB_PAGEUP: return TBlaettern::SeiteZurueck;
    case SB_PAGEDOWN: return TBlaettern::SeiteVor;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return TBlaettern::Daumen;
    case SB_TOP: return TBlaettern::Anfang;
    case SB_BOTTOM: return TBlaettern::Ende;
    default: return TBlaettern::Anderes;
  }
}

TUmschaltung Umschaltung(LPARAM keyData) {
  const TShiftState s = KeyDataToShiftState(keyData);
  return TUmschaltung{s.Contains(ssShift), s.Contains(ssCtrl), s.Contains(ssAlt)};
}

}  // namespace

TNewColorMemo::TNewColorMemo(TComponent* AOwner) : TCustomControl(AOwner), TMemoText(static_cast<TMemoFenster&>(*this)) {
  TFont* font = Canvas()->Font();
  font->SetName("Courier New");
  font->SetHeight(-12);
  font->SetColor(clBlack);
  SetColor(clWindow);
  SetWidth(300);
  SetHeight(300);
  SetVisible(true);
  SetBevelKind(bkTile);
  SetBevelInner(bvLowered);
  SetBevelOuter(bvLowered);
  SetTabStop(true);
  SetCursor(crIBeam);
  Kibitz = new TVexKibitz(this, this);
}

TNewColorMemo::~TNewColorMemo() = default;

void TNewColorMemo::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style |= WS_VSCROLL | WS_HSCROLL;
}

void TNewColorMemo::WndProc(TMessage& m) {
  // A message other than WM_CHAR ends the wait for the character, and a held-back repaint is done
  // before that message is handled. Without this, a character that never comes would leave the old
  // picture standing.
  if (zeichenFolgt_ && m.Msg != WM_CHAR) AufgeschobenesMalen();
  switch (m.Msg) {
    case WM_SETFOCUS:
      // A key released in another window sends no key-up here. The flag is cleared first because
      // PlaceCaret creates a caret only while it is false.
      KeyIsDown = false;
      PlaceCaret();
      MeasureFont();
      break;
    case WM_KILLFOCUS: RemoveCaret(); break;
    // Reported as erased, since the bitmap copy covers the whole client area; a separate erase
    // would flicker.
    case WM_ERASEBKGND: m.Result = 1; return;
    // Inside a dialog, arrows, Tab and Enter would otherwise move the focus or press buttons
    // instead of reaching the editor.
    case WM_GETDLGCODE: m.Result = DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_HASSETSEL; return;
    case WM_KEYDOWN:
      KeyIsDown = true;
      // Must be set before KeyAction, whose repaint request is held back or let through by this
      // flag.
      zeichenFolgt_ = CharacterFollows(this);
      KeyAction(static_cast<Word>(m.WParam), m.LParam);
      break;
    case WM_KEYUP: tastatur_.TasteHoch(static_cast<int>(m.WParam), Umschaltung(m.LParam)); break;
    case WM_CHAR:
      // Cleared first, so that an insertion repaints at once. If the character caused no repaint,
      // the one held back since the key-down is made up for below.
      zeichenFolgt_ = false;
      tastatur_.Zeichen(static_cast<unsigned char>(m.WParam & 0xFF), Umschaltung(m.LParam));
      if (malenAusstehend_) PaintText();
      break;
    case WM_LBUTTONDOWN:
      if (!Focused()) {
        if (Parent() != nullptr && Parent()->CanFocus()) Parent()->SetFocus();
        if (CanFocus()) SetFocus();
      }
      if (LineHeight == 0) MeasureFont();
      maus_.Druecken(static_cast<int>(LOWORD(m.LParam)), static_cast<int>(HIWORD(m.LParam)));
      break;
    case WM_MOUSEMOVE: {
      if (LineHeight == 0) MeasureFont();
      const bool innen = maus_.Ziehen(Signed16(LOWORD(m.LParam)), Signed16(HIWORD(m.LParam)),
                                      (m.WParam & MK_LBUTTON) != 0);
      SetCursor(innen ? crArrow : crIBeam);
      break;
    }
    case WM_LBUTTONUP: maus_.Loslassen(Signed16(LOWORD(m.LParam)), Signed16(HIWORD(m.LParam))); break;
    case WM_LBUTTONDBLCLK: maus_.Doppelklick(Signed16(LOWORD(m.LParam)), Signed16(HIWORD(m.LParam))); break;
    case WM_MOUSEWHEEL:
      maus_.Rad(GET_WHEEL_DELTA_WPARAM(m.WParam));
      m.Result = 1;
      return;
    case WM_VSCROLL:
      maus_.Vertikal(Code(m.WParam), Daumen(SB_VERT));
      m.Result = 0;
      return;
    case WM_HSCROLL:
      maus_.Horizontal(Code(m.WParam), Daumen(SB_HORZ));
      m.Result = 0;
      return;
    default: break;
  }
  // Messages that break out of the switch get the inherited handling as well; those that return
  // are answered completely above.
  TCustomControl::WndProc(m);
}

std::int64_t TNewColorMemo::Daumen(int bar) {
  // The message carries only 16 bits of the position; the bar knows it whole.
  SCROLLINFO info;
  info.fMask = SIF_TRACKPOS;
  if (!GetScrollInfo(this, bar, &info)) return 0;
  return info.nTrackPos;
}

// This is where TMemoText::PaintText arrives. While a character is awaited the request is only
// noted, and several requests collapse into one.
void TNewColorMemo::Neuzeichnen() {
  if (zeichenFolgt_) {
    malenAusstehend_ = true;
    return;
  }
  PaintText();
}

void TNewColorMemo::AufgeschobenesMalen() {
  zeichenFolgt_ = false;
  if (malenAusstehend_) PaintText();
}

void TNewColorMemo::KeyAction(Word Key, LPARAM KeyData) { tastatur_.KeyAction(Key, Umschaltung(KeyData)); }

void TNewColorMemo::Paint() {
  PaintText();
  // The value 1 stands for the whole frame, so borders and scroll bars are redrawn too.
  Perform(WM_NCPAINT, 1);
}

void TNewColorMemo::PaintText() {
  // A nested call returns before the pending mark is cleared, so a held-back repaint is not lost.
  // Past this point any painting, whatever caused it, settles the pending one.
  if (Painting) return;
  malenAusstehend_ = false;
  if (highlighter_ == nullptr) {
    // Without a highlighter: only the notice, straight on the canvas.
    TCanvas* c = Canvas();
    c->Brush()->SetColor(Color());
    c->Brush()->SetStyle(bsSolid);
    c->Rectangle(0, 0, Width(), Height());
    c->Font()->SetColor(clRed);
    c->TextOut(Margin.Width + 10, 0, kKeinHighlighter);
    c->Font()->SetColor(clBlack);
    return;
  }
  TVexHighlighter& h = *highlighter_;
  Painting = true;
  HDC fenster = GetDC(this);
  // Whatever happens while drawing, the window context goes back, the flag
  // is cleared and the caret returns.
  struct Ende {
    TNewColorMemo& memo;
    HDC fenster;
    ~Ende() {
      ReleaseDC(&memo, fenster);
      // Destructors run in reverse order, so the drawing objects declared further down are gone
      // before this runs.
      memo.Painting = false;
      if (memo.Focused()) memo.PlaceCaret();
    }
  } ende{*this, fenster};
  if (fenster == nullptr) return;

  const int cw = ClientWidth(), ch = ClientHeight();
  HDC bild = CreateCompatibleDC(fenster);
  HBITMAP bitmap = CreateCompatibleBitmap(fenster, cw, ch);
  HGDIOBJ altBitmap = SelectObject(bild, bitmap);
  // A brush needs a real RGB value, not a system colour constant; clWindow and clBtnFace both take
  // the system's window colour.
  const TColor hintergrund = Color() == clWindow || Color() == clBtnFace ? GetSysColor(COLOR_WINDOW) : Color();
  // Hiding is counted by the system; the ShowCaret in PlaceCaret, run by Ende when the control has
  // the focus, balances it.
  HideCaret(this);
  // This colour shows behind selected text, where TextMalen switches the background mode to
  // OPAQUE.
  SetBkColor(bild, RGB(0, 255, 255));
  SetBkMode(bild, TRANSPARENT);
  HBRUSH pinsel = CreateSolidBrush(hintergrund);
  HGDIOBJ altPinsel = SelectObject(bild, pinsel);
  struct Aufraeumen {
    HDC bild;
    HGDIOBJ altPinsel, altBitmap, pinsel, bitmap;
    ~Aufraeumen() {
      // The previous objects go back in first, because a GDI object must not be deleted while it
      // is selected into a device context.
      SelectObject(bild, altPinsel);
      SelectObject(bild, altBitmap);
      DeleteObject(bitmap);
      DeleteObject(pinsel);
      DeleteDC(bild);
    }
  } aufraeumen{bild, altPinsel, altBitmap, pinsel, bitmap};
  const TRect flaeche = Rect(Margin.Width, 0, Width(), Height());
  FillRect(bild, &flaeche, pinsel);

  // While a key is down the caret is part of the picture, two pixels wide, at the place PlaceCaret
  // computes: with W 8 wide, margin 30, CaretX 5 and no scrolling, x is 40 + 30 + 1 = 71.
  if (KeyIsDown) {
    const int w = Canvas()->TextWidth("W");
    const int x = w * CaretX + Margin.Width + 1 - HScroll;
    const int y = (CaretY - VScroll) * LineHeight;
    MoveToEx(bild, x, y, nullptr);
    LineTo(bild, x, y + LineHeight);
    LineTo(bild, x + 1, y + LineHeight);
    LineTo(bild, x + 1, y);
  }
  TextMalen(bild, h);
  RandMalen(bild, *this, Height(), *h.standardfont());
  BitBlt(fenster, 0, 0, cw, ch, bild, 0, 0, SRCCOPY);
}

TTokenRegeln TNewColorMemo::Regeln(TVexHighlighter& h) const {
  TTokenRegeln r;
  r.SeparatorChars = SeparatorChars;
  r.SymbolChars = SymbolChars;
  r.KeywordSymbolChars = KeywordSymbolChars;
  r.KeywordSymbolsAreWords = h.KeyWordsEnthaltenSymbole;
  r.CommentZeile = h.CommentZeile;
  r.GCom1Begin = h.GCom1Begin;
  r.GCom1End = h.GCom1End;
  r.GCom2Begin = h.GCom2Begin;
  r.GCom2End = h.GCom2End;
  r.StringBeginEnd = h.stringBeginEnd;
  // The test refers to h, so these rules must not be used after the highlighter is gone.
  r.IstSchluesselwort = [&h](std::string_view p) { return h.IstSchluesselwort(p); };
  return r;
}

// Draws the visible lines piece by piece, each piece in the font of its kind. Positions are column
// times CharWidth, which presumes a font of fixed width.
void TNewColorMemo::TextMalen(HDC bild, TVexHighlighter& h) {
  const int cw = ClientWidth(), ch = ClientHeight();
  // Fonts are made when a kind is first needed and selected only when the
  // kind changes.
  std::array<HFONT, 6> schriften{};
  int fontCache = -1;
  HGDIOBJ altSchrift = nullptr;
  // The kind serves as index into the six fonts, so a TFontArt value must stay below 6.
  auto waehlen = [&](TFontArt art) {
    const int k = static_cast<int>(art);
    if (k == fontCache) return;
    HFONT& f = schriften[static_cast<std::size_t>(k)];
    if (f == nullptr) f = CreateFontFrom(*h.Font(art));
    HGDIOBJ vorher = SelectObject(bild, f);
    // Only the first font replaced is the context's own; later ones are fonts made here, and they
    // get deleted.
    if (altSchrift == nullptr) altSchrift = vorher;
    SetTextColor(bild, h.Font(art)->Color());
    fontCache = k;
  };
  struct Schriften {
    HDC bild;
    // Held by reference, because both the old font and the array are filled only after this object
    // is built.
    HGDIOBJ& alt;
    std::array<HFONT, 6>& fonts;
    ~Schriften() {
      if (alt != nullptr) SelectObject(bild, alt);
      for (HFONT f : fonts)
        if (f != nullptr) DeleteObject(f);
    }
  } schriftenFrei{bild, altSchrift, schriften};

  // The x of column 0, negative once scrolled far enough: margin 30 and bar position 40 give -9.
  const int startX = Margin.Width - LeistenPos(TLeiste::Horizontal) + 1;
  if (!h.HighLight) {
    waehlen(TFontArt::Standard);
    // The whole text is drawn in one call, with its top moved up by the lines scrolled away.
    TRect r = Rect(startX, -VScroll * LineHeight + 1, cw, ch);
    DrawText(bild, Lines.Text(), &r, DT_LEFT);
    return;
  }
  // CharWidth is a divisor below.
  if (LineHeight <= 0 || CharWidth <= 0) return;
  const TTokenRegeln regeln = Regeln(h);
  // Lines more than a line above the area only carry the block state; it
  // comes from the kept states instead of a scan of each of them.
  const int ersteGezeigte = std::max(0, VScroll - 1);
  // Lives across the loop because the block state passes from line to line, so the lines must be
  // taken in order.
  TZeilenLauf lauf;
  lauf.InBlock = BlockStaende.AmAnfang(Lines.Stand(), ersteGezeigte, regeln);
  // Columns that can show: from the area's left edge to the client width.
  const long long linksSpalte = std::max<long long>(0, (static_cast<long long>(Margin.Width) - startX) / CharWidth);
  // Rounded up so a partly visible column counts: with startX -9, CharWidth 8 and a client width
  // of 400 this is 416 / 8 = 52, while the left column is 39 / 8 = 4.
  const long long rechtsSpalte = (static_cast<long long>(cw) - startX + CharWidth - 1) / CharWidth;
  const int ersteSpalte = static_cast<int>(std::min<long long>(linksSpalte, INT32_MAX));
  const int bisSpalte = static_cast<int>(std::clamp<long long>(rechtsSpalte, 0, INT32_MAX));
  for (int i = ersteGezeigte; i < Lines.Count(); ++i) {
    const long long y = static_cast<long long>(i - VScroll) * LineHeight + 1;
    if (y > Height()) break;
    const std::string_view zeile = Lines.Zeile(i);
    const std::int64_t anfang = Lines.Stand().ZeilenAnfang(i);
    // The selection relative to this line may begin before it or end behind it: for a line at
    // offset 100, a selection from 90 to 110 becomes -10 to 10.
    lauf.MarkVon = SelStart - anfang;
    lauf.MarkBis = SelStart + SelLength - anfang;
    ZeileZerlegen(zeile, regeln, lauf, ersteSpalte, bisSpalte, [&](const TStueck& s) {
      const long long x = startX + static_cast<long long>(s.Spalte) * CharWidth;
      if (x >= cw) return;
      waehlen(s.Art);
      SetBkMode(bild, s.Markiert ? OPAQUE : TRANSPARENT);
      // Only the characters that can show; the rest would land outside.
      int von = 0;
      // Whole characters left of the window are skipped: x = -20 with CharWidth 8 skips 2, and
      // drawing starts at -4.
      if (x < 0) von = static_cast<int>(std::min<long long>(s.Laenge, (-x) / CharWidth));
      // The 2 makes up for rounding down and for a character cut by the right edge; the piece's
      // own length is the limit.
      const int anzahl = static_cast<int>(std::min<long long>(s.Laenge - von, (cw - x) / CharWidth + 2));
      TextOut(bild, static_cast<int>(x + static_cast<long long>(von) * CharWidth), static_cast<int>(y),
              AnsiString(zeile.substr(static_cast<std::size_t>(s.Spalte + von), static_cast<std::size_t>(anzahl))));
    });
  }
}

void TNewColorMemo::PlaceCaret() {
  // CreateCaret replaces the window's caret with a new, hidden one, hence the ShowCaret below.
  // While a key is down the existing caret is only moved.
  if (!KeyIsDown) CreateCaret(this, 2, LineHeight);
  SetCaretPos(Margin.Width + 1 - HScroll + TextBreite("W") * CaretX, (CaretY - VScroll) * LineHeight);
  ShowCaret(this);
}

void TNewColorMemo::RemoveCaret() { DestroyCaret(); }

void TNewColorMemo::MeasureFont() {
  // TextBreite measures with this same canvas font, so caret and scroll range follow the
  // highlighter's standard font.
  if (highlighter_ != nullptr) Canvas()->Font()->Assign(*highlighter_->standardfont());
  LineHeight = Canvas()->TextHeight("H,");
  CharWidth = Canvas()->TextWidth("W");
}

void TNewColorMemo::OpenKibitz() {
  if (Kibitz != nullptr) Kibitz->Oeffnen();
}

// The character sets are rebuilt before the repaint, which reads them through Regeln. Null is
// allowed: the symbols fall back to the separators and painting shows only the notice.
void TNewColorMemo::SetHighlighter(TVexHighlighter* value) {
  highlighter_ = value;
  UpdateCharSets();
  Invalidate();
}

void TNewColorMemo::UpdateCharSets() {
  SymbolChars = SeparatorChars;
  if (highlighter_ == nullptr) return;
  const TVexHighlighter& h = *highlighter_;
  SymbolChars = SymbolZeichen(SeparatorChars, h.stringBeginEnd,
                              {h.GCom1Begin, h.GCom1End, h.CommentZeile, h.GCom2Begin, h.GCom2End});
  if (h.KeyWordsEnthaltenSymbole) {
    // Starts from all separators and takes out each character that occurs in a keyword, for
    // example '#' for a keyword "#if".
    KeywordSymbolChars = SeparatorChars;
    for (const AnsiString& wort : h.KeyWords().Lines())
      for (char c : wort) KeywordSymbolChars >> static_cast<unsigned char>(c);
  }
}

// A component about to be destroyed is reported here. Dropping the pointer keeps painting and
// OpenKibitz from using a dead object.
void TNewColorMemo::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent != nullptr && AComponent == highlighter_) {
    highlighter_ = nullptr;
    Invalidate();
  }
  if (Operation == opRemove && AComponent != nullptr && AComponent == Kibitz) Kibitz = nullptr;
}

int TNewColorMemo::TextBreite(const AnsiString& text) { return Canvas()->TextWidth(text); }

void TNewColorMemo::LeisteSetzen(TLeiste leiste, int max, int pos) {
  SCROLLINFO info;
  // SIF_DISABLENOSCROLL greys out a bar with nothing to scroll instead of hiding it, so the client
  // area keeps its size. With a page of 0 the thumb can reach max itself.
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = max;
  info.nPage = 0;
  info.nPos = pos;
  SetScrollInfo(this, Leiste(leiste), &info, true);
}

int TNewColorMemo::LeisteMax(TLeiste leiste) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  // On failure 0 means nothing to scroll, and ScrollToCaret then returns that offset to 0.
  if (!GetScrollInfo(this, Leiste(leiste), &info)) return 0;
  return info.nMax;
}

// The system limits the position to the bar's current range, so a grown range has to be set before
// a position beyond the old one.
void TNewColorMemo::LeistenPosSetzen(TLeiste leiste, int pos) { SetScrollPos(this, Leiste(leiste), pos, true); }

int TNewColorMemo::LeistenPos(TLeiste leiste) { return GetScrollPos(this, Leiste(leiste)); }

bool TNewColorMemo::ZwischenablageHatText() { return Clipboard()->HasFormat(CF_TEXT); }
AnsiString TNewColorMemo::ZwischenablageText() { return Clipboard()->AsText(); }
void TNewColorMemo::ZwischenablageSetzen(const AnsiString& text) { Clipboard()->SetAsText(text); }
