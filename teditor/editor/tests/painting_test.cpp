// The painted picture of the control: the text in the highlighter's fonts,
// block comments that start above the view, the selection, the caret bar
// and the notice without a highlighter; one repaint per key stroke.

#include "MalTestHilfen.h"
#include "QtInput.h"

#include <string>

namespace {

using EditorPainting = MalFixture;

TEST_F(EditorPainting, WithoutHighlighterOnlyTheNotice) {
  memo->SetHighlighter(nullptr);
  Text("alpha 12");
  memo->Repaint();
  TCanvas* c = memo->Canvas();
  bool rotBeiX60 = false, rotLinks = false, schwarz = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < memo->ClientWidth(); ++x) {
      const TColor p = c->Pixel(x, y);
      if (p == clRed) (x < 60 ? rotLinks : rotBeiX60) = true;
      if (p == clBlack && x > 1 && y > 1) schwarz = true;
    }
  EXPECT_TRUE(rotBeiX60) << "the notice at the margin width plus 10";
  EXPECT_FALSE(rotLinks);
  EXPECT_FALSE(schwarz) << "no text, no line numbers";
  EXPECT_EQ(c->Pixel(20, 100), ColorToRGB(clWindow)) << "no margin";
}

TEST_F(EditorPainting, TokensInTheirFonts) {
  struct Fall {
    const char* name;
    AnsiString zeile;
    std::string farben;
  };
  const Fall faelle[] = {
      {"keyword case rules", "alpha ALPHA alphas", "wwwww.wwwww.nnnnnn"},
      {"string", "x := 'a b' ;", "n.yy.ys.sy.y"},
      {"integers and what is not one", "12 $1F 0x1F 12a -5", "zz.zzz.zzzz.nnn.yz"},
      {"line comment holding a block opener", "a // { b", "n.kk.k.k"},
  };
  for (const Fall& f : faelle) {
    Text(f.zeile + "\r\nnext");
    memo->Repaint();
    EXPECT_EQ(Zeile(0, static_cast<int>(f.zeile.size())), f.farben) << f.name;
    EXPECT_EQ(Zeile(1, 4), "nnnn") << f.name << ": the next line starts afresh";
  }
}

TEST_F(EditorPainting, UmlautKeyword) {
  TStringList w;
  w.SetText("\xFC" "ber");
  hl->SetKeyWords(w);
  Text("\xDC" "BER \xFC" "ber");
  memo->Repaint();
  EXPECT_EQ(Zeile(0, 9), "wwww.wwww");
}

TEST_F(EditorPainting, BlockCommentStartingAboveTheViewAlsoAfterAnEditAboveIt) {
  AnsiString t;
  for (int i = 0; i < 60; ++i) t += (i == 3 ? AnsiString("a { b") : i == 40 ? AnsiString("c } d") : AnsiString("ee")) + "\r\n";
  Text(t);
  memo->SetVScroll(30);
  memo->Repaint();
  EXPECT_EQ(Zeile(30, 2), "kk");
  EXPECT_EQ(Zeile(40, 5), "k.k.n");
  // Closing the block above the view by an edit there shows at once.
  memo->CaretX = 4;
  memo->CaretY = 3;
  memo->SetSelText("}");
  EXPECT_EQ(memo->Lines[3], "a { }b");
  memo->Repaint();
  EXPECT_EQ(Zeile(30, 2), "nn");
  EXPECT_EQ(Zeile(40, 5), "n.y.n");
}

TEST_F(EditorPainting, HiddenLineCommentDoesNotHideItsBrace) {
  // In view the comment hides the brace; above the view only the last
  // delimiter counts, so the lines below start inside a block.
  Text("x // {\r\nyy\r\nyy\r\nyy");
  memo->Repaint();
  EXPECT_EQ(Zeile(3, 2), "nn");
  memo->SetVScroll(2);
  memo->Repaint();
  EXPECT_EQ(Zeile(3, 2), "kk");
}

TEST_F(EditorPainting, SelectionOnCyanSplitsTheKeyword) {
  Text("alpha beta\r\n12");
  memo->SelStart = 2;
  memo->SelLength = 11;  // "pha beta", the line break and "1"
  memo->Repaint();
  EXPECT_EQ(Zeile(0, 11), "nnNNN_WWWW.") << "the line break shows no cyan";
  EXPECT_EQ(Zeile(1, 2), "Zz");
}

TEST_F(EditorPainting, AnyChangeOfTheTextIsShown) {
  Text("alpha");
  EXPECT_EQ(Zeile(0, 5), "wwwww");
  memo->Lines.SetText("12345");
  EXPECT_EQ(Zeile(0, 5), "zzzzz") << "replacing the lines repaints without a key";
}

TEST_F(EditorPainting, CaretBarWhileAKeyIsHeld) {
  Text("ab\r\ncd");
  memo->CaretX = 1;
  memo->CaretY = 1;
  const int x = memo->Margin.Width + 1 + memo->Canvas()->TextWidth("W");
  const int y = memo->LineHeight;
  auto balken = [&] {
    TCanvas* c = memo->Canvas();
    // Down the left column, along the bottom, up the right column.
    for (int dy = 0; dy < memo->LineHeight; ++dy)
      if (c->Pixel(x, y + dy) != clBlack || c->Pixel(x + 1, y + 1 + dy) != clBlack) return false;
    return true;
  };
  memo->KeyIsDown = false;
  memo->Repaint();
  EXPECT_FALSE(balken());
  memo->KeyIsDown = true;
  memo->Repaint();
  EXPECT_TRUE(balken());
}

TEST_F(EditorPainting, ColourChoices) {
  Text("x");
  memo->SetColor(clBtnFace);
  memo->Repaint();
  EXPECT_EQ(memo->Canvas()->Pixel(200, 100), GetSysColor(COLOR_WINDOW));
  memo->SetColor(RGB(10, 20, 30));
  memo->Repaint();
  EXPECT_EQ(memo->Canvas()->Pixel(200, 100), RGB(10, 20, 30));
}

TEST_F(EditorPainting, WithoutHighLightPlainTextWithPrefix) {
  Text("alpha &b");
  hl->HighLight = false;
  memo->Repaint();
  // All in the standard font; "&b" shows as an underlined b.
  EXPECT_EQ(Zeile(0, 7), "nnnnn.n");
}

}  // namespace

namespace {

TEST_F(EditorPainting, AHighlighterRemovedIsForgotten) {
  Text("alpha");
  TObject::Free(hl);
  EXPECT_EQ(memo->Highlighter(), nullptr);
  memo->Repaint();
  EXPECT_EQ(memo->Canvas()->Pixel(20, 100), ColorToRGB(clWindow)) << "the notice's plain area, no margin";
}

TEST_F(EditorPainting, AKeyStrokePaintsOnceAndShowsItsCharacter) {
  Text("alph");
  memo->SetFocus();
  memo->CaretX = 4;
  int bilder = 0;
  TCanvas* c = memo->Canvas();
  const std::function<void()> vorher = c->OnDraw;
  c->OnDraw = [&] {
    ++bilder;
    if (vorher) vorher();
  };
  struct Zurueck {
    TCanvas* c;
    std::function<void()> f;
    ~Zurueck() { c->OnDraw = f; }
  } zurueck{c, vorher};

  struct Fall {
    const char* name;
    int key;
    QString text;
    Qt::KeyboardModifiers mod;
    const char* zeile;  // the letters of the first line afterwards
  };
  const Fall faelle[] = {
      {"a typed character completes the keyword", Qt::Key_A, "a", Qt::NoModifier, "wwwww"},
      {"a key without a character", Qt::Key_Left, "", Qt::NoModifier, "wwwww"},
      {"Ctrl with a letter types nothing", Qt::Key_B, "\x02", Qt::ControlModifier, "wwwww"},
      {"Backspace deletes on the key-down", Qt::Key_Backspace, "\b", Qt::NoModifier, "nnnn."},
  };
  for (const Fall& f : faelle) {
    bilder = 0;
    SendKey(memo, f.key, f.text, f.mod);
    EXPECT_EQ(bilder, 1) << f.name;
    EXPECT_EQ(Zeile(0, 5), f.zeile) << f.name;
  }
}

}  // namespace
