// The memo's lines and look, the status bar's simple text, and the scroll
// box's range, position, hidden bar and bar size.

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Memo.h"
#include "QtConvert.h"
#include "QtInput.h"
#include "ScrollBars.h"
#include "ScrollBox.h"
#include "StdCtrls.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Runs a memo, a status bar and a scroll box on a shown 640 by 480 form and compares what the
// control reports with what its widget, canvas or child controls show. The fixture builds a new
// form for each test and frees it afterwards, and the controls are created with that form as
// owner. Within a test the steps build on each other: text, position and range left by one step
// are the starting point of the next.
class Window : public testing::Test {
 protected:
  Window() {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 640, 480);
    form->Show();
  }
  ~Window() override { TObject::Free(form); }
  TForm* form;
};

TEST_F(Window, TheMemoShowsItsLinesAndTakesWhatIsTyped) {
  auto* memo = new TMemo(form);
  memo->SetParent(form);
  memo->SetBounds(0, 0, 441, 160);
  // The cast is unchecked: it holds only while the memo's widget is a QPlainTextEdit.
  auto* edit = static_cast<QPlainTextEdit*>(WidgetOf(memo));
  int changes = 0;
  memo->OnChange = [&](TObject*) { ++changes; };

  memo->Lines()->Add("Es gibt insgesamt 5 Dialogseiten");
  memo->Lines()->Add("     - Regeln: Spielregeleinstellung bezüglich des Spielendes");
  EXPECT_EQ(edit->toPlainText(),
            QString::fromUtf8(u8"Es gibt insgesamt 5 Dialogseiten\n     - Regeln: Spielregeleinstellung bezüglich "
                              u8"des Spielendes"));
  // The same two lines are joined by CR LF in the control's text but by a single LF in the widget.
  EXPECT_EQ(memo->Text(), "Es gibt insgesamt 5 Dialogseiten\r\n     - Regeln: Spielregeleinstellung bezüglich des Spielendes");
  // Each Add reports one change, so two lines give 2.
  EXPECT_EQ(changes, 2);

  // Typing changes the lines.
  memo->SetFocus();
  // The typed character goes in at the cursor, so the cursor must be at the end for the second
  // line to receive the exclamation mark.
  edit->moveCursor(QTextCursor::End);
  SendKey(memo, Qt::Key_Exclam, "!");
  ASSERT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memo->Lines()->Strings(1), "     - Regeln: Spielregeleinstellung bezüglich des Spielendes!");

  // Read-only, borderless, with a vertical bar.
  memo->SetReadOnly(true);
  memo->SetBorderStyle(bsNone);
  memo->SetScrollBars(ssVertical);
  // Sent after the memo became read-only, so the second line must still end with the exclamation
  // mark typed before.
  SendKey(memo, Qt::Key_A, "a");
  EXPECT_EQ(memo->Lines()->Strings(1), "     - Regeln: Spielregeleinstellung bezüglich des Spielendes!");
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  // Its own colour, not the grey of the window it sits on.
  EXPECT_EQ(edit->palette().color(QPalette::Base), ToQColor(clWindow));
  memo->SetColor(clYellow);
  EXPECT_EQ(edit->palette().color(QPalette::Base), ToQColor(clYellow));

  memo->SetText("eins\r\nzwei");
  EXPECT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("eins\nzwei"));
}

TEST_F(Window, TheMemoShowsItsHintOverTheText) {
  auto* memo = new TMemo(form);
  memo->SetParent(form);
  memo->SetBounds(20, 20, 200, 100);
  memo->SetHint("------");
  memo->SetShowHint(true);
  memo->Lines()->Add("Text");
  QWidget* viewport = static_cast<QPlainTextEdit*>(WidgetOf(memo))->viewport();
  // The pause belongs to the global Application and outlives this test. It is shortened to 30 so
  // that the hint comes soon, and set to 500 at the end for later tests.
  Application->HintPause = 30;
  const QPoint local(30, 30);
  const QPoint global = viewport->mapToGlobal(local);
  QCursor::setPos(global);
  // The move goes to the viewport, the child widget that covers the text and receives the mouse
  // there, and not to the memo's outer widget.
  QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  EXPECT_TRUE(WaitFor([] { return Application->HintWindow() && WidgetOf(Application->HintWindow())->isVisible(); }));
  // A failed EXPECT_TRUE does not end the test, so the window is tested again before its caption
  // is read.
  if (Application->HintWindow()) {
    EXPECT_EQ(Application->HintWindow()->Caption(), "------");
  }
  Application->CancelHint();
  Application->HintPause = 500;
}

TEST_F(Window, TheStatusBarSitsAtTheBottomAndShowsItsSimpleText) {
  auto* top = new TPanel(form);
  top->SetParent(form);
  top->SetAlign(alTop);
  top->SetHeight(19);
  auto* bar = new TStatusBar(form);
  bar->SetParent(form);
  EXPECT_EQ(bar->Align(), alBottom);
  EXPECT_EQ(bar->Height(), 19);
  EXPECT_EQ(bar->Top(), form->ClientHeight() - 19);
  EXPECT_EQ(bar->Width(), form->ClientWidth());

  // Counts the pixels in the text rectangle that have exactly the window text colour. It repaints
  // first, so the count belongs to the current text. Right and Bottom are exclusive.
  auto darkPixels = [&] {
    bar->Repaint();
    const TRect r = bar->TextRect();
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += bar->Canvas()->Pixel(x, y) == GetSysColor(COLOR_WINDOWTEXT);
    return n;
  };
  EXPECT_EQ(darkPixels(), 0);
  bar->SetSimpleText("12|3");
  EXPECT_EQ(bar->SimpleText(), "12|3");
  const int shortText = darkPixels();
  EXPECT_GT(shortText, 10);
  bar->SetSimpleText("12|34567");
  // The font is not known here, so the counts are only compared: the longer text must leave more
  // dark pixels than "12|3".
  EXPECT_GT(darkPixels(), shortText);
  // The panel's sunken edge.
  EXPECT_EQ(bar->Canvas()->Pixel(0, 5), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(bar->Canvas()->Pixel(bar->ClientWidth() - 1, 5), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(Window, TheScrollBoxMovesItsPageAndKeepsItsBarsAsTold) {
  auto* box = new TScrollBox(form);
  box->SetParent(form);
  box->SetBorderStyle(bsNone);
  box->SetBounds(0, 0, 608, 453);
  auto* label = new TLabel(form);
  label->SetParent(box);
  label->SetBounds(16, 1045, 521, 41);
  auto* paint = new TPaintBox(form);
  paint->SetParent(box);
  paint->SetBounds(16, 51, 489, 59);

  EXPECT_FALSE(box->VertScrollBar()->IsScrollBarVisible()) << "no range, nothing to scroll";
  EXPECT_EQ(box->ClientWidth(), 608);
  box->HorzScrollBar()->SetVisible(false);
  // The label ends at 1045 + 41 = 1086, and 20 more pixels below it give a range of 1106. The page
  // is the visible height of 453.
  box->VertScrollBar()->SetRange(1045 + 41 + 20);
  EXPECT_TRUE(box->VertScrollBar()->IsScrollBarVisible());
  EXPECT_FALSE(ScrollBarShown(box, SB_HORZ)) << "the horizontal bar stays hidden";
  // The shown bar takes its 16 pixels from the client width, leaving 592. With a size of 1 below,
  // 607 remain.
  EXPECT_EQ(box->ClientWidth(), 608 - 16);
  box->VertScrollBar()->SetSize(1);
  EXPECT_EQ(box->ClientWidth(), 608 - 1) << "its own bar narrowed to one pixel";
  EXPECT_EQ(box->VertScrollBar()->Size(), 1);

  // Scrolling moves the children; the position stays within the range.
  box->VertScrollBar()->SetPosition(633);
  EXPECT_EQ(box->VertScrollBar()->Position(), 633);
  // Children carry their scrolled position in Top: the label moves from 1045 to 412, and the paint
  // box from 51 to -582, above the visible area.
  EXPECT_EQ(label->Top(), 1045 - 633);
  EXPECT_EQ(paint->Top(), 51 - 633);
  EXPECT_EQ(GetScrollPos(box, SB_VERT), 633);
  // Positions are limited to 0 up to range minus page. 5000 becomes 1106 - 453 = 653, and -4
  // becomes 0, which puts the children back where they were placed.
  box->VertScrollBar()->SetPosition(5000);
  EXPECT_EQ(box->VertScrollBar()->Position(), 1106 - 453);
  EXPECT_EQ(label->Top(), 1045 - (1106 - 453));
  box->VertScrollBar()->SetPosition(-4);
  EXPECT_EQ(box->VertScrollBar()->Position(), 0);
  EXPECT_EQ(paint->Top(), 51);

  // The bar's own messages scroll as well.
  box->Perform(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(box->VertScrollBar()->Position(), 8);
  box->Perform(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(box->VertScrollBar()->Position(), 1106 - 453);
  // A page is the visible height, so this goes from 653 to 200.
  box->Perform(WM_VSCROLL, SB_PAGEUP);
  EXPECT_EQ(box->VertScrollBar()->Position(), 1106 - 453 - 453);

  // A range that fits hides the bar and brings the page home.
  box->VertScrollBar()->SetRange(400);
  EXPECT_FALSE(box->VertScrollBar()->IsScrollBarVisible());
  EXPECT_EQ(box->VertScrollBar()->Position(), 0);
  EXPECT_EQ(paint->Top(), 51);
}

}  // namespace
