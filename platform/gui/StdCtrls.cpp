/*
 * Implements a label that paints its own text, a wrapper round Qt's push button, and a list box
 * that paints its lines beside a Qt scroll bar. In the list box the selected line and the top line
 * are the shared state: presses and keys pass through SelectByUser, which selects, repaints and
 * then clicks, while edits of the list arrive at ItemsChanged, which pulls both indexes back into
 * range. UpdateScrollBar then mirrors the result in the bar.
 */
#include "StdCtrls.h"

#include "ControlWidget.h"
#include "QtConvert.h"

#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int kScrollBarWidth = 16;
}

// ===========================================================================
// TLabel

TLabel::TLabel(TComponent* Owner) : TGraphicControl(Owner) {
  SetBounds(0, 0, 65, 17);
}

// Measuring in AdjustBounds and drawing in Paint share these flags; if they differed, the measured
// size would not fit the drawn text.
unsigned TLabel::TextFlags() const {
  unsigned flags = DT_EXPANDTABS;
  if (wordWrap_) flags |= DT_WORDBREAK;
  if (alignment_ == taCenter) flags |= DT_CENTER;
  if (alignment_ == taRightJustify) flags |= DT_RIGHT;
  if (!showAccelChar_) flags |= DT_NOPREFIX;
  return flags;
}

void TLabel::Paint() {
  TCanvas* canvas = Canvas();
  const TRect client = ClientRect();
  if (!transparent_) {
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(client);
  }
  canvas->Brush()->SetStyle(bsClear);
  canvas->Font()->Assign(*Font());
  TRect r = client;
  if (Enabled()) {
    canvas->DrawText(Caption(), r, TextFlags());
  } else {
    // The light copy goes one pixel down and right first, and the dark copy is drawn over it at
    // the true place. The reverse order would let the highlight cover the text.
    OffsetRect(r, 1, 1);
    canvas->Font()->SetColor(clBtnHighlight);
    canvas->DrawText(Caption(), r, TextFlags());
    r = client;
    canvas->Font()->SetColor(clBtnShadow);
    canvas->DrawText(Caption(), r, TextFlags());
  }
}

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  TCanvas* canvas = Canvas();
  canvas->Font()->Assign(*Font());
  AnsiString text = Caption();
  // An empty label keeps the height of a line.
  if (text.empty() || (showAccelChar_ && text == "&")) text += ' ';
  // The present width goes in as the limit for word wrap; the measured right and bottom come back
  // in r.
  TRect r = Rect(0, 0, Width(), 0);
  canvas->DrawText(text, r, TextFlags() | DT_CALCRECT);
  int x = Left();
  // Keeps the right edge still: at left 100 and width 65, a text measuring 40 moves the label to
  // 125, so it still ends at 165.
  if (alignment_ == taRightJustify) x += Width() - r.Right;
  SetBounds(x, Top(), r.Right, r.Bottom);
}

void TLabel::TextChanged() {
  AdjustBounds();
  Invalidate();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment value) {
  alignment_ = value;
  Invalidate();
}

void TLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool value) {
  wordWrap_ = value;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool value) {
  transparent_ = value;
  Invalidate();
}

void TLabel::SetShowAccelChar(bool value) {
  showAccelChar_ = value;
  AdjustBounds();
  Invalidate();
}

// ===========================================================================
// TButton

namespace {
QWidget* NewButtonWidget(TControl* control) {
  EnsureQtApplication();
  return new BridgeWidget<QPushButton>(control);
}
}  // namespace

TButton::TButton(TComponent* Owner) : TWinControl(Owner, NewButtonWidget(this)) {
  clickEvents_ = false;  // the button reports its clicks itself
  auto* button = static_cast<QPushButton*>(WidgetOf(this));
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] { SafeCall(this, [this] { Click(); }); });
  SetParentColor(false);
  SetColor(clBtnFace);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::Click() {
  // The form gets its result before the click is handled, so an OnClick handler can still replace
  // it.
  if (modalResult_ != mrNone)
    if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

void TButton::TextChanged() { static_cast<QPushButton*>(WidgetOf(this))->setText(ToQString(Caption())); }

// ===========================================================================
// TListBox

TListBox::TListBox(TComponent* Owner) : TCustomControl(Owner) {
  clickEvents_ = false;  // clicks come from selecting a line
  SetParentColor(false);
  SetColor(clWindow);
  SetTabStop(true);
  WidgetOf(this)->setFocusPolicy(Qt::StrongFocus);
  items_.OnChange = [this] { ItemsChanged(); };
  scrollBar_ = new QScrollBar(Qt::Vertical, WidgetOf(this));
  scrollBar_->setFocusPolicy(Qt::NoFocus);
  scrollBar_->hide();
  QObject::connect(scrollBar_, &QScrollBar::valueChanged, [this](int value) {
    // UpdateScrollBar changes the bar's range and value itself, and Qt reports that through this
    // same signal. The flag keeps such changes from coming back as scrolling by the user.
    if (!updatingScroll_) SetTopIndex(value);
  });
  SetBounds(0, 0, 121, 97);
}

// The list is a member and outlives this destructor's body, so the callback is cut before it could
// reach a box that is being taken apart.
TListBox::~TListBox() { items_.OnChange = nullptr; }

int TListBox::ItemHeight() const {
  // Owner-drawn lines have the height that was set; standard lines are measured from the box's
  // font on a canvas of their own.
  if (style_ == lbOwnerDrawFixed) return itemHeight_;
  TCanvas probe;
  probe.Font()->Assign(*const_cast<TListBox*>(this)->Font());
  return probe.TextHeight("Wg");
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = std::max(1, height);
  ItemsChanged();
}

void TListBox::SetStyle(TListBoxStyle style) {
  style_ = style;
  ItemsChanged();
}

void TListBox::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  RecreateWnd();
  UpdateScrollBar();
}

void TListBox::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (borderStyle_ == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

TRect TListBox::ClientRect() const {
  TRect r = TCustomControl::ClientRect();
  // Qt reports a child of an unshown window as not visible, but as hidden only when it was hidden
  // itself. Testing isHidden() therefore reserves the bar's width even before the window appears.
  if (scrollBar_ && !scrollBar_->isHidden()) r.Right = std::max(0, r.Right - kScrollBarWidth);
  return r;
}

// Counts whole lines only: 93 pixels at 16 a line give 5. The minimum of 1 keeps a very low box
// scrollable.
int TListBox::VisibleLines() const { return std::max(1, ClientHeight() / ItemHeight()); }

void TListBox::UpdateScrollBar() {
  const int frame = FrameWidth();
  const int innerHeight = Height() - 2 * frame;
  const bool needed = Count() * ItemHeight() > innerHeight;
  updatingScroll_ = true;
  scrollBar_->setVisible(needed);
  if (needed) {
    // The bar is a child of the whole widget, so its place is counted from the outer edge and must
    // step over the frame.
    scrollBar_->setGeometry(Width() - frame - kScrollBarWidth, frame, kScrollBarWidth, innerHeight);
    const int maxTop = std::max(0, Count() - VisibleLines());
    scrollBar_->setRange(0, maxTop);
    scrollBar_->setPageStep(VisibleLines());
    scrollBar_->setValue(topIndex_);
  }
  updatingScroll_ = false;
}

void TListBox::ItemsChanged() {
  if (itemIndex_ >= Count()) itemIndex_ = -1;
  // With 5 visible lines, shrinking from 10 items to 7 lowers the greatest top line from 5 to 2,
  // so no empty space is left below the last item.
  const int maxTop = std::max(0, Count() - VisibleLines());
  if (topIndex_ > maxTop) topIndex_ = maxTop;
  UpdateScrollBar();
  Invalidate();
}

void TListBox::SetTopIndex(int index) {
  index = std::clamp(index, 0, std::max(0, Count() - VisibleLines()));
  if (index == topIndex_) return;
  topIndex_ = index;
  UpdateScrollBar();
  Invalidate();
}

void TListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  itemIndex_ = index;
  if (index >= 0) {
    if (index < topIndex_) SetTopIndex(index);
    else if (index >= topIndex_ + VisibleLines()) SetTopIndex(index - VisibleLines() + 1);
  }
  Invalidate();
}

int TListBox::ItemAtPos(TPoint pos, bool existing) const {
  if (pos.x < 0 || pos.y < 0 || pos.x >= ClientWidth() || pos.y >= ClientHeight()) return -1;
  const int index = topIndex_ + pos.y / ItemHeight();
  if (existing && index >= Count()) return -1;
  return index;
}

TRect TListBox::ItemRect(int index) const {
  const int top = (index - topIndex_) * ItemHeight();
  return Rect(0, top, ClientWidth(), top + ItemHeight());
}

void TListBox::SelectByUser(int index) {
  if (index < 0 || index >= Count()) return;
  SetItemIndex(index);
  // Paints the new selection before the click handler runs; a slow handler would otherwise leave
  // the old line highlighted meanwhile.
  Update();
  Click();
}

void TListBox::WndProc(TMessage& m) {
  if (m.Msg == WM_GETDLGCODE) {
    m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    return;
  }
  TCustomControl::WndProc(m);
}

void TListBox::DefaultHandler(TMessage& m) {
  switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (CanFocus()) SetFocus();
      SelectByUser(ItemAtPos(Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)), true));
      return;
    }
    case WM_KEYDOWN: {
      int index = itemIndex_;
      switch (m.WParam) {
        case VK_UP: index = std::max(0, index - 1); break;
        case VK_DOWN: index = std::min(Count() - 1, index + 1); break;
        case VK_PRIOR: index = std::max(0, index - VisibleLines() + 1); break;
        case VK_NEXT: index = std::min(Count() - 1, index + VisibleLines() - 1); break;
        case VK_HOME: index = 0; break;
        case VK_END: index = Count() - 1; break;
        default: return;
      }
      // Unlike a press, a key that leaves the selection where it is causes no click. The count
      // test stops Home and End in an empty list.
      if (Count() > 0 && index != itemIndex_) SelectByUser(index);
      return;
    }
    case WM_MOUSEWHEEL:
      if (scrollBar_->isVisible()) {
        // One wheel notch is 120, which makes 3 lines; turning towards the user gives a negative
        // delta and so raises the top index.
        SetTopIndex(topIndex_ - GET_WHEEL_DELTA_WPARAM(m.WParam) / 40);
        m.Result = 1;
        return;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The dotted frame depends on the focus, so gaining or losing it needs a repaint.
      Invalidate();
      break;
    default:
      break;
  }
  TCustomControl::DefaultHandler(m);
}

void TListBox::Paint() {
  TCanvas* canvas = Canvas();
  const int h = ItemHeight();
  for (int i = topIndex_; i < Count(); ++i) {
    const TRect r = ItemRect(i);
    if (r.Top >= ClientHeight()) break;
    TOwnerDrawState state;
    if (i == itemIndex_) state << odSelected;
    if (i == itemIndex_ && Focused()) state << odFocused;
    if (!Enabled()) state << odDisabled;
    // Font and brush are set afresh for each line, because the highlight or a drawing handler may
    // have changed them on the line before.
    canvas->Font()->Assign(*Font());
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    if (state.Contains(odSelected)) {
      canvas->Brush()->SetColor(clHighlight);
      canvas->Font()->SetColor(clHighlightText);
    }
    DrawItem(i, r, state);
    if (state.Contains(odFocused)) canvas->DrawFocusRect(r);
  }
  (void)h;
}

void TListBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
  if (style_ == lbOwnerDrawFixed && OnDrawItem) {
    FireEvent(OnDrawItem, this, index, rect, state);
    return;
  }
  Canvas()->FillRect(rect);
  Canvas()->TextOut(rect.Left + 2, rect.Top, items_[index]);
}
