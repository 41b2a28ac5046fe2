// Window scroll bars: the styles give a control its bars and take their
// strips from the client area; range, page and position follow the old rules
// (including the option to disable instead of hide); the user's actions
// arrive as WM_VSCROLL / WM_HSCROLL with their codes and the 16-bit thumb
// position, and the bar shows the position the control sets.

#include "Forms.h"
#include "QtInput.h"
#include "QtConvert.h"
#include "ScrollBars.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests window scroll bars from both ends: through the calls that set range, page, position and
// visibility, and through Qt events sent to the bar widgets. An action on a bar reaches the
// control as a scroll message; the control records it as one of these entries, may set a new
// position, and the bar then shows what the control holds. Tests empty the recorded lists before
// the step they measure, because creation and earlier steps can add entries. Most sizes derive
// from a 204 pixel control, a frame of 2 pixels a side and bars 16 pixels thick.
struct Scroll {
  unsigned msg;
  int code;
  unsigned pos;
  int trackPos;  // SIF_TRACKPOS while the message is handled
  friend bool operator==(const Scroll&, const Scroll&) = default;
};

// Lets a failed comparison print the message's contents instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Scroll& s) {
  return os << (s.msg == WM_VSCROLL ? "V" : "H") << " code " << s.code << " pos " << s.pos << " track "
            << s.trackPos;
}

// A control with both bars that scrolls like a simple view: line 1, page 10,
// thumb to where it is dragged.
class TScrollingControl : public TCustomControl {
 public:
  TScrollingControl(TComponent* owner, bool framed) : TCustomControl(owner), framed_(framed) {}
  std::vector<Scroll> scrolls;
  std::vector<TSize> sizes;
  int wheels = 0;
  // When false, scroll messages are still recorded but the position is left alone, which shows
  // whether a bar moves without its control.
  bool follow = true;

  // Scroll messages end here and do not reach the base class; the others are passed on after any
  // recording. The entry is stored before the position changes, so it holds the track position as
  // it was when the message arrived.
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_VSCROLL || m.Msg == WM_HSCROLL) {
      const int bar = m.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ;
      SCROLLINFO si;
      // The mask chooses the fields to be filled and must be set before the call.
      si.fMask = SIF_ALL;
      GetScrollInfo(this, bar, &si);
      scrolls.push_back({m.Msg, static_cast<int>(LOWORD(m.WParam)), HIWORD(m.WParam), si.nTrackPos});
      EXPECT_EQ(m.LParam, 0);
      if (!follow) return;
      int pos = si.nPos;
      switch (LOWORD(m.WParam)) {
        case SB_LINEUP: pos -= 1; break;
        case SB_LINEDOWN: pos += 1; break;
        case SB_PAGEUP: pos -= 10; break;
        case SB_PAGEDOWN: pos += 10; break;
        case SB_THUMBTRACK:
        // Takes the position from the scroll info and not from the message, whose high word holds
        // only 16 bits.
        case SB_THUMBPOSITION: pos = si.nTrackPos; break;
        case SB_TOP: pos = si.nMin; break;
        case SB_BOTTOM: pos = si.nMax; break;
        // Codes that move nothing, such as SB_ENDSCROLL, are recorded but set no position.
        default: return;
      }
      // No limits are applied above, as SetScrollPos does that. With range 0..100 and page 10,
      // SB_BOTTOM asks for 100 and ends at 91.
      SetScrollPos(this, bar, pos, true);
      return;
    }
    // WM_SIZE packs the client width into the low word and the height into the high word.
    if (m.Msg == WM_SIZE) sizes.push_back(TSize{static_cast<int>(LOWORD(m.LParam)), static_cast<int>(HIWORD(m.LParam))});
    if (m.Msg == WM_MOUSEWHEEL) ++wheels;
    TCustomControl::WndProc(m);
  }

 protected:
  // The base class fills the parameters first; the bar styles and the optional edge are then added
  // to its values.
  void CreateParams(TCreateParams& params) override {
    TCustomControl::CreateParams(params);
    params.Style |= WS_VSCROLL | WS_HSCROLL;
    if (framed_) params.ExStyle |= WS_EX_CLIENTEDGE;
  }

 private:
  bool framed_;
};

// Finds the bar among the widget's descendants by its orientation. It returns null if there is
// none, and callers that use the result directly rely on the control having its bar styles.
QScrollBar* BarOf(TControl* c, Qt::Orientation o) {
  for (QScrollBar* b : WidgetOf(c)->findChildren<QScrollBar*>())
    if (b->orientation() == o) return b;
  return nullptr;
}

// Sends the event straight to the widget, without the system's mouse. The held argument is the
// button state after the event, so a release passes NoButton.
void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Gives each test a shown form with a framed, 204 pixel square control that has both bars. The
// form is shown last, after the control has its parent and bounds.
class ScrollBars : public testing::Test {
 protected:
  ScrollBars() {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 400);
    control = new TScrollingControl(form, true);
    control->SetParent(form);
    control->SetBounds(10, 10, 204, 204);
    form->Show();
  }
  ~ScrollBars() override { TObject::Free(form); }

  // Fills in all the fields, but only those named in the mask count. The test cases therefore pass
  // 0 for values that the mask leaves out.
  void SetVert(unsigned mask, int min, int max, unsigned page, int pos) {
    SCROLLINFO si;
    si.fMask = mask;
    si.nMin = min;
    si.nMax = max;
    si.nPage = page;
    si.nPos = pos;
    SetScrollInfo(control, SB_VERT, &si, true);
  }

  TForm* form;
  TScrollingControl* control;
};

TEST_F(ScrollBars, TheStylesShowBothBarsInsideTheFrame) {
  // The frame takes 2 pixels on each side and the bar 16, so 184 of 204 remain.
  EXPECT_EQ(control->ClientWidth(), 204 - 4 - 16);
  EXPECT_EQ(control->ClientHeight(), 204 - 4 - 16);
  EXPECT_TRUE(ScrollBarShown(control, SB_VERT));
  EXPECT_TRUE(ScrollBarShown(control, SB_HORZ));
  int lo = -1, hi = -1;
  ASSERT_TRUE(GetScrollRange(control, SB_VERT, &lo, &hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 100) << "a new bar has the range 0..100";
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);

  QScrollBar* v = BarOf(control, Qt::Vertical);
  QScrollBar* h = BarOf(control, Qt::Horizontal);
  ASSERT_TRUE(v && h);
  // The bars lie inside the frame: the vertical one starts at x = 186 and is 184 high, which
  // leaves the corner between the two bars free.
  EXPECT_EQ(v->geometry(), QRect(204 - 2 - 16, 2, 16, 204 - 4 - 16));
  EXPECT_EQ(h->geometry(), QRect(2, 204 - 2 - 16, 204 - 4 - 16, 16));
  EXPECT_TRUE(v->isVisible());

  // The client picture ends where the bars begin.
  control->Canvas()->Brush()->SetColor(clRed);
  control->Canvas()->FillRect(Rect(0, 0, 500, 500));
  const QImage* image = control->Canvas()->Image();
  // Image coordinates include the frame, so client pixel 183 is at 185. That is the last one
  // painted; the next column belongs to the bar, although the fill asked for 500 pixels.
  EXPECT_EQ(FromQRgb(image->pixel(2 + 183, 2 + 183)), clRed);
  EXPECT_NE(FromQRgb(image->pixel(2 + 184, 2 + 100)), clRed);

  // A plain control without the styles has no bars.
  auto* plain = new TCustomControl(form);
  plain->SetParent(form);
  plain->SetBounds(250, 10, 50, 50);
  EXPECT_EQ(plain->ClientWidth(), 50);
  EXPECT_TRUE(WidgetOf(plain)->findChildren<QScrollBar*>().isEmpty());
}

TEST_F(ScrollBars, RangePageAndPositionFollowTheOldRules) {
  // The cases run in order on one bar, and fields outside the mask keep the values of the case
  // before. The highest position is max - page + 1 when there is a page: range 0..99 with page 10
  // turns 95 into 90, and page 99 then leaves 1. A page is cut to the length of the range, so 500
  // becomes 100. A bar with nothing to scroll is hidden, or stays shown but disabled with
  // SIF_DISABLENOSCROLL.
  struct Case {
    const char* what;
    unsigned mask;
    int min, max;
    unsigned page;
    int pos;
    bool shown, enabled;
    int posAfter;
    unsigned pageAfter;
  } cases[] = {
      {"plain range", SIF_RANGE | SIF_PAGE | SIF_POS, 0, 50, 0, 20, true, true, 20, 0},
      {"position limited to the range", SIF_POS, 0, 0, 0, 60, true, true, 50, 0},
      {"negative position", SIF_POS, 0, 0, 0, -3, true, true, 0, 0},
      {"page limits the top position", SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 95, true, true, 90, 10},
      {"page of all but one", SIF_PAGE, 0, 0, 99, 0, true, true, 1, 99},
      {"page covering the range hides", SIF_PAGE | SIF_POS, 0, 0, 100, 1, false, true, 0, 100},
      {"position alone keeps it hidden", SIF_POS, 0, 0, 0, 0, false, true, 0, 100},
      {"page larger than the range", SIF_RANGE | SIF_PAGE, 0, 99, 500, 0, false, true, 0, 100},
      {"empty range hides", SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 5, false, true, 0, 0},
      {"disable instead of hide", SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 5, true, false, 0, 0},
      {"a range enables it again", SIF_RANGE | SIF_DISABLENOSCROLL, 10, 30, 0, 0, true, true, 10, 0},
      {"negative range", SIF_RANGE | SIF_POS, -20, -5, 0, -30, true, true, -20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetVert(c.mask, c.min, c.max, c.page, c.pos);
    EXPECT_EQ(ScrollBarShown(control, SB_VERT), c.shown);
    // The enabled state is compared only for a bar that is shown.
    if (c.shown) {
      EXPECT_EQ(ScrollBarEnabled(control, SB_VERT), c.enabled);
    }
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(control, SB_VERT, &si));
    EXPECT_EQ(si.nPos, c.posAfter);
    EXPECT_EQ(si.nPage, c.pageAfter);
    EXPECT_EQ(si.nTrackPos, c.posAfter);
    // A hidden vertical bar gives its 16 pixels back: 204 - 4 = 200 instead of 184.
    EXPECT_EQ(control->ClientWidth(), c.shown ? 184 : 200);
    EXPECT_EQ(BarOf(control, Qt::Vertical)->isVisible(), c.shown);
  }
  // The last case left the range -20..-5 at position -20. That is the answer here, while -7 lies
  // within the range and is kept as it is.
  EXPECT_EQ(SetScrollPos(control, SB_VERT, -7, true), -20) << "answers the previous position";
  EXPECT_EQ(GetScrollPos(control, SB_VERT), -7);
  EXPECT_FALSE(BarOf(control, Qt::Horizontal)->isHidden());
  // 5 names no bar, so the call answers 0 and the null info does no harm.
  EXPECT_EQ(SetScrollInfo(control, 5, nullptr, true), 0);
}

TEST_F(ScrollBars, ShowingOrHidingABarResizesTheClientArea) {
  // Drops the sizes recorded while the form was built, so that the last entry comes from the calls
  // below.
  control->sizes.clear();
  ASSERT_TRUE(ShowScrollBar(control, SB_BOTH, false));
  EXPECT_EQ(control->ClientWidth(), 200);
  EXPECT_EQ(control->ClientHeight(), 200);
  ASSERT_FALSE(control->sizes.empty());
  EXPECT_EQ(control->sizes.back(), (TSize{200, 200}));
  ShowScrollBar(control, SB_HORZ, true);
  EXPECT_EQ(control->ClientHeight(), 184);
  // Only the horizontal bar is back, so the height falls by 16 to 184 and the width stays at 200.
  EXPECT_EQ(control->sizes.back(), (TSize{200, 184}));
  EXPECT_FALSE(ScrollBarShown(control, SB_VERT));

  // A bar of its own thickness.
  SetScrollBarSize(control, SB_HORZ, 1);
  EXPECT_EQ(ScrollBarSize(control, SB_HORZ), 1);
  // The bar takes just one pixel of the 200 inside the frame.
  EXPECT_EQ(control->ClientHeight(), 199);
  EXPECT_EQ(BarOf(control, Qt::Horizontal)->height(), 1);
}

TEST_F(ScrollBars, ActionsArriveAsScrollMessagesWithTheirCodes) {
  SetVert(SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 50);
  QScrollBar* v = BarOf(control, Qt::Vertical);
  // Each case starts where the one before ended: 50, 51, 50, 60, 50, 91, 0. The 91 is the highest
  // position for page 10, 100 - 10 + 1.
  struct Case {
    QAbstractSlider::SliderAction action;
    int code;
    int posAfter;
  } cases[] = {
      {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN, 51}, {QAbstractSlider::SliderSingleStepSub, SB_LINEUP, 50},
      {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN, 60},   {QAbstractSlider::SliderPageStepSub, SB_PAGEUP, 50},
      {QAbstractSlider::SliderToMaximum, SB_BOTTOM, 91},       {QAbstractSlider::SliderToMinimum, SB_TOP, 0},
  };
  for (const Case& c : cases) {
    control->scrolls.clear();
    v->triggerAction(c.action);
    ASSERT_EQ(control->scrolls.size(), 1u);
    EXPECT_EQ(control->scrolls[0].msg, static_cast<unsigned>(WM_VSCROLL));
    EXPECT_EQ(control->scrolls[0].code, c.code);
    // The high word carries a position only for the thumb codes and is 0 for these actions.
    EXPECT_EQ(control->scrolls[0].pos, 0u);
    EXPECT_EQ(GetScrollPos(control, SB_VERT), c.posAfter);
    EXPECT_EQ(v->value(), c.posAfter) << "the bar shows the control's position";
  }

  // The bar does not move by itself: a control that ignores the message
  // keeps its position, and so does the bar.
  control->follow = false;
  // The last case left the position at 0, so a page step that is recorded but not followed must
  // leave both the control and the bar there.
  v->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(GetScrollPos(control, SB_VERT), 0);
  EXPECT_EQ(v->value(), 0);

  // The horizontal bar sends WM_HSCROLL.
  control->follow = true;
  control->scrolls.clear();
  BarOf(control, Qt::Horizontal)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ASSERT_EQ(control->scrolls.size(), 1u);
  EXPECT_EQ(control->scrolls[0].msg, static_cast<unsigned>(WM_HSCROLL));
  EXPECT_EQ(control->scrolls[0].code, SB_LINERIGHT);
}

TEST_F(ScrollBars, AClickOnAnArrowEndsWithEndScroll) {
  SetVert(SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 5);
  QScrollBar* v = BarOf(control, Qt::Vertical);
  control->scrolls.clear();
  // 4 pixels above the lower end lies within the down arrow.
  const QPoint downArrow(v->width() / 2, v->height() - 4);
  Mouse(v, QEvent::MouseButtonPress, downArrow, Qt::LeftButton);
  Mouse(v, QEvent::MouseButtonRelease, downArrow, Qt::NoButton);
  ASSERT_GE(control->scrolls.size(), 2u);
  EXPECT_EQ(control->scrolls.front().code, SB_LINEDOWN);
  EXPECT_EQ(control->scrolls.back().code, SB_ENDSCROLL);
  // One press moves one line, from 5 to 6; the closing SB_ENDSCROLL does not move the position.
  EXPECT_EQ(GetScrollPos(control, SB_VERT), 6);
}

TEST_F(ScrollBars, ADraggedThumbTracksThenReportsItsPositionIn16Bits) {
  control->SetBounds(10, 10, 204, 304);
  // 70000 does not fit in 16 bits: its low word is 70000 - 65536 = 4464. Only the track position
  // in the scroll info can give the full value.
  SetVert(SIF_RANGE | SIF_PAGE | SIF_POS, 0, 70000, 0, 0);
  control->follow = false;  // the thumb goes back where the control holds it
  QScrollBar* v = BarOf(control, Qt::Vertical);
  control->scrolls.clear();
  const int x = v->width() / 2;
  int thumbY = 16 + 2;  // the thumb sits just below the up arrow
  Mouse(v, QEvent::MouseButtonPress, QPoint(x, thumbY), Qt::LeftButton);
  ASSERT_TRUE(v->isSliderDown());
  Mouse(v, QEvent::MouseMove, QPoint(x, thumbY + 40), Qt::LeftButton);
  // Dragging past the end of the bar pins the thumb to the maximum, so the last tracked position
  // is exactly 70000.
  Mouse(v, QEvent::MouseMove, QPoint(x, v->height() + 50), Qt::LeftButton);
  Mouse(v, QEvent::MouseButtonRelease, QPoint(x, v->height() + 50), Qt::NoButton);

  // Two moves give at least two track messages, and the release adds the final position and the
  // end of scrolling. The last three entries are therefore found by counting back from the end.
  ASSERT_GE(control->scrolls.size(), 4u);
  const std::size_t n = control->scrolls.size();
  const Scroll& first = control->scrolls[0];
  EXPECT_EQ(first.code, SB_THUMBTRACK);
  EXPECT_GT(first.trackPos, 0);
  EXPECT_LT(first.trackPos, 70000);
  EXPECT_EQ(first.pos, static_cast<unsigned>(first.trackPos) & 0xFFFF);
  const Scroll& lastTrack = control->scrolls[n - 3];
  EXPECT_EQ(lastTrack.code, SB_THUMBTRACK);
  EXPECT_EQ(lastTrack.trackPos, 70000);
  EXPECT_EQ(lastTrack.pos, 70000u & 0xFFFF) << "the message carries the low 16 bits";
  EXPECT_EQ(control->scrolls[n - 2], (Scroll{WM_VSCROLL, SB_THUMBPOSITION, 70000u & 0xFFFF, 70000}));
  EXPECT_EQ(control->scrolls[n - 1].code, SB_ENDSCROLL);
  // The control ignored the whole drag, so its position is still the 0 it started with.
  EXPECT_EQ(GetScrollPos(control, SB_VERT), 0);
  EXPECT_EQ(v->value(), 0) << "the thumb returns to the control's position";

  // A control that follows the thumb keeps it where it was let go.
  control->follow = true;
  control->scrolls.clear();
  // The same starting point works again because the thumb went back to the top after the first
  // drag.
  Mouse(v, QEvent::MouseButtonPress, QPoint(x, thumbY), Qt::LeftButton);
  Mouse(v, QEvent::MouseMove, QPoint(x, thumbY + 60), Qt::LeftButton);
  Mouse(v, QEvent::MouseButtonRelease, QPoint(x, thumbY + 60), Qt::NoButton);
  const int dropped = GetScrollPos(control, SB_VERT);
  EXPECT_GT(dropped, 0);
  EXPECT_EQ(v->value(), dropped);
}

// The wheel turns over the bar, but the control gets WM_MOUSEWHEEL once and no scroll message, so
// the control decides what a wheel step means.
TEST_F(ScrollBars, TheWheelOverABarGoesToTheControl) {
  QScrollBar* v = BarOf(control, Qt::Vertical);
  control->scrolls.clear();
  const QPointF at(8, 50);
  QWheelEvent e(at, v->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(v, &e);
  EXPECT_EQ(control->wheels, 1);
  EXPECT_TRUE(control->scrolls.empty());
}

TEST_F(ScrollBars, TheNonClientMessageRedrawsTheFrame) {
  QImage* image = control->Canvas()->Image();
  // Draws the frame once to learn its colour at the corner. Both frame pixels are then
  // overwritten, and the second message has to paint over them.
  control->Perform(WM_NCPAINT, 1);
  const QRgb frame = image->pixel(0, 0);
  EXPECT_EQ(FromQRgb(frame), GetSysColor(COLOR_BTNSHADOW)) << "the sunken frame's outer shadow";
  image->setPixel(0, 0, qRgb(1, 2, 3));
  image->setPixel(1, 5, qRgb(1, 2, 3));
  control->Perform(WM_NCPAINT, 1);
  EXPECT_EQ(image->pixel(0, 0), frame);
  EXPECT_NE(image->pixel(1, 5), qRgb(1, 2, 3));
}

// The editor frames itself with a tiled bevel, lowered inside and out: two
// pixels on every side that the client area and the bars give up.
TEST(Bevel, ALoweredTileBevelFramesTheBarsAndTheClientArea) {
  // Created without the client edge, so at first only the bar narrows the client area: 204 - 16 =
  // 188. The frame that follows comes from the bevel alone.
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 400, 400);
  auto* control = new TScrollingControl(form, false);
  control->SetParent(form);
  control->SetBounds(10, 10, 204, 204);
  form->Show();
  EXPECT_EQ(control->ClientWidth(), 204 - 16);
  // Emptied before the bevel changes, so the entries that follow come from the bevel.
  control->sizes.clear();

  control->SetBevelKind(bkTile);
  control->SetBevelInner(bvLowered);
  control->SetBevelOuter(bvLowered);
  EXPECT_EQ(control->ClientWidth(), 204 - 4 - 16);
  EXPECT_EQ(control->ClientHeight(), 204 - 4 - 16);
  ASSERT_FALSE(control->sizes.empty());
  // Two rings of one pixel on each side leave 204 - 4 - 16 = 184 both ways.
  EXPECT_EQ(control->sizes.back(), (TSize{184, 184})) << "WM_SIZE tells the new client size";
  QScrollBar* v = BarOf(control, Qt::Vertical);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->geometry(), QRect(204 - 2 - 16, 2, 16, 204 - 4 - 16));
  const TPoint formOrigin = form->ClientToScreen(TPoint{});
  // The control sits at (10, 10) in the form and its client area begins 2 pixels further in, which
  // gives 12.
  EXPECT_EQ(control->ClientToScreen(TPoint{}), Point(formOrigin.x + 12, formOrigin.y + 12));

  // Outer ring dark then light, inner ring darker then lighter; the client
  // area starts inside them.
  control->Canvas()->Brush()->SetColor(clRed);
  // Starts outside the client area on purpose: after the frame is painted, its rings must have
  // their own colours, and red may begin only at image pixel (2, 2).
  control->Canvas()->FillRect(Rect(-5, -5, 500, 500));
  control->Perform(WM_NCPAINT, 1);
  const QImage* image = control->Canvas()->Image();
  EXPECT_EQ(FromQRgb(image->pixel(0, 50)), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(FromQRgb(image->pixel(1, 50)), GetSysColor(COLOR_3DDKSHADOW));
  // Column 203 is the outer ring's right edge. Row 202, one pixel in from the bottom, belongs to
  // the inner ring.
  EXPECT_EQ(FromQRgb(image->pixel(203, 50)), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(FromQRgb(image->pixel(50, 202)), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(FromQRgb(image->pixel(2, 2)), clRed);

  // A raised inner ring is light at the top left; no bevel kind, no frame.
  control->SetBevelInner(bvRaised);
  control->Perform(WM_NCPAINT, 1);
  EXPECT_EQ(FromQRgb(image->pixel(1, 50)), GetSysColor(COLOR_BTNHIGHLIGHT));
  // Without a bevel kind the inner and outer settings have no effect, so the client width returns
  // to 188.
  control->SetBevelKind(bkNone);
  EXPECT_EQ(control->ClientWidth(), 204 - 16);
  TObject::Free(form);
}

}  // namespace
