#pragma once
// The real message box behind MessageBox and ShowMessage (internal to this
// layer): a modal Qt box with the old box's icons and German button texts,
// returning the old result numbers. The application installs it as the
// presenter at start unless a test has put in its own.

#include "AnsiString.h"

int ShowQtMessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags);
