// Every key of the key tables, as one table of cases: the text with caret
// and selection before, the strokes (key-down, typed character, key-up), and
// the text, caret, selection, clipboard and repaint after.

#include "MemoTestHilfen.h"

#include "VirtualKeys.h"

namespace {

// Lines "00" .. "nn" with the caret at (x, y).
std::string Nummern(int zahl, int y, int x) {
  // Nummern(3, 1, 1) gives "00", "0|1", "02", joined by line feeds without one at the end. Two
  // digits per line keep the columns 0 to 2 valid for x on every line, as long as zahl is at most
  // 100.
  std::string s;
  for (int i = 0; i < zahl; ++i) {
    std::string z = (i < 10 ? "0" : "") + std::to_string(i);
    if (i == y) z.insert(static_cast<std::size_t>(x), "|");
    s += z + (i + 1 < zahl ? "\n" : "");
  }
  return s;
}

// One case: the strokes are sent to an editor set up from vorher, and the other fields are what
// must hold afterwards. Rows may stop early; the defaults then expect a repaint, no text on the
// clipboard and no popup request.
struct TFall {
  std::string name, vorher;
  std::vector<TTastenEreignis> tasten;
  std::string nachher;
  bool zeichnet = true;
  const char* ablageVorher = nullptr;  // null: no text on the clipboard
  // Null expects no text on the clipboard, while "" expects an empty text to be there. A row that
  // starts with text and leaves it alone must therefore name it again, as the paste rows do.
  const char* ablageNachher = nullptr;
  int kibitz = 0;
};

// In the texts, "|" is the caret and square brackets enclose the selection. " <" at the end marks
// a selection made backwards, with the caret at its start: "abc|[de]fg <" has its anchor at column
// 5 and the caret at 3.
TEST(KeyCommands, EveryKeyOfTheTables) {
  // Two Downs from column 10: "abcd" limits the column to 4, and the third line keeps 4 instead of
  // returning to 10.
  const std::string lang = "0123456789|\nabcd\n0123456789";
  const TFall faelle[] = {
      // Escape
      {"Escape clears the selection, the caret stays, nothing is typed", "a[bc]|d", Druck(VK_ESCAPE), "abc|d"},
      // Shift+Insert, Shift+Delete
      {"Shift+Insert pastes over the selection", "a[bc]|d", Druck(VK_INSERT, kShift), "aXY|d", true, "XY", "XY"},
      {"Shift+Insert without text on the clipboard", "ab|", Druck(VK_INSERT, kShift), "ab|"},
      {"Shift+Delete cuts the selection", "a[b\nc]|d", Druck(VK_DELETE, kShift), "a|d", true, nullptr, "b\r\nc"},
      {"Shift+Delete without a selection empties the clipboard", "ab|c", Druck(VK_DELETE, kShift), "ab|c", true,
       "alt", ""},
      // Backspace
      {"Backspace removes the selection", "a[bc]|d", Druck(VK_BACK), "a|d"},
      {"Backspace removes the character left of the caret", "ab|c", Druck(VK_BACK), "a|c"},
      {"Backspace at column 0 of line 3 joins it onto line 2", "0\n1\nab\n|cd", Druck(VK_BACK), "0\n1\nab|cd"},
      {"Backspace at the start of the text", "|ab", Druck(VK_BACK), "|ab", false},
      // Page Up, Page Down: 18 whole lines fit the window
      {"Page Up goes the visible lines up", Nummern(40, 30, 1), Druck(VK_PRIOR), Nummern(40, 12, 1)},
      {"Page Up stops at line 0", Nummern(40, 5, 2), Druck(VK_PRIOR), Nummern(40, 0, 2)},
      {"Page Down goes the visible lines down", Nummern(40, 10, 0), Druck(VK_NEXT), Nummern(40, 28, 0)},
      {"Page Down stops at the last line", Nummern(40, 30, 2), Druck(VK_NEXT), Nummern(40, 39, 2)},
      {"Page Down onto a shorter line goes on to the next line's start", "abcdef|" + std::string(18, '\n') + "x\ny",
       Druck(VK_NEXT), "abcdef" + std::string(18, '\n') + "x\n|y"},
      {"Page Up keeps the selection, also with Shift", "ab\nb[c]|", Druck(VK_PRIOR, kShift), "ab|\nb[c]"},
      // End, Home
      {"End goes to the line end", "a|bc\nde", Druck(VK_END), "abc|\nde"},
      {"Ctrl+End goes to the end of the text", "a|bc\nde", Druck(VK_END, kCtrl), "abc\nde|"},
      {"Home goes to the line start", "ab|c", Druck(VK_HOME), "|abc"},
      {"Ctrl+Home goes to the start of the text", "ab\nc|d", Druck(VK_HOME, kCtrl), "|ab\ncd"},
      // Arrows
      {"Left", "ab|c", Druck(VK_LEFT), "a|bc"},
      {"Left at column 0 goes to the end of the previous line", "ab\n|cd", Druck(VK_LEFT), "ab|\ncd"},
      {"Left at the start of the text changes nothing", "|ab", Druck(VK_LEFT), "|ab", false},
      {"Right", "a|bc", Druck(VK_RIGHT), "ab|c"},
      {"Right at a line end goes to the next line's start", "ab|\ncd", Druck(VK_RIGHT), "ab\n|cd"},
      {"Right at the end of the text changes nothing", "x\nab|", Druck(VK_RIGHT), "x\nab|", false},
      {"Up", "ab\ncd|", Druck(VK_UP), "ab|\ncd"},
      {"Up on line 0 stays on line 0", "ab|c\nd", Druck(VK_UP), "ab|c\nd"},
      {"Down keeps the column where it can", "ab|c\ndef", Druck(VK_DOWN), "abc\nde|f"},
      {"Down onto a short line, then onto a long one, keeps the short line's end", lang,
       Folge({Druck(VK_DOWN), Druck(VK_DOWN)}), "0123456789\nabcd\n0123|456789"},
      {"Down on the last line stays", "ab\nc|d", Druck(VK_DOWN), "ab\nc|d"},
      // Delete
      {"Delete removes the selection", "a|[bc]d <", Druck(VK_DELETE), "a|d"},
      {"Delete removes the character right of the caret", "a|bc", Druck(VK_DELETE), "a|c"},
      {"Delete at a line end joins the next line", "ab|\ncd", Druck(VK_DELETE), "ab|cd"},
      {"Delete at the end of the text", "ab|", Druck(VK_DELETE), "ab|", false},
      // Ctrl commands
      {"Ctrl+Space asks for the completion popup and types no space", "ab|", Druck(VK_SPACE, kCtrl), "ab|", true,
       nullptr, nullptr, 1},
      {"Ctrl+Left", "abc def |ghi", Druck(VK_LEFT, kCtrl), "abc |def ghi"},
      {"Ctrl+Right", "|abc def", Druck(VK_RIGHT, kCtrl), "abc |def"},
      {"Ctrl+C copies the selection", "a[b\nc]|d", Druck('C', kCtrl), "a[b\nc]|d", true, nullptr, "b\r\nc"},
      {"Ctrl+C without a selection empties the clipboard", "ab|", Druck('C', kCtrl), "ab|", true, "alt", ""},
      {"Ctrl+V pastes at the caret", "ab|", Druck('V', kCtrl), "abx\ny|", true, "x\r\ny", "x\r\ny"},
      {"Ctrl+V pastes over the selection", "[ab]|c", Druck('V', kCtrl), "Z|c", true, "Z", "Z"},
      {"Ctrl+V without text on the clipboard", "ab|", Druck('V', kCtrl), "ab|"},
      {"Ctrl+X cuts the selection", "a[bc]|d", Druck('X', kCtrl), "a|d", true, nullptr, "bc"},
      {"Ctrl+X without a selection empties the clipboard", "ab|", Druck('X', kCtrl), "ab|", true, "alt", ""},
      // Selection from the keyboard
      {"Shift+Left twice from column 5", "abcde|fg", Folge({Druck(VK_LEFT, kShift), Druck(VK_LEFT, kShift)}),
       "abc|[de]fg <"},
      {"then Shift+Right three times leaves column 5 selected", "abc|[de]fg <",
       Folge({Druck(VK_RIGHT, kShift), Druck(VK_RIGHT, kShift), Druck(VK_RIGHT, kShift)}), "abcde[f]|g"},
      {"Shift+End selects to the line end", "a|bcd\nx", Druck(VK_END, kShift), "a[bcd]|\nx"},
      {"a following Shift+Left shrinks it by one", "a[bcd]|\nx", Druck(VK_LEFT, kShift), "a[bc]|d\nx"},
      {"Shift+Home", "ab|c", Druck(VK_HOME, kShift), "|[ab]c <"},
      {"Shift+Down", "a|b\ncd", Druck(VK_DOWN, kShift), "a[b\nc]|d"},
      {"Shift+Up over the anchor turns the selection round", "ab\nc[d]|e", Druck(VK_UP, kShift), "ab|[\nc]de <"},
      {"Shift back onto the anchor empties the selection", "a[b]|c", Druck(VK_LEFT, kShift), "a|bc"},
      {"Ctrl+Shift+Left", "abc def|", Druck(VK_LEFT, kCtrlShift), "abc |[def] <"},
      {"Ctrl+Shift+End", "a|b\ncd", Druck(VK_END, kCtrlShift), "a[b\ncd]|"},
      {"an arrow without Shift ends the selection", "a[bc]|d", Druck(VK_LEFT), "ab|cd"},
      // Typed characters
      {"a typed character replaces the selection", "a[bc]|d", Tippen("x"), "ax|d"},
      {"Enter replaces the selection by a line break, no indentation", "  a[bc]|d", Druck(VK_RETURN), "  a\n|d"},
      {"Tab types a tab", "a|b", Druck(VK_TAB), "a\t|b"},
      {"Ctrl with a letter types nothing", "ab|", Druck('B', kCtrl), "ab|"},
  };
  for (const TFall& f : faelle) {
    // A fresh editor for each row keeps undo states, clipboard and counters of one case out of the
    // next.
    TKernEditor e;
    Setzen(e.text, f.vorher);
    if (f.ablageVorher) e.fenster.zwischenablage = AnsiString(f.ablageVorher);
    // Read after the setup, so repaints caused by setting the text do not count towards the
    // strokes.
    const int vorher = e.fenster.neuzeichnungen;
    e.Senden(f.tasten);
    EXPECT_EQ(Zeigen(e.text), f.nachher) << f.name;
    // Checks whether a repaint came at all, not how many; rows with several strokes may repaint
    // more than once.
    EXPECT_EQ(e.fenster.neuzeichnungen > vorher, f.zeichnet) << f.name;
    // Presence is checked apart from the content, since an emptied clipboard and one without text
    // are different results here.
    EXPECT_EQ(e.fenster.zwischenablage.has_value(), f.ablageNachher != nullptr) << f.name;
    if (f.ablageNachher) {
      // value_or keeps the comparison valid if the presence check above has already failed, which
      // does not end the test.
      EXPECT_EQ(e.fenster.zwischenablage.value_or(""), f.ablageNachher) << f.name;
    }
    EXPECT_EQ(e.fenster.kibitz, f.kibitz) << f.name;
  }
}

TEST(KeyCommands, CtrlAltCharacterTable) {
  const struct {
    int key;
    unsigned char zeichen;
  } tabelle[] = {
      {48, '}'}, {50, 178}, {51, 179}, {55, '{'}, {56, '['}, {57, ']'}, {65, 198}, {67, 169},
      {69, 128}, {70, 131}, {76, 163}, {77, 181}, {79, 216}, {81, '@'}, {82, 174}, {84, 153},
      {88, 215}, {89, 165}, {187, '~'}, {189, 177}, {219, '\\'}, {226, '|'},
  };
  for (const auto& t : tabelle) {
    TKernEditor e;
    Setzen(e.text, "a[b]|c");
    // The stroke is sent without a character of its own, so what appears in the text comes from
    // the editor's table for Ctrl+Alt.
    e.Senden(Druck(t.key, kCtrlAlt));
    // The character replaces the selected "b": key 48 turns "abc" into "a}c", with the caret
    // behind it at column 2. Values above 127 are stored as one byte, hence the cast.
    EXPECT_EQ(e.text.Lines[0], "a" + AnsiString(1, static_cast<char>(t.zeichen)) + "c") << t.key;
    EXPECT_EQ(e.text.CaretX, 2) << t.key;
    EXPECT_EQ(e.text.SelLength, 0) << t.key;
  }
  // Keys outside the table insert nothing with Ctrl+Alt.
  TKernEditor e;
  Setzen(e.text, "ab|");
  // The three keys are direct neighbours of table entries: 66 lies between 65 and 67, 49 before
  // 50, and 186 before 187. A lookup that is off by one would insert something.
  e.Senden(Folge({Druck('B', kCtrlAlt), Druck('1', kCtrlAlt), Druck(0xBA, kCtrlAlt)}));
  EXPECT_EQ(Zeigen(e.text), "ab|");
}

TEST(KeyCommands, BookmarksRememberLinesAndForgetLinesThatAreGone) {
  TKernEditor e;
  Setzen(e.text, Nummern(20, 12, 1));
  // Ctrl+Shift with a digit sets the bookmark to the caret's line, 12 here; Ctrl with the digit
  // goes there.
  e.Senden(Druck('3', kCtrlShift));
  EXPECT_EQ(e.text.Margin.Bookmarks[3], 12);
  e.Senden(Druck(VK_HOME, kCtrl));
  e.Senden(Druck('3', kCtrl));
  EXPECT_EQ(Zeigen(e.text), Nummern(20, 12, 0)) << "Ctrl+3 returns to the line, the column stays";

  // The column is limited to the bookmark's line; the caret stays on it.
  Setzen(e.text, "kurz\n" + std::string("lange Zeile|"));
  // Sets bookmark 5 on "kurz", then goes down to the end of "lange Zeile", column 11. The jump
  // back has to reduce 11 to 4, the length of "kurz".
  e.Senden(Folge({Druck(VK_UP), Druck(VK_HOME), Druck('5', kCtrlShift), Druck(VK_DOWN), Druck(VK_END)}));
  e.Senden(Druck('5', kCtrl));
  EXPECT_EQ(Zeigen(e.text), "kurz|\nlange Zeile");

  // Ctrl+5 with no bookmark 5 changes nothing; a bookmark on a line that is
  // gone is forgotten when asked for and moves nothing.
  Setzen(e.text, Nummern(20, 12, 1));
  e.Senden(Druck('4', kCtrl));
  EXPECT_EQ(Zeigen(e.text), Nummern(20, 12, 1));
  e.Senden(Druck('4', kCtrlShift));
  e.text.Margin.Bookmarks[7] = 15;
  e.text.Lines.SetText("a\r\nb");
  EXPECT_EQ(e.text.Margin.Bookmarks[4], -1) << "a whole new text has no bookmarks";
  e.text.Margin.Bookmarks[7] = 15;
  e.Senden(Druck('7', kCtrl));
  // The jump itself resets the entry to -1, and the caret stays at the start of the text.
  EXPECT_EQ(e.text.Margin.Bookmarks[7], -1);
  EXPECT_EQ(Zeigen(e.text), "|a\nb");

  // Digits outside 0..9 and lines not below the count.
  EXPECT_EQ(e.text.Margin.GetBookmark(10), -1);
  EXPECT_EQ(e.text.Margin.GetBookmark(-1), -1);
  e.text.Margin.SetBookmark(2, 2);
  EXPECT_EQ(e.text.Margin.Bookmarks[2], -1) << "a line equal to the count is no line";
  e.text.Margin.SetBookmark(2, 1);
  EXPECT_EQ(e.text.Margin.GetBookmark(2), 1);
  e.text.Margin.SetBookmark(11, 1);
}

}  // namespace
