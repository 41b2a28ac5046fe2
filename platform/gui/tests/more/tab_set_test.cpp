// The tab set: OnChange asks before every change of tab (from the mouse or
// from code) and may refuse it; the three colours, the tab height and the
// first visible tab show in the picture.

#include "Forms.h"
#include "QtInput.h"
#include "Tabs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TabSetTest : public testing::Test {
 protected:
  TabSetTest() {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 460, 100);
    tabs = new TTabSet(form);
    tabs->SetParent(form);
    tabs->SetBounds(0, 40, 452, 18);
    tabs->SetTabHeight(15);
    tabs->SetDitherBackground(false);
    for (const char* t : {"  Hilfe  ", "  Oberfläche  ", "  Regeln  ", "  Spieler  ", "  KI  ", "  Schließen  "})
      tabs->Tabs()->Add(t);
    tabs->SetTabIndex(0);
    tabs->OnChange = [this](TObject* sender, int newTab, bool& allow) {
      EXPECT_EQ(sender, tabs);
      asked.push_back(newTab);
      EXPECT_NE(newTab, tabs->TabIndex()) << "asked before the change";
      allow = newTab != refuse;
    };
    tabs->OnClick = [this](TObject*) { changed.push_back(tabs->TabIndex()); };
    form->Show();
  }
  ~TabSetTest() override { TObject::Free(form); }

  TPoint Middle(int tab) const {
    const TRect r = tabs->TabRect(tab);
    return Point((r.Left + r.Right) / 2, tabs->TabHeight() / 2);
  }

  TForm* form;
  TTabSet* tabs;
  std::vector<int> asked, changed;
  int refuse = -2;
};

TEST_F(TabSetTest, EveryChangeIsAskedFirstAndMayBeRefused) {
  tabs->SetTabIndex(tabs->TabIndex() + 1);  // "weiter"
  tabs->SetTabIndex(1);                      // the same tab: nothing
  tabs->SetTabIndex(6);                      // no such tab: nothing
  tabs->SetTabIndex(-5);
  refuse = 3;
  tabs->SetTabIndex(3);
  EXPECT_EQ(tabs->TabIndex(), 1) << "a refused change keeps the tab";
  EXPECT_EQ(asked, (std::vector<int>{1, 3}));
  EXPECT_EQ(changed, std::vector<int>{1});

  // A press on a tab selects it through the same question.
  const TPoint p = Middle(5);
  tabs->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  tabs->Perform(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  EXPECT_EQ(tabs->TabIndex(), 5);
  const TPoint q = Middle(3);
  Click(tabs, q.x, q.y);  // real mouse input, refused
  EXPECT_EQ(tabs->TabIndex(), 5);
  EXPECT_EQ(asked, (std::vector<int>{1, 3, 5, 3}));
  EXPECT_EQ(changed, (std::vector<int>{1, 5}));

  // A press beside the tabs selects nothing.
  tabs->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(450, 5));
  EXPECT_EQ(asked.size(), 4u);
}

TEST_F(TabSetTest, TheThreeColoursAndTheTabHeightShow) {
  tabs->SetBackgroundColor(RGB(128, 64, 0));
  tabs->SetSelectedColor(RGB(200, 100, 50));
  tabs->SetUnselectedColor(RGB(10, 200, 30));
  tabs->SetTabIndex(2);
  tabs->Repaint();
  TCanvas* c = tabs->Canvas();
  auto inside = [&](int tab) {
    const TRect r = tabs->TabRect(tab);
    return c->Pixel(r.Left + tabs->TabHeight() / 2 + 2, tabs->TabHeight() - 3);
  };
  EXPECT_EQ(inside(2), RGB(200, 100, 50));
  EXPECT_EQ(inside(0), RGB(10, 200, 30));
  EXPECT_EQ(inside(5), RGB(10, 200, 30));
  EXPECT_EQ(c->Pixel(447, 8), RGB(128, 64, 0)) << "beside the tabs";
  const TRect r = tabs->TabRect(1);
  EXPECT_EQ(c->Pixel((r.Left + r.Right) / 2, 16), RGB(128, 64, 0)) << "below the tab height";
  EXPECT_EQ(c->Pixel((r.Left + r.Right) / 2, 0), clBlack) << "the edge the tabs hang from";
  const TRect s = tabs->TabRect(2);
  EXPECT_EQ(c->Pixel((s.Left + s.Right) / 2, 0), RGB(200, 100, 50)) << "the selected tab joins the page";

  tabs->SetDitherBackground(true);
  tabs->Repaint();
  EXPECT_NE(c->Pixel(447, 8), c->Pixel(448, 8)) << "dithered";
}

TEST_F(TabSetTest, TheFirstVisibleTabAndTabsThatDoNotFit) {
  EXPECT_EQ(tabs->FirstIndex(), 0) << "all tabs fit";
  EXPECT_EQ(tabs->LastVisibleTab(), 5);
  tabs->SetFirstIndex(2);
  EXPECT_EQ(tabs->TabRect(0), TRect{});
  EXPECT_EQ(tabs->TabRect(2).Left, tabs->StartMargin());
  EXPECT_EQ(tabs->TabAtPos(Middle(2)), 2);

  // In a narrow tab set the selected tab is brought into view.
  tabs->SetFirstIndex(0);
  tabs->SetWidth(150);
  EXPECT_LT(tabs->LastVisibleTab(), 5);
  tabs->SetTabIndex(5);
  EXPECT_GT(tabs->FirstIndex(), 0);
  EXPECT_EQ(tabs->LastVisibleTab(), 5);
  tabs->SetTabIndex(0);
  EXPECT_EQ(tabs->FirstIndex(), 0);

  // Removing tabs keeps the index within the tabs.
  tabs->SetTabIndex(4);
  while (tabs->Tabs()->Count() > 2) tabs->Tabs()->Delete(tabs->Tabs()->Count() - 1);
  EXPECT_EQ(tabs->TabIndex(), 1);
  tabs->Tabs()->Clear();
  EXPECT_EQ(tabs->TabIndex(), -1);
}

}  // namespace
