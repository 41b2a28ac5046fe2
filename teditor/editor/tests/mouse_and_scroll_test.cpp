// The mouse and the two scroll bars with real Qt events sent to the
// control's widget and its bars: placing the caret, selecting by dragging
// both ways and beyond the view, moving the selection, double clicks, the
// wheel with whole and half notches, every scroll code of both bars and a
// thumb dragged beyond 65,535 lines.

#include "MalTestHilfen.h"
#include "QtInput.h"
#include "ScrollBars.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Sends synthetic Qt mouse and wheel events to the memo's widget and then compares its caret,
// selection, text and scroll position with worked-out values. The helpers turn a column and line
// into widget pixels using the current scroll position, so a coordinate holds only until the view
// scrolls. Presses, moves and releases build on each other: a selection left by one gesture
// decides what the next press does. The scroll bars are driven separately, through slider actions
// or mouse events on the bar's own widget, and the view must follow them.
class EditorMouse : public MalFixture {
 protected:
  // Widget pixels (the events' coordinates, the frame included) of a
  // character boundary, the left edge of a column's cell, and of the middle
  // of a line's row.
  int X(int spalte) const { return rand() + memo->Margin.Width + spalte * w() - memo->HScroll; }
  int Y(int zeile) const { return rand() + (zeile - memo->VScroll) * memo->LineHeight + memo->LineHeight / 2; }
  // The frame around the client area.
  int rand() const { return (memo->Height() - memo->ClientHeight() - ScrollBarSize(memo, SB_HORZ)) / 2; }
  // X() multiplies this one width by the column, so the coordinates fit only a font whose
  // characters are all as wide as "W".
  int w() const { return memo->Canvas()->TextWidth("W"); }

  void Press(int x, int y) { SendMouse(memo, QEvent::MouseButtonPress, Qt::LeftButton, x, y, Qt::LeftButton); }
  // A move has no button that changed; the left button is passed as held, which makes the move a
  // drag.
  void Move(int x, int y) { SendMouse(memo, QEvent::MouseMove, Qt::NoButton, x, y, Qt::LeftButton); }
  void Release(int x, int y) { SendMouse(memo, QEvent::MouseButtonRelease, Qt::LeftButton, x, y); }
  // Qt delivers the second press of a double click as the double-click event itself, so three of
  // the four events are those of ordinary clicks.
  void DoubleClick(int x, int y) {
    Press(x, y);
    Release(x, y);
    SendMouse(memo, QEvent::MouseButtonDblClick, Qt::LeftButton, x, y, Qt::LeftButton);
    Release(x, y);
  }
  // The delta goes in as the angle, with an empty pixel delta. 120 is one notch, and negative
  // values scroll towards the end of the text.
  void Wheel(int delta) {
    const QPointF at(100, 100);
    QWheelEvent e(at, WidgetOf(memo)->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(WidgetOf(memo), &e);
  }
  // Mouse events straight to a bar's widget.
  static void BarMouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(x, y), QPointF(w->mapToGlobal(QPoint(x, y))), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  QScrollBar* Bar(Qt::Orientation o) {
    for (QScrollBar* b : WidgetOf(memo)->findChildren<QScrollBar*>())
      if (b->orientation() == o) return b;
    return nullptr;
  }
  static AnsiString Zeilen(int n, const AnsiString& zeile) {
    AnsiString t;
    // The 2 is the line break: 80,000 lines of "x" reserve 240,000 bytes at once instead of
    // growing step by step.
    t.reserve(static_cast<std::size_t>(n) * (zeile.size() + 2));
    for (int i = 0; i < n; ++i) t += zeile + "\r\n";
    return t;
  }
};

TEST_F(EditorMouse, PressPlacesTheCaretInTheText) {
  Text("abcdef\r\nxy\r\nlast");
  struct Fall {
    const char* name;
    int x, y;
    int caretX, caretY;
  };
  // The first two cases are neighbouring pixels on either side of the rounding point. With a width
  // of 7, halb is 3: offset 3 into the cell still gives column 2, offset 4 gives column 3.
  const int halb = w() / 2;
  const Fall faelle[] = {
      {"nearest boundary, left half", X(2) + (w() - halb) - 1, Y(0), 2, 0},
      {"nearest boundary, right half", X(2) + (w() - halb), Y(0), 3, 0},
      {"right of the line end", X(30), Y(1), 2, 1},
      {"below the last line", X(1), Y(12), 1, 2},
      {"on the margin", rand() + 10, Y(1), 0, 1},
  };
  for (const Fall& f : faelle) {
    Press(f.x, f.y);
    Release(f.x, f.y);
    EXPECT_EQ(memo->CaretX, f.caretX) << f.name;
    EXPECT_EQ(memo->CaretY, f.caretY) << f.name;
    EXPECT_EQ(memo->SelLength, 0) << f.name;
    EXPECT_EQ(memo->SelStart, memo->PosToOffset(f.caretX, f.caretY)) << f.name;
  }
  EXPECT_EQ(form->ActiveControl(), memo) << "a press takes the focus";
}

TEST_F(EditorMouse, DragSelectsBothWays) {
  Text("abcdef\r\nghijkl");
  Press(X(5), Y(0));
  Move(X(2), Y(0));
  Release(X(2), Y(0));
  // SelStart is the smaller end whichever way the drag went; the direction shows only in
  // SelBackward and in the caret, which stays at the moving end.
  EXPECT_EQ(memo->SelStart, 2);
  EXPECT_EQ(memo->SelLength, 3);
  EXPECT_TRUE(memo->SelBackward);
  EXPECT_EQ(memo->CaretX, 2);
  EXPECT_EQ(memo->GetSelText(), "cde");

  Press(X(6), Y(1));  // outside the selection: it goes
  Release(X(6), Y(1));
  EXPECT_EQ(memo->SelLength, 0);
  Press(X(4), Y(0));
  Move(X(3), Y(1));
  Release(X(3), Y(1));
  EXPECT_EQ(memo->GetSelText(), "ef\r\nghi");
  EXPECT_FALSE(memo->SelBackward);
  EXPECT_EQ(memo->CaretY, 1);
  // The selection is shown: "ef" on cyan.
  EXPECT_EQ(Zeile(0, 6), "nnnnNN");
}

TEST_F(EditorMouse, DraggingTheSelectionMovesIt) {
  Text("abcdef");
  Press(X(0), Y(0));
  Move(X(3), Y(0));
  Release(X(3), Y(0));
  ASSERT_EQ(memo->GetSelText(), "abc");
  // A click inside without a move only removes the selection.
  Press(X(1), Y(0));
  Release(X(1), Y(0));
  EXPECT_EQ(memo->SelLength, 0);
  EXPECT_EQ(memo->Lines[0], "abcdef");
  EXPECT_EQ(memo->CaretX, 1);

  // The click above removed the selection, so it has to be made again before it can be dragged.
  Press(X(0), Y(0));
  Move(X(3), Y(0));
  Release(X(3), Y(0));
  Press(X(1), Y(0));
  Move(X(6), Y(0));
  Release(X(6), Y(0));
  // The drop point, column 6, is counted in the old text. Taking "abc" out leaves "def", and "abc"
  // goes in behind it, with the caret at its end.
  EXPECT_EQ(memo->Lines[0], "defabc");
  EXPECT_EQ(memo->CaretX, 6);
}

TEST_F(EditorMouse, DragBeyondTheViewScrollsWithinTheText) {
  Text(Zeilen(100, "0123456789"));
  const int sichtbar = memo->SichtbareZeilen();
  const int vmax = memo->GetScrollMax(TLeiste::Vertikal);
  Press(X(1), Y(0));
  Move(X(1), rand() + memo->ClientHeight() + 2 * memo->LineHeight);
  EXPECT_GT(memo->VScroll, 0) << "below the view: the view follows";
  EXPECT_EQ(memo->CaretY, sichtbar + 2);
  // The caret's line becomes the last whole visible one: (sichtbar + 2) - sichtbar + 1 = 3 lines
  // scrolled. The button stays down for the moves that follow.
  EXPECT_EQ(memo->VScroll, memo->CaretY - sichtbar + 1);
  Move(X(1), 30000);
  EXPECT_GE(memo->CaretY, 100) << "the caret may lie beyond the text";
  EXPECT_LE(memo->VScroll, vmax) << "the view stops at the text";
  EXPECT_EQ(memo->VScroll, 100 - sichtbar);
  Move(X(1), -5 * memo->LineHeight);
  EXPECT_LT(memo->VScroll, 100 - sichtbar) << "above the view: it scrolls back";
  Move(X(1), -30000);
  EXPECT_EQ(memo->VScroll, 0);
  EXPECT_LT(memo->CaretY, 0) << "the caret may lie above the text";
  Release(X(1), -30000);
}

TEST_F(EditorMouse, DoubleClicksSelectAWord) {
  Text("  alpha beta");
  struct Fall {
    const char* name;
    int x;
    AnsiString wort;
    int caretX;
  };
  const Fall faelle[] = {
      {"on a word", X(9) + 1, "beta", 12},
      {"left of the first character", rand() + 5, "alpha", 7},
      {"beyond the line end", X(40), "beta", 12},
  };
  for (const Fall& f : faelle) {
    // Each round starts with the previous word still selected, and a press inside a selection can
    // begin moving it; hence the check that the line is unchanged.
    DoubleClick(f.x, Y(0));
    EXPECT_EQ(memo->GetSelText(), f.wort) << f.name;
    EXPECT_EQ(memo->CaretX, f.caretX) << f.name;
    EXPECT_EQ(memo->Lines[0], "  alpha beta") << f.name << ": nothing moved";
  }
}

TEST_F(EditorMouse, WheelNotchesAndHalfNotches) {
  Text(Zeilen(100, "x"));
  Wheel(-120);
  EXPECT_EQ(memo->VScroll, 1);
  Wheel(-60);
  EXPECT_EQ(memo->VScroll, 1) << "half a notch alone scrolls nothing";
  Wheel(-60);
  EXPECT_EQ(memo->VScroll, 2) << "the second half completes the notch";
  Wheel(-360);
  EXPECT_EQ(memo->VScroll, 5);
  Wheel(240);
  EXPECT_EQ(memo->VScroll, 3);
  Wheel(1200);
  EXPECT_EQ(memo->VScroll, 0) << "limited to the text";
  EXPECT_EQ(memo->CaretY, 0) << "the caret does not move";
}

TEST_F(EditorMouse, EveryScrollCodeOfBothBars) {
  Text(Zeilen(200, AnsiString(300, 'x')));
  const int v = memo->SichtbareZeilen();
  const int vmax = memo->GetScrollMax(TLeiste::Vertikal);
  const int hmax = memo->GetScrollMax(TLeiste::Horizontal);
  const int lh = memo->LineHeight;
  // A horizontal page is taken from the client area's height, not its width.
  const int seite = memo->ClientHeight() - 10;
  // A vertical page is v - 10 lines, so with fewer visible lines the page cases would not move
  // forward.
  ASSERT_GT(v, 10);
  QScrollBar* vb = Bar(Qt::Vertical);
  QScrollBar* hb = Bar(Qt::Horizontal);
  ASSERT_NE(vb, nullptr);
  ASSERT_NE(hb, nullptr);
  struct Fall {
    QAbstractSlider::SliderAction aktion;
    int vorher, nachher;
  };
  const Fall vertikal[] = {
      {QAbstractSlider::SliderSingleStepAdd, 5, 6},
      {QAbstractSlider::SliderSingleStepSub, 5, 4},
      {QAbstractSlider::SliderSingleStepSub, 0, 0},
      {QAbstractSlider::SliderPageStepAdd, 5, 5 + v - 10},
      {QAbstractSlider::SliderPageStepSub, 50, 50 - (v - 10)},
      {QAbstractSlider::SliderToMinimum, 50, 0},
      {QAbstractSlider::SliderToMaximum, 5, vmax},
      {QAbstractSlider::SliderSingleStepAdd, vmax, vmax},
  };
  for (const Fall& f : vertikal) {
    // Setting the start position each time keeps the cases independent of their order.
    memo->SetVScroll(f.vorher);
    vb->triggerAction(f.aktion);
    EXPECT_EQ(memo->VScroll, f.nachher) << "vertical action " << f.aktion << " from " << f.vorher;
    EXPECT_EQ(GetScrollPos(memo, SB_VERT), f.nachher);
  }
  // A step left from 3 would pass the start, so it ends at 0. The jump to the end stops at 200
  // line heights if hmax is larger.
  const Fall horizontal[] = {
      {QAbstractSlider::SliderSingleStepAdd, 100, 100 + lh},
      {QAbstractSlider::SliderSingleStepSub, 100, 100 - lh},
      {QAbstractSlider::SliderSingleStepSub, 3, 0},
      {QAbstractSlider::SliderPageStepAdd, 100, 100 + seite},
      {QAbstractSlider::SliderPageStepSub, 1000, 1000 - seite},
      {QAbstractSlider::SliderToMinimum, 500, 0},
      {QAbstractSlider::SliderToMaximum, 0, std::min(hmax, 200 * lh)},
  };
  for (const Fall& f : horizontal) {
    memo->SetHScroll(f.vorher);
    hb->triggerAction(f.aktion);
    EXPECT_EQ(memo->HScroll, f.nachher) << "horizontal action " << f.aktion << " from " << f.vorher;
  }
  // The thumb dragged with the mouse to a middle position.
  memo->SetVScroll(0);
  const int x = vb->width() / 2;
  BarMouse(vb, QEvent::MouseButtonPress, x, 16 + 2, Qt::LeftButton);
  // With the view at 0 the thumb lies at the start of its track. Unless the press took hold of it,
  // the move below would drag nothing.
  ASSERT_TRUE(vb->isSliderDown());
  BarMouse(vb, QEvent::MouseMove, x, 16 + 2 + 60, Qt::LeftButton);
  const int gezogen = memo->VScroll;
  EXPECT_GT(gezogen, 0) << "the view follows the dragged thumb";
  BarMouse(vb, QEvent::MouseButtonRelease, x, 16 + 2 + 60, Qt::NoButton);
  EXPECT_EQ(memo->VScroll, gezogen);
  EXPECT_EQ(vb->value(), gezogen);
}

TEST_F(EditorMouse, ThumbBeyond65535Lines) {
  Text(Zeilen(80000, "x"));
  const int vmax = memo->GetScrollMax(TLeiste::Vertikal);
  // Without this the test would prove nothing: only a larger position loses something in 16 bits,
  // as 79,970 would turn into 14,434.
  ASSERT_GT(vmax, 65535);
  QScrollBar* vb = Bar(Qt::Vertical);
  const int x = vb->width() / 2;
  BarMouse(vb, QEvent::MouseButtonPress, x, 16 + 2, Qt::LeftButton);
  // The pointer goes past the bar's end, so the thumb must stop at the maximum.
  BarMouse(vb, QEvent::MouseMove, x, vb->height() + 50, Qt::LeftButton);
  EXPECT_EQ(memo->VScroll, vmax) << "tracking takes the whole position, not its low 16 bits";
  BarMouse(vb, QEvent::MouseButtonRelease, x, vb->height() + 50, Qt::NoButton);
  EXPECT_EQ(memo->VScroll, vmax);
}

TEST_F(EditorMouse, HorizontalThumbBeyond32767Pixels) {
  Text(AnsiString(8000, 'x'));
  const int hmax = memo->GetScrollMax(TLeiste::Horizontal);
  // Above this limit a signed 16-bit position turns negative: 40,000 would read as -25,536.
  ASSERT_GT(hmax, 32767);
  QScrollBar* hb = Bar(Qt::Horizontal);
  const int y = hb->height() / 2;
  BarMouse(hb, QEvent::MouseButtonPress, 16 + 2, y, Qt::LeftButton);
  BarMouse(hb, QEvent::MouseMove, hb->width() + 50, y, Qt::LeftButton);
  BarMouse(hb, QEvent::MouseButtonRelease, hb->width() + 50, y, Qt::NoButton);
  EXPECT_EQ(memo->HScroll, hmax) << "not wrapped to a negative 16-bit value and cut to 0";
}

}  // namespace
