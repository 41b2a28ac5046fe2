#pragma once
// Standard controls: label, push button, owner-drawn list box.
//
// TLabel    - windowless text: Alignment, AutoSize (the size follows the
//             text; right-aligned labels keep their right edge), WordWrap,
//             Transparent (else the label fills its area with Color),
//             ShowAccelChar ("&x" underlines x). Disabled text is etched.
// TButton   - a standard push button; Click() fires OnClick and, inside a
//             modal form, sets the form's ModalResult.
// TListBox  - a list of Items (a TStringList: changing it updates the box)
//             with one selected line (ItemIndex, -1 for none). A press on a
//             line selects it and fires OnClick, even when it was selected
//             already; the arrow keys move the selection and fire OnClick;
//             setting ItemIndex from code fires nothing and scrolls the
//             line into view. Style lbOwnerDrawFixed lets OnDrawItem draw
//             each line on the Canvas (Rect in client coordinates, State
//             with odSelected/odFocused); before each call the canvas gets
//             the box's Font and Color, or the highlight colours for the
//             selected line. A focused box frames the selected line with a
//             dotted rectangle afterwards.

#include "Controls.h"
#include "Forms.h"

class QScrollBar;

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* Owner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);

 protected:
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;
  void AdjustBounds();

 private:
  unsigned TextFlags() const;

  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool showAccelChar_ = true;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* Owner);

  void Click() override;
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }

 protected:
  void TextChanged() override;

 private:
  TModalResult modalResult_ = mrNone;
};

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };
enum TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused };
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;

class TListBox : public TCustomControl {
 public:
  explicit TListBox(TComponent* Owner);
  ~TListBox() override;

  // The lines; the box owns the list's OnChange.
  TStrings* Items() { return &items_; }
  int Count() const { return items_.Count(); }
  void Clear() { items_.Clear(); }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int index);
  int ItemHeight() const;
  void SetItemHeight(int height);
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle style);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  // The line under a point (client coordinates); -1 when there is none, or
  // with existing false the index a line there would have.
  int ItemAtPos(TPoint pos, bool existing) const;
  TRect ItemRect(int index) const;
  TRect ClientRect() const override;

  TDrawItemEvent OnDrawItem;

  void WndProc(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);

 private:
  void ItemsChanged();
  void UpdateScrollBar();
  int VisibleLines() const;
  void SelectByUser(int index);

  TStringList items_;
  int itemIndex_ = -1;
  int topIndex_ = 0;
  int itemHeight_ = 16;
  TListBoxStyle style_ = lbStandard;
  TBorderStyle borderStyle_ = bsSingle;
  QScrollBar* scrollBar_ = nullptr;
  bool updatingScroll_ = false;
};
