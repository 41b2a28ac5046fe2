// Drawing shown at once: a paint box drawn on outside the paint cycle
// reaches its window before any event is processed, and the paint cycle
// does not run again for it.

#include "ControlInternals.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ShowNow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class TPaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

TEST(ShowNow, DrawingReachesTheWindowBeforeAnyEventIsProcessed) {
  TForm* form = new TForm(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* box = new TPaintBox(form);
  box->SetParent(form);
  box->SetBounds(10, 10, 100, 100);
  int cycles = 0;
  box->OnPaint = [&](TObject*) { ++cycles; };
  form->Show();
  QApplication::processEvents();
  const int cyclesShown = cycles;

  TPaintCounter counter;
  WidgetOf(box)->installEventFilter(&counter);
  box->Canvas()->Brush()->SetColor(clRed);
  box->Canvas()->FillRect(Rect(0, 0, 50, 50));
  EXPECT_EQ(counter.paints, 0) << "drawing alone waits for the message loop";
  ShowOnScreenNow(box);
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(cycles, cyclesShown) << "the picture is shown as it is";
  EXPECT_EQ(WidgetOf(box)->grab().toImage().pixelColor(5, 5), QColor(255, 0, 0));

  form->Hide();
  const int paints = counter.paints;
  ShowOnScreenNow(box);  // hidden: nothing to show
  EXPECT_EQ(counter.paints, paints);
  ShowOnScreenNow(nullptr);
  WidgetOf(box)->removeEventFilter(&counter);
  TObject::Free(form);
}
