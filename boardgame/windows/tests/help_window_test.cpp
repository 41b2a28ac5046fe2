// The rules help window: its page length and bar on every showing, scrolling
// by the themed bar and the wheel, the example boards in the wizard's
// brightness, the boards cut out by negative origins, the legend, and a
// showing without piece pictures.

#include "FensterTestHilfen.h"

#include "Helligkeit.h"

#include <QTemporaryDir>

#include <set>

using namespace fenstertest;

namespace {

class HelpWindow : public TSpielFensterTest {
 protected:
  static TCCVirtualScrollBar* Balken() { return Form3->CCScrollBar1->ScrollBarInformationen(); }
  static void Helligkeit(int p) { Form2->CCScrollBar1->ScrollBarInformationen()->SetPosition(p); }

  template <class C>
  static int Anzahl(C* c, TColor farbe, TRect r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += c->Canvas()->Pixel(x, y) == farbe;
    return n;
  }
};

TEST_F(HelpWindow, EveryShowingHasTheSamePageAndBarAndStartsAtTheTop) {
  Zeigen(true);
  // The page ends with the last line of the escape hint (1045 + 41), and
  // 20 pixels below it.
  const int bereich = 1045 + 41 + 20;
  for (int mal = 0; mal < 2; ++mal) {
    SCOPED_TRACE(mal);
    ImModal(Form3, [&] {
      ASSERT_NE(Form3->Renderer, nullptr);
      EXPECT_EQ(Form3->ScrollBox1->VertScrollBar()->Range(), bereich);
      EXPECT_EQ(Balken()->MaxValue(), bereich - 453);
      EXPECT_EQ(Balken()->PageSize(), Form3->CCScrollBar1->Height() * 453 / bereich);
      EXPECT_EQ(Balken()->Position(), 0);
      EXPECT_EQ(Form3->ScrollBox1->VertScrollBar()->Position(), 0);
      EXPECT_EQ(Form3->PaintBox1->Top(), 140);
      // Leave it scrolled down; the next showing starts at the top again.
      Balken()->SetPosition(500);
      EXPECT_EQ(Form3->PaintBox1->Top(), 140 - 500);
    });
    EXPECT_EQ(Form3->Renderer, nullptr);
    EXPECT_EQ(Form3->BeispielStart, nullptr);
  }
  EXPECT_TRUE(Meldungen.texts.empty());
}

TEST_F(HelpWindow, AnArrowClickScrollsOnePixelAPagePressAHundredAndTheWheelItsStep) {
  Zeigen(true);
  ImModal(Form3, [&] {
    TCCScrollBar* bar = Form3->CCScrollBar1;
    Klicken(bar, 10, bar->Height() - 5);  // the lower arrow
    EXPECT_EQ(Balken()->Position(), 1);
    EXPECT_EQ(Form3->PaintBox1->Top(), 139);
    // The rail below the thumb, held for the first tick of the bar's timer.
    Druecken(bar, 10, bar->Height() - 40);
    ASSERT_TRUE(WaitFor([] { return Balken()->Position() != 1; }));
    Loslassen(bar, 10, bar->Height() - 40);
    const int p = Balken()->Position();
    EXPECT_GT(p, 1);
    EXPECT_EQ((p - 1) % 100, 0);
    EXPECT_EQ(Form3->PaintBox1->Top(), 140 - p);
    Form3->ScrollBox1->Perform(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<Word>(-120)), 0);
    EXPECT_EQ(Balken()->Position(), p + TForm3::RadSchritt);
    EXPECT_EQ(Form3->ScrollBox1->VertScrollBar()->Position(), p + TForm3::RadSchritt);
  });
}

TEST_F(HelpWindow, TheWizardsBrightnessReachesTheBoardsTheArrowsAndTheBackground) {
  Zeigen(true);
  ImModal(Form3, [&] {
    for (int p : {0, 254, 400, 512}) {
      SCOPED_TRACE(p);
      Helligkeit(p);
      Form3->PaintBox1->Repaint();
      Form3->PaintBox6->Repaint();
      const auto h = static_cast<std::int16_t>(p - 254);
      EXPECT_EQ(Form3->PaintBox1->Canvas()->Pixel(3, 3), HelligkeitAnpassen(BrettHintergrundFarbe, h));
      // The field between the two besiegers' rows, away from the arrow.
      EXPECT_EQ(Form3->PaintBox1->Canvas()->Pixel(16 + 45, 16 + 45), HelligkeitAnpassen(BrettFeldFarbe, h));
      // The arrow of the defender that is not captured, shaded from 225.
      EXPECT_EQ(Form3->PaintBox6->Canvas()->Pixel(50, 50),
                HelligkeitAnpassen(32768, static_cast<std::int16_t>(p - 225)));
      EXPECT_EQ(Form3->Color(), Form2->Color());
    }
  });
}

TEST_F(HelpWindow, BoardsWithNegativeOriginsShowOnlyTheirPartOfTheBoard) {
  Zeigen(true);
  ImModal(Form3, [&] {
    // The whole board of the same position, drawn from the corner onto a
    // box of its own.
    TForm* blatt = new TForm(nullptr);
    auto* ganz = new TPaintBox(blatt);
    ganz->SetParent(blatt);
    ganz->SetBounds(0, 0, 400, 400);
    const struct {
      TPaintBox* box;
      TSpielFeldC* stellung;
      int randX, randY;
    } faelle[] = {
        {Form3->PaintBox3, Form3->BeispielWeissGewinnt.get(), -140, -80},
        {Form3->PaintBox4, Form3->BeispielSchwarzGewinnt.get(), -140, -100},
        {Form3->PaintBox5, Form3->BeispielSchwarzGewinntThron.get(), -70, -105},
        {Form3->PaintBox7, Form3->BeispielGeschlagen.get(), -130, -130},
    };
    for (const auto& f : faelle) {
      SCOPED_TRACE(f.box->Name());
      f.box->Repaint();
      ganz->Canvas()->Font()->Assign(*f.box->Canvas()->Font());
      Form3->Renderer->Zeichnen(*f.stellung, ganz, -1, -1, 0, 0, 30, 277, true, false, nullptr, -1, -1);
      // Up to the board's last field row and column every pixel of
      // the small box is the board's pixel there; no coordinate reaches it.
      int anders = 0, verglichen = 0;
      for (int y = 0; y < f.box->Height() && y - f.randY < 225; ++y)
        for (int x = 0; x < f.box->Width() && x - f.randX < 225; ++x) {
          if (f.box == Form3->PaintBox7 && y >= 8 && y <= 32 && x >= 28 && x <= 82) continue;  // its arrow
          ++verglichen;
          anders += f.box->Canvas()->Pixel(x, y) != ganz->Canvas()->Pixel(x - f.randX, y - f.randY);
        }
      EXPECT_GT(verglichen, 5000);
      EXPECT_EQ(anders, 0);
    }
    TObject::Free(blatt);
  });
}

TEST_F(HelpWindow, TheLegendShowsTheFivePicturesWithTheirCaptions) {
  Zeigen(true);
  ImModal(Form3, [&] {
    TPaintBox* b = Form3->PaintBox8;
    b->Repaint();
    TCanvas* c = b->Canvas();
    // Each picture leaves more than a handful of colours in its square.
    for (int x : {52, 132, 212, 292, 412}) {
      SCOPED_TRACE(x);
      std::set<TColor> farben;
      for (int y = 4; y < 34; ++y)
        for (int i = x; i < x + 30; ++i) farben.insert(c->Pixel(i, y));
      EXPECT_GE(farben.size(), 2u);
    }
    // Between the throne and the king on the throne there is no picture.
    std::set<TColor> luecke;
    for (int y = 4; y < 34; ++y)
      for (int i = 330; i < 400; ++i) luecke.insert(c->Pixel(i, y));
    EXPECT_EQ(luecke.size(), 1u);
    // Every caption is written in the box's font colour at its place.
    const TColor schrift = ColorToRGB(c->Font()->Color());
    const struct {
      const char* text;
      int x;
    } beschriftungen[] = {{"Belagerer:", 46}, {"Getreuer:", 127}, {"König:", 209}, {"Thron:", 294},
                          {"König & Thron:", 400}};
    for (const auto& t : beschriftungen) {
      SCOPED_TRACE(t.text);
      EXPECT_GT(Anzahl(b, schrift, {t.x, 40, t.x + c->TextWidth(t.text), 40 + c->TextHeight(t.text)}), 10);
      EXPECT_EQ(Anzahl(b, schrift, {t.x - 4, 40, t.x, 40 + c->TextHeight(t.text)}), 0);
    }
  });
}

TEST_F(HelpWindow, WithoutPiecePicturesItSaysSoOnceAndStillShowsThePage) {
  Zeigen(true);
  QTemporaryDir leer;
  const AnsiString echt = Form1->ProgrammOrdner;
  Form1->ProgrammOrdner = leer.path().toStdString() + "/";
  ImModal(Form3, [&] {
    EXPECT_EQ(Form3->Renderer, nullptr);
    Form3->PaintBox2->Repaint();
    Form3->PaintBox8->Repaint();
    Balken()->SetPosition(300);
    EXPECT_EQ(Form3->ScrollBox1->VertScrollBar()->Position(), 300);
  });
  Form1->ProgrammOrdner = echt;
  ASSERT_EQ(Meldungen.texts.size(), 1u);
  EXPECT_NE(Meldungen.texts[0].find("belagerer.bvf"), AnsiString::npos) << Meldungen.texts[0];
  // With the pictures back, the next showing draws again from the top.
  ImModal(Form3, [&] {
    EXPECT_NE(Form3->Renderer, nullptr);
    EXPECT_EQ(Balken()->Position(), 0);
  });
  EXPECT_EQ(Meldungen.texts.size(), 1u);
}

TEST_F(HelpWindow, TheWizardsButtonOpensIt) {
  Zeigen(true);
  bool hilfe = false;
  ImModal(Form2, [&] {
    ImModal(Form3, [&] { hilfe = true; });
  });
  EXPECT_TRUE(hilfe);
  // Through the button itself.
  hilfe = false;
  ImModal(Form2, [&] {
    QTimer w;
    w.setInterval(5);
    QObject::connect(&w, &QTimer::timeout, [&] {
      if (Form3->Modal()) hilfe = true, Form3->SetModalResult(mrOk);
    });
    w.start();
    Klicken(Form2->CCButton3, 20, 12);
  });
  EXPECT_TRUE(hilfe);
}

}  // namespace
