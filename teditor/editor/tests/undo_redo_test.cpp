// Undo and redo: states are recorded when a key is released on another line
// after the text changed; Ctrl+Z and Ctrl+Shift+Z walk through them.

#include "MemoTestHilfen.h"

#include "VirtualKeys.h"

namespace {

// Checks through simulated keys when an undo state is recorded, what undo and redo bring back, and
// what empties the redo list. The tests share no state: each builds its own editor, whose undo
// list already holds one state. Zeigen gives text and caret as one string with "|" at the caret,
// while the list sizes show whether a key recorded anything. The order of keys matters, since
// typed text enters the undo list only when the caret reaches another line.
TEST(UndoRedo, TypingOnOneLineIsOneStepRecordedWhenTheCaretLeavesTheLine) {
  TKernEditor e;
  e.Senden(Tippen("abc"));
  EXPECT_EQ(e.text.UndoList.size(), 1u) << "the caret stayed on the line of the newest state";
  e.Senden(Druck(VK_RETURN));
  ASSERT_EQ(e.text.UndoList.size(), 2u);
  // Two lines, each with its CR LF: "abc" and the empty line that Return opened.
  EXPECT_EQ(e.text.UndoList.back().Text.Text(), "abc\r\n\r\n");
  EXPECT_EQ(e.text.UndoList.back().CaretY, 1);
  e.Senden(Druck(VK_UP));
  EXPECT_EQ(e.text.UndoList.size(), 2u) << "moving without a change records nothing";
  e.Senden(Druck(VK_DOWN));
  EXPECT_EQ(e.text.UndoList.size(), 2u);
}

TEST(UndoRedo, UndoLeavesUnrecordedTypingAndRedoBringsItBack) {
  TKernEditor e;
  e.Senden(Folge({Tippen("ab"), Druck(VK_RETURN), Tippen("cd")}));
  EXPECT_EQ(Zeigen(e.text), "ab\ncd|");
  e.Senden(Druck('Z', kCtrl));
  EXPECT_EQ(Zeigen(e.text), "ab\n|") << "back to the newest state, before the typing on its line";
  e.Senden(Druck('Z', kCtrl));
  EXPECT_EQ(Zeigen(e.text), "|");
  e.Senden(Druck('Z', kCtrl));
  EXPECT_EQ(Zeigen(e.text), "|") << "nothing older than the first state";
  // The two steps are "ab\ncd" from the first undo and "ab\n" from the second. Redo returns them
  // in reverse order, "ab\n" first.
  EXPECT_EQ(e.text.RedoList.size(), 2u) << "and that adds no redo step";
  e.Senden(Druck('Z', kCtrlShift));
  EXPECT_EQ(Zeigen(e.text), "ab\n|");
  e.Senden(Druck('Z', kCtrlShift));
  EXPECT_EQ(Zeigen(e.text), "ab\ncd|");
  e.Senden(Druck('Z', kCtrlShift));
  EXPECT_EQ(Zeigen(e.text), "ab\ncd|") << "redo with nothing left changes nothing";
}

TEST(UndoRedo, OnlyARealChangeEmptiesTheRedoList) {
  TKernEditor e;
  e.Senden(Folge({Tippen("ab"), Druck(VK_RETURN), Tippen("cd"), Druck(VK_RETURN)}));
  e.Senden(Druck('Z', kCtrl));
  // The undo list held the empty text, "ab\n" and "ab\ncd\n"; one undo moved the last of them
  // over.
  ASSERT_EQ(e.text.RedoList.size(), 1u);
  // Moving around, releasing modifiers, copying, Escape, deleting where
  // there is nothing to delete: no change.
  e.Senden(Folge({Druck(VK_UP), Druck(VK_END), Druck(VK_LEFT, kShift), Druck('C', kCtrl), Druck(VK_ESCAPE),
                  Druck(VK_END, kCtrl), Druck(VK_DELETE), Druck(VK_HOME, kCtrl), Druck(VK_BACK)}));
  // A modifier released on its own is a key release as well, the moment at which states are
  // recorded, so it must not pass for a change.
  e.Hoch(VK_SHIFT, {});
  e.Hoch(VK_CONTROL, {});
  EXPECT_EQ(e.text.RedoList.size(), 1u);
  // Pasting the very text that is selected is no change either.
  e.fenster.zwischenablage = "a";
  // Shift+Right selects the "a" and the paste puts "a" in its place: an edit takes place, yet the
  // text stays "ab\n", and only the text counts.
  e.Senden(Folge({Druck(VK_RIGHT, kShift), Druck('V', kCtrl)}));
  EXPECT_EQ(Zeigen(e.text), "a|b\n");
  EXPECT_EQ(e.text.RedoList.size(), 1u);
  e.Senden(Tippen("x"));
  EXPECT_TRUE(e.text.RedoList.empty()) << "typing after an undo";
}

TEST(UndoRedo, StatesAreCopiesThatLaterEditsDoNotChange) {
  TKernEditor e;
  e.text.Lines.SetText("eins\r\nzwei\r\ndrei");
  e.Senden(Folge({Tippen("X"), Druck(VK_DOWN), Tippen("Y"), Druck(VK_DOWN), Tippen("Z"), Druck(VK_UP)}));
  // One starting state plus one for each typed letter, recorded by the arrow key after it.
  ASSERT_EQ(e.text.UndoList.size(), 4u);
  EXPECT_EQ(e.text.UndoList[0].Text.Text(), "eins\r\nzwei\r\ndrei\r\n");
  EXPECT_EQ(e.text.UndoList[1].Text.Text(), "Xeins\r\nzwei\r\ndrei\r\n");
  EXPECT_EQ(e.text.UndoList[2].Text.Text(), "Xeins\r\nzYwei\r\ndrei\r\n");
  EXPECT_EQ(e.text.UndoList[3].Text.Text(), "Xeins\r\nzYwei\r\ndrZei\r\n");
  EXPECT_EQ(e.text.UndoList[2].CaretX, 2);
  EXPECT_EQ(e.text.UndoList[2].CaretY, 2);
  EXPECT_EQ(e.text.UndoList[3].CaretX, 3);
  EXPECT_EQ(e.text.UndoList[3].CaretY, 1);
}

}  // namespace
