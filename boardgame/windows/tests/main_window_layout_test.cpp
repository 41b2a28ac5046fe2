// The main window after its first layout at the design size: every control
// in its place, the right-hand column and the bottom stack in their order,
// the scheme with its stored colours, and the program folder.

#include "FensterTestHilfen.h"

using namespace fenstertest;

namespace {

// Pins the main window's geometry, properties and colours as numbers. The layout tests show the
// window with stored settings, so that no wizard comes in between, and compare the controls with
// the design, then with a larger and a very small window. The menu's items and the program folder
// are checked without a showing. The colour test does without the fixture, because creating the
// settings window would already change the scheme.
class MainWindowLayout : public TSpielFensterTest {};

TEST_F(MainWindowLayout, EveryControlOfTheDesignHasItsPlaceSizeAndAlignment) {
  Zeigen(true);
  // The table below holds for this client size alone, so a different one ends the test before a
  // long list of follow-on failures.
  ASSERT_EQ(Form1->ClientWidth(), 677);
  ASSERT_EQ(Form1->ClientHeight(), 476);
  // Left and top are relative to the parent. The bottom stack closes without gaps: 330 + 2 = 332,
  // 332 + 25 = 357, 357 + 3 = 360 and 360 + 116 = 476. The right-hand column does the same with
  // 530 + 3 = 533, 533 + 2 = 535 and 535 + 142 = 677. The board gets what is left, 530 by 304. The
  // menu panel starts at 22, where the button ends (4 + 18), and so overlaps the bar.
  const struct {
    TControl* Control;
    TWinControl* Parent;
    TAlign Ausrichtung;
    int L, T, W, H;
  } tabelle[] = {
      {Form1->panel3, Form1, alTop, 0, 0, 677, 26},
      {Form1->CCPanel2, Form1->panel3, alNone, 5, 4, 36, 18},
      // From the bottom edge upward.
      {Form1->mogzug, Form1, alBottom, 0, 360, 677, 116},
      {Form1->CCPanel3, Form1, alBottom, 0, 357, 677, 3},
      {Form1->meldung, Form1, alBottom, 0, 332, 677, 25},
      {Form1->Splitter1, Form1, alBottom, 0, 330, 677, 2},
      {Form1->CCPanel4, Form1->mogzug, alTop, 0, 0, 677, 17},
      {Form1->PaintBox1, Form1->CCPanel4, alClient, 0, 0, 677, 17},
      {Form1->ListBox1, Form1->mogzug, alClient, 0, 17, 677, 99},
      // From the right edge inward.
      {Form1->s, Form1, alRight, 535, 26, 142, 304},
      {Form1->Splitter2, Form1, alRight, 533, 26, 2, 304},
      {Form1->CCPanel1, Form1, alRight, 530, 26, 3, 304},
      {Form1->aspieler, Form1->s, alNone, 8, 8, 129, 23},
      {Form1->Label1, Form1->s, alNone, 3, 13, 137, 13},
      {Form1->StellungsInfos, Form1->s, alNone, 7, 9, 128, 108},
      {Form1->ZugMerker, Form1->s, alNone, 3, 120, 135, 179},
      {Form1->spielbox, Form1, alClient, 0, 26, 530, 304},
      {Form1->CCPanel5, Form1, alNone, 5, 22, 115, 82},
  };
  for (const auto& z : tabelle) {
    SCOPED_TRACE(z.Control->Name());
    EXPECT_EQ(z.Control->Parent(), z.Parent);
    EXPECT_EQ(z.Control->Align(), z.Ausrichtung);
    // Compared as one list, so a failure prints all four numbers together.
    EXPECT_EQ((std::vector<int>{z.Control->Left(), z.Control->Top(), z.Control->Width(), z.Control->Height()}),
              (std::vector<int>{z.L, z.T, z.W, z.H}));
  }
  EXPECT_EQ(Form1->Caption(), "Morbask");
  EXPECT_FALSE(Form1->CCPanel5->Visible());
  // The menu has to be able to take the focus, since losing it is one of the ways it closes.
  EXPECT_TRUE(Form1->CCPanel5->TabStop());
  EXPECT_EQ(Form1->Splitter1->MinSize(), 1);
  EXPECT_EQ(Form1->Splitter1->Cursor(), crVSplit);
  EXPECT_EQ(Form1->Splitter2->Cursor(), crHSplit);
  EXPECT_TRUE(Form1->Timer1->Enabled());
  // In milliseconds: caption and hint swap twice a second, so a message returns once a second.
  EXPECT_EQ(Form1->Timer1->Interval(), 500u);
  EXPECT_EQ(Form1->ListBox1->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(Form1->ListBox1->ItemHeight(), 13);
  EXPECT_EQ(Form1->ZugMerker->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(Form1->ZugMerker->ItemHeight(), 13);
  EXPECT_FALSE(Form1->ZugMerker->TabStop());
}

TEST_F(MainWindowLayout, TheMenuHoldsItsItemsOneUnderTheOtherWithTheirHints) {
  // The tops advance by the label height of 13, from 2 to 67. The last item ends at 80, inside the
  // menu's height of 82. The leading blanks belong to the captions.
  const struct {
    TLabel* Label;
    int Top;
    const char* Text;
  } tabelle[] = {
      {Form1->NeuesSpiel1, 2, "     Neues Spiel"},
      {Form1->Hilfe, 15, "     Hilfe"},
      {Form1->Einstellungen, 28, "     Einstellungen"},
      {Form1->SpielSpeichern, 41, "     Spiel speichern..."},
      {Form1->SpielLaden, 54, "     Spiel laden..."},
      {Form1->Beenden, 67, "     Beenden"},
  };
  for (const auto& z : tabelle) {
    SCOPED_TRACE(z.Text);
    EXPECT_EQ(z.Label->Parent(), Form1->CCPanel5);
    EXPECT_EQ((std::vector<int>{z.Label->Left(), z.Label->Top(), z.Label->Width(), z.Label->Height()}),
              (std::vector<int>{2, z.Top, 111, 13}));
    EXPECT_EQ(z.Label->Caption(), z.Text);
    EXPECT_TRUE(z.Label->ShowHint());
    EXPECT_FALSE(z.Label->Hint().empty());
  }
  // Both items carry the same hint, so changing one text means changing the other.
  EXPECT_EQ(Form1->Hilfe->Hint(), Form1->NeuesSpiel1->Hint());
  EXPECT_EQ(Form1->Beenden->Hint(), "Beendet logischerweise das Spiel");
}

TEST_F(MainWindowLayout, AnchoredChildrenOfTheInformationPanelFollowItsWidthAndHeight) {
  Zeigen(true);
  // Both directions grow by 100 pixels over the design, and the checks below tell who receives
  // them: the board goes from 530 by 304 to 630 by 404 and the move record from 179 to 279. The
  // possible-moves area keeps its 116, and the message line slides from 332 to 432.
  Form1->SetClientWidth(777);
  Form1->SetClientHeight(576);
  EXPECT_EQ(Form1->s->Width(), 142);  // the column keeps its width, the board grows
  EXPECT_EQ(Form1->spielbox->Width(), 630);
  EXPECT_EQ(Form1->spielbox->Height(), 404);
  EXPECT_EQ(Form1->ZugMerker->Height(), 279);
  EXPECT_EQ(Form1->mogzug->Height(), 116);
  EXPECT_EQ(Form1->meldung->Top(), 432);
}

TEST_F(MainWindowLayout, AtItsSmallestTheWindowStillShowsABoardBothListsAndTheMenuBar) {
  Zeigen(true);
  // Asks for far less than the window allows; the size has to stop at the minimum of 460 by 420.
  Form1->SetBounds(Form1->Left(), Form1->Top(), 100, 100);
  EXPECT_EQ(Form1->Width(), 460);
  EXPECT_EQ(Form1->Height(), 420);
  // The same calculation by which Ziehen finds the fields, here used for the field size the small
  // board still offers.
  const TBrettGeometrie g = TBrettGeometrie::Berechnen(Form1->spielbox->Width(), Form1->spielbox->Height());
  EXPECT_GE(g.FeldGroesse, 20);
  // Five list lines of 13 pixels each, 65 in all, must remain visible.
  EXPECT_GE(Form1->ListBox1->Height(), 5 * 13);
  EXPECT_GE(Form1->ZugMerker->Height(), 5 * 13);
  EXPECT_GE(Form1->spielbox->Width(), 7 * 20 + 15);
  EXPECT_EQ(Form1->panel3->Height(), 26);
  EXPECT_EQ(Form1->CCPanel2->Left() + Form1->CCPanel2->Width() <= Form1->panel3->Width(), true);
}

// The settings window shades the scheme with the brightness as soon as it is
// created, so the design's colours are looked at in a main window alone.
TEST(MainWindowScheme, HoldsItsStoredColoursBeforeTheSettingsWindowShadesThem) {
  // Stands before the main window, so the store is already redirected when the window is built,
  // and is released after the window has been freed.
  TTemporaererSpeicher speicher;
  // These globals outlive a test, so they are cleared here to make the main window stand alone.
  Form2 = nullptr;
  Form3 = nullptr;
  Form1 = new TForm1(nullptr);
  Form1->AfterConstruction();
  const TCCDarstellungsSteuerung* c = Form1->CCDarstellungsSteuerung1;
  EXPECT_EQ(c->DarstellungsMode, ccdmCustomColor);
  // The two lists are matched by position, so a colour added to one needs its value at the same
  // place in the other.
  const std::vector<TColor> ist = {c->Editcolor,        c->OberflaecheVon3DObjekten, c->Licht,
                                   c->Glanz,            c->Schatten,                 c->DunklerSchatten,
                                   c->ButtonText,       c->ScrollBarFarbe1,          c->ScrollBarFarbe2,
                                   c->ScrollBarScrollFarbe, c->HighlightColor,       c->HighlightTextColor,
                                   c->DisableTextColor1, c->DisableTextColor2,       c->EditTextColor};
  const std::vector<TColor> soll = {RGB(255, 252, 240), RGB(128, 64, 0),  RGB(224, 224, 224), RGB(255, 255, 255),
                                    RGB(128, 128, 128), RGB(0, 0, 0),     RGB(0, 0, 0),       RGB(192, 192, 192),
                                    RGB(242, 242, 242), RGB(0, 0, 0),     RGB(0, 0, 255),     RGB(255, 183, 111),
                                    RGB(128, 128, 128), RGB(255, 255, 255), RGB(0, 0, 0)};
  EXPECT_EQ(ist, soll);
  // Every themed panel but the possible-moves area draws with it.
  for (TCCPanel* p : {Form1->panel3, Form1->CCPanel2, Form1->meldung, Form1->CCPanel3, Form1->CCPanel4, Form1->s,
                      Form1->CCPanel1, Form1->CCPanel5})
    EXPECT_EQ(p->DarstellungsOptionen(), c) << p->Name();
  EXPECT_EQ(Form1->mogzug->DarstellungsOptionen(), nullptr);
  // No fixture cleans up here. The checks above are all EXPECT, so this is reached even when a
  // colour differs.
  TObject::Free(Form1);
  Form1 = nullptr;
}

TEST(ProgramFolder, IsTheProgramsFolderWithExactlyOneSeparator) {
  // A doubled separator shrinks to one, while the root folder keeps the one it consists of.
  const struct {
    const char* Programm;
    const char* Ordner;
  } faelle[] = {
      {"/opt/morbask/boardgame", "/opt/morbask/"},
      {"/opt/morbask//boardgame", "/opt/morbask/"},
      {"/boardgame", "/"},
      {"boardgame", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(ProgrammOrdnerVon(f.Programm), f.Ordner) << f.Programm;
}

TEST_F(MainWindowLayout, FormCreateTakesTheFolderOfTheRunningProgram) {
  const AnsiString ordner = Form1->ProgrammOrdner;
  // Guards the two accesses below: back() needs a character, and size() - 2 would wrap around on a
  // shorter text.
  ASSERT_GE(ordner.size(), 2u);
  EXPECT_EQ(ordner, ExtractFilePath(ParamStr(0)));
  EXPECT_EQ(ordner.back(), '/');
  EXPECT_NE(ordner[ordner.size() - 2], '/');
  EXPECT_NE(Form1->Spielverwaltung, nullptr);
}

}  // namespace
