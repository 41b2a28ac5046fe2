// Words: the word at a position, the word at the caret, and the word moves.

#include "MemoTestHilfen.h"

#include "VirtualKeys.h"

namespace {

// Checks how word limits are found for selecting a word, for reading the word before the caret and
// for Ctrl with the arrow keys. Setzen builds text, caret and selection from a marked string, and
// Zeigen turns the result back into one, with "|" for the caret and brackets around the selection.
// The last test pins the set of separator characters; changing that set can move the limits
// expected in the others.
TEST(WordScans, SelectWordAt) {
  const struct {
    int spalte;
    const char* nachher;
  } faelle[] = {
      {3, "ab [cde]| fg"}, {2, "[ab]| cde fg"}, {0, "[ab]| cde fg"}, {40, "ab cde [fg]|"}, {7, "ab cde [fg]|"},
  };
  // Column 2 is the blank behind "ab" and still gives "ab"; column 40 lies far beyond the nine
  // characters and gives the last word.
  for (const auto& f : faelle) {
    TKernEditor e;
    Setzen(e.text, "ab cde fg");
    e.text.SelectWordAt(0, f.spalte);
    EXPECT_EQ(Zeigen(e.text), f.nachher) << f.spalte;
  }
  TKernEditor e;
  Setzen(e.text, "x\n\ny");
  e.text.SelectWordAt(1, 5);
  EXPECT_EQ(Zeigen(e.text), "x\n|\ny") << "an empty line gives an empty selection at column 0";
  Setzen(e.text, "(;;)");
  e.text.SelectWordAt(0, 1);
  EXPECT_EQ(Zeigen(e.text), "[(;;)]|") << "a line of separators gives the whole line";
}

TEST(WordScans, WordAtCaret) {
  const struct {
    const char* vorher;
    int start, laenge;
    const char* text;
  } faelle[] = {
      {"abc| def", 0, 4, "abc"},
      {"abc def|", 4, 4, " def"},
      {"(#ZU|", 2, 3, "#ZU"},  // "#" is a separator
      {"obj.me|", 4, 3, ".me"},
      {"x a[bc]|d", 4, 2, "bc"},  // a selection: from its column, as long as it is
  };
  // Start counts from 1 and names the separator before the word, which Length and Text include: in
  // "abc def" the blank is character 4, so 4, 4, " def". At the line start there is no separator;
  // Start is then 0 and Length still counts that place, so "abc" has Length 4.
  for (const auto& f : faelle) {
    TKernEditor e;
    Setzen(e.text, f.vorher);
    const TBPWord w = e.text.GetWordAtCaret();
    EXPECT_EQ(w.Start, f.start) << f.vorher;
    EXPECT_EQ(w.Length, f.laenge) << f.vorher;
    EXPECT_EQ(w.Text, f.text) << f.vorher;
    EXPECT_EQ(w.Line, 0);
  }
}

TEST(WordScans, CtrlLeftAndCtrlRight) {
  const struct {
    const char* vorher;
    int key;
    const char* nachher;
  } faelle[] = {
      {"abc def |ghi", VK_LEFT, "abc |def ghi"},
      {"|abc def ghi", VK_RIGHT, "abc |def ghi"},
      {"abc def |ghi", VK_RIGHT, "abc def ghi|"},
      {"a|bc def", VK_LEFT, "|abc def"},
      {"abc |def", VK_LEFT, "|abc def"},
      {"x\n|abc", VK_LEFT, "x|\nabc"},
      {"abc|\nx", VK_RIGHT, "abc\n|x"},
      {"|a  b", VK_RIGHT, "a | b"},
  };
  // At a line's edge the move crosses only the break: left to the end of the line above, right to
  // the start of the line below.
  for (const auto& f : faelle) {
    TKernEditor e;
    Setzen(e.text, f.vorher);
    e.Senden(Druck(f.key, kCtrl));
    EXPECT_EQ(Zeigen(e.text), f.nachher) << f.vorher;
  }
  // On the line a, space, space, b from column 0: 2, then 3, then 4.
  TKernEditor e;
  Setzen(e.text, "|a  b");
  // Each move stops one past the next separator, even if another blank follows: the blank in
  // column 1 gives 2, the one in column 2 gives 3, and with none left the line end, 4, is the
  // goal.
  for (const char* schritt : {"a | b", "a  |b", "a  b|"}) {
    e.Senden(Druck(VK_RIGHT, kCtrl));
    EXPECT_EQ(Zeigen(e.text), schritt);
  }
}

}  // namespace

namespace {

TEST(WordScans, ThirtyCharactersEndAWord) {
  // With the count fixed at 30 and the 30 different characters below all contained, the set is
  // exactly this one.
  EXPECT_EQ(kSeparatorChars.Count(), 30);
  for (unsigned char c : std::string_view(" !\"#%&'()*+,-./:;<=>?[\\]{}~\xA7\xB2\xB4"))
    EXPECT_TRUE(kSeparatorChars.Contains(c)) << int{c};
  // Tab, "$", "@", "_" and "|" are among the characters that do not end a word. The loop variable
  // is unsigned so that bytes from 0x80 up do not turn negative.
  for (unsigned char c : std::string_view("$@^_`|09azAZ\t\x01\x80\xE4\xB3\xFF"))
    EXPECT_FALSE(kSeparatorChars.Contains(c)) << int{c};
}

}  // namespace
