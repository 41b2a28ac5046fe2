// Replacing the selection (or inserting at the caret) and reading it.

#include "MemoTestHilfen.h"

namespace {

TEST(ReplacingSelection, Cases) {
  const struct {
    const char* name;
    const char* vorher;
    const char* eingefuegt;
    const char* nachher;
  } faelle[] = {
      {"a line break inside the inserted text", "ab|cd", "x\r\ny", "abx\ny|cd"},
      {"a text ending with a break", "ab|cd", "x\r\n", "abx\n|cd"},
      {"a lone CR breaks too", "ab|cd", "1\r2\n3", "ab1\n2\n3|cd"},
      {"typing at the end of a line", "abc|", "a", "abca|"},
      {"typing into an empty text", "|", "a", "a|"},
      {"the empty text removes the selection, caret at its start", "a[bc]|d", "", "a|d"},
      {"also when the caret stood at the end of a backward selection", "a|[bc]d <", "", "a|d"},
      {"one character behind the start of a selection", "a|[bc]d <", "X", "aX|d"},
      {"a selection over a break", "a[b\nc]|d", "-", "a-|d"},
      {"the empty text without a selection changes nothing", "ab|c", "", "ab|c"},
      {"the backspace character stops everything", "ab|c", "\bxyz", "ab|c"},
      {"inserting at the end of the last line", "x\nab|", "\r\n", "x\nab\n|"},
      {"replacing the whole text by nothing leaves one line", "[ab\ncd]|", "", "|"},
  };
  for (const auto& f : faelle) {
    TKernEditor e;
    Setzen(e.text, f.vorher);
    const int vorher = e.fenster.neuzeichnungen;
    e.text.SetSelText(f.eingefuegt);
    EXPECT_EQ(Zeigen(e.text), f.nachher) << f.name;
    const bool nichts = AnsiString(f.eingefuegt).rfind('\b', 0) == 0;
    EXPECT_EQ(e.fenster.neuzeichnungen, vorher + (nichts ? 0 : 1)) << f.name;
    EXPECT_FALSE(e.text.SelBackward) << f.name;
  }
}

TEST(ReplacingSelection, AHalfLineBreakSplitsAsTheWholeTextWould) {
  // A selection of only the LF (a mouse can make one): the remaining CR
  // still breaks the line, and what is typed lands at the next line's start
  // with the caret behind it.
  TKernEditor e;
  Setzen(e.text, "12\r[\n]|56");
  e.text.SetSelText("");
  EXPECT_EQ(Zeigen(e.text), "12\n|56");
  Setzen(e.text, "12\r[\n]|56");
  e.text.SetSelText("3");
  EXPECT_EQ(Zeigen(e.text), "12\n3|56");
  e.text.SetSelText("4");
  EXPECT_EQ(Zeigen(e.text), "12\n34|56");
  // Inserting a CR in front of an LF makes one break of the two.
  Setzen(e.text, "12\r|\n56");
  e.text.SetSelText("x\r");
  EXPECT_EQ(Zeigen(e.text), "12\nx\n|56");
}

TEST(ReplacingSelection, ReadingTheSelectionGivesBreaksAsCrLfAndStopsAtTheEnd) {
  TKernEditor e;
  Setzen(e.text, "a[b\nc]|d");
  EXPECT_EQ(e.text.GetSelText(), "b\r\nc");
  e.text.SelStart = 4;
  e.text.SelLength = 99;
  EXPECT_EQ(e.text.GetSelText(), "cd\r\n");
  e.text.SelLength = 0;
  EXPECT_EQ(e.text.GetSelText(), "");
}

}  // namespace
