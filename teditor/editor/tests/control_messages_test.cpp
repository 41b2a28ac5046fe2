// The control as a window: what it is made with, its window procedure, the
// order of events of one key stroke, and the platform's clipboard, caret
// and scroll bars behind it.

#include "Caret.h"
#include "Clipboard.h"
#include "Forms.h"
#include "MemoTestHilfen.h"
#include "MemoTreiber.h"
#include "ScrollBars.h"

#include <string>
#include <vector>

namespace {

// Logs its paints and completion popups.
class TProtokollMemo : public TNewColorMemo {
 public:
  using TNewColorMemo::TNewColorMemo;
  // Logs before painting, so that the entry's place in the log is the moment the paint began
  // relative to the event handlers.
  void PaintText() override {
    protokoll.push_back("paint");
    TNewColorMemo::PaintText();
  }
  // Does not call the base method: the request is logged and no popup window opens that could take
  // part in the tests.
  void OpenKibitz() override { protokoll.push_back("kibitz"); }
  std::vector<std::string> protokoll;
};

// The memo gets a parent but no bounds, since IsMadeAsTheDesignSays checks the size it is made
// with. The form stays hidden; tests that need it shown call Show themselves.
class EditorControl : public testing::Test {
 protected:
  EditorControl() {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 400);
    memo = new TProtokollMemo(form);
    memo->SetParent(form);
  }
  ~EditorControl() override {
    DestroyCaret();
    TObject::Free(form);
  }

  TForm* form;
  TProtokollMemo* memo;
};

TEST_F(EditorControl, IsMadeAsTheDesignSays) {
  EXPECT_EQ(memo->Width(), 300);
  EXPECT_EQ(memo->Height(), 300);
  EXPECT_EQ(memo->Color(), clWindow);
  EXPECT_TRUE(memo->Visible());
  EXPECT_EQ(memo->BevelKind(), bkTile);
  EXPECT_EQ(memo->BevelInner(), bvLowered);
  EXPECT_EQ(memo->BevelOuter(), bvLowered);
  EXPECT_TRUE(memo->TabStop());
  EXPECT_EQ(memo->Cursor(), crIBeam);
  TFont* font = memo->Canvas()->Font();
  EXPECT_EQ(font->Name(), "Courier New");
  EXPECT_EQ(font->Height(), -12);
  EXPECT_EQ(font->Color(), clBlack);
  EXPECT_TRUE(ScrollBarShown(memo, SB_VERT));
  EXPECT_TRUE(ScrollBarShown(memo, SB_HORZ));
  // 300 less 4 for the bevels and 16 for the bar leaves 280.
  EXPECT_EQ(memo->ClientWidth(), 300 - 4 - 16) << "two lowered bevels and the vertical bar";
  EXPECT_EQ(memo->LineHeight, 15);
  EXPECT_EQ(memo->CharWidth, 5);
  EXPECT_EQ(memo->Lines.Count(), 1);
  EXPECT_EQ(memo->UndoList.size(), 1u);
  EXPECT_EQ(memo->Margin.Width, 50);
  EXPECT_EQ(memo->Margin.Color, clBtnFace);
}

TEST_F(EditorControl, AnswersDialogCodesAndErasesNothing) {
  EXPECT_EQ(memo->Perform(WM_GETDLGCODE), 13);
  // The background is not filled: a pixel drawn before stays.
  memo->Canvas()->SetPixel(5, 5, clRed);
  // Answering 1 to WM_ERASEBKGND tells the system that the background is dealt with, so it does no
  // filling of its own. The red pixel shows that the control did none either.
  EXPECT_EQ(memo->Perform(WM_ERASEBKGND), 1);
  EXPECT_EQ(memo->Canvas()->Pixel(5, 5), clRed);
}

TEST_F(EditorControl, FocusMeasuresTheFontAndPlacesTheCaret) {
  form->Show();
  Setzen(*memo, "abc\nde|f");
  // Set by hand so that the check after WM_SETFOCUS can see the flag being cleared.
  memo->KeyIsDown = true;
  memo->Perform(WM_SETFOCUS);
  EXPECT_FALSE(memo->KeyIsDown);
  EXPECT_EQ(memo->LineHeight, memo->Canvas()->TextHeight("H,"));
  EXPECT_EQ(memo->CharWidth, memo->Canvas()->TextWidth("W"));
  // The caret is placed before the font is measured, with the line height
  // the control had until then (15).
  const TCaretState c = CaretState();
  EXPECT_EQ(c.Owner, memo);
  const int w = memo->Canvas()->TextWidth("W");
  EXPECT_EQ(c.Bounds, Bounds(50 + 1 + 2 * w, 15, 2, 15));
  EXPECT_EQ(c.HideCount, 0);
  // Placing it again uses the measured height, for the top as well as for the caret's own height.
  memo->PlaceCaret();
  EXPECT_EQ(CaretState().Bounds, Bounds(50 + 1 + 2 * w, memo->LineHeight, 2, memo->LineHeight));
  memo->Perform(WM_KILLFOCUS);
  EXPECT_EQ(CaretState().Owner, nullptr);
}

TEST_F(EditorControl, OneStrokeRunsKeyCommandKeyDownCharacterKeyPressUndoStepKeyUp) {
  Setzen(*memo, "x|");
  std::vector<std::string>& log = memo->protokoll;
  // Reads the memo when a handler calls it, so each log entry holds the state at that event and
  // not the one at the end of the stroke.
  auto zustand = [&] {
    return std::to_string(memo->Lines.Count()) + " lines, caret " + std::to_string(memo->CaretX) + "," +
           std::to_string(memo->CaretY) + ", " + std::to_string(memo->UndoList.size()) + " states" +
           (memo->KeyIsDown ? ", key down" : "");
  };
  memo->OnKeyDown = [&](TObject*, Word& key, TShiftState) { log.push_back("OnKeyDown " + std::to_string(key) + ": " + zustand()); };
  memo->OnKeyPress = [&](TObject*, char& key) { log.push_back("OnKeyPress " + std::to_string(key) + ": " + zustand()); };
  memo->OnKeyUp = [&](TObject*, Word& key, TShiftState) { log.push_back("OnKeyUp " + std::to_string(key) + ": " + zustand()); };
  // Drops whatever setting the text has logged; the comparison covers the whole log.
  log.clear();
  TMemoTreiber treiber(*memo);
  // The trace of one Enter: OnKeyDown still sees one line and the caret at 1,0; the line break is
  // in before OnKeyPress, which sees two lines and 0,1. The second undo state exists by OnKeyUp,
  // where KeyIsDown is already false.
  treiber.Senden(Druck(VK_RETURN));
  // The key command's repaint is left to the character of the same stroke:
  // the stroke paints once, with its character in.
  const std::vector<std::string> erwartet = {
      "OnKeyDown 13: 1 lines, caret 1,0, 1 states, key down",
      "paint",  // the key command and the typed character
      "OnKeyPress 13: 2 lines, caret 0,1, 1 states, key down",
      "OnKeyUp 13: 2 lines, caret 0,1, 2 states",  // after the undo step
  };
  EXPECT_EQ(log, erwartet);

  // A host reading the caret in OnKeyDown sees the movement, not the
  // character of the same stroke.
  log.clear();
  treiber.Senden(Druck(VK_LEFT));
  treiber.Senden(Tippen("a"));
  // A key without a character paints on its key-down.
  ASSERT_EQ(log.size(), 7u);
  EXPECT_EQ(log[0], "paint");
  EXPECT_EQ(log[1], "OnKeyDown 37: 2 lines, caret 1,0, 2 states, key down");
  EXPECT_EQ(log[3], "OnKeyDown 65: 2 lines, caret 1,0, 2 states, key down");
  EXPECT_EQ(log[4], "paint");
}

TEST_F(EditorControl, CtrlSpaceAsksForThePopupAndTypesNoSpace) {
  Setzen(*memo, "ab|");
  TMemoTreiber treiber(*memo);
  memo->protokoll.clear();
  treiber.Senden(Druck(VK_SPACE, kCtrl));
  EXPECT_EQ(memo->protokoll, (std::vector<std::string>{"kibitz", "paint"}));
  EXPECT_EQ(Zeigen(*memo), "ab|");
}

TEST_F(EditorControl, ClipboardIsThePlatformsAndKeepsEveryByte) {
  AnsiString alle;
  // Carriage return and line feed are left out because they would split the line; the other 254
  // values go in, zero included, so a copy that stops at a zero byte would be noticed.
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') alle += static_cast<char>(b);
  memo->Lines.SetText(alle + "\r\nzwei");
  TMemoTreiber treiber(*memo);
  treiber.Senden(Folge({Druck(VK_END, kCtrlShift), Druck('C', kCtrl)}));
  EXPECT_EQ(Clipboard()->AsText(), alle + "\r\nzwei");
  treiber.Senden(Folge({Druck(VK_END, kCtrl), Druck('V', kCtrl)}));
  // Lines.Text ends the last line with a break too, hence the closing "\r\n" that neither the text
  // set nor the clipboard has. The pasted first line continues the old "zwei".
  EXPECT_EQ(memo->Lines.Text(), alle + "\r\nzwei" + alle + "\r\nzwei\r\n");
  treiber.Senden(Folge({Druck(VK_HOME, kCtrl), Druck(VK_END, kShift), Druck('X', kCtrl)}));
  EXPECT_EQ(Clipboard()->AsText(), alle);
  Clipboard()->Clear();
  treiber.Senden(Druck(VK_INSERT, kShift));
  EXPECT_EQ(memo->Lines[0], "") << "nothing to paste";
}

TEST_F(EditorControl, KeysSetTheWindowScrollBarsAndFollowTheCaret) {
  AnsiString text;
  for (int i = 0; i < 100; ++i) text += "Zeile " + IntToStr(i) + (i == 40 ? AnsiString(80, 'x') : "") + "\r\n";
  memo->Lines.SetText(text);
  // Integer division: a line that fits partly is not counted.
  const int v = memo->ClientHeight() / memo->LineHeight;
  const int w = memo->Canvas()->TextWidth("W");
  int minPos = 0, maxPos = 0;
  ASSERT_TRUE(GetScrollRange(memo, SB_VERT, &minPos, &maxPos));
  EXPECT_EQ(maxPos, 100 - v + 1) << "a new text sets the ranges";
  ASSERT_TRUE(GetScrollRange(memo, SB_HORZ, &minPos, &maxPos));
  EXPECT_EQ(maxPos, w * 88 - memo->ClientWidth() + 50 + memo->Canvas()->TextWidth("H"));
  EXPECT_EQ(memo->GetScrollMax(TLeiste::Vertikal), 100 - v + 1);

  TMemoTreiber treiber(*memo);
  treiber.Senden(Druck(VK_END, kCtrl));
  EXPECT_EQ(memo->VScroll, 99 - v + 1);
  EXPECT_EQ(GetScrollPos(memo, SB_VERT), memo->VScroll);
  treiber.Senden(Druck(VK_HOME, kCtrl));
  EXPECT_EQ(memo->VScroll, 0);
  EXPECT_EQ(GetScrollPos(memo, SB_VERT), 0);
  for (int i = 0; i < 40; ++i) treiber.Senden(Druck(VK_DOWN));
  treiber.Senden(Druck(VK_END));
  const int m = memo->Canvas()->TextWidth("M");
  // Scrolls just far enough to leave room beside the caret: with M and W equally wide, the caret's
  // x below comes to ClientWidth - m + 1, one character from the right edge.
  EXPECT_EQ(memo->HScroll, 88 * m - memo->ClientWidth() + m + 50);
  EXPECT_EQ(GetScrollPos(memo, SB_HORZ), memo->HScroll);
  EXPECT_EQ(memo->GetCaretXPix(), 50 - memo->HScroll + 1 + w * 88);
  EXPECT_EQ(memo->GetCaretYPix(), (40 - memo->VScroll) * memo->LineHeight);

  // With nothing to scroll the bars stay, disabled, and the view goes home.
  memo->Lines.SetText("kurz");
  treiber.Senden(Druck(VK_END));
  EXPECT_TRUE(ScrollBarShown(memo, SB_VERT));
  EXPECT_FALSE(ScrollBarEnabled(memo, SB_VERT));
  EXPECT_EQ(memo->VScroll, 0);
  EXPECT_EQ(memo->HScroll, 0);
}

TEST_F(EditorControl, AWholeNewTextIsPaintedAndStartsAfresh) {
  Setzen(*memo, "abc\nd|ef");
  memo->SetVScroll(1);
  memo->protokoll.clear();
  memo->Lines.SetText("neu\r\nText");
  // The whole vector is compared, so a second paint for the same new text would fail the test.
  EXPECT_EQ(memo->protokoll, std::vector<std::string>{"paint"});
  EXPECT_EQ(Zeigen(*memo), "|neu\nText");
  EXPECT_EQ(memo->VScroll, 0);
  EXPECT_EQ(GetScrollPos(memo, SB_VERT), 0);
}

TEST_F(EditorControl, AltGrCharactersThroughKeyMessagesArriveOnce) {
  Setzen(*memo, "x|");
  TMemoTreiber treiber(*memo);
  // With Ctrl+Alt, Q also has an entry in the editor's own character table, which gives the same
  // "@". A single "@" in the result shows that the table and the typed character do not both
  // insert.
  treiber.Senden(Druck('Q', kCtrlAlt, '@'));
  treiber.Senden(Druck(0xDC, kCtrlAlt, '|'));
  // The table's character for Ctrl+Alt+E is 128, but here the message brings 233, and 233 (E9 hex)
  // is what arrives.
  treiber.Senden(Druck('E', kCtrlAlt, 233));
  treiber.Senden(Druck('C', kCtrl));  // a Ctrl key that types a control code
  EXPECT_EQ(memo->Lines[0], "x@|\xE9");
}

TEST_F(EditorControl, PaintsTheVisibleLines) {
  TVexHighlighter* hl = new TVexHighlighter(form);
  memo->SetHighlighter(hl);
  form->Show();
  memo->Lines.SetText("WWWW\r\n\r\nWW");
  memo->Repaint();
  TCanvas* c = memo->Canvas();
  // Some pixel of the first line's text is dark, none of the empty line's.
  auto dunkel = [&](int y0) {
    // Searches a band 15 pixels high from x = 51, right of the margin of 50 and one pixel, over
    // the width of four W. The bands start at 1, 16 and 31, one for each of the three lines. One
    // pixel with a red part below 128 is enough to count as text.
    for (int y = y0; y < y0 + 15; ++y)
      for (int x = 51; x < 51 + 4 * c->TextWidth("W"); ++x)
        if (GetRValue(c->Pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(dunkel(1));
  EXPECT_FALSE(dunkel(16));
  EXPECT_TRUE(dunkel(31));
}

}  // namespace
