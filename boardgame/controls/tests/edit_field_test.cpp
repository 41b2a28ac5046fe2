// The single-line edit: editing keys, typing through the key-press filter,
// caret placement by the mouse and drag selection, scrolling that keeps the
// caret in view, and the painted selection box.

#include "CCEdit.h"
#include "Caret.h"
#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using testhilfen::At;

// A field of 120 x 21 pixels with the test scheme. Keys and mouse go in as window messages to
// edit, while caret, anchor and scroll position are read from the TCCVirtualEdit behind it.
class EditTest : public testing::Test {
 protected:
  // besitzer owns the scheme and the field and frees both with the fixture. Members are
  // initialised in the order of their declaration, so besitzer has to stay declared before the
  // two.
  EditTest() : besitzer(nullptr), schema(testschema::Neu(&besitzer)), edit(new TCCEdit(&besitzer)) {
    edit->SetBounds(0, 0, 120, 21);
    edit->SetDarstellungsOptionen(schema);
    edit->HandleNeeded();
    logik = edit->Edit();
  }

  // Text with the caret and the anchor at the given boundaries.
  void Setze(const AnsiString& text, int caret, int anker) {
    // The text comes first because SetCaretX limits the caret to the current text: with "12" still
    // in the field, a caret of 5 would end up at 2. AnkerX is a plain field and takes the value as
    // given.
    edit->SetText(text);
    logik->SetCaretX(caret);
    logik->AnkerX = anker;
  }
  void Taste(Word key) { edit->Perform(WM_KEYDOWN, key); }
  // WM_KEYDOWN carries no shift state, so a shifted key calls KeyDown directly.
  void ShiftTaste(Word key) { logik->KeyDown(key, TShiftState{ssShift}); }
  // The cast keeps characters above 127 positive: '\xFC' arrives as 252 and not as a sign-extended
  // number.
  void Tippe(char c) { edit->Perform(WM_CHAR, static_cast<unsigned char>(c)); }
  // Measures with the font of the edit logic, so that expected positions match the field's own.
  int Breite(const AnsiString& s) {
    edit->Canvas()->Font()->Assign(*logik->Font());
    return edit->Canvas()->TextWidth(s);
  }

  TComponent besitzer;
  TCCDarstellungsSteuerung* schema;
  TCCEdit* edit;
  TCCVirtualEdit* logik = nullptr;
};

TEST_F(EditTest, BackspaceDeletesBeforeTheCaretAndNothingAtTheStart) {
  Setze("45", 2, 2);
  Taste(VK_BACK);
  EXPECT_EQ(edit->Text(), "4");
  EXPECT_EQ(logik->CaretX(), 1);
  Setze("45", 0, 0);
  Taste(VK_BACK);
  EXPECT_EQ(edit->Text(), "45");
  EXPECT_EQ(logik->CaretX(), 0);
}

// The selection stays empty after a Backspace: the anchor moves with the
// caret, so the next character typed is inserted, not replacing one.
TEST_F(EditTest, BackspaceLeavesTheSelectionEmpty) {
  // Backspace removes the "5" and leaves the caret at 1. Had the anchor stayed at 2, the "6" would
  // be selected and typing x would give "4x".
  Setze("456", 2, 2);
  Taste(VK_BACK);
  EXPECT_EQ(edit->Text(), "46");
  EXPECT_EQ(logik->SelText(), "");
  Tippe('x');
  EXPECT_EQ(edit->Text(), "4x6");
}

TEST_F(EditTest, DeleteRemovesAfterTheCaretAndNothingAtTheEnd) {
  Setze("45", 0, 0);
  Taste(VK_DELETE);
  EXPECT_EQ(edit->Text(), "5");
  EXPECT_EQ(logik->CaretX(), 0);
  Setze("45", 2, 2);
  Taste(VK_DELETE);
  EXPECT_EQ(edit->Text(), "45");
}

TEST_F(EditTest, ShiftLeftSelectsAndTypingReplacesTheSelection) {
  Setze("123", 3, 3);
  ShiftTaste(VK_LEFT);
  EXPECT_EQ(logik->SelText(), "3");
  Tippe('9');
  EXPECT_EQ(edit->Text(), "129");
  EXPECT_EQ(logik->CaretX(), 3);
  EXPECT_EQ(logik->SelText(), "");
}

// After Shift+End the caret stands at the end, where Delete alone removes nothing. The emptied
// field therefore shows that a selection is deleted first.
TEST_F(EditTest, ShiftEndSelectsAllAndDeleteEmptiesTheField) {
  Setze("123", 0, 0);
  ShiftTaste(VK_END);
  EXPECT_EQ(logik->SelText(), "123");
  Taste(VK_DELETE);
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(logik->CaretX(), 0);
}

TEST_F(EditTest, TypingOverASelectionMadeEitherWay) {
  // Both pairs select "23", once with the caret after the anchor and once before it. Setze takes
  // the caret first, hence the swapped order in the call.
  for (auto [anker, caret] : {std::pair{1, 3}, std::pair{3, 1}}) {
    Setze("12345", caret, anker);
    EXPECT_EQ(logik->SelText(), "23");
    Tippe('x');
    EXPECT_EQ(edit->Text(), "1x45");
    EXPECT_EQ(logik->CaretX(), 2);
    EXPECT_EQ(logik->AnkerX, 2);
  }
}

// Each row starts with caret and anchor at 2 in "abcd". Without shift the anchor follows the
// caret, with shift it stays at 2. Up, Down and Insert change nothing.
TEST_F(EditTest, MovementKeysCollapseOrExtendTheSelection) {
  struct Fall {
    Word taste;
    bool shift;
    int caret, anker;
  };
  const Fall faelle[] = {
      {VK_LEFT, false, 1, 1},  {VK_LEFT, true, 1, 2},   {VK_RIGHT, false, 3, 3}, {VK_RIGHT, true, 3, 2},
      {VK_HOME, false, 0, 0},  {VK_HOME, true, 0, 2},   {VK_END, false, 4, 4},   {VK_END, true, 4, 2},
      {VK_UP, false, 2, 2},    {VK_DOWN, false, 2, 2},  {VK_INSERT, false, 2, 2},
  };
  for (const Fall& f : faelle) {
    Setze("abcd", 2, 2);
    if (f.shift)
      ShiftTaste(f.taste);
    else
      Taste(f.taste);
    EXPECT_EQ(logik->CaretX(), f.caret) << f.taste << (f.shift ? " shift" : "");
    EXPECT_EQ(logik->AnkerX, f.anker) << f.taste << (f.shift ? " shift" : "");
    EXPECT_EQ(edit->Text(), "abcd");
  }
  // At either end of the text the caret stops instead of leaving it.
  Setze("abcd", 0, 0);
  Taste(VK_LEFT);
  EXPECT_EQ(logik->CaretX(), 0);
  Setze("abcd", 4, 4);
  Taste(VK_RIGHT);
  EXPECT_EQ(logik->CaretX(), 4);
}

TEST_F(EditTest, KeyPressFilterCanCancelAndControlCodesNeverInsert) {
  int gesehen = 0;
  // Setting key to 0 cancels the character. The counter shows that the filter was asked about the
  // two rejected characters too.
  edit->OnKeyPress = [&](TObject*, char& key) {
    ++gesehen;
    if (key < '0' || key > '9') key = 0;
  };
  Setze("12", 2, 2);
  Tippe('a');
  Tippe('3');
  Tippe('#');
  EXPECT_EQ(edit->Text(), "123");
  EXPECT_EQ(gesehen, 3);
  // The digit filter has to go, or it would swallow the characters below and hide what the field
  // itself does with them.
  edit->OnKeyPress = nullptr;
  // The list includes 8, the character that accompanies a Backspace key press. The deletion
  // belongs to WM_KEYDOWN, so here it may neither insert nor delete.
  for (int c : {0, 1, 8, 9, 13, 27, 31}) Tippe(static_cast<char>(c));
  EXPECT_EQ(edit->Text(), "123");
  Tippe(' ');
  // Where char is signed this is -4, so a signed comparison with the space would wrongly take it
  // for a control code.
  Tippe('\xFC');  // ü
  EXPECT_EQ(edit->Text(), "123 \xFC");
}

// The filter may also change the character.
TEST_F(EditTest, KeyPressFilterCanReplaceTheCharacter) {
  edit->OnKeyPress = [](TObject*, char& key) {
    if (key == ',') key = '.';
  };
  Setze("1", 1, 1);
  Tippe(',');
  EXPECT_EQ(edit->Text(), "1.");
}

// SetText does not touch the caret, which may stand past the end for a while: 5 in a text of two
// characters. The next move or SetCaretX brings it back into the range from 0 to 2.
TEST_F(EditTest, WritingTextLeavesTheCaretUntilItMoves) {
  Setze("12345", 5, 5);
  edit->SetText("12");
  EXPECT_EQ(logik->CaretX(), 5);
  Taste(VK_RIGHT);
  EXPECT_EQ(logik->CaretX(), 2);
  logik->SetCaretX(-4);
  EXPECT_EQ(logik->CaretX(), 0);
  logik->SetCaretX(9);
  EXPECT_EQ(logik->CaretX(), 2);
}

TEST_F(EditTest, ReadOnlyFieldIgnoresEditingButMovesTheCaret) {
  edit->SetReadOnly(true);
  EXPECT_TRUE(edit->ReadOnly());
  Setze("123", 3, 3);
  Taste(VK_BACK);
  Tippe('x');
  // Left comes before Delete so that there is a character after the caret; at the end Delete would
  // do nothing even in a writable field.
  Taste(VK_LEFT);
  Taste(VK_DELETE);
  EXPECT_EQ(edit->Text(), "123");
  EXPECT_EQ(logik->CaretX(), 2);
}

TEST_F(EditTest, PressPlacesTheCaretAtTheNearerBoundary) {
  Setze("1234", 0, 0);
  const int w1 = Breite("1"), w2 = Breite("2");
  // A narrower "2" would leave no room for points on both sides of its middle. With a width of 7
  // the offsets tried are 2 and 4, and the exact middle, 3, is left out.
  ASSERT_GE(w2, 4);
  struct Fall {
    int x, caret;
  } faelle[] = {
      {0, 0},
      {w1 - 1, 1},               // nearer to the end of "1"
      {w1, 1},                   // on the left edge of "2"
      {w1 + w2 / 2 - 1, 1},      // still nearer to the left edge
      {w1 + w2 - w2 / 2, 2},     // the middle (or past it) goes right
      {w1 + w2 - 1, 2},
      {119, 4},                  // beyond the text
  };
  for (const Fall& f : faelle) {
    // No row expects 3, so the anchor check passes only if the press itself has moved the anchor.
    logik->AnkerX = 3;
    edit->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(f.x, 10));
    EXPECT_EQ(logik->CaretX(), f.caret) << "x " << f.x;
    EXPECT_EQ(logik->AnkerX, f.caret) << "x " << f.x;
    edit->Perform(WM_LBUTTONUP, 0, At(f.x, 10));
  }
}

// The press sets caret and anchor to 4, and the drag then moves the caret alone. The selection
// "34" thus runs backwards from the pressed point and outlives the release.
TEST_F(EditTest, DraggingSelectsFromThePressedPoint) {
  Setze("12345", 0, 0);
  const int rand2 = Breite("12"), rand4 = Breite("1234");
  edit->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(rand4, 10));
  edit->Perform(WM_MOUSEMOVE, MK_LBUTTON, At(rand2, 10));
  EXPECT_EQ(logik->AnkerX, 4);
  EXPECT_EQ(logik->CaretX(), 2);
  EXPECT_EQ(logik->SelText(), "34");
  EXPECT_EQ(edit->Cursor(), crIBeam);
  // Moving without the button held changes nothing.
  edit->Perform(WM_MOUSEMOVE, 0, At(0, 10));
  EXPECT_EQ(logik->SelText(), "34");
  // Outside the field the move is ignored.
  edit->Perform(WM_MOUSEMOVE, MK_LBUTTON, At(0, 40));
  EXPECT_EQ(logik->SelText(), "34");
  edit->Perform(WM_LBUTTONUP, 0, At(0, 40));
  EXPECT_EQ(logik->SelText(), "34");
}

TEST_F(EditTest, EndScrollsTheCaretToTenPixelsFromTheRightAndHomeBack) {
  const AnsiString lang = "Dies ist ein Text, der nicht in das Feld passt";
  ASSERT_GT(Breite(lang), 200);
  Setze(lang, 0, 0);
  Taste(VK_END);
  // The caret is painted at 3 + text width - ScrollX. For a width of 250 the scroll is 143, which
  // puts the caret at 110, ten pixels short of the right edge.
  EXPECT_EQ(logik->ScrollX, Breite(lang) + 13 - 120);
  EXPECT_EQ(logik->CaretPunkt().x, 110);
  Taste(VK_HOME);
  EXPECT_EQ(logik->ScrollX, 0);
  EXPECT_EQ(logik->CaretPunkt().x, 3);
  // Typing at the end scrolls along once the caret would pass W - 3.
  ASSERT_GE(Breite("W"), 8);
  // From 110 a "W" of at least 8 pixels takes the caret to 118 or more, past the limit of 117, so
  // the field scrolls until it is back at 110.
  Taste(VK_END);
  Tippe('W');
  EXPECT_EQ(logik->CaretPunkt().x, 110);
  // Moving left inside the view does not scroll.
  const int scroll = logik->ScrollX;
  Taste(VK_LEFT);
  EXPECT_EQ(logik->ScrollX, scroll);
}

TEST_F(EditTest, PressUsesTheScrolledTextCoordinate) {
  const AnsiString lang = "Dies ist ein Text, der nicht in das Feld passt";
  Setze(lang, 0, 0);
  Taste(VK_END);
  // The caret is at 110, so a press at 119 lies behind the scrolled text and gives its end.
  // Without adding the scroll, x 119 would hit the middle of a text more than 200 pixels wide.
  edit->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(119, 10));
  EXPECT_EQ(logik->CaretX(), static_cast<int>(lang.size()));
  edit->Perform(WM_LBUTTONUP, 0, At(119, 10));
}

// The caret lives between focus gain and loss, two pixels wide and one
// line high, at the caret boundary; every key leaves it shown.
TEST_F(EditTest, CaretFollowsTheFocusAndTheEditing) {
  Setze("12345", 0, 0);
  const int h = logik->ZeilenHoehe(), y = (21 - h) / 2;
  // CM_ENTER stands for gaining the focus. Hiding a caret is counted, so a HideCount of 0 means
  // that each hide during the editing was matched by a show.
  edit->Perform(CM_ENTER);
  TCaretState caret = CaretState();
  EXPECT_EQ(caret.Owner, edit);
  EXPECT_EQ(caret.HideCount, 0);
  EXPECT_EQ(caret.Bounds, Rect(3, y, 5, y + h));

  Taste(VK_END);
  caret = CaretState();
  EXPECT_EQ(caret.Bounds.Left, 3 + Breite("12345"));
  EXPECT_EQ(caret.HideCount, 0);
  // Two steps select "45", Backspace leaves "123", and the x makes it "123x".
  ShiftTaste(VK_LEFT);
  ShiftTaste(VK_LEFT);
  Taste(VK_BACK);  // replaces the selection inside the key handling
  Tippe('x');
  caret = CaretState();
  EXPECT_EQ(edit->Text(), "123x");
  EXPECT_EQ(caret.Bounds.Left, 3 + Breite("123x"));
  EXPECT_EQ(caret.HideCount, 0);

  edit->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(Breite("1"), 10));
  edit->Perform(WM_LBUTTONUP, 0, At(Breite("1"), 10));
  caret = CaretState();
  EXPECT_EQ(caret.Bounds.Left, 3 + Breite("1"));
  EXPECT_EQ(caret.HideCount, 0);

  // Losing the focus hides the caret but does not destroy it, so the field is still its owner.
  // Home then moves the logical caret while the system caret stays behind the "1".
  edit->Perform(CM_EXIT);
  caret = CaretState();
  EXPECT_EQ(caret.Owner, edit);
  EXPECT_GT(caret.HideCount, 0);
  // Without the focus the field leaves the caret alone.
  Taste(VK_HOME);
  EXPECT_EQ(CaretState().Bounds.Left, 3 + Breite("1"));
  EXPECT_GT(CaretState().HideCount, 0);
  // The caret is shared by the whole thread, so it must not be left over for the next test.
  DestroyCaret();
}

TEST_F(EditTest, AnswersDialogCodeItself) {
  EXPECT_EQ(edit->Perform(WM_GETDLGCODE), LRESULT(137));
}

TEST_F(EditTest, TextLineIsCentredVertically) {
  const int h = edit->Canvas()->TextHeight(".abcdABCD");
  EXPECT_EQ(logik->ZeilenHoehe(), h);
  Setze("12", 1, 1);
  // With a line height of 13 the text starts at y 4.
  EXPECT_EQ(logik->CaretPunkt(), Point(3 + Breite("1"), (21 - h) / 2));
}

TEST_F(EditTest, SelectionIsABoxInTheHighlightColourWithTextOnTop) {
  // The caret at 3 and the anchor at 1 select "23", so the box runs from the end of "1" to the end
  // of "123".
  Setze("12345", 3, 1);
  edit->Repaint();
  TCanvas* c = edit->Canvas();
  const int h = logik->ZeilenHoehe(), y = (21 - h) / 2;
  const int x1 = 3 + Breite("1"), x2 = 3 + Breite("123");
  int hervorText = 0, text = 0;
  // The loops leave out the two-pixel frame. The exact comparison with two colours on either side
  // of the box edge leaves no room for smoothed glyph edges.
  for (int py = 2; py < 19; ++py)
    for (int px = 2; px < 118; ++px) {
      const TColor f = c->Pixel(px, py);
      const bool imKasten = px >= x1 && px < x2 && py >= y && py < y + h;
      if (imKasten) {
        ASSERT_TRUE(f == testschema::Hervor || f == testschema::HervorText) << px << "," << py;
        hervorText += f == testschema::HervorText;
      } else {
        ASSERT_TRUE(f == testschema::Edit || f == testschema::EditText) << px << "," << py;
        text += f == testschema::EditText;
      }
    }
  // The pixel checks would also pass for a field without glyphs, so both parts must contain some.
  EXPECT_GT(hervorText, 5);
  EXPECT_GT(text, 5);
  // The well: a two-pixel edit frame around the window colour.
  EXPECT_EQ(c->Pixel(0, 0), testschema::Schatten);
  EXPECT_EQ(c->Pixel(1, 1), testschema::Dunkel);
  EXPECT_EQ(c->Pixel(119, 20), testschema::Glanz);
  EXPECT_EQ(c->Pixel(118, 19), testschema::Licht);
}

// When the start of the selection has scrolled out on the left, the box
// ends where the selected text ends, not a full text width further.
TEST_F(EditTest, SelectionBoxEndsWithTheTextWhenItsStartIsScrolledOut) {
  const AnsiString lang = "Dies ist ein Text, der nicht in das Feld passt";
  Setze(lang, 0, 0);
  ShiftTaste(VK_END);
  ASSERT_EQ(logik->SelText(), lang);
  ASSERT_EQ(logik->CaretPunkt().x, 110);
  edit->Repaint();
  TCanvas* c = edit->Canvas();
  const int y = (21 - logik->ZeilenHoehe()) / 2;
  // Looks at the top row of the text line. A glyph pixel counts as marked too, as it may cover the
  // box.
  auto markiert = [&](int x) {
    const TColor f = c->Pixel(x, y);
    return f == testschema::Hervor || f == testschema::HervorText;
  };
  // 2 is the first column inside the frame and 109 the last one before the caret. From 110 on the
  // row has to show the bare edit colour.
  EXPECT_TRUE(markiert(2));
  EXPECT_TRUE(markiert(109));
  for (int x = 110; x < 118; ++x) EXPECT_EQ(c->Pixel(x, y), testschema::Edit) << x;
}

TEST_F(EditTest, WithoutSelectionTheTextHasTheFontColour) {
  // A colour set on the font is painted in place of the scheme's EditTextColor, which the
  // unselected text shows in the box test above.
  TFont f;
  f.SetColor(clRed);
  edit->SetFont(f);
  Setze("12345", 2, 2);
  edit->Repaint();
  int rot = 0;
  for (int py = 2; py < 19; ++py)
    for (int px = 2; px < 118; ++px) {
      const TColor farbe = edit->Canvas()->Pixel(px, py);
      ASSERT_TRUE(farbe == testschema::Edit || farbe == clRed) << px << "," << py;
      rot += farbe == clRed;
    }
  EXPECT_GT(rot, 5);
}

TEST_F(EditTest, WithoutSchemeOnlyANoticeIsShown) {
  TCCEdit* ohne = new TCCEdit(&besitzer);
  ohne->SetBounds(0, 0, 200, 21);
  // A white background of its own makes the black notice countable: any third colour would come
  // from a frame or from a scheme.
  ohne->SetColor(clWhite);
  ohne->SetParentColor(false);
  ohne->SetText("abc");
  ohne->Repaint();
  TCanvas* c = ohne->Canvas();
  int schwarz = 0, anderes = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 200; ++x) {
      const TColor f = c->Pixel(x, y);
      if (f == clBlack)
        ++schwarz;
      else if (f != clWhite)
        ++anderes;
    }
  EXPECT_GT(schwarz, 50);  // "DarstellungsOptionen fehlen" is a long text
  EXPECT_EQ(anderes, 0);
  EXPECT_EQ(c->Pixel(0, 0), clWhite);
  // Input still edits the text.
  ohne->Edit()->SetCaretX(3);
  ohne->Edit()->AnkerX = 3;
  ohne->Perform(WM_CHAR, 'd');
  EXPECT_EQ(ohne->Text(), "abcd");
}

}  // namespace
