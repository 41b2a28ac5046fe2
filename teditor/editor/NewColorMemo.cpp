#include "NewColorMemo.h"

#include "Caret.h"
#include "Clipboard.h"
#include "ScrollBars.h"
#include "WinUser.h"

namespace {

int Leiste(TLeiste leiste) { return leiste == TLeiste::Vertikal ? SB_VERT : SB_HORZ; }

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
}

TNewColorMemo::~TNewColorMemo() = default;

void TNewColorMemo::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style |= WS_VSCROLL | WS_HSCROLL;
}

void TNewColorMemo::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_SETFOCUS:
      KeyIsDown = false;
      PlaceCaret();
      MeasureFont();
      break;
    case WM_KILLFOCUS: RemoveCaret(); break;
    case WM_ERASEBKGND: m.Result = 1; return;
    case WM_GETDLGCODE: m.Result = DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_HASSETSEL; return;
    case WM_KEYDOWN:
      KeyIsDown = true;
      KeyAction(static_cast<Word>(m.WParam), m.LParam);
      break;
    case WM_KEYUP: tastatur_.TasteHoch(static_cast<int>(m.WParam), Umschaltung(m.LParam)); break;
    case WM_CHAR: tastatur_.Zeichen(static_cast<unsigned char>(m.WParam & 0xFF), Umschaltung(m.LParam)); break;
    default: break;
  }
  TCustomControl::WndProc(m);
}

void TNewColorMemo::KeyAction(Word Key, LPARAM KeyData) { tastatur_.KeyAction(Key, Umschaltung(KeyData)); }

void TNewColorMemo::Paint() {
  PaintText();
  Perform(WM_NCPAINT, 1);
}

void TNewColorMemo::PaintText() {
  if (Painting) return;
  Painting = true;
  struct Ende {
    bool& flag;
    ~Ende() { flag = false; }
  } ende{Painting};
  // The visible lines, plainly: the background, then line by line from
  // VScroll down until the client area ends.
  TCanvas* c = Canvas();
  c->Brush()->SetColor(Color());
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(Rect(0, 0, ClientWidth(), ClientHeight()));
  c->Brush()->SetStyle(bsClear);
  // Of each line only the columns in view: a long line costs no more than
  // a short one.
  const int w = std::max(1, TextBreite("W"));
  const int ersteSpalte = std::max(0, HScroll / w);
  const int spalten = ClientWidth() / w + 2;
  const int x = Margin.Width + 1 - HScroll + ersteSpalte * w;
  for (int i = std::max(0, VScroll); i < Lines.Count(); ++i) {
    const long long y = static_cast<long long>(i - VScroll) * LineHeight + 1;
    if (y >= ClientHeight() || LineHeight <= 0) break;
    const std::string_view zeile = Lines.Zeile(i);
    if (static_cast<std::size_t>(ersteSpalte) >= zeile.size()) continue;
    c->TextOut(x, static_cast<int>(y), AnsiString(zeile.substr(static_cast<std::size_t>(ersteSpalte),
                                                               static_cast<std::size_t>(spalten))));
  }
  if (Focused()) PlaceCaret();
}

void TNewColorMemo::PlaceCaret() {
  if (!KeyIsDown) CreateCaret(this, 2, LineHeight);
  SetCaretPos(Margin.Width + 1 - HScroll + TextBreite("W") * CaretX, (CaretY - VScroll) * LineHeight);
  ShowCaret(this);
}

void TNewColorMemo::RemoveCaret() { DestroyCaret(); }

void TNewColorMemo::MeasureFont() {
  LineHeight = Canvas()->TextHeight("H,");
  CharWidth = Canvas()->TextWidth("W");
}

void TNewColorMemo::OpenKibitz() {}

int TNewColorMemo::TextBreite(const AnsiString& text) { return Canvas()->TextWidth(text); }

void TNewColorMemo::LeisteSetzen(TLeiste leiste, int max, int pos) {
  SCROLLINFO info;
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
  if (!GetScrollInfo(this, Leiste(leiste), &info)) return 0;
  return info.nMax;
}

void TNewColorMemo::LeistenPosSetzen(TLeiste leiste, int pos) { SetScrollPos(this, Leiste(leiste), pos, true); }

int TNewColorMemo::LeistenPos(TLeiste leiste) { return GetScrollPos(this, Leiste(leiste)); }

bool TNewColorMemo::ZwischenablageHatText() { return Clipboard()->HasFormat(CF_TEXT); }
AnsiString TNewColorMemo::ZwischenablageText() { return Clipboard()->AsText(); }
void TNewColorMemo::ZwischenablageSetzen(const AnsiString& text) { Clipboard()->SetAsText(text); }
