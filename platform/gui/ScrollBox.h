#pragma once
// TScrollBox: a container whose page may be taller or wider than the box;
// its window scroll bars move the page.
//
// Each direction has a TControlScrollBar: Range is the page's size in
// pixels, Position how far the page is scrolled (0 .. Range - client size),
// Increment the step of the bar's arrows, Size the bar's thickness (16;
// a smaller one keeps its place), Visible whether the bar may show at all.
// The bar shows while the range exceeds the client size. Scrolling moves the
// children: a child placed at y on the page has Top = y - Position.
// BorderStyle bsSingle (the default) gives the sunken frame, bsNone none.

#include "Controls.h"

class TScrollBox;

enum TScrollBarKind { sbHorizontal, sbVertical };

class TControlScrollBar {
 public:
  TControlScrollBar(TScrollBox& box, TScrollBarKind kind) : box_(box), kind_(kind) {}

  TScrollBarKind Kind() const { return kind_; }
  int Range() const { return range_; }
  void SetRange(int value);
  int Position() const { return position_; }
  void SetPosition(int value);
  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value; }
  int Size() const;
  void SetSize(int value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Whether the bar is shown now (visible and something to scroll).
  bool IsScrollBarVisible() const;

 private:
  friend class TScrollBox;
  int ClientSize() const;
  int MaxPosition() const;
  void Update();
  void Scroll(int code);

  TScrollBox& box_;
  TScrollBarKind kind_;
  int range_ = 0;
  int position_ = 0;
  int increment_ = 8;
  bool visible_ = true;
};

class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* Owner);

  TControlScrollBar* VertScrollBar() { return &vert_; }
  TControlScrollBar* HorzScrollBar() { return &horz_; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  // Moves every child by (dx, dy).
  void ScrollBy(int dx, int dy);

  void WndProc(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;

 private:
  friend class TControlScrollBar;
  void UpdateScrollBars();

  TControlScrollBar horz_{*this, sbHorizontal};
  TControlScrollBar vert_{*this, sbVertical};
  TBorderStyle borderStyle_ = bsSingle;
  bool updating_ = false;
};
