#pragma once
// TNewColorMemo: the editor control of teditor. A custom control that keeps
// its text as lines and paints it itself, with its own keyboard handling
// and no platform edit control.
//
// The control is its text (TMemoText: lines, caret, selection, offsets,
// undo and redo, scroll offsets) and drives it with its keyboard
// (TMemoTastatur); this class only adds the window: the window procedure,
// the canvas that measures the font, the two window scroll bars, the system
// caret and the clipboard.
//
// Window procedure, before the platform's own handling of each message:
//   WM_SETFOCUS     KeyIsDown cleared, PlaceCaret, MeasureFont
//   WM_KILLFOCUS    RemoveCaret
//   WM_ERASEBKGND   answered 1, not passed on (the paint covers everything)
//   WM_GETDLGCODE   answered 13 (arrows, all keys, selection), not passed on,
//                   so Tab, Enter and Escape reach the control
//   WM_KEYDOWN      KeyIsDown set, KeyAction
//   WM_CHAR         the typed character
//   WM_KEYUP        RecordUndoStep
//   WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MOUSEWHEEL,
//   WM_VSCROLL, WM_HSCROLL   the mouse and the scroll bars (TMemoMaus); a
//                   press first takes the focus and measures the font when
//                   LineHeight is 0
// The platform then fires OnKeyDown, OnKeyPress and OnKeyUp, so one stroke
// runs: KeyAction (with its repaint), OnKeyDown, the character (with its
// repaint), OnKeyPress, RecordUndoStep, OnKeyUp.
//
// Painting: PaintText draws the visible lines with the Highlighter's fonts
// into an off-screen picture of the client size, with the selection on
// cyan, the caret bar while a key is held, and the margin (RandMalen), and
// copies the picture in one step. Without a highlighter it shows only a
// red notice. Block comments opened above the view come from the kept
// block states (TMemoText::BlockStaende), not from a scan of the file.
//
// Hooks for what comes next: PaintText is virtual and is where every change
// asks for its repaint; OpenKibitz is where Ctrl+Space asks for the
// completion popup (TVexKibitz, which the control owns).

#include "Controls.h"
#include "DeviceContext.h"
#include "MemoMaus.h"
#include "MemoTastatur.h"
#include "MemoText.h"
#include "VexHighlighter.h"
#include "VexKibitz.h"

class TNewColorMemo : public TCustomControl, private TMemoFenster, public TMemoText {
 public:
  explicit TNewColorMemo(TComponent* AOwner);
  ~TNewColorMemo() override;

  void WndProc(TMessage& Message) override;
  // The key command of a key-down with its key data (Alt in bit 29; Shift
  // and Ctrl from the keyboard state).
  void KeyAction(Word Key, LPARAM KeyData);

  // Paints the text area now.
  virtual void PaintText();
  // Creates the system caret (unless a key is held, which keeps the one
  // there), moves it to the caret and shows it.
  void PlaceCaret();
  void RemoveCaret();
  // LineHeight and CharWidth from the canvas font.
  void MeasureFont();
  // Shows the completion popup at the caret.
  virtual void OpenKibitz();
  // The completion popup; owned, hidden until OpenKibitz.
  TVexKibitz* Kibitz = nullptr;
  // Runs when the popup opens; the host fills its word list here.
  TKibitzFunc OnKibitzOpen;

  // Not owned; may be empty. Setting it derives the character classes and
  // repaints.
  TVexHighlighter* Highlighter() const { return highlighter_; }
  void SetHighlighter(TVexHighlighter* value);
  // SymbolChars and KeywordSymbolChars from the highlighter.
  void UpdateCharSets();
  // Forgets a highlighter that is being removed.
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

 private:
  // TMemoFenster
  int ClientBreite() override { return ClientWidth(); }
  int ClientHoehe() override { return ClientHeight(); }
  int TextBreite(const AnsiString& text) override;
  void LeisteSetzen(TLeiste leiste, int max, int pos) override;
  int LeisteMax(TLeiste leiste) override;
  void LeistenPosSetzen(TLeiste leiste, int pos) override;
  int LeistenPos(TLeiste leiste) override;
  void Neuzeichnen() override;
  bool ZwischenablageHatText() override;
  AnsiString ZwischenablageText() override;
  void ZwischenablageSetzen(const AnsiString& text) override;
  void KibitzOeffnen() override { OpenKibitz(); }

  void TextMalen(HDC bild, TVexHighlighter& h);
  TTokenRegeln Regeln(TVexHighlighter& h) const;

  // The full thumb position of a bar while it is dragged or let go.
  std::int64_t Daumen(int bar);

  TMemoTastatur tastatur_{*this};
  TMemoMaus maus_{*this};
  TVexHighlighter* highlighter_ = nullptr;

  // A typing key-down leaves its repaint to the character that follows it,
  // so that a stroke paints once. The owed repaint is made by the character
  // or by whatever message comes first instead.
  void AufgeschobenesMalen();
  bool zeichenFolgt_ = false;
  bool malenAusstehend_ = false;
};
