// The main window at work: the first showing with and without stored
// settings, the splitter's acceptance rule, the "Spiel" button and its menu
// with the highlight that stays, the blinking message line, and a move made
// with the mouse on the board.

#include "FensterTestHilfen.h"

using namespace fenstertest;

namespace {

// Plays the main window with mouse events and reads the outcome from its controls and the game's
// history. The fixture builds the three windows anew for each test, and its tests call Zeigen
// before they send a mouse event. Verlauf counts positions, not moves: 0 before the first showing,
// 1 with the start position and one more after a move, so it shows whether a game has begun, gone
// on or started over. A window opened modally by a click holds that click up until it closes, so
// timers armed beforehand look inside and close it.
class FirstStart : public TSpielFensterTest {};

TEST_F(FirstStart, WithStoredSettingsTheGameStartsWithoutTheWizard) {
  ASSERT_EQ(Form1->Spielverwaltung->Verlauf.Count, 0);  // no game before the first showing
  Zeigen(true);
  EXPECT_EQ(AssistentGezeigt, 0);
  EXPECT_EQ(Form1->Spielverwaltung->Verlauf.Count, 1);
  EXPECT_EQ(Zeilen(Form1->ZugMerker).size(), 1u);
  EXPECT_FALSE(Form1->ListBox1->Items()->Lines().empty());  // black's moves listed
  EXPECT_TRUE(Meldungen.texts.empty());
}

TEST_F(FirstStart, WithoutStoredSettingsTheWizardComesFirstAndTheGameStartsAfterIt) {
  // No count can be -1, so the 0 expected below also proves that the callback ran while the wizard
  // was open.
  int verlaufImAssistenten = -1;
  Zeigen(false, [&] { verlaufImAssistenten = Form1->Spielverwaltung->Verlauf.Count; });
  EXPECT_EQ(AssistentGezeigt, 1);
  EXPECT_EQ(verlaufImAssistenten, 0);
  EXPECT_EQ(Form1->Spielverwaltung->Verlauf.Count, 1);
  EXPECT_FALSE(Form2->Visible());
}

TEST_F(FirstStart, ALaterResizeNeitherReopensTheWizardNorRestartsTheGame) {
  Zeigen(false);
  ASSERT_EQ(AssistentGezeigt, 1);
  Ziehen(0, 1, 1, 1);  // A2-B2
  ASSERT_EQ(Form1->Spielverwaltung->Verlauf.Count, 2);
  // Makes the stored settings look absent again, so a resize that repeated the first showing would
  // bring the wizard back.
  Form2->EinstellungenGeladen = false;
  QTimer waechter;
  int modal = 0;
  QObject::connect(&waechter, &QTimer::timeout, [&] {
    // Closing a wizard that does appear turns the failure into a count instead of a test that
    // hangs in the modal loop.
    if (Form2->Modal()) ++modal, Form2->SetModalResult(mrOk);
  });
  waechter.start(10);
  Form1->SetClientWidth(700);
  Form1->SetClientHeight(500);
  // The condition never holds, so the full 100 ms pass and the 10 ms timer gets several chances to
  // see a modal window.
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(modal, 0);
  EXPECT_EQ(Form1->Spielverwaltung->Verlauf.Count, 2);
  EXPECT_EQ(Zeilen(Form1->ZugMerker).size(), 2u);
}

class Splitters : public TSpielFensterTest {};

TEST_F(Splitters, TheMoveListSplitterRefusesSizesThatLeaveTheBoardTooLittleRoom) {
  Zeigen(true);
  ASSERT_EQ(Form1->ClientHeight(), 476);
  // Bar, splitter, message line and thin panel take 26 + 2 + 25 + 3 = 56 of the 476 pixels, which
  // leaves 420 for board and list together. A list of 285 therefore leaves the board 135, and one
  // pixel more for the list is refused.
  const struct {
    int Groesse;
    bool Angenommen;
  } faelle[] = {{49, false}, {50, true}, {285, true}, {286, false}};
  for (const auto& f : faelle) {
    int groesse = f.Groesse;
    // Starts as true, so a refusal has to come from the handler.
    bool accept = true;
    Form1->Splitter1->OnCanResize(Form1->Splitter1, groesse, accept);
    EXPECT_EQ(accept, f.Angenommen) << f.Groesse;
  }
}

TEST_F(Splitters, DraggingTheMoveListSplitterResizesTheMoveListNotTheMessageLine) {
  Zeigen(true);
  TSplitter* sp = Form1->Splitter1;
  Druecken(sp, 100, 1);
  // Bewegen reports no held button, so the drag sends its move directly with the left button down.
  // The y value is relative to the splitter: 1 - 40 is 40 pixels up.
  SendMouse(sp, QEvent::MouseMove, Qt::NoButton, 100, 1 - 40, Qt::LeftButton);
  Loslassen(sp, 100, 1 - 40);
  // The list grows from 116 by the 40 dragged pixels and the board shrinks from 304 to 264. The
  // message line lies between splitter and list and is merely moved.
  EXPECT_EQ(Form1->mogzug->Height(), 156);
  EXPECT_EQ(Form1->meldung->Height(), 25);
  EXPECT_EQ(Form1->spielbox->Height(), 264);
  // A drag that would leave the board less room than the rule allows is
  // refused: the list keeps its size.
  Druecken(sp, 100, 1);
  // Another 200 pixels would make the list 356 high, beyond the 285 accepted at this window
  // height.
  SendMouse(sp, QEvent::MouseMove, Qt::NoButton, 100, 1 - 200, Qt::LeftButton);
  Loslassen(sp, 100, 1 - 200);
  EXPECT_EQ(Form1->mogzug->Height(), 156);
}

class GameMenu : public TSpielFensterTest {};

TEST_F(GameMenu, TheSpielButtonIsFlatRaisedOrSunkenAndOpensTheFocusedMenu) {
  Zeigen(true);
  TCCPanel* knopf = Form1->CCPanel2;
  EXPECT_EQ(knopf->BevelOuter, ccpbmNone);
  Bewegen(knopf, 10, 10);
  EXPECT_EQ(knopf->BevelOuter, ccpbmRaised);
  // Press and release are sent apart because the menu opens on the press, while the button is
  // still sunken.
  Druecken(knopf, 10, 10);
  EXPECT_EQ(knopf->BevelOuter, ccpbmLower);
  EXPECT_TRUE(Form1->CCPanel5->Visible());
  EXPECT_TRUE(Form1->CCPanel5->Focused());
  Loslassen(knopf, 10, 10);
  EXPECT_EQ(knopf->BevelOuter, ccpbmRaised);
  // The button ends at x = 41 of the bar, so 200 is bare bar and the button has to become flat
  // again.
  Bewegen(Form1->panel3, 200, 10);
  EXPECT_EQ(knopf->BevelOuter, ccpbmNone);
}

TEST_F(GameMenu, AHoveredItemStaysHighlightedWhenTheMouseLeavesTheMenu) {
  Zeigen(true);
  Klicken(Form1->CCPanel2, 10, 10);
  const TCCDarstellungsSteuerung* sch = Form1->CCDarstellungsSteuerung1;
  // Before any hover the items show the menu's own colour.
  EXPECT_EQ(Form1->Einstellungen->Color(), Form1->CCPanel5->Color());
  // Two items are hovered in turn, so the highlight must move on from the first and then survive
  // the way over the menu bar and the board.
  Bewegen(Form1->Hilfe, 20, 5);
  Bewegen(Form1->Einstellungen, 20, 5);
  Bewegen(Form1->panel3, 300, 10);
  Bewegen(Form1->spielbox, 100, 100);
  for (TLabel* l : {Form1->NeuesSpiel1, Form1->Hilfe, Form1->Einstellungen, Form1->SpielSpeichern, Form1->SpielLaden,
                    Form1->Beenden}) {
    // Exactly one item may be highlighted. The colours are compared with the scheme's current
    // values, since the settings window shades the scheme.
    const bool hervor = l == Form1->Einstellungen;
    EXPECT_EQ(l->Color(), hervor ? sch->HighlightColor : sch->OberflaecheVon3DObjekten) << l->Name();
    EXPECT_EQ(l->Font()->Color(), hervor ? sch->HighlightTextColor : sch->ButtonText) << l->Name();
  }
}

TEST_F(GameMenu, ClosesOnEveryClickAreaAndWhenItLosesTheFocus) {
  Zeigen(true);
  // Each row must close the menu by itself. The points avoid child controls: the items start at x
  // = 2, so x = 1 hits the bare menu, and x = 2 in the information panel lies left of its
  // children.
  const struct {
    const char* Wo;
    std::function<void()> Klick;
  } faelle[] = {
      {"menu bar", [] { Klicken(Form1->panel3, 300, 10); }},
      {"board", [] { Klicken(Form1->spielbox, 3, 3); }},
      {"position information", [] { Klicken(Form1->StellungsInfos, 60, 60); }},
      {"information panel", [] { Klicken(Form1->s, 2, 110); }},
      {"message line", [] { Klicken(Form1->meldung, 300, 12); }},
      {"menu outside its items", [] { Druecken(Form1->CCPanel5, 1, 80); }},
      {"focus to the move list", [] { Klicken(Form1->ListBox1, 50, 50); }},
      {"Neues Spiel", [] { Klicken(Form1->NeuesSpiel1, 20, 5); }},
  };
  for (const auto& f : faelle) {
    // Opening the menu anew in each round ties the closing to that row's click, and shows that the
    // button works again after the previous one.
    Klicken(Form1->CCPanel2, 10, 10);
    ASSERT_TRUE(Form1->CCPanel5->Visible()) << f.Wo;
    f.Klick();
    EXPECT_FALSE(Form1->CCPanel5->Visible()) << f.Wo;
  }
}

TEST_F(GameMenu, HelpLeavesTheMenuOpenAndSettingsCloseItFirst) {
  Zeigen(true);
  Klicken(Form1->CCPanel2, 10, 10);
  bool hilfeModal = false, menueOffen = false;
  // Armed before the click, because the click returns after the help window has closed; the shot
  // runs inside that window's loop and ends it.
  QTimer::singleShot(20, [&] {
    hilfeModal = Form3->Modal();
    Form3->SetModalResult(mrOk);
  });
  Klicken(Form1->Hilfe, 20, 5);
  EXPECT_TRUE(hilfeModal);
  EXPECT_TRUE(Form1->CCPanel5->Visible());
  QTimer::singleShot(20, [&] {
    // Read while the settings window is still open, since afterwards a menu closed too late would
    // look the same.
    menueOffen = Form1->CCPanel5->Visible();
    Form2->SetModalResult(mrOk);
  });
  Klicken(Form1->Einstellungen, 20, 5);
  EXPECT_FALSE(menueOffen);
  EXPECT_FALSE(Form1->CCPanel5->Visible());
}

TEST(MessageBlink, AlternatesTheMessageWithAnEmptyLineOrWithThePreviousMessage) {
  TForm1 form(nullptr);
  TCCPanel* m = form.meldung;
  // Caption and hint as a pair: a tick swaps the two, so the hint keeps the text that is not
  // showing.
  const auto zeile = [&] { return std::vector<AnsiString>{m->Caption(), m->Hint()}; };
  m->SetCaption("Erste");
  m->SetHint("");
  // Calling the handler directly makes the number of ticks exact and needs no waiting.
  form.Timer1->OnTimer(form.Timer1);
  EXPECT_EQ(zeile(), (std::vector<AnsiString>{"", "Erste"}));
  form.Timer1->OnTimer(form.Timer1);
  EXPECT_EQ(zeile(), (std::vector<AnsiString>{"Erste", ""}));
  form.Timer1->OnTimer(form.Timer1);
  // A new message while the first sits in the hint: the two alternate.
  m->SetCaption("Zweite");
  std::vector<AnsiString> gezeigt;
  // The new caption has replaced the empty one, so the pair is now Zweite and Erste, and the first
  // swap brings Erste back.
  for (int i = 0; i < 4; ++i) {
    form.Timer1->OnTimer(form.Timer1);
    gezeigt.push_back(m->Caption());
  }
  EXPECT_EQ(gezeigt, (std::vector<AnsiString>{"Erste", "Zweite", "Erste", "Zweite"}));
}

class BoardMouse : public TSpielFensterTest {};

TEST_F(BoardMouse, TwoPressesOnTheBoardMoveABesieger) {
  Zeigen(true);
  Ziehen(0, 1, 1, 1);  // A2 to B2
  ASSERT_EQ(Form1->Spielverwaltung->Verlauf.Count, 2);
  // The column comes first in Feld, counted from 0: [1][1] is B2 and [0][1] is A2.
  EXPECT_EQ(Form1->Spielverwaltung->Stellung.Feld[1][1], fiBelagerer);
  EXPECT_EQ(Form1->Spielverwaltung->Stellung.Feld[0][1], fiLeer);
  const auto zeilen = Zeilen(Form1->ZugMerker);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_NE(zeilen[1].find("A2->B2"), AnsiString::npos);
  // Must be empty here, so that the text found after the illegal move can be credited to that
  // move.
  EXPECT_EQ(Form1->meldung->Caption(), "");
  // An illegal move shows its text in the message line and changes nothing.
  Ziehen(3, 2, 2, 1);  // a white piece while white is to move, diagonally
  EXPECT_EQ(Form1->Spielverwaltung->Verlauf.Count, 2);
  EXPECT_FALSE(Form1->meldung->Caption().empty());
}

}  // namespace
