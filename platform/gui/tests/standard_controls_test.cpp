// The standard controls the programs use: owner-drawn list box, label,
// button, spin edit, string grid, shape, paint box and timer.

#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "QtInput.h"
#include "Spin.h"
#include "StdCtrls.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets its own form, hidden unless the test shows it. Controls made with Add belong to
// that form, so freeing it in the destructor ends them too.
class StandardControls : public testing::Test {
 protected:
  StandardControls() {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 300);
  }
  ~StandardControls() override { TObject::Free(form); }
  template <class T>
  T* Add() {
    // The constructor argument makes the form the owner, which frees the control; SetParent makes
    // it the parent, which the control is shown in and takes its font and colour from.
    auto* c = new T(form);
    c->SetParent(form);
    return c;
  }
  TForm* form;
};

TEST_F(StandardControls, OwnerDrawnListBoxDrawsEachLineWithItsStateAndHighlightColours) {
  auto* list = Add<TListBox>();
  list->SetBounds(10, 10, 120, 100);
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(13);
  list->Items()->Add("Spiel Start: \\S   am Zug");
  list->Items()->Add("zwei");
  list->Items()->Add("drei");
  list->SetItemIndex(1);
  std::vector<std::string> calls;
  list->OnDrawItem = [&](TWinControl* control, int index, TRect r, TOwnerDrawState state) {
    EXPECT_EQ(control, list);
    TCanvas* canvas = list->Canvas();
    EXPECT_EQ(canvas->Brush()->Color(), state.Contains(odSelected) ? clHighlight : clWindow);
    calls.push_back(std::to_string(index) + ":" + std::to_string(r.Top) + "-" + std::to_string(r.Bottom) +
                    (state.Contains(odSelected) ? " selected" : ""));
    canvas->Brush()->SetColor(index == 2 ? clBlue : clYellow);
    canvas->FillRect(Rect(r.Left, r.Top - 1, r.Right, r.Bottom + 1));
  };
  list->Repaint();
  EXPECT_EQ(calls, (std::vector<std::string>{"0:0-13", "1:13-26 selected", "2:26-39"}));
  EXPECT_EQ(list->ClientWidth(), 116);  // inside the sunken frame
  EXPECT_EQ(list->Canvas()->Pixel(5, 30), clBlue);
  EXPECT_EQ(list->Canvas()->Pixel(5, 50), ColorToRGB(clWindow));  // below the lines: the box's colour
}

TEST_F(StandardControls, ListBoxClicksSelectAndFireOnClickButCodeDoesNot) {
  auto* list = Add<TListBox>();
  list->SetBounds(10, 10, 120, 100);
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(13);
  for (const char* s : {"a", "b", "c"}) list->Items()->Add(s);
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  list->SetItemIndex(2);
  EXPECT_EQ(clicks, 0);
  list->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 15));
  list->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 15));
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  list->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 15));  // the same line again
  EXPECT_EQ(clicks, 2);
  // Three lines of 13 end at row 39, so row 80 hits none: the selection stays and OnClick is not
  // fired.
  list->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 80));  // below the lines
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 2);
  list->Perform(WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(clicks, 3);
  // Lines going away take the selection with them.
  list->Items()->Delete(2);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(0);
  list->Items()->Add("d");
  EXPECT_EQ(list->ItemIndex(), 0);
}

TEST_F(StandardControls, ListBoxScrollsToTheLineSelectedFromCode) {
  auto* list = Add<TListBox>();
  list->SetBounds(0, 0, 100, 56);  // four lines of 13 inside the frame
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(13);
  for (int i = 0; i < 20; ++i) list->Items()->Add(IntToStr(i));
  list->SetItemIndex(19);
  EXPECT_EQ(list->TopIndex(), 16);
  EXPECT_LT(list->ClientWidth(), 96);  // the scroll bar takes its share
  list->SetItemIndex(3);
  EXPECT_EQ(list->TopIndex(), 3);
}

TEST_F(StandardControls, LabelSizesItselfToItsTextAndDrawsItTransparentOrOnItsColour) {
  auto* label = Add<TLabel>();
  // Set before the caption, so the label measures its text in the font it takes from the form. The
  // expected width comes from a canvas with its default font, so both fonts must measure alike.
  form->Font()->SetHeight(-11);
  TCanvas measure;
  label->SetCaption("Aktiver Spieler");
  EXPECT_EQ(label->Width(), measure.TextWidth("Aktiver Spieler"));
  EXPECT_EQ(label->Height(), 13);

  // A right-aligned label keeps its right edge.
  label->SetAlignment(taRightJustify);
  label->SetLeft(100);
  // Taken after SetLeft. The shorter caption narrows the label, so its left edge has to move right
  // for this sum to stay the same.
  const int right = label->Left() + label->Width();
  label->SetCaption("x");
  EXPECT_EQ(label->Left() + label->Width(), right);

  // Word wrap within a fixed width grows the height by lines.
  auto* wrapped = Add<TLabel>();
  wrapped->SetWidth(60);
  wrapped->SetWordWrap(true);
  wrapped->SetCaption("Schwarz gewinnt: der König ist gefangen");
  EXPECT_LE(wrapped->Width(), 60);  // the widest line, as the text needs
  EXPECT_GE(wrapped->Height(), 3 * 13);

  // Opaque labels fill with their colour, transparent ones leave it alone.
  auto* plain = Add<TLabel>();
  // Blanks give the label a size but leave no ink at (1, 1), so that pixel shows the background
  // alone.
  plain->SetCaption("  ");
  plain->SetColor(clYellow);
  plain->Repaint();
  EXPECT_EQ(plain->Canvas()->Pixel(1, 1), clYellow);
  plain->SetTransparent(true);
  plain->Repaint();
  EXPECT_NE(plain->Canvas()->Pixel(1, 1), clYellow);
}

TEST_F(StandardControls, ButtonClickFiresOnClickAndEndsAModalForm) {
  auto* button = Add<TButton>();
  button->SetCaption("Karte bestellen");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  Click(button, 10, 10);
  EXPECT_EQ(clicks, 1);
  button->Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->Caption(), "Karte bestellen");
  form->Hide();

  TForm dialog(nullptr);
  auto* ok = new TButton(&dialog);
  ok->SetParent(&dialog);
  ok->SetModalResult(mrOk);
  // ShowModal returns only when the dialog closes, so the click is scheduled beforehand and runs
  // in the dialog's event loop.
  QTimer::singleShot(10, [&] { Click(ok, 10, 10); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
}

TEST_F(StandardControls, SpinEditBringsTypedValuesIntoRangeWhenTheFocusLeaves) {
  auto* spin = Add<TSpinEdit>();
  spin->SetMaxValue(200);
  EXPECT_EQ(spin->Value(), 0);
  spin->SetText("250");
  EXPECT_EQ(spin->Value(), 250);  // as typed, until the focus leaves
  spin->Perform(CM_EXIT);
  EXPECT_EQ(spin->Text(), "200");
  spin->SetText("-7");
  spin->Perform(CM_EXIT);
  EXPECT_EQ(spin->Value(), 0);
  spin->SetText("");
  EXPECT_EQ(spin->Value(), 0);
  // Text that is not a number reads as 0, just as the empty text does.
  spin->SetText("1-2");
  EXPECT_EQ(spin->Value(), 0);

  form->Show();
  spin->SetFocus();
  spin->SetText("");
  // The letter is dropped on input, so only the two digits remain.
  SendKey(spin, Qt::Key_X, "x");
  SendKey(spin, Qt::Key_4, "4");
  SendKey(spin, Qt::Key_2, "2");
  EXPECT_EQ(spin->Text(), "42");
  SendKey(spin, Qt::Key_Up);
  EXPECT_EQ(spin->Value(), 43);
  // SetValue limits the number at once, where SetText leaves that to CM_EXIT.
  spin->SetValue(500);
  EXPECT_EQ(spin->Value(), 200);
  form->Hide();
}

TEST_F(StandardControls, StringGridShowsCellsWithFixedHeaderAndScrolls) {
  auto* grid = Add<TStringGrid>();
  grid->SetBounds(0, 0, 281, 200);
  grid->SetColCount(4);
  grid->SetRowCount(101);
  grid->SetDefaultRowHeight(16);
  grid->SetCells(1, 0, "Münzen");
  grid->SetCells(0, 100, "100");
  EXPECT_EQ(grid->Cells(1, 0), "Münzen");
  EXPECT_EQ(grid->Cells(2, 5), "");
  // Columns are 64 wide by default, each followed by a line of one pixel: column 1 runs from 64 +
  // 1 = 65 to 129. Rows are 16 high, so row 1 runs from 17 to 33. The pixels below follow from
  // this: x = 64 and x = 129 are lines, and (140, 40) lies in cell (2, 2).
  EXPECT_EQ(grid->CellRect(1, 1), Rect(65, 17, 129, 33));
  grid->Repaint();
  EXPECT_EQ(grid->Canvas()->Pixel(70, 14), ColorToRGB(clBtnFace));     // the fixed header row
  EXPECT_EQ(grid->Canvas()->Pixel(64, 20), clBlack);                    // the fixed column's line
  EXPECT_EQ(grid->Canvas()->Pixel(129, 40), clSilver);                  // a grid line
  EXPECT_EQ(grid->Canvas()->Pixel(100, 20), ColorToRGB(clHighlight));   // the selected cell (1, 1)
  EXPECT_EQ(grid->Canvas()->Pixel(140, 40), ColorToRGB(clWindow));

  // A delta of -120 is one wheel notch towards the user, which scrolls down. Row 0 is fixed, so
  // the top row starts at 1.
  grid->Perform(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
  EXPECT_GT(grid->TopRow(), 1);
  grid->SetRow(100);
  EXPECT_EQ(grid->CellRect(0, 100).Bottom <= grid->ClientHeight(), true);
  // An empty rectangle marks a cell out of view. Its bottom of 0 would pass the check above, so
  // this one is needed as well.
  EXPECT_NE(grid->CellRect(0, 100), TRect{});
  EXPECT_EQ(grid->CellRect(0, 1), TRect{});  // scrolled out of view
}

TEST_F(StandardControls, ShapeRepaintsWhenItsBrushChanges) {
  auto* shape = Add<TShape>();
  shape->SetBounds(8, 8, 129, 23);
  shape->Brush()->SetColor(clBlack);
  // Update paints only what has been invalidated. The test never calls Repaint, so the second
  // colour can appear only if changing the brush invalidated the shape.
  shape->Update();
  EXPECT_EQ(shape->Canvas()->Pixel(10, 10), clBlack);
  shape->Brush()->SetColor(RGB(238, 238, 238));
  shape->Update();
  EXPECT_EQ(shape->Canvas()->Pixel(10, 10), RGB(238, 238, 238));
  EXPECT_EQ(shape->Canvas()->Pixel(0, 0), clBlack);  // the pen's outline
}

TEST_F(StandardControls, PaintBoxPaintsThroughOnPaintAndItsCanvasWorksAtAnyTime) {
  auto* box = Add<TPaintBox>();
  box->SetBounds(0, 0, 50, 40);
  int paints = 0;
  box->OnPaint = [&](TObject*) {
    ++paints;
    box->Canvas()->Brush()->SetColor(RGB(128, 64, 0));
    box->Canvas()->FillRect(Rect(0, 0, 10, 10));
  };
  box->Repaint();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(box->Canvas()->Pixel(5, 5), RGB(128, 64, 0));
  // Drawing from anywhere, without a paint cycle.
  box->Canvas()->Pen()->SetColor(clRed);
  box->Canvas()->MoveTo(20, 20);
  box->Canvas()->LineTo(30, 20);
  EXPECT_EQ(box->Canvas()->Pixel(25, 20), clRed);
  EXPECT_EQ(paints, 1);
}

TEST_F(StandardControls, ControlsTakeTheirParentsFontAndColourUntilGivenTheirOwn) {
  form->Font()->SetName("MS Sans Serif");
  form->Font()->SetHeight(-11);
  form->SetColor(RGB(139, 81, 23));
  auto* panel = Add<TPanel>();  // a panel has its own colour
  auto* label = new TLabel(form);
  // The form owns the label, but the panel is its parent, and the parent decides: the label gets
  // clBtnFace, not the form's colour.
  label->SetParent(panel);
  auto* box = new TPaintBox(form);
  box->SetParent(form);
  EXPECT_EQ(box->Color(), RGB(139, 81, 23));
  EXPECT_EQ(panel->Color(), clBtnFace);
  EXPECT_EQ(label->Color(), clBtnFace);

  form->Font()->SetColor(RGB(117, 117, 117));
  EXPECT_EQ(label->Font()->Color(), RGB(117, 117, 117));
  EXPECT_TRUE(label->ParentFont());
  // Changing one property cuts the whole font off from the parent: the colour inherited so far
  // stays, and the later clBlack does not arrive.
  label->Font()->SetStyle({fsBold});
  EXPECT_FALSE(label->ParentFont());
  form->Font()->SetColor(clBlack);
  EXPECT_EQ(label->Font()->Color(), RGB(117, 117, 117));
  EXPECT_TRUE(label->Font()->Style().Contains(fsBold));

  label->SetColor(clBlue);
  form->SetColor(clWhite);
  // Switching ParentColor on takes over the form's present colour at once.
  panel->SetParentColor(true);
  EXPECT_EQ(panel->Color(), clWhite);
  EXPECT_EQ(label->Color(), clBlue);
}

TEST_F(StandardControls, TimerTicksWhileEnabled) {
  TTimer timer(form);
  int ticks = 0;
  timer.SetInterval(10);
  timer.OnTimer = [&](TObject*) { ++ticks; };
  EXPECT_TRUE(WaitFor([&] { return ticks >= 2; }));
  timer.SetEnabled(false);
  const int stopped = ticks;
  // The condition never holds, so this waits the full 50 ms, five timer intervals in which a tick
  // would show.
  WaitFor([] { return false; }, 50);
  EXPECT_EQ(ticks, stopped);
}

}  // namespace
