// Opens a form with a few of the layer's controls: aligned panels with a
// splitter, an owner-drawn list, a painted box with every canvas primitive,
// a grid, a spin edit, labels, a button, a shape, a blinking timer, and a
// hint shown a moment after start. With "--keys" a key probe takes the focus
// and prints every key message it receives on standard output.

#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "Spin.h"
#include "StdCtrls.h"

#include <QCursor>

#include <cstdio>

namespace {

// The constructor builds the whole form. Each control is owned by the form, which frees it, while
// its parent decides where it appears: most sit on the form by alignment, the smaller ones at
// fixed places on the right-hand panel.
class TDemoForm : public TForm {
 public:
  explicit TDemoForm(TComponent* owner) : TForm(owner) {
    SetCaption("Plattform-Demo: Fenster, Zeichenfläche und Steuerelemente");
    SetBounds(20, 20, 760, 520);
    Font()->SetName("MS Sans Serif");
    // A negative height measures the characters without internal leading; 11 pixels correspond to
    // 8 points at 96 dpi.
    Font()->SetHeight(-11);
    SetShowHint(true);

    auto* top = new TPanel(this);
    top->SetParent(this);
    top->SetHeight(26);
    top->SetAlign(alTop);
    top->SetCaption("Oben: TPanel mit erhabener Kante");

    status = new TPanel(this);
    status->SetParent(this);
    status->SetHeight(25);
    status->SetAlign(alBottom);
    status->SetBevelInner(bvLowered);
    status->SetAlignment(taLeftJustify);
    status->SetCaption("  Meldung: Zielfeld ist belegt");

    auto* list = new TListBox(this);
    list->SetParent(this);
    list->SetHeight(110);
    list->SetAlign(alBottom);
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(13);
    list->SetHint("Zeigt alle möglichen Züge an");
    for (int i = 0; i < 12; ++i)
      list->Items()->Add("A" + IntToStr(i % 7 + 1) + "->B" + IntToStr(i % 7 + 1) + " (" + IntToStr(-i) + " )");
    list->SetItemIndex(2);
    // Draws one row in three layers: a background without outline, a small square that is white
    // for even and black for odd rows, and the text. The brush is cleared before TextOut so that
    // the text does not paint its own background.
    list->OnDrawItem = [list](TWinControl*, int index, TRect r, TOwnerDrawState state) {
      TCanvas* c = list->Canvas();
      c->Pen()->SetStyle(psClear);
      c->Brush()->SetColor(state.Contains(odSelected) ? RGB(0, 0, 255) : list->Color());
      c->Rectangle(r.Left, r.Top - 1, r.Right, r.Bottom + 1);
      c->Pen()->SetStyle(psSolid);
      c->Pen()->SetColor(clGray);
      c->Brush()->SetColor(index % 2 ? clBlack : clWhite);
      c->Rectangle(r.Left + 2, r.Top + 2, r.Left + 11, r.Bottom - 1);
      c->Brush()->SetStyle(bsClear);
      c->Font()->SetColor(clBlack);
      c->TextOut(r.Left + 16, r.Top, list->Items()->Strings(index));
    };

    auto* splitter = new TSplitter(this);
    splitter->SetParent(this);
    splitter->SetAlign(alBottom);
    splitter->SetHeight(3);
    splitter->SetMinSize(1);
    splitter->SetResizeStyle(rsUpdate);

    auto* side = new TPanel(this);
    side->SetParent(this);
    side->SetWidth(230);
    side->SetAlign(alRight);
    side->SetCaption("");

    auto* shape = new TShape(this);
    shape->SetParent(side);
    shape->SetBounds(8, 8, 214, 23);
    shape->SetAnchors({akLeft, akTop, akRight});
    shape->Brush()->SetColor(RGB(16, 16, 16));
    auto* caption = new TLabel(this);
    caption->SetParent(side);
    caption->SetAutoSize(false);
    caption->SetBounds(3, 13, 224, 13);
    caption->SetAnchors({akLeft, akTop, akRight});
    caption->SetAlignment(taCenter);
    // The label lies over the dark shape created before it, which has to show through.
    caption->SetTransparent(true);
    caption->Font()->SetStyle({fsBold});
    caption->Font()->SetColor(RGB(145, 145, 145));
    caption->SetCaption("Aktiver Spieler");

    auto* gridLabel = new TLabel(this);
    gridLabel->SetParent(side);
    gridLabel->SetBounds(8, 40, 0, 0);
    gridLabel->SetCaption("Bestellte Karte:  0");

    auto* spin = new TSpinEdit(this);
    spin->SetParent(side);
    spin->SetBounds(8, 58, 73, 22);
    spin->SetMaxValue(200);
    auto* button = new TButton(this);
    button->SetParent(side);
    button->SetBounds(88, 56, 134, 25);
    button->SetCaption("Münze Einwerfen");
    button->OnClick = [this, spin](TObject*) { status->SetCaption("  Münze vom Typ " + IntToStr(spin->Value())); };

    auto* grid = new TStringGrid(this);
    grid->SetParent(side);
    grid->SetBounds(8, 90, 214, 160);
    // Anchored on all sides, the grid grows with the panel. The label below it keeps its distance
    // to the bottom edge, so the 6 pixel gap between them (250 to 256) stays.
    grid->SetAnchors({akLeft, akTop, akRight, akBottom});
    grid->SetColCount(4);
    // Row 0 holds the headings and rows 1 to 100 their numbers in column 0, hence 101.
    grid->SetRowCount(101);
    grid->SetDefaultColWidth(48);
    grid->SetDefaultRowHeight(16);
    grid->SetCells(1, 0, "Münzen");
    grid->SetCells(2, 0, "Scheine");
    grid->SetCells(3, 0, "Insgesamt");
    for (int t = 1; t <= 100; ++t) grid->SetCells(0, t, IntToStr(t));

    auto* wrapped = new TLabel(this);
    wrapped->SetParent(side);
    wrapped->SetBounds(8, 256, 214, 40);
    wrapped->SetAnchors({akLeft, akBottom});
    wrapped->SetAutoSize(false);
    wrapped->SetWordWrap(true);
    wrapped->SetCaption("Ein Label mit Zeilenumbruch & Kaufmanns-Und, das über mehrere Zeilen läuft.");

    auto* board = new TPaintBox(this);
    board->SetParent(this);
    board->SetAlign(alClient);
    board->SetHint("Hier wird das Spielfeld angezeigt");
    board->OnPaint = [board](TObject*) { PaintBoard(board); };

    auto* timer = new TTimer(this);
    timer->SetInterval(500);
    // Each tick swaps the two strings, so the status line alternates between them. A text set by
    // the button stays until the next tick.
    timer->OnTimer = [this](TObject*) {
      std::swap(blinkHint, blinkText);
      status->SetCaption(blinkText);
    };
    // Early enough although the timer exists already: ticks need the message loop, which starts in
    // Run.
    blinkText = status->Caption();
  }

 private:
  // Square (i, j) begins at 15 + 40 * i, 15 + 40 * j, so the 7x7 field spans 15 to 295 and the
  // text samples start to its right at 300. Pen, brush and font keep their last setting, so the
  // order of the calls matters: each shape relies on what was set before it.
  static void PaintBoard(TPaintBox* box) {
    TCanvas* c = box->Canvas();
    c->Pen()->SetStyle(psClear);
    c->Brush()->SetColor(RGB(128, 64, 0));
    // Without a pen the right and bottom edges are not drawn, so one pixel more is needed to cover
    // the box.
    c->Rectangle(0, 0, box->Width() + 1, box->Height() + 1);
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetColor(clBlack);
    const int d = 40;
    for (int i = 0; i < 7; ++i)
      for (int j = 0; j < 7; ++j) {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(RGB(133, 69, 5));
        c->Rectangle(15 + d * i, 15 + d * j, 15 + d * (i + 1), 15 + d * (j + 1));
        if ((i + j) % 3 == 0) {
          c->Brush()->SetStyle(bsFDiagonal);
          c->Brush()->SetColor(RGB(0, 250, 0));
          c->Rectangle(15 + d * i, 15 + d * j, 15 + d * (i + 1), 15 + d * (j + 1));
        }
      }
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWhite);
    // The disc sits in the middle square (3, 3), 4 pixels inside its edges: 139 to 171 both ways.
    c->Ellipse(15 + d * 3 + 4, 15 + d * 3 + 4, 15 + d * 4 - 4, 15 + d * 4 - 4);
    c->Brush()->SetColor(RGB(20, 20, 20));
    const TPoint tri[] = {{15 + d + 20, 15 + 6}, {15 + 2 * d - 6, 15 + d - 6}, {15 + d + 6, 15 + d - 6}};
    c->Polygon(tri);
    c->Pen()->SetColor(RGB(0, 0, 255));
    c->Pen()->SetWidth(3);
    const TPoint bracket[] = {{15 + 13, 15 + 2}, {15 + 2, 15 + 2}, {15 + 2, 15 + d - 2}, {15 + 13, 15 + d - 2}};
    c->Polyline(bracket);
    c->Pen()->SetWidth(1);
    c->Brush()->SetStyle(bsSolid);
    // The solid brush fills the background of the letters and digits, so it takes the colour of
    // the board's margin.
    c->Brush()->SetColor(RGB(128, 64, 0));
    c->Font()->SetColor(clBlack);
    for (int i = 0; i < 7; ++i) {
      c->TextOut(15 + d * i + d / 2 - 3, 1, AnsiString(1, static_cast<char>('A' + i)));
      c->TextOut(3, 15 + d * i + d / 2 - 6, IntToStr(i + 1));
    }
    // The symbol glyphs: the four Marlett arrows and the Wingdings bullet.
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetName("Marlett");
    c->Font()->SetSize(10);
    c->Font()->SetColor(clYellow);
    c->TextOut(300, 20, "3456");
    c->Font()->SetName("Wingdings");
    c->Font()->SetHeight(-11);
    c->TextOut(300, 40, "lll");
    c->Font()->SetName("MS Sans Serif");
    c->Font()->SetColor(clWhite);
    TRect r = Rect(300, 60, box->Width() - 4, 200);
    c->DrawText("DrawText mit Zeilenumbruch: Tritt die gleiche Stellung mehr als dreimal auf, ist unentschieden.",
                r, DT_WORDBREAK | DT_NOPREFIX);
  }

  TPanel* status = nullptr;
  AnsiString blinkText, blinkHint;
};

// A speech bubble: the hint rectangle grown around the pointer, shaped by
// an elliptic region with a tail to the pointer.
class TBubbleHint : public THintWindow {
 public:
  using THintWindow::THintWindow;
  void ActivateHint(const TRect& rect, const AnsiString& hint) override {
    // The base class goes first: it sizes and places the plain hint, and the bounds read below
    // start from that.
    THintWindow::ActivateHint(rect, hint);
    const TPoint p = MouseCursorPos();
    int left = Left(), top = Top(), width = Width() + 50, height = Height() + 30;
    textX_ = 40;
    textY_ = 20;
    // The window must contain the pointer for the tail to reach it. Growing it upwards moves the
    // text down by the same amount, so the text stays put on the screen: with top 300 and the
    // pointer at 290, top becomes 290 and textY_ 30, still 320. The next step does the same to the
    // left.
    if (p.y < top) {
      height += top - p.y;
      textY_ += top - p.y;
      top = p.y;
    }
    if (p.x < left) {
      width += left - p.x;
      textX_ += left - p.x;
      left = p.x;
    }
    SetBounds(left, top, width, height);
    // Region points count from the window's corner, so the pointer is converted using the final
    // left and top.
    const TPoint tail[] = {Point(p.x - left, p.y - top), Point(width / 2, height / 3), Point(width / 4, height / 2)};
    const TRegion region = TRegion::Ellipse(10, 10, width, height).United(TRegion::Polygon(tail, WINDING));
    SetWindowRegion(&region, true);
  }

 protected:
  void CreateParams(TCreateParams& params) override {
    THintWindow::CreateParams(params);
    // A rectangular border would not follow the elliptic outline.
    params.Style &= ~WS_BORDER;
  }
  void Paint() override {
    TRect r = ClientRect();
    r.Left = textX_;
    r.Top = textY_;
    Canvas()->Font()->SetColor(clInfoText);
    Canvas()->DrawText(Caption(), r, DT_WORDBREAK | DT_NOPREFIX);
  }

 private:
  int textX_ = 0, textY_ = 0;
};

// Prints each key message as the window procedure sees it: the message, the
// virtual key, the shift state of the key data, the character.
class TKeyProbe : public TCustomControl {
 public:
  explicit TKeyProbe(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
  // Key messages are printed and then still handled by the base class. For WM_CHAR the number is a
  // character code, for the others a virtual key: Shift+A gives "WM_KEYDOWN 65 shift".
  void WndProc(TMessage& m) override {
    const char* name = nullptr;
    switch (m.Msg) {
      // Claims Tab and the arrow keys too, which would otherwise move the focus instead of
      // arriving here. Answered at once, so the base class cannot replace the result.
      case WM_GETDLGCODE: m.Result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB; return;
      case WM_KEYDOWN: name = "WM_KEYDOWN"; break;
      case WM_KEYUP: name = "WM_KEYUP"; break;
      case WM_SYSKEYDOWN: name = "WM_SYSKEYDOWN"; break;
      case WM_SYSKEYUP: name = "WM_SYSKEYUP"; break;
      case WM_CHAR: name = "WM_CHAR"; break;
      default: break;
    }
    if (name) {
      const TShiftState shift = KeyDataToShiftState(m.LParam);
      std::printf("%s %u%s%s%s\n", name, static_cast<unsigned>(m.WParam), shift.Contains(ssShift) ? " shift" : "",
                  shift.Contains(ssCtrl) ? " ctrl" : "", shift.Contains(ssAlt) ? " alt" : "");
      // Output to a pipe is buffered; flushing lets a reading program see each key at once.
      std::fflush(stdout);
    }
    TCustomControl::WndProc(m);
  }

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(Focused() ? clInfoBk : clWindow);
    Canvas()->FillRect(ClientRect());
    Canvas()->TextOut(4, 4, "Tasten-Sonde");
  }
};

// Filled by CreateForm in main; the probe and the start timer use it afterwards.
TDemoForm* DemoForm = nullptr;

}  // namespace

int main(int argc, char** argv) {
  // "--bubble" shows hints in the shaped window.
  // "--message" shows a message box a moment after start.
  // "--keys" prints the key messages of a focused probe.
  bool showMessage = false;
  bool keys = false;
  // Options can be combined, and unknown ones are ignored. The hint class is chosen before the
  // application starts.
  for (int i = 1; i < argc; ++i) {
    if (AnsiString(argv[i]) == "--bubble") SetHintWindowClass<TBubbleHint>();
    if (AnsiString(argv[i]) == "--message") showMessage = true;
    if (AnsiString(argv[i]) == "--keys") keys = true;
  }
  Application->Initialize(argc, argv);
  Application->SetTitle("Plattform-Demo");
  Application->CreateForm(DemoForm);
  if (keys) {
    auto* probe = new TKeyProbe(DemoForm);
    probe->SetParent(DemoForm);
    probe->SetBounds(8, 34, 120, 40);
    // Gives the probe the focus from the start, so keys reach it without a click.
    DemoForm->SetActiveControl(probe);
  }
  // A hint shown a moment after start, as if the mouse had rested there.
  auto* once = new TTimer(Application);
  once->SetInterval(700);
  once->OnTimer = [once, showMessage](TObject*) {
    // A timer repeats until disabled. This comes first because the message box below runs its own
    // message loop, in which the timer could fire again.
    once->SetEnabled(false);
    const TPoint p = DemoForm->ClientToScreen(Point(120, 120));
    // The pointer really moves there, since the bubble reads its position to aim the tail.
    QCursor::setPos(p.x, p.y);
    Application->ActivateHint(p);
    if (showMessage) ShowMessage("Münze ausgeworfen vom Typ: 20");
  };
  Application->Run();
  return 0;
}
