// The scroll bar: thumb geometry, clamping and OnChange, hit test, thumb
// drag, repeats on the timer, wheel and keys, and its pixels (frames,
// stripes in their phase, a pressed page area, arrows).

#include "CCScrollBar.h"
#include "ControlsTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using testhilfen::At;

// Most tests share one horizontal bar of 385 by 18 with a maximum of 512. Two buttons of 18 and a
// thumb of 15 leave 385 - 36 - 15 = 334 pixels of travel, the figure behind the thumb positions
// expected below.
class ScrollBarTest : public testing::Test {
 protected:
  ScrollBarTest() : besitzer(nullptr), schema(testschema::Neu(&besitzer)), bar(new TCCScrollBar(&besitzer)) {
    bar->SetBounds(0, 0, 385, 18);
    bar->SetDarstellungsOptionen(schema);
    bar->HandleNeeded();
    // info belongs to the bar and is the object that holds position, sizes and pressed area; the
    // tests read results there after sending messages to the bar.
    info = bar->ScrollBarInformationen();
    info->SetMaxValue(512);
    // Assigned after SetMaxValue, so setting up the bar does not add to the counter.
    bar->OnChange = [this](TObject* sender) {
      ++aenderungen;
      absender = sender;
    };
  }

  // The default y = 9 is the middle of the 18 pixel high bar, so a test normally gives just the
  // place along it.
  void Druecken(int x, int y = 9) { bar->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y)); }
  void Ziehen(int x, int y = 9) { bar->Perform(WM_MOUSEMOVE, MK_LBUTTON, At(x, y)); }
  void Loslassen(int x = 0, int y = 9) { bar->Perform(WM_LBUTTONUP, 0, At(x, y)); }
  // Sends the timer message directly, so a test fixes the number of repeats itself and need not
  // wait for the interval.
  void Tick() { bar->Perform(WM_TIMER, 1); }

  TComponent besitzer;
  TCCDarstellungsSteuerung* schema;
  TCCScrollBar* bar;
  TCCVirtualScrollBar* info = nullptr;
  int aenderungen = 0;
  TObject* absender = nullptr;
};

TEST_F(ScrollBarTest, Defaults) {
  TCCScrollBar* neu = new TCCScrollBar(&besitzer);
  EXPECT_EQ(neu->Width(), 200);
  EXPECT_EQ(neu->Height(), 18);
  EXPECT_TRUE(neu->TabStop());
  EXPECT_EQ(neu->TimerGeschwindigkeit(), 175u);
  TCCVirtualScrollBar* i = neu->ScrollBarInformationen();
  EXPECT_EQ(i->MaxValue(), 100);
  EXPECT_EQ(i->Position(), 0);
  EXPECT_EQ(i->Orientierung, ccsboHorizontal);
  EXPECT_EQ(i->ButtonGroese(), 18);
  EXPECT_EQ(i->PageSize(), 15);
  EXPECT_EQ(i->LargeMove, 5);
  EXPECT_EQ(i->SmallMove, 1);
  // At position 0 the thumb starts right behind the first button, so its place equals the button
  // size.
  EXPECT_EQ(i->SchieberPos, 18);
  EXPECT_EQ(i->Komponente, neu);
  EXPECT_EQ(i->Width, 200);
  EXPECT_EQ(i->Height, 18);
}

TEST_F(ScrollBarTest, SizeMessageSetsTheLogicRectangle) {
  TCCScrollBar* neu = new TCCScrollBar(&besitzer);
  // The message is sent by hand without SetBounds, which shows that the logic rectangle takes its
  // size from the message.
  neu->Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(385, 18));
  EXPECT_EQ(neu->ScrollBarInformationen()->Width, 385);
  EXPECT_EQ(neu->ScrollBarInformationen()->Height, 18);
  EXPECT_EQ(neu->ScrollBarInformationen()->Left, 0);
  EXPECT_EQ(neu->ScrollBarInformationen()->Top, 0);
  // The thumb keeps the place of its position on the new length.
  TCCScrollBar* halb = new TCCScrollBar(&besitzer);
  halb->ScrollBarInformationen()->SetPosition(50);
  // 51 is two buttons of 18 plus the page of 15. This gives 18 + 149 * 50 / 100 = 92 at first and
  // 18 + 334 * 50 / 100 = 185 after the resize.
  EXPECT_EQ(halb->ScrollBarInformationen()->SchieberPos, 18 + (200 - 51) * 50 / 100);
  halb->Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(385, 18));
  EXPECT_EQ(halb->ScrollBarInformationen()->SchieberPos, 18 + (385 - 51) * 50 / 100);
}

// A bar just long enough for its buttons and thumb has no room to drag in.
TEST_F(ScrollBarTest, ThumbOfABarWithoutTravelStaysPut) {
  TCCScrollBar* kurz = new TCCScrollBar(&besitzer);
  kurz->SetDarstellungsOptionen(schema);
  // 51 - 36 - 15 leaves a travel of 0. Turning pointer pixels into a position divides by the
  // travel, so this length needs its own treatment and the position has to stay at 40.
  kurz->SetBounds(0, 0, 51, 18);
  kurz->HandleNeeded();
  TCCVirtualScrollBar* i = kurz->ScrollBarInformationen();
  i->SetPosition(40);
  EXPECT_EQ(i->SchieberPos, 18);
  kurz->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(25, 9));
  ASSERT_EQ(i->GedrueckterBereich, 3);
  kurz->Perform(WM_MOUSEMOVE, MK_LBUTTON, At(30, 9));
  EXPECT_EQ(i->Position(), 40);
  kurz->Perform(WM_LBUTTONUP, 0, At(30, 9));
}

TEST_F(ScrollBarTest, ThumbRunsFromButtonSizeToLengthMinusButtonAndPage) {
  // The place is 18 + 334 * position / 512, rounded down. Position 1 gives 334 / 512 = 0 and so
  // still 18, position 2 gives 668 / 512 = 1 and so 19, and 512 gives 352, where the thumb's end
  // at 367 meets the last button.
  const struct {
    int position, schieber;
  } faelle[] = {{0, 18}, {256, 185}, {512, 352}, {1, 18}, {2, 19}};
  for (const auto& f : faelle) {
    info->SetPosition(f.position);
    EXPECT_EQ(info->SchieberPos, f.schieber) << f.position;
  }
  info->SetPosition(256);
  bar->Repaint();
  TCanvas* c = bar->Canvas();
  // The thumb covers the columns 185 to 199 and, inside the outer frame, the rows 1 to 16.
  EXPECT_EQ(c->Pixel(185, 1), testschema::Glanz);
  EXPECT_EQ(c->Pixel(186, 2), testschema::Licht);
  EXPECT_EQ(c->Pixel(199, 1), testschema::Dunkel);
  EXPECT_EQ(c->Pixel(198, 15), testschema::Schatten);
  EXPECT_EQ(c->Pixel(190, 9), testschema::Flaeche);
}

TEST_F(ScrollBarTest, PositionIsClampedAndEveryWriteFiresOnChangeWithTheControl) {
  const struct {
    // The second 17 changes nothing in the value but still has to raise the counter.
    int wert, ergebnis;
  } faelle[] = {{-5, 0}, {600, 512}, {512, 512}, {17, 17}, {17, 17}};
  int erwartet = 0;
  for (const auto& f : faelle) {
    info->SetPosition(f.wert);
    EXPECT_EQ(info->Position(), f.ergebnis) << f.wert;
    EXPECT_EQ(aenderungen, ++erwartet);
    // The sender is the control, not the logic object that was written to.
    EXPECT_EQ(absender, bar);
  }
}

TEST_F(ScrollBarTest, SizesBelowOneBecomeOneAndMaxValueDoesNotReclampThePosition) {
  info->SetPosition(300);
  // The maximum becomes 1 while the position stays at 300, so a position above the maximum is
  // possible until the next write. SetPosition below then clamps it to 1.
  info->SetMaxValue(0);
  EXPECT_EQ(info->MaxValue(), 1);
  EXPECT_EQ(info->Position(), 300);
  info->SetPageSize(-3);
  EXPECT_EQ(info->PageSize(), 1);
  info->SetButtonGroese(0);
  EXPECT_EQ(info->ButtonGroese(), 1);
  info->SetPosition(info->Position());
  EXPECT_EQ(info->Position(), 1);
}

TEST_F(ScrollBarTest, WheelMovesByDeltaDivThirty) {
  const struct {
    // The quotient is cut towards zero and subtracted: 29 / 30 is 0 and moves nothing, -59 / 30 is
    // -1 and gives 101. 6000 / 30 = 200 would lead to -100 and is clamped to 0.
    int delta, ergebnis;
  } faelle[] = {{120, 96}, {-120, 104}, {-240, 108}, {29, 100}, {-59, 101}, {6000, 0}};
  for (const auto& f : faelle) {
    info->SetPosition(100);
    bar->Perform(WM_MOUSEWHEEL, MAKEWPARAM(0, f.delta), At(50, 9));
    EXPECT_EQ(info->Position(), f.ergebnis) << f.delta;
  }
}

TEST_F(ScrollBarTest, PageAndArrowKeysMoveHomeAndEndDoNot) {
  info->LargeMove = 7;
  info->SmallMove = 2;
  const struct {
    Word taste;
    int ergebnis;
  } faelle[] = {{VK_PRIOR, 93},  {VK_NEXT, 107}, {VK_LEFT, 98}, {VK_UP, 98},
                {VK_RIGHT, 102}, {VK_DOWN, 102}, {VK_HOME, 100}, {VK_END, 100}};
  for (const auto& f : faelle) {
    info->SetPosition(100);
    bar->Perform(WM_KEYDOWN, f.taste);
    EXPECT_EQ(info->Position(), f.ergebnis) << f.taste;
  }
  // 3 - 7 is below zero, so the key press ends at 0.
  info->SetPosition(3);
  bar->Perform(WM_KEYDOWN, VK_PRIOR);
  EXPECT_EQ(info->Position(), 0);
  // With this answer a dialog hands the arrow keys to the bar and does not use them to move the
  // focus.
  EXPECT_EQ(bar->Perform(WM_GETDLGCODE), LRESULT(DLGC_WANTARROWS));
}

TEST_F(ScrollBarTest, HitTestOfAPress) {
  // Position 256: thumb from 185 to 200; buttons up to 18 and from 367.
  const struct {
    // The areas are 1 and 2 for the first and last button, 3 for the thumb, 4 and 5 for the page
    // areas before and after it, and 0 for nothing. The thumb's edges 185 and 200 are dead spots,
    // and x = 385, one past the last pixel, still counts as the last button.
    int x;
    int bereich, position, mausPunkt;
  } faelle[] = {
      {0, 1, 255, -1},   {17, 1, 255, -1},  {18, 4, 256, 18},  {184, 4, 256, 184}, {185, 0, 256, -1},
      {186, 3, 256, 1},  {199, 3, 256, 14}, {200, 0, 256, -1}, {201, 5, 256, 201}, {367, 5, 256, 367},
      {368, 2, 257, -1}, {385, 2, 257, -1},
  };
  for (const auto& f : faelle) {
    info->SetPosition(256);
    // The -1 marks MausPunkt as untouched. A press on the thumb stores the distance from its
    // start, 186 - 185 = 1, and a press on a page area stores the pointer's place itself, such as
    // 201.
    info->MausPunkt = -1;
    Druecken(f.x);
    EXPECT_EQ(info->GedrueckterBereich, f.bereich) << f.x;
    EXPECT_EQ(info->Position(), f.position) << f.x;
    EXPECT_EQ(info->MausPunkt, f.mausPunkt) << f.x;
    Loslassen(f.x);
    EXPECT_EQ(info->GedrueckterBereich, 0) << f.x;
  }
  // Outside the bar a press is ignored completely.
  info->SetPosition(256);
  // Set by hand to a value other than 0, so that an ignored press can be told from one that resets
  // the area.
  info->GedrueckterBereich = 4;
  Druecken(386);
  EXPECT_EQ(info->GedrueckterBereich, 4);
  Druecken(5, 19);
  EXPECT_EQ(info->GedrueckterBereich, 4);
  EXPECT_EQ(info->Position(), 256);
}

TEST_F(ScrollBarTest, DraggingTheThumbFollowsThePointer) {
  info->SetPosition(0);
  Druecken(23);  // 5 pixels into the thumb at 18
  ASSERT_EQ(info->GedrueckterBereich, 3);
  EXPECT_EQ(info->MausPunkt, 5);
  aenderungen = 0;
  Ziehen(100);
  // The thumb's start follows at 100 - 5 = 95, which is 77 pixels into the travel, and 77 * 512 /
  // 334 is 118.
  EXPECT_EQ(info->Position(), (100 - 5 - 18) * 512 / 334);  // 118
  EXPECT_EQ(aenderungen, 1);
  Ziehen(10);  // over the first button: no change, nothing pressed
  EXPECT_EQ(info->Position(), 118);
  EXPECT_EQ(info->GedrueckterBereich, 3);
  // (360 - 5 - 18) * 512 / 334 is 516 and therefore cut to 512.
  Ziehen(360);  // beyond the end: clamped
  EXPECT_EQ(info->Position(), 512);
  bar->Perform(WM_MOUSEMOVE, 0, At(200, 9));  // the button is no longer held
  EXPECT_EQ(info->Position(), 512);
  Ziehen(200, 30);  // leaving the bar ends the drag
  EXPECT_EQ(info->GedrueckterBereich, 0);
  // Coming back with the button still held does not take the drag up again.
  Ziehen(100);
  EXPECT_EQ(info->Position(), 512);
}

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsOnEveryTickUntilThePointerLeaves) {
  info->SetPosition(10);
  Druecken(5);
  // An arrow moves once on the press itself; the ticks add the rest.
  EXPECT_EQ(info->Position(), 9);
  Tick();
  Tick();
  EXPECT_EQ(info->Position(), 7);
  // Leaving clears the pressed area, and that is what stops the ticks from moving on.
  Ziehen(-5);
  EXPECT_EQ(info->GedrueckterBereich, 0);
  Tick();
  EXPECT_EQ(info->Position(), 7);
  Loslassen(-5);

  Druecken(380);
  EXPECT_EQ(info->Position(), 8);
  Tick();
  EXPECT_EQ(info->Position(), 9);
  Loslassen(380);
  Tick();
  EXPECT_EQ(info->Position(), 9);
}

TEST_F(ScrollBarTest, DraggingFromADeadSpotOntoAnArrowPressesIt) {
  info->SetPosition(100);  // thumb at 18 + 334 * 100 / 512 = 83
  ASSERT_EQ(info->SchieberPos, 83);
  // The thumb's first pixel is a dead spot, so the button is held but nothing is pressed yet.
  Druecken(83);
  ASSERT_EQ(info->GedrueckterBereich, 0);
  // Moving onto the arrow presses it but does not step; the position changes with the next tick,
  // from 100 to 99.
  Ziehen(10);
  EXPECT_EQ(info->GedrueckterBereich, 1);
  EXPECT_EQ(bar->Canvas()->Pixel(1, 1), testschema::Dunkel);  // drawn pressed
  Tick();
  EXPECT_EQ(info->Position(), 99);
  // 30 lies in the page area before the thumb. Unlike the arrows, it is not pressed by a pointer
  // dragged into it.
  Ziehen(30);
  EXPECT_EQ(info->GedrueckterBereich, 0);
  EXPECT_EQ(bar->Canvas()->Pixel(1, 1), testschema::Glanz);
  Tick();
  EXPECT_EQ(info->Position(), 99);
  Ziehen(375);
  EXPECT_EQ(info->GedrueckterBereich, 2);
  Tick();
  EXPECT_EQ(info->Position(), 100);
  Ziehen(300);
  EXPECT_EQ(info->GedrueckterBereich, 0);
}

TEST_F(ScrollBarTest, PageAreaAfterTheThumbPagesUntilTheThumbPassesThePressedPoint) {
  info->SetPosition(0);
  Druecken(73);  // 40 pixels beyond the thumb's end at 33
  ASSERT_EQ(info->GedrueckterBereich, 5);
  EXPECT_EQ(info->Position(), 0);  // the press itself moves nothing
  // A tick adds LargeMove, here 5. At 60 the thumb ends at 57 + 15 = 72, still short of 73; at 65
  // it ends at 60 + 15 = 75, so the 13th tick is the last that moves.
  for (int i = 0; i < 13; ++i) Tick();
  EXPECT_EQ(info->Position(), 65);
  aenderungen = 0;
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_EQ(info->Position(), 65);
  // Ticks after that do not even write the same position again, since a write would call OnChange.
  EXPECT_EQ(aenderungen, 0);
  // Shown filled with the pressed colour until the release.
  TCanvas* c = bar->Canvas();
  // The thumb stands at 60 now, so the area behind it starts at 75 and ends before 367.
  const int ende = info->SchieberPos + 15;
  for (int x = ende; x < 367; ++x)
    for (int y = 1; y < 17; ++y) ASSERT_EQ(c->Pixel(x, y), testschema::Gedrueckt) << x << "," << y;
  Loslassen(73);
  // This is the stripe rule (p - x + y) % 2 with p = 1 and y = 1. For x = 75 it gives -73, which
  // is odd, so Streifen2; the next column has Streifen1.
  EXPECT_EQ(c->Pixel(ende, 1), ((2 - ende) % 2 == 0) ? testschema::Streifen1 : testschema::Streifen2);
  EXPECT_EQ(c->Pixel(ende + 1, 1), ((1 - ende) % 2 == 0) ? testschema::Streifen1 : testschema::Streifen2);
}

TEST_F(ScrollBarTest, PageAreaBeforeTheThumbPagesBackToThePressedPoint) {
  info->SetPosition(512);
  Druecken(312);
  ASSERT_EQ(info->GedrueckterBereich, 4);
  for (int i = 0; i < 20; ++i) Tick();
  // At 457 the thumb is at 316, still beyond 312; at 452 it is at 312 and stops. That takes 12
  // ticks, and the other 8 change nothing.
  EXPECT_EQ(info->Position(), 452);
  TCanvas* c = bar->Canvas();
  // The area starts at 17, not at 18, because the first button is drawn in the columns 1 to 16.
  for (int x = 17; x < info->SchieberPos; ++x) ASSERT_EQ(c->Pixel(x, 9), testschema::Gedrueckt) << x;
}

TEST_F(ScrollBarTest, PageAreaReleasedBeforeTheFirstTickMovesNothing) {
  info->SetPosition(0);
  Druecken(300);
  Loslassen(300);
  // Unlike an arrow, a page area moves with the ticks alone, so a press released early has no
  // effect, and a late tick must not make up for it.
  Tick();
  EXPECT_EQ(info->Position(), 0);
}

TEST_F(ScrollBarTest, StripesKeepTheirPhasePerPageArea) {
  info->SetPosition(256);  // thumb 185..200
  bar->Repaint();
  TCanvas* c = bar->Canvas();
  auto pruefe = [&](int x1, int x2, int p) {
    for (int y = 1; y < 17; ++y)
      for (int x = x1; x < x2; ++x) {
        // With p = 17, the pixel (17, 1) gives 1 and so Streifen2, and (18, 1) gives 0 and so
        // Streifen1. Comparing with 0 also works for the negative values right of the thumb, where
        // an odd remainder is -1.
        const TColor erwartet = ((p - x + y) % 2 == 0) ? testschema::Streifen1 : testschema::Streifen2;
        ASSERT_EQ(c->Pixel(x, y), erwartet) << x << "," << y << " phase " << p;
      }
  };
  pruefe(17, 185, 17);
  pruefe(200, 367, 1);
  // The outer frame is a single sunken one, not filled.
  EXPECT_EQ(c->Pixel(0, 0), testschema::Schatten);
  EXPECT_EQ(c->Pixel(384, 0), testschema::Schatten);
  EXPECT_EQ(c->Pixel(384, 1), testschema::Glanz);
  EXPECT_EQ(c->Pixel(0, 17), testschema::Glanz);
  // Buttons are raised two-pixel frames inside it.
  EXPECT_EQ(c->Pixel(1, 1), testschema::Glanz);
  // The first button takes the columns 1 to 16 and the last one 368 to 383, both in the rows 1 to
  // 16.
  EXPECT_EQ(c->Pixel(16, 1), testschema::Dunkel);
  EXPECT_EQ(c->Pixel(368, 1), testschema::Glanz);
  EXPECT_EQ(c->Pixel(383, 16), testschema::Dunkel);
}

TEST_F(ScrollBarTest, ArrowsAreDrawnInTheButtonTextColour) {
  bar->Repaint();
  TCanvas* c = bar->Canvas();
  auto textPixel = [&](int x1, int x2) {
    int n = 0;
    for (int y = 0; y < 18; ++y)
      for (int x = x1; x < x2; ++x) n += c->Pixel(x, y) == testschema::Text;
    return n;
  };
  EXPECT_GT(textPixel(2, 16), 3);
  EXPECT_GT(textPixel(369, 383), 3);
  // Nothing between the buttons may use the text colour, so the counts above come from the arrows.
  EXPECT_EQ(textPixel(18, 367), 0);
  // Left- and right-pointing: the first arrow's leftmost pixel column is
  // shorter than its rightmost, and the other way round for the second.
  auto spalte = [&](int x) {
    int n = 0;
    for (int y = 0; y < 18; ++y) n += c->Pixel(x, y) == testschema::Text;
    return n;
  };
  // Skips empty columns from both ends and returns the heights of the first and last column with
  // text pixels. The limits a < b and b > a keep the search inside the range even if no arrow is
  // drawn.
  auto ersteUndLetzte = [&](int x1, int x2) {
    int a = x1, b = x2 - 1;
    while (a < b && spalte(a) == 0) ++a;
    while (b > a && spalte(b) == 0) --b;
    return std::pair<int, int>(spalte(a), spalte(b));
  };
  const auto [l1, r1] = ersteUndLetzte(2, 16);
  EXPECT_LT(l1, r1);
  const auto [l2, r2] = ersteUndLetzte(369, 383);
  EXPECT_GT(l2, r2);
}

TEST_F(ScrollBarTest, EraseMessagesLeaveThePictureAlone) {
  bar->Repaint();
  // The colour changes after the painting, so an erase that did fill the bar would show up as
  // lime.
  bar->SetColor(clLime);
  bar->SetParentColor(false);
  // copy() makes a separate image; the canvas's own image would change along with later drawing
  // and the comparison would prove nothing.
  const QImage vorher = bar->Canvas()->Image()->copy();
  bar->Perform(WM_ERASEBKGND);
  EXPECT_TRUE(*bar->Canvas()->Image() == vorher);
  bar->Repaint();
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 385; ++x)
      if (x != 367) {
        // Column 367 is left out because the stripes end at 366 and the last button starts at 368.
        ASSERT_NE(bar->Canvas()->Pixel(x, y), clLime) << x << "," << y;
      }
}

TEST_F(ScrollBarTest, WithoutSchemeOnlyTheOuterCrossIsDrawnButInputStillWorks) {
  TCCScrollBar* ohne = new TCCScrollBar(&besitzer);
  ohne->SetColor(clWhite);
  ohne->SetParentColor(false);
  ohne->SetBounds(0, 0, 100, 18);
  ohne->HandleNeeded();
  ohne->Repaint();
  QImage erwartet(100, 18, QImage::Format_RGB32);
  erwartet.fill(Qt::white);
  TCanvas linien;
  linien.Attach(&erwartet);
  linien.Pen()->SetColor(clRed);
  linien.MoveTo(0, 0);
  linien.LineTo(100, 18);
  linien.MoveTo(0, 18);
  linien.LineTo(100, 0);
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(ohne->Canvas()->Pixel(x, y), linien.Pixel(x, y)) << x << "," << y;
  int n = 0;
  ohne->OnChange = [&](TObject*) { ++n; };
  // 95 lies on the last button, which begins beyond 100 - 18 = 82, so the press moves one step
  // although no button is drawn.
  ohne->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(95, 9));
  EXPECT_EQ(ohne->ScrollBarInformationen()->Position(), 1);
  EXPECT_EQ(n, 1);
}

TEST_F(ScrollBarTest, VerticalBarMeasuresAlongItsHeight) {
  TCCScrollBar* v = new TCCScrollBar(&besitzer);
  v->SetDarstellungsOptionen(schema);
  v->SetBounds(0, 0, 18, 200);
  v->HandleNeeded();
  TCCVirtualScrollBar* i = v->ScrollBarInformationen();
  // Set before SetPosition, which works out the thumb's place along the length that applies at
  // that moment.
  i->Orientierung = ccsboVertikal;
  i->SetPosition(50);
  EXPECT_EQ(i->SchieberPos, 18 + (200 - 36 - 15) * 50 / 100);  // 92
  v->Repaint();
  TCanvas* c = v->Canvas();
  EXPECT_EQ(c->Pixel(1, 92), testschema::Glanz);
  EXPECT_EQ(c->Pixel(16, 92), testschema::Dunkel);
  // 106 is the thumb's last row, 92 + 15 - 1.
  EXPECT_EQ(c->Pixel(1, 106), testschema::Dunkel);
  // Stripes of the area above the thumb start their phase at x = 1.
  EXPECT_EQ(c->Pixel(1, 17), testschema::Streifen2);
  EXPECT_EQ(c->Pixel(2, 17), testschema::Streifen1);
  v->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(9, 195));
  EXPECT_EQ(i->GedrueckterBereich, 2);
  EXPECT_EQ(i->Position(), 51);
  // The release ends the press on the button before the page area is tried.
  v->Perform(WM_LBUTTONUP, 0, At(9, 195));
  v->Perform(WM_LBUTTONDOWN, MK_LBUTTON, At(9, 150));
  EXPECT_EQ(i->GedrueckterBereich, 5);
  // On a vertical bar the stored place is the pointer's y, not its x.
  EXPECT_EQ(i->MausPunkt, 150);
}

// The window timer drives the repeats by itself.
TEST_F(ScrollBarTest, TheWindowTimerRepeatsAHeldArrow) {
  // A short interval keeps the wait small; the default is 175.
  bar->SetTimerGeschwindigkeit(10);
  info->SetPosition(100);
  Druecken(5);
  ASSERT_EQ(info->Position(), 99);
  // Timer messages arrive only while events are processed, so the loop below runs the event queue.
  // The clock ends it after five seconds, so a timer that does not fire gives a failed test and
  // not an endless one.
  QElapsedTimer uhr;
  uhr.start();
  while (info->Position() > 96 && uhr.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // Several ticks may arrive in one round of event processing, so the position can already be
  // below 96.
  EXPECT_LE(info->Position(), 96);
  Loslassen(5);
}

}  // namespace
