#pragma once
// TVexKibitz: the completion popup of TNewColorMemo. A borderless window
// that stays on top, 200 x 100 pixels, filled by a list box. Ctrl+Space in
// the control (OpenKibitz) places it just below the caret line, lets the
// host fill the word list (the control's OnKibitzOpen), shows the entries
// that begin with the prefix at the caret and gives the focus back to the
// control, so typing goes on there.
//
// When the user clicks into the list, the list has the focus:
//   Up, Down, Page Up, Page Down, Home, End  move through the list;
//   Enter                                    accepts the chosen entry;
//   Escape                                   hides the popup, text unchanged;
//   space ( ) . : ;                          accept, then go to the control;
//   every other key and character            goes to the control (Left and
//                                            Right move its caret), and a
//                                            character refilters the list.
// Enter accepts twice, once for its key-down and once for its character;
// accepting is built so that the second time changes nothing.
// Hiding the popup gives the focus back to the control.
//
// The choices themselves (prefix, matching, the text after accepting) are
// in KibitzWahl.h. The control owns the popup, so the popup never outlives
// the control it works for.

#include "Forms.h"
#include "StdCtrls.h"

#include <functional>

class TNewColorMemo;
class TVexKibitz;

// The control's OnKibitzOpen: the host may fill or change `items`.
using TKibitzFunc = std::function<void(TObject* sender, TVexKibitz* kibitz)>;

class TVexKibitz : public TForm {
 public:
  // Hidden until OpenKibitz shows it.
  TVexKibitz(TComponent* AOwner, TNewColorMemo* AEditor);
  ~TVexKibitz() override;

  TListBox* list = nullptr;      // the visible entries; owned
  TStringList* items = nullptr;  // the whole word list; owned, filled by the host
  TNewColorMemo* editor = nullptr;

  // Places and shows the popup below the caret, asks the host for the
  // words, filters them and hands the focus back (the control's OpenKibitz).
  void Oeffnen();
  // Refills the list with the entries of `items` that match the prefix.
  void UpdateWords();
  // Puts the chosen entry into the text (if one is chosen) and hides.
  void CloseKibitz();
  // The three key events of `list` (they hide the form's own key events,
  // which the popup does not use).
  void OnKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void OnKeyPress(TObject* Sender, char& Key);
  void OnKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

 private:
  void Verbergen();
};
