#pragma once
// TTabSet: a row of tabs hanging from the top edge of the control, as at the
// bottom of a notebook; the selected tab joins the page above it.
//
// Tabs holds the captions, TabIndex the selected tab (-1: none). Selecting a
// tab - by a press on it or by setting TabIndex from code - first asks
// OnChange(Sender, NewTab, AllowChange), which may refuse by clearing
// AllowChange; an accepted change makes the tab visible, repaints and fires
// OnClick. Setting the index the tab set already has, or an index outside
// the tabs, does nothing.
//
// Look: BackgroundColor behind the tabs (dithered with white while
// DitherBackground is set), SelectedColor for the selected tab,
// UnselectedColor for the others, TabHeight the tabs' height, the captions
// centred in the control's Font. The tabs begin StartMargin pixels from the
// left, from the tab FirstIndex on, as many as fit before the last
// EndMargin pixels; FirstIndex stays 0 while all tabs fit.

#include "Classes.h"
#include "Controls.h"

using TTabChangeEvent = std::function<void(TObject* Sender, int NewTab, bool& AllowChange)>;

class TTabSet : public TCustomControl {
 public:
  explicit TTabSet(TComponent* Owner);
  ~TTabSet() override;

  TStrings* Tabs() { return &tabs_; }
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int index);
  int FirstIndex() const { return firstIndex_; }
  void SetFirstIndex(int index);
  // The last tab that is shown whole.
  int LastVisibleTab() const;

  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int value);
  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor value);
  TColor UnselectedColor() const { return unselectedColor_; }
  void SetUnselectedColor(TColor value);
  TColor BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(TColor value);
  bool DitherBackground() const { return ditherBackground_; }
  void SetDitherBackground(bool value);
  int StartMargin() const { return startMargin_; }
  void SetStartMargin(int value);
  int EndMargin() const { return endMargin_; }
  void SetEndMargin(int value);

  // Where a tab lies, while it is shown (its width at the top edge);
  // an empty rectangle otherwise.
  TRect TabRect(int index) const;
  // The tab at a point, or -1.
  int TabAtPos(TPoint p) const;

  TTabChangeEvent OnChange;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  virtual bool CanChange(int newTab);

 private:
  int Slant() const;
  int TabWidth(int index) const;
  void TabsChanged();
  void DrawTab(TCanvas* canvas, int index, bool selected);

  TStringList tabs_;
  int tabIndex_ = -1;
  int firstIndex_ = 0;
  int tabHeight_ = 20;
  TColor selectedColor_ = clBtnFace;
  TColor unselectedColor_ = clWindow;
  TColor backgroundColor_ = clBtnFace;
  bool ditherBackground_ = true;
  int startMargin_ = 5;
  int endMargin_ = 15;
};
