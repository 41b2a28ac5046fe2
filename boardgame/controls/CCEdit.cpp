/*
 * Implements a text field whose state is a string, a caret, an anchor and a horizontal scroll
 * offset. TCCEdit passes messages, input and painting to the TCCVirtualEdit it owns, which changes
 * that state and repaints through the component. The selection is whatever lies between anchor and
 * caret, in either order, and both may point past the end after the text is replaced, so readers
 * clamp them. Measuring and painting share the component's canvas and its font. The system caret
 * is touched only between DoEnter and DoExit.
 */
#include "CCEdit.h"

#include "Caret.h"

#include <algorithm>

namespace {

// 1 + 8 + 128: arrow keys and characters come to the field instead of moving through the dialog.
// Tab is not requested, so it still changes the focus.
constexpr unsigned kEditDlgCode = DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS;  // 137

}  // namespace

// --- TCCVirtualEdit -------------------------------------------------------------------

TCCVirtualEdit::TCCVirtualEdit(TCCComponent* AKomponente)
    : TCCVirtualComponent(AKomponente), font_(std::make_unique<TFont>()) {}

TCCVirtualEdit::~TCCVirtualEdit() = default;

// Leaves AnkerX alone, so moving the caret this way also changes the selection; callers that want
// none set the anchor afterwards.
void TCCVirtualEdit::SetCaretX(int Value) { caretX_ = std::clamp(Value, 0, static_cast<int>(text_.size())); }

void TCCVirtualEdit::SetText(const AnsiString& Value) {
  text_ = Value;
  Neuzeichnen();
}

AnsiString TCCVirtualEdit::SelText() const {
  const int len = static_cast<int>(text_.size());
  const int a = std::clamp(std::min(AnkerX, caretX_), 0, len);
  const int b = std::clamp(std::max(AnkerX, caretX_), 0, len);
  return text_.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
}

// Replaces the selection, or inserts at the caret when it is empty. With "abcdef", anchor 4, caret
// 1 and the value "X", a = 1 and b = 4: the text becomes "aXef" and caret and anchor both end at
// 2. An empty value just deletes.
void TCCVirtualEdit::SetSelText(const AnsiString& Value) {
  CaretVerbergen();
  const int len = static_cast<int>(text_.size());
  // A caret or anchor left beyond a shortened text counts as at its end.
  const int a = std::clamp(std::min(AnkerX, caretX_), 0, len);
  const int b = std::clamp(std::max(AnkerX, caretX_), 0, len);
  AnsiString neu = text_;
  neu.erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
  neu.insert(static_cast<std::size_t>(a), Value);
  caretX_ = a;
  SetText(neu);
  caretX_ += static_cast<int>(Value.size());
  AnkerX = caretX_;
  ScrolleZumCaret();
  CaretPlatzieren();
  CaretZeigen();
}

// The canvas belongs to the whole component, so its font may have been changed by painting. It is
// brought back to font_ before any measurement; otherwise caret and text would drift apart.
TCanvas* TCCVirtualEdit::MessCanvas() {
  TCanvas* c = Komponente->Canvas();
  if (!c->Font()->SameAs(*font_)) c->Font()->Assign(*font_);
  return c;
}

int TCCVirtualEdit::BreiteBis(int Zeichen) {
  const int n = std::clamp(Zeichen, 0, static_cast<int>(text_.size()));
  return MessCanvas()->TextWidth(text_.substr(0, static_cast<std::size_t>(n)));
}

// A fixed sample keeps the height the same for any content, including an empty text.
int TCCVirtualEdit::ZeilenHoehe() { return MessCanvas()->TextHeight(".abcdABCD"); }

int TCCVirtualEdit::TextY() { return Top + (Height - ZeilenHoehe()) / 2; }

// The 3-pixel margin and ScrollX must match x0 in Paint, or the caret stands beside its character.
TPoint TCCVirtualEdit::CaretPunkt() { return Point(Left + 3 - ScrollX + BreiteBis(caretX_), TextY()); }

// The boundary nearest to the pointer, found by adding up the widths of the
// single characters. The 3-pixel margin is not taken off, so a press lands
// a little to the right of where it seems.
int TCCVirtualEdit::ZeichenUnter(int X) {
  const int ziel = X + ScrollX;
  TCanvas* c = MessCanvas();
  int summe = 0;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const int w = c->TextWidth(text_.substr(i, 1));
    // The nearer edge of the character wins, a tie goes right. With characters 8 wide, ziel = 11
    // lies 3 from the left edge and 5 from the right of the second one and gives 1; ziel = 12
    // gives 2.
    if (summe + w > ziel) return (ziel - summe < summe + w - ziel) ? static_cast<int>(i) : static_cast<int>(i) + 1;
    summe += w;
  }
  return static_cast<int>(text_.size());
}

void TCCVirtualEdit::ScrolleZumCaret() {
  if (!Komponente) return;
  const int W = Width;
  // With Left = 0, W = 100 and 150 pixels of text before the caret, the caret would be at 153;
  // ScrollX becomes 63 and puts it at 90. Positions from 3 to W - 3 do not scroll.
  if (CaretPunkt().x > W - 3) {
    ScrollX = BreiteBis(caretX_) + Left + 13 - W;  // caret 10 pixels from the right edge
    Neuzeichnen();
  }
  // Calls CaretPunkt again because ScrollX may just have changed.
  if (CaretPunkt().x < 3) {
    ScrollX = BreiteBis(caretX_) + Left;  // caret at x = 3
    Neuzeichnen();
  }
}

void TCCVirtualEdit::CaretPlatzieren() {
  // SetCaretPos names no control, so without the caret of its own this field could move one that
  // belongs to another control.
  if (!hatCaret_ || !Komponente) return;
  const TPoint p = CaretPunkt();
  SetCaretPos(p.x, p.y);
}

void TCCVirtualEdit::CaretZeigen() {
  if (hatCaret_) ShowCaret(Komponente);
}

void TCCVirtualEdit::CaretVerbergen() {
  if (hatCaret_) HideCaret(Komponente);
}

void TCCVirtualEdit::Neuzeichnen() {
  if (Komponente) Komponente->Repaint();
}

void TCCVirtualEdit::DoEnter() {
  if (!Komponente) return;
  CreateCaret(Komponente, 2, ZeilenHoehe());
  // Set before the two calls below, which do nothing while it is false. DoExit keeps the opposite
  // order for the same reason.
  hatCaret_ = true;
  CaretZeigen();
  CaretPlatzieren();
}

void TCCVirtualEdit::DoExit() {
  CaretVerbergen();
  hatCaret_ = false;
}

void TCCVirtualEdit::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  if (!Komponente) return;
  // Comes before the bounds test: a press beside the field still focuses the component, but only
  // one inside moves the caret.
  if (Komponente->CanFocus()) Komponente->SetFocus();
  if (X < Left || Y < Top || X >= Left + Width || Y >= Top + Height) return;
  caretX_ = ZeichenUnter(X);
  AnkerX = caretX_;
  CaretPlatzieren();
  CaretZeigen();
  Neuzeichnen();
}

void TCCVirtualEdit::MouseMove(TShiftState Shift, int X, int Y) {
  if (!Komponente) return;
  if (X < Left || Y < Top || X >= Left + Width || Y >= Top + Height) return;
  if (Komponente->Cursor() != crIBeam) Komponente->SetCursor(crIBeam);
  if (!Shift.Contains(ssLeft)) return;
  // The anchor stays where the press put it: dragging selects.
  caretX_ = ZeichenUnter(X);
  CaretPlatzieren();
  CaretZeigen();
  Neuzeichnen();
}

void TCCVirtualEdit::MouseUp(TMouseButton, TShiftState, int, int) {}

void TCCVirtualEdit::KeyDown(Word& Key, TShiftState Shift) {
  // No case returns early, so each key, handled or not, reaches the CaretZeigen at the end that
  // matches this call.
  CaretVerbergen();
  const bool erweitern = Shift.Contains(ssShift);
  const int len = static_cast<int>(text_.size());
  switch (Key) {
    case VK_LEFT:
      // SetCaretX clamps, so Left at 0 and Right at the end stay put. Without Shift the anchor
      // follows and the selection is dropped.
      SetCaretX(caretX_ - 1);
      if (!erweitern) AnkerX = caretX_;
      break;
    case VK_RIGHT:
      SetCaretX(caretX_ + 1);
      if (!erweitern) AnkerX = caretX_;
      break;
    case VK_HOME:
      caretX_ = 0;
      if (!erweitern) AnkerX = caretX_;
      break;
    case VK_END:
      caretX_ = len;
      if (!erweitern) AnkerX = caretX_;
      break;
    case VK_BACK:
      if (ReadOnly) break;
      if (AnkerX == caretX_) {
        // A caret beyond a shortened text counts as at its end: with length 3 and caret 5, pos is
        // 3, the last character goes and the caret lands on 2.
        const int pos = std::min(caretX_, len);
        if (pos > 0) {
          caretX_ = pos - 1;
          // The selection stays empty: the anchor goes with the caret.
          AnkerX = caretX_;
          SetText(AnsiString(text_).erase(static_cast<std::size_t>(pos - 1), 1));
        }
      } else {
        SetSelText("");
      }
      break;
    case VK_DELETE:
      if (ReadOnly) break;
      if (AnkerX == caretX_) {
        // The caret stays, since the following characters move up to it; at the end of the text
        // there is nothing to delete.
        if (caretX_ < len) SetText(AnsiString(text_).erase(static_cast<std::size_t>(caretX_), 1));
      } else {
        SetSelText("");
      }
      break;
    default: break;
  }
  ScrolleZumCaret();
  Neuzeichnen();
  CaretPlatzieren();
  CaretZeigen();
}

void TCCVirtualEdit::KeyPress(char& Key) {
  // Backspace and Enter also arrive here as codes 8 and 13 and must not be inserted. The cast
  // matters where char is signed: code 252 would otherwise be -4 and be dropped as a control code.
  if (ReadOnly || static_cast<unsigned char>(Key) <= 31) return;
  SetSelText(AnsiString(1, Key));
}

void TCCVirtualEdit::WndProc(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    Message.Result = kEditDlgCode;
    return;
  }
  TCCVirtualComponent::WndProc(Message);
}

void TCCVirtualEdit::Paint() {
  if (!Komponente) return;
  TCanvas* c = Komponente->Canvas();
  const TCCDarstellungsSteuerung* schema = Komponente->DarstellungsOptionen();
  if (!schema) {
    c->TextOut(Left + 2, Top + 5, "DarstellungsOptionen fehlen");
    return;
  }
  const int W = Width, H = Height;
  const TRect feld = Rect(Left, Top, Left + W, Top + H);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(schema->GetFarbe(COLOR_WINDOW));
  c->FillRect(feld);
  c->Brush()->SetStyle(bsClear);
  ZeichneEditRahmen(c, schema, feld.Left, feld.Top, feld.Right, feld.Bottom, true);

  c->Font()->Assign(*font_);
  const int y = TextY();
  const int x0 = Left + 3 - ScrollX;
  const int len = static_cast<int>(text_.size());
  const int a = std::clamp(std::min(AnkerX, caretX_), 0, len);
  const int b = std::clamp(std::max(AnkerX, caretX_), 0, len);
  if (a == b) {
    // Passing feld clips the text to the field, which is what lets x0 lie left of it when
    // scrolled.
    c->TextRect(feld, x0, y, text_);
    return;
  }
  const AnsiString vorher = text_.substr(0, static_cast<std::size_t>(a));
  const AnsiString auswahl = text_.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
  const AnsiString nachher = text_.substr(static_cast<std::size_t>(b));
  const int wB = c->TextWidth(vorher), wS = c->TextWidth(auswahl);
  // Measured before the colours are set, because ZeilenHoehe goes through MessCanvas, which can
  // assign font_ to the canvas again and undo a scheme colour.
  const int zeile = ZeilenHoehe();

  c->Font()->SetColor(schema->GetFarbe(COLOR_WINDOWTEXT));
  c->TextRect(feld, x0, y, vorher);
  c->TextRect(feld, x0 + wB + wS, y, nachher);

  // The box covers the visible part of the selected text: cut at the left
  // edge and at the right edge of the field.
  const int xs = std::max(x0 + wB, Left);
  const int xe = std::min(x0 + wB + wS, Left + W);
  // A selection scrolled out of view gives no box: with Left = 0, x0 = -57, wB = 20 and wS = 30 it
  // spans -37 to -7, so xs = 0 and xe = -7.
  if (xe > xs) {
    const TColor hervor = schema->GetFarbe(COLOR_HIGHLIGHT);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(hervor);
    c->Pen()->SetColor(hervor);
    c->Pen()->SetStyle(psSolid);
    c->Rectangle(xs, y, xe, y + zeile);
    c->Brush()->SetStyle(bsClear);
  }
  // Drawn after the box, which would otherwise cover it.
  c->Font()->SetColor(schema->GetFarbe(COLOR_HIGHLIGHTTEXT));
  c->TextRect(feld, x0 + wB, y, auswahl);
}

// --- TCCEdit ------------------------------------------------------------------------

TCCEdit::TCCEdit(TComponent* AOwner) : TCCComponent(AOwner) { edit_ = new TCCVirtualEdit(this); }

TCCEdit::~TCCEdit() {
  // The member is cleared before the delete, so a call that reaches the component meanwhile meets
  // the null tests in the forwarding methods and not a half-destroyed object.
  TCCVirtualEdit* weg = edit_;
  edit_ = nullptr;
  delete weg;
}

AnsiString TCCEdit::GetText() const { return edit_ ? edit_->Text() : AnsiString(); }

void TCCEdit::SetText(const AnsiString& Value) {
  if (edit_) edit_->SetText(Value);
}

void TCCEdit::WndProc(TMessage& Message) {
  if (edit_) edit_->WndProc(Message);
  // The answer is already in Message.Result; passing the message on would let the base class
  // overwrite it.
  if (Message.Msg == WM_GETDLGCODE) return;
  TCCComponent::WndProc(Message);
}

void TCCEdit::Paint() {
  if (edit_) edit_->Paint();
}

void TCCEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (edit_) edit_->MouseDown(Button, Shift, X, Y);
  TCCComponent::MouseDown(Button, Shift, X, Y);
}

void TCCEdit::MouseMove(TShiftState Shift, int X, int Y) {
  if (edit_) edit_->MouseMove(Shift, X, Y);
  TCCComponent::MouseMove(Shift, X, Y);
}

void TCCEdit::KeyDown(Word& Key, TShiftState Shift) {
  // The field goes first, so whatever the base call triggers finds text and caret already updated.
  if (edit_) edit_->KeyDown(Key, Shift);
  TCCComponent::KeyDown(Key, Shift);
}

void TCCEdit::KeyPress(char& Key) {
  // Key is passed by reference: if the base call sets it to 0, the field's test for control codes
  // then drops it.
  TCCComponent::KeyPress(Key);
  if (edit_) edit_->KeyPress(Key);
}

void TCCEdit::DoEnter() {
  if (edit_) edit_->DoEnter();
  TCCComponent::DoEnter();
}

void TCCEdit::DoExit() {
  if (edit_) edit_->DoExit();
  TCCComponent::DoExit();
}
