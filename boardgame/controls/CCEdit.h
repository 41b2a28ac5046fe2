#pragma once
// A self-drawn single-line text field: a window-coloured well in a sunken
// two-pixel frame, a selection made with the mouse or Shift and the arrow
// keys, the system caret while focused, and horizontal scrolling that
// keeps the caret in view.
//
// TCCVirtualEdit does the work; TCCEdit owns it and forwards to it.

#include "CCGeneral.h"

#include <memory>

class TCCVirtualEdit : public TCCVirtualComponent {
 public:
  explicit TCCVirtualEdit(TCCComponent* AKomponente);
  ~TCCVirtualEdit() override;

  // Any button: focus, caret to the nearest character boundary, selection
  // emptied.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  // I-beam cursor; with the left button held the caret follows and the
  // selection grows from where the press was.
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  // Left, Right, Home, End (with Shift extending the selection), Backspace
  // and Delete. The key is not consumed.
  void KeyDown(Word& Key, TShiftState Shift) override;
  // Characters from 32 up replace the selection; control codes do nothing.
  void KeyPress(char& Key) override;
  void DoEnter() override;
  void DoExit() override;
  void WndProc(TMessage& Message) override;
  void Paint() override;

  // Character boundary of the caret, 0..length of Text. Setting it moves
  // neither the drawn caret nor the view.
  int CaretX() const { return caretX_; }
  void SetCaretX(int Value);
  // Setting repaints; caret and anchor stay where they are.
  const AnsiString& Text() const { return text_; }
  void SetText(const AnsiString& Value);
  // Blocks the editing keys and typing; the program can still set Text.
  bool ReadOnly = false;
  // The field's own font; setting copies the attributes.
  TFont* Font() { return font_.get(); }
  void SetFont(const TFont& Value) { font_->Assign(Value); }
  // The text between AnkerX and CaretX; setting replaces it.
  AnsiString SelText() const;
  void SetSelText(const AnsiString& Value);

  // The other end of the selection.
  int AnkerX = 0;
  // Pixels the text is shifted to the left.
  int ScrollX = 0;

  // Where the caret belongs, in control coordinates.
  TPoint CaretPunkt();
  // Height of a text line (of ".abcdABCD").
  int ZeilenHoehe();
  // Shifts the text so that the caret is inside the field.
  void ScrolleZumCaret();

 private:
  TCanvas* MessCanvas();
  int BreiteBis(int Zeichen);
  int ZeichenUnter(int X);
  int TextY();
  void CaretPlatzieren();
  void CaretZeigen();
  void CaretVerbergen();
  void Neuzeichnen();

  int caretX_ = 0;
  AnsiString text_;
  std::unique_ptr<TFont> font_;
  bool hatCaret_ = false;  // between DoEnter and DoExit
};

class TCCEdit : public TCCComponent {
 public:
  explicit TCCEdit(TComponent* AOwner);
  ~TCCEdit() override;

  TCCVirtualEdit* Edit() const { return edit_; }

  AnsiString GetText() const override;
  void SetText(const AnsiString& Value) override;
  bool ReadOnly() const { return edit_ && edit_->ReadOnly; }
  void SetReadOnly(bool Value) {
    if (edit_) edit_->ReadOnly = Value;
  }
  TFont* Font() { return edit_->Font(); }
  void SetFont(const TFont& Value) { edit_->SetFont(Value); }

  void WndProc(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  // OnKeyPress first, so that it can change or cancel the character.
  void KeyPress(char& Key) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  TCCVirtualEdit* edit_ = nullptr;
};
