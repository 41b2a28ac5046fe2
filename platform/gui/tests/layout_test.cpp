// Aligned controls are laid out in creation order (top, bottom, left,
// right, then client), anchored controls follow the parent's size, and a
// splitter resizes its neighbour unless OnCanResize refuses.

#include "ExtCtrls.h"
#include "Forms.h"
#include "QtInput.h"

#include <gtest/gtest.h>

namespace {

// The borderless form has a client area equal to its bounds, 300 by 200, so the expected
// rectangles can be worked out from those two numbers. It owns the controls the tests add.
class Layout : public testing::Test {
 protected:
  Layout() {
    form = new TForm(nullptr);
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 300, 200);
  }
  ~Layout() override { TObject::Free(form); }

  // Sets the one dimension that alignment leaves alone: the width at the left and right, the
  // height at the top and bottom. An alClient panel gets both from the room that is left, so 0
  // will do.
  TPanel* Add(TAlign align, int size) {
    auto* p = new TPanel(form);
    p->SetParent(form);
    if (align == alLeft || align == alRight) p->SetWidth(size);
    else p->SetHeight(size);
    p->SetAlign(align);
    return p;
  }

  TForm* form;
};

// Top and bottom panels take the full width first, so the side panels run from 20 to 200 - 10 - 15
// = 175. The client panel lies between 30 and 300 - 40 - 5 = 255.
TEST_F(Layout, AlignedControlsStackInCreationOrder) {
  TPanel* top = Add(alTop, 20);
  TPanel* bottom1 = Add(alBottom, 10);
  TPanel* bottom2 = Add(alBottom, 15);
  TPanel* right1 = Add(alRight, 40);
  TPanel* left = Add(alLeft, 30);
  TPanel* right2 = Add(alRight, 5);
  TPanel* client = Add(alClient, 0);
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 300, 20));
  EXPECT_EQ(bottom1->BoundsRect(), Rect(0, 190, 300, 200));  // the first is nearest the edge
  EXPECT_EQ(bottom2->BoundsRect(), Rect(0, 175, 300, 190));
  EXPECT_EQ(left->BoundsRect(), Rect(0, 20, 30, 175));
  EXPECT_EQ(right1->BoundsRect(), Rect(260, 20, 300, 175));
  EXPECT_EQ(right2->BoundsRect(), Rect(255, 20, 260, 175));
  EXPECT_EQ(client->BoundsRect(), Rect(30, 20, 255, 175));

  // A hidden control gives its room to the others; the parent's new size is
  // shared out again.
  bottom2->Hide();
  EXPECT_EQ(client->BoundsRect(), Rect(30, 20, 255, 190));
  bottom2->Show();
  form->SetClientHeight(300);
  EXPECT_EQ(bottom1->BoundsRect(), Rect(0, 290, 300, 300));
  EXPECT_EQ(bottom2->BoundsRect(), Rect(0, 275, 300, 290));
  EXPECT_EQ(client->BoundsRect(), Rect(30, 20, 255, 275));
}

// Two bevels of one pixel and a border of 2 take 4 pixels off each side: 300 - 4 = 296 and 200 - 4
// = 196.
TEST_F(Layout, PanelBevelsNarrowTheAlignedArea) {
  TPanel* outer = Add(alClient, 0);
  outer->SetBevelOuter(bvRaised);
  outer->SetBevelInner(bvLowered);
  outer->SetBorderWidth(2);
  auto* inner = new TPanel(form);
  inner->SetParent(outer);
  inner->SetAlign(alClient);
  EXPECT_EQ(inner->BoundsRect(), Rect(4, 4, 296, 196));
}

TEST_F(Layout, AnchorsFollowTheParentsSize) {
  TPanel* side = Add(alRight, 142);
  struct Case {
    TAnchors anchors;
    TRect after;
  };
  const Case cases[] = {
      {{akLeft, akTop}, Rect(3, 120, 138, 299)},
      {{akLeft, akTop, akRight}, Rect(3, 120, 138, 299)},  // the side panel keeps its width
      {{akLeft, akTop, akRight, akBottom}, Rect(3, 120, 138, 399)},
      {{akTop, akBottom}, Rect(3, 120, 138, 399)},
      {{akLeft, akBottom}, Rect(3, 220, 138, 399)},
  };
  for (const Case& c : cases) {
    form->SetClientHeight(320);
    auto* list = new TPanel(form);
    list->SetParent(side);
    // The bounds are set while the parent is 320 high, which leaves 320 - 299 = 21 below. When it
    // grows to 420, akBottom keeps that gap: the bottom edge goes to 399, and the top stays at 120
    // or, without akTop, moves by 100 to 220.
    list->SetBounds(3, 120, 135, 179);
    list->SetAnchors(c.anchors);
    form->SetClientHeight(420);
    EXPECT_EQ(list->BoundsRect(), c.after);
    delete list;
  }
  // Growing the side panel itself stretches a control anchored on both sides.
  form->SetClientHeight(320);
  auto* label = new TPanel(form);
  label->SetParent(side);
  label->SetBounds(3, 13, 137, 13);
  label->SetAnchors({akLeft, akTop, akRight});
  side->SetWidth(242);
  EXPECT_EQ(label->BoundsRect(), Rect(3, 13, 240, 26));
}

// The splitter is created after the bottom panel, which puts it right above that panel: bottom
// from 100 to 200, splitter from 98 to 100, client from 26 to 98.
class SplitterTest : public Layout {
 protected:
  SplitterTest() {
    top = Add(alTop, 26);
    bottom = Add(alBottom, 100);
    splitter = new TSplitter(form);
    splitter->SetParent(form);
    splitter->SetAlign(alBottom);
    splitter->SetHeight(2);
    client = Add(alClient, 0);
  }
  // Coordinates are relative to the splitter, and 10,1 lies on its two-pixel bar. A negative dy
  // drags up and makes the bottom panel higher.
  void Drag(int dy) {
    splitter->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 1));
    splitter->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 1 + dy));
    splitter->Perform(WM_LBUTTONUP, 0, MAKELPARAM(10, 1 + dy));
  }
  TPanel* top;
  TPanel* bottom;
  TSplitter* splitter;
  TPanel* client;
};

TEST_F(SplitterTest, DraggingResizesTheNeighbourOnTheAlignedSide) {
  EXPECT_EQ(splitter->BoundsRect(), Rect(0, 98, 300, 100));
  EXPECT_EQ(splitter->FindControl(), bottom);
  EXPECT_EQ(splitter->Cursor(), crVSplit);
  Drag(-30);
  EXPECT_EQ(bottom->BoundsRect(), Rect(0, 70, 300, 200));
  EXPECT_EQ(splitter->BoundsRect(), Rect(0, 68, 300, 70));
  EXPECT_EQ(client->BoundsRect(), Rect(0, 26, 300, 68));
  // No further than the room left by the other aligned controls.
  Drag(-500);
  // The drag stops where the client panel would get smaller than MinSize; the top panel and the
  // splitter keep their 26 and 2 pixels.
  EXPECT_EQ(bottom->Height(), 200 - 26 - 2 - splitter->MinSize());
}

TEST_F(SplitterTest, OnCanResizeRefusesAProposedSize) {
  std::vector<int> proposed;
  splitter->OnCanResize = [&](TObject*, int& newSize, bool& accept) {
    proposed.push_back(newSize);
    if (newSize < 120) accept = false;
  };
  Drag(10);  // 90: refused
  EXPECT_EQ(bottom->Height(), 100);
  Drag(-25);  // 125: accepted
  EXPECT_EQ(bottom->Height(), 125);
  // The handler is asked once per drag, with the old height minus dy: 100 - 10 = 90, then 100 + 25
  // = 125, since the refused drag changed nothing.
  EXPECT_EQ(proposed, (std::vector<int>{90, 125}));
}

TEST_F(SplitterTest, PatternStyleResizesOnReleaseUpdateStyleWhileDragging) {
  splitter->SetResizeStyle(rsPattern);
  splitter->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 1));
  // From y 1 to -19 is 20 pixels up; the new height, 100 + 20 = 120, waits for the release.
  splitter->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, -19));
  EXPECT_EQ(bottom->Height(), 100);
  splitter->Perform(WM_LBUTTONUP, 0, MAKELPARAM(10, -19));
  EXPECT_EQ(bottom->Height(), 120);

  splitter->SetResizeStyle(rsUpdate);
  splitter->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 1));
  splitter->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, -9));
  EXPECT_EQ(bottom->Height(), 130);
  // The splitter has moved up 10 pixels with the panel's edge, so a pointer resting at the same
  // place on the screen is at 1 again, and the release changes nothing.
  splitter->Perform(WM_LBUTTONUP, 0, MAKELPARAM(10, 1));
  EXPECT_EQ(bottom->Height(), 130);
}

TEST_F(Layout, ASplitterToldWhichControlItResizesLeavesItsNeighbourAlone) {
  TPanel* moves = Add(alBottom, 100);   // nearest the bottom edge
  TPanel* message = Add(alBottom, 20);  // the line above it, next to the splitter
  auto* splitter = new TSplitter(form);
  splitter->SetParent(form);
  splitter->SetAlign(alBottom);
  splitter->SetHeight(2);
  TPanel* client = Add(alClient, 0);
  auto drag = [&](int dy) {
    splitter->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 1));
    splitter->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 1 + dy));
    splitter->Perform(WM_LBUTTONUP, 0, MAKELPARAM(10, 1 + dy));
  };
  EXPECT_EQ(splitter->FindControl(), message) << "without a name the neighbour";

  splitter->SetResizeControl(moves);
  EXPECT_EQ(splitter->FindControl(), moves);
  drag(-30);
  EXPECT_EQ(moves->BoundsRect(), Rect(0, 70, 300, 200));
  EXPECT_EQ(message->BoundsRect(), Rect(0, 50, 300, 70));
  EXPECT_EQ(splitter->BoundsRect(), Rect(0, 48, 300, 50));
  EXPECT_EQ(client->BoundsRect(), Rect(0, 0, 300, 48));

  // A hidden control is not resized, and neither is the neighbour instead.
  moves->Hide();
  EXPECT_EQ(splitter->FindControl(), nullptr);
  drag(-10);
  EXPECT_EQ(message->Height(), 20);
  moves->Show();

  // Nor is one that went away.
  TObject::Free(moves);
  // The splitter has to let go of the freed panel, yet it does not fall back on the neighbour
  // until it is given null below.
  EXPECT_EQ(splitter->FindControl(), nullptr);
  drag(-10);
  EXPECT_EQ(message->Height(), 20);

  splitter->SetResizeControl(nullptr);
  EXPECT_EQ(splitter->FindControl(), message);
}

}  // namespace
