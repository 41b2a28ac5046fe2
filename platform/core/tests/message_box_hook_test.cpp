/*
 * Puts a function in place of the message box that records each text and answers at once, so no
 * window waits for a user, and puts the former one back at the end.
 */
#include "Dialogs.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MessageBoxHook, PresenterSeesEveryTextAndAnswers) {
  std::vector<AnsiString> seen;
  auto old = SetMessageBoxPresenter([&](const AnsiString& text, const AnsiString&, unsigned flags) {
    seen.push_back(text);
    return (flags & MB_YESNO) ? IDNO : IDOK;
  });
  ShowMessage("Münze ausgeworfen vom Typ: 10");
  EXPECT_EQ(MessageBox("Speichern?", "Frage", MB_YESNO), IDNO);
  EXPECT_EQ(seen, (std::vector<AnsiString>{"Münze ausgeworfen vom Typ: 10", "Speichern?"}));
  SetMessageBoxPresenter(std::move(old));
}
