#include "VexKibitz.h"

#include "KibitzWahl.h"
#include "NewColorMemo.h"
#include "VirtualKeys.h"

namespace {

constexpr int kBreite = 200;
constexpr int kHoehe = 100;
// Between the caret line's lower edge and the popup.
constexpr int kAbstand = 2;

// The keys the list keeps for itself; all others act in the control.
bool ListenTaste(Word key) {
  switch (key) {
    case VK_NEXT:
    case VK_PRIOR:
    case VK_HOME:
    case VK_END:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_UP:
    case VK_DOWN: return true;
    default: return false;
  }
}

// Characters that accept the chosen entry before they are typed.
bool Uebernahmezeichen(char c) {
  switch (c) {
    case '\r':
    case ' ':
    case '(':
    case ')':
    case '.':
    case ':':
    case ';': return true;
    default: return false;
  }
}

// The key data of a forwarded key: only Alt travels in it (bit 29); the
// control reads Shift and Ctrl from the keyboard state.
LPARAM Tastendaten(TShiftState shift) { return shift.Contains(ssAlt) ? LPARAM{1} << 29 : 0; }

}  // namespace

TVexKibitz::TVexKibitz(TComponent* AOwner, TNewColorMemo* AEditor) : TForm(AOwner), editor(AEditor) {
  SetVisible(false);
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  SetBounds(0, 0, kBreite, kHoehe);
  list = new TListBox(this);
  list->SetParent(this);
  list->SetAlign(alClient);
  list->SetVisible(true);
  list->TWinControl::OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { OnKeyDown(s, k, sh); };
  list->TWinControl::OnKeyPress = [this](TObject* s, char& k) { OnKeyPress(s, k); };
  list->TWinControl::OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { OnKeyUp(s, k, sh); };
  items = new TStringList;
}

TVexKibitz::~TVexKibitz() { delete items; }

void TVexKibitz::Oeffnen() {
  if (editor == nullptr) return;
  const TPoint unten = editor->ClientToScreen(TPoint{editor->GetCaretXPix(), editor->GetCaretYPix() + editor->LineHeight});
  SetBounds(unten.x, unten.y + kAbstand, kBreite, kHoehe);
  Show();
  if (editor->OnKibitzOpen) editor->OnKibitzOpen(editor, this);
  UpdateWords();
  if (editor->CanFocus()) editor->SetFocus();
}

void TVexKibitz::UpdateWords() {
  if (editor == nullptr) return;
  const AnsiString praefix = KibitzPraefix(editor->GetWordAtCaret());
  TStrings* eintraege = list->Items();
  // One update: the list box draws once, however many entries go.
  eintraege->BeginUpdate();
  eintraege->Assign(*items);
  for (int i = eintraege->Count() - 1; i >= 0; --i)
    if (!KibitzPasst(eintraege->Strings(i), praefix)) eintraege->Delete(i);
  eintraege->EndUpdate();
}

void TVexKibitz::CloseKibitz() {
  const int gewaehlt = list->ItemIndex();
  if (editor != nullptr && gewaehlt >= 0 && gewaehlt < list->Count())
    KibitzEintragSetzen(*editor, list->Items()->Strings(gewaehlt));
  Verbergen();
}

void TVexKibitz::Verbergen() {
  const bool hatteFokus = Visible() && list->Focused();
  Hide();
  if (hatteFokus && editor != nullptr && editor->CanFocus()) editor->SetFocus();
}

void TVexKibitz::OnKeyDown(TObject*, Word& Key, TShiftState Shift) {
  if (editor == nullptr) return;
  if (Key == VK_RETURN) CloseKibitz();
  if (Key == VK_ESCAPE) Verbergen();
  editor->PlaceCaret();
  if (!ListenTaste(Key)) editor->Perform(WM_KEYDOWN, Key, Tastendaten(Shift));
  if (Key == VK_LEFT || Key == VK_RIGHT) Key = 0;
}

void TVexKibitz::OnKeyPress(TObject*, char& Key) {
  if (editor == nullptr) return;
  if (Uebernahmezeichen(Key)) CloseKibitz();
  if (Key != '\x1B' && Key != '\r') {
    editor->Perform(WM_CHAR, static_cast<unsigned char>(Key), 0);
    UpdateWords();
  }
}

void TVexKibitz::OnKeyUp(TObject*, Word& Key, TShiftState Shift) {
  if (editor == nullptr || Key == VK_ESCAPE || Key == VK_RETURN) return;
  editor->Perform(WM_KEYUP, Key, Tastendaten(Shift));
}
