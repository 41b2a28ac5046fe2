#pragma once
// The simple message box, reachable from logic that knows no windows.
//
// The GUI layer installs a presenter that shows a real modal box; tests
// install a recorder. Without any presenter the text goes to standard error
// (converted to UTF-8) so that a headless run still reports it.

#include "AnsiString.h"

#include <functional>

// Flags and results, with the values of the old message box call.
enum : unsigned {
  MB_OK = 0x0000,
  MB_OKCANCEL = 0x0001,
  MB_YESNOCANCEL = 0x0003,
  MB_YESNO = 0x0004,
  MB_ICONERROR = 0x0010,
  MB_ICONQUESTION = 0x0020,
  MB_ICONWARNING = 0x0030,
  MB_ICONINFORMATION = 0x0040,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

using MessageBoxPresenter =
    std::function<int(const AnsiString& text, const AnsiString& caption, unsigned flags)>;

// Installs a presenter and returns the one it replaces.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

// Shows a modal box and returns the button chosen.
int MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags = MB_OK);

// The simple message box: the text with an OK button; the caption is the
// program's title.
void ShowMessage(const AnsiString& text);

// The title used by ShowMessage (the program's name).
void SetApplicationTitle(const AnsiString& title);
const AnsiString& ApplicationTitle();
