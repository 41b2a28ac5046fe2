/*
 * Holds the program-wide presenter and title, and hands each message box to the presenter, or to
 * standard error when none is installed.
 */
#include "Dialogs.h"

#include <cstdio>

namespace {

MessageBoxPresenter& Presenter() {
  static MessageBoxPresenter presenter;
  return presenter;
}

AnsiString& Title() {
  static AnsiString title;
  return title;
}

}  // namespace

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter) {
  MessageBoxPresenter old = std::move(Presenter());
  Presenter() = std::move(presenter);
  return old;
}

int MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  if (Presenter()) return Presenter()(text, caption, flags);
  std::fprintf(stderr, "%s\n", AnsiToUtf8(text).c_str());
  // With nobody to ask, the answer is IDOK whatever buttons the flags request, even MB_YESNO.
  return IDOK;
}

void ShowMessage(const AnsiString& text) { MessageBox(text, ApplicationTitle(), MB_OK); }

void SetApplicationTitle(const AnsiString& title) { Title() = title; }

const AnsiString& ApplicationTitle() { return Title(); }
