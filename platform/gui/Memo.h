#pragma once
// TMemo: a multi-line text field on a standard edit widget.
//
// Lines is the text as a string list; changing it changes what the field
// shows, and typing (when the memo is not read-only) changes the list.
// ScrollBars chooses the bars the field always shows (a bar without anything
// to scroll is disabled); BorderStyle bsSingle gives the sunken frame, bsNone
// none. Long lines wrap at the field's width while WordWrap is on (the
// default). Tab leaves the field, as in a dialog.

#include "Classes.h"
#include "Controls.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* Owner);
  ~TMemo() override;

  TStrings* Lines() { return &lines_; }
  AnsiString GetText() const override;
  void SetText(const AnsiString& text) override;

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);

  TNotifyEvent OnChange;

 protected:
  void ColorChanged() override;

 private:
  void ShowColor();
  void ShowLines();
  void TakeTyping();

  TStringList lines_;
  bool readOnly_ = false;
  TScrollStyle scrollBars_ = ssNone;
  TBorderStyle borderStyle_ = bsSingle;
  bool wordWrap_ = true;
  bool showing_ = false;  // the field is being given the lines
  bool taking_ = false;   // the lines are being given the typed text
};
