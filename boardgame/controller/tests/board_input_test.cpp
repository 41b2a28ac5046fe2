// Moving on the board: click the piece and then the target, or drag it with
// the left button held. Pixels in the margins count for the nearest row and
// column as long as they are less than a field away; a drop on the piece's
// own field is a move onto an occupied field. A board too small for a field
// takes no input and shows only its background.

#include "Spieltisch.h"

using namespace spieltisch;

namespace {

struct TFall {
  const char* name;
  TPoint griff;    // where the piece on A2 is pressed
  TPoint ziel;     // the second click, or where the drag is released
  const char* zug;      // the move made, or null
  const char* meldung;  // the message line afterwards
};

// A2 is the besieger that black moves; its field spans x 30..84, y 70..124.
const TPoint A2Mitte = TSpieltisch::Mitte("A2");

void Pruefen(TSpieltisch& t, const TFall& f) {
  if (f.zug != nullptr) {
    ASSERT_EQ(t.V->Verlauf.Count, 2) << f.name;
    ASSERT_EQ(t.Historie().size(), 2u) << f.name;
    EXPECT_NE(t.Historie()[1].find(f.zug), AnsiString::npos) << f.name << ": " << t.Historie()[1];
    int x, y;
    FeldAusName(AnsiString(f.zug).substr(4, 2), x, y);
    EXPECT_EQ(t.V->Stellung.Feld[x][y], fiBelagerer) << f.name;
    EXPECT_EQ(t.V->Stellung.Feld[0][1], fiLeer) << f.name;
  } else {
    EXPECT_EQ(t.V->Verlauf.Count, 1) << f.name;
    EXPECT_EQ(StellungAlsText(t.V->Stellung), StartText) << f.name;
  }
  EXPECT_EQ(t.Nachricht(), f.meldung) << f.name;
  EXPECT_EQ(t.V->ZiehX, -1) << f.name;
}

}  // namespace

TEST(BoardInput, ClickOnThePieceThenOnTheTarget) {
  const TFall faelle[] = {
      {"centre of B2", A2Mitte, TSpieltisch::Mitte("B2"), "A2->B2", ""},
      {"first pixel of B2", A2Mitte, {85, 70}, "A2->B2", ""},
      {"last pixel of A1", {84, 124}, {84, 69}, "A2->A1", ""},
      {"left margin beside A1", A2Mitte, {3, 40}, "A2->A1", ""},
      {"coordinate strip above A1", A2Mitte, {50, 2}, "A2->A1", ""},
      {"right of column G", A2Mitte, {420, 100}, nullptr, "Zielfeld außerhalb des Spielfeldes"},
      {"diagonal", A2Mitte, TSpieltisch::Mitte("C3"), nullptr, "Diagonal fahren nicht erlaubt"},
      {"beyond a piece", A2Mitte, TSpieltisch::Mitte("F2"), nullptr, "Zielfeld nicht vom Startfeld aus erreichbar"},
  };
  for (const TFall& f : faelle) {
    TSpieltisch t;
    t.V->NeuesSpiel();
    t.Klick(f.griff);
    EXPECT_EQ(t.V->AuswahlX, 0) << f.name;
    EXPECT_EQ(t.V->AuswahlY, 1) << f.name;
    t.Klick(f.ziel);
    Pruefen(t, f);
  }
}

TEST(BoardInput, DragWithTheLeftButtonAndReleaseOverTheTarget) {
  const TFall faelle[] = {
      {"onto B2", A2Mitte, TSpieltisch::Mitte("B2"), "A2->B2", ""},
      {"grabbed at its corner", {30, 70}, {85, 70}, "A2->B2", ""},
      {"grabbed at its corner, one pixel short", {30, 70}, {84, 70}, nullptr, "Zielfeld ist belegt"},
      {"onto its own field", A2Mitte, {A2Mitte.x + 20, A2Mitte.y - 20}, nullptr, "Zielfeld ist belegt"},
      {"into the left margin beside A1", A2Mitte, {3, 40}, "A2->A1", ""},
      {"out of the box, more than a field left", A2Mitte, {-40, 97}, nullptr, "Zielfeld außerhalb des Spielfeldes"},
      {"beyond a piece", A2Mitte, TSpieltisch::Mitte("E2"), nullptr,
       "Zielfeld nicht vom Startfeld aus erreichbar"},
  };
  for (const TFall& f : faelle) {
    TSpieltisch t;
    t.V->NeuesSpiel();
    t.Druecken(f.griff);
    t.Bewegen({f.griff.x + 3, f.griff.y + 3});
    EXPECT_NE(t.V->ZiehX, -1) << f.name;
    t.Bewegen(f.ziel);
    EXPECT_EQ(t.V->ZiehX, f.ziel.x - (f.griff.x - 30)) << f.name;
    t.Loslassen(f.ziel);
    Pruefen(t, f);
  }
}

TEST(BoardInput, TheDraggedPieceIsDrawnUnderThePointerAndGoneAfterTheRelease) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Druecken(A2Mitte);
  t.Bewegen({A2Mitte.x + 110, A2Mitte.y + 55});  // over C3, which is empty
  EXPECT_EQ(t.Brett(TSpieltisch::Mitte("C3")), BelagererFarbe);
  EXPECT_EQ(t.Brett(A2Mitte), BelagererFarbe);  // still on its own field as well
  t.Bewegen({A2Mitte.x + 2, A2Mitte.y + 2});
  EXPECT_NE(t.Brett(TSpieltisch::Mitte("C3")), BelagererFarbe);
  t.Loslassen({A2Mitte.x + 2, A2Mitte.y + 2});
  EXPECT_EQ(t.Nachricht(), "Zielfeld ist belegt");
  EXPECT_EQ(t.Brett(A2Mitte), BelagererFarbe);
  EXPECT_EQ(t.V->ZiehX, -1);
}

TEST(BoardInput, ARightClickAndAMoveWithoutTheLeftButtonDoNotDrag) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Druecken(A2Mitte, mbRight);  // selects like any button
  t.Bewegen(TSpieltisch::Mitte("B2"), false);
  EXPECT_EQ(t.V->ZiehX, -1);
  t.Loslassen(TSpieltisch::Mitte("B2"), mbRight);
  EXPECT_EQ(t.V->Verlauf.Count, 1);
  t.Druecken(TSpieltisch::Mitte("B2"), mbRight);  // any button asks for the move
  EXPECT_EQ(t.V->Verlauf.Count, 2);
}

TEST(BoardInput, AClickOnAPieceOfEitherPartySelectsIt) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Klick(TSpieltisch::Mitte("D3"));  // a defender while black is to move
  EXPECT_EQ(t.V->AuswahlX, 3);
  EXPECT_EQ(t.V->AuswahlY, 2);
  EXPECT_EQ(t.Nachricht(), "");
  t.Klick(TSpieltisch::Mitte("C3"));
  EXPECT_EQ(t.Nachricht(), "Keine schwarze Figur");
  EXPECT_EQ(t.V->Verlauf.Count, 1);
}

TEST(BoardInput, ATinyBoardTakesNoInputAndShowsOnlyItsBackground) {
  struct TGroesse {
    int breite, hoehe;
  };
  for (const TGroesse g : {TGroesse{21, 21}, TGroesse{21, 400}, TGroesse{300, 8}, TGroesse{0, 0}}) {
    TSpieltisch t;
    t.V->NeuesSpiel();
    t.Klick(A2Mitte);  // selected while the board was big
    t.Spielbox->SetBounds(0, 0, g.breite, g.hoehe);
    t.Spielbox->Repaint();
    for (int y = 0; y < g.hoehe; ++y)
      for (int x = 0; x < g.breite; ++x) ASSERT_EQ(t.Brett({x, y}), RGB(128, 64, 0)) << g.breite << "x" << g.hoehe;
    for (int y = -5; y < g.hoehe + 5; y += 3)
      for (int x = -5; x < g.breite + 5; x += 3) {
        t.Druecken({x, y});
        t.Bewegen({x + 1, y + 1});
        t.Loslassen({x + 1, y + 1});
      }
    EXPECT_EQ(t.V->Verlauf.Count, 1);
    EXPECT_EQ(t.Nachricht(), "");
    EXPECT_EQ(t.V->AuswahlX, 0);
    EXPECT_EQ(t.V->AuswahlY, 1);
    EXPECT_EQ(t.V->ZiehX, -1);
  }
}

TEST(BoardInput, TheSmallestBoardWithFieldsOfOnePixelTakesInput) {
  TSpieltisch t;
  t.V->NeuesSpiel();
  t.Spielbox->SetBounds(0, 0, 22, 22);  // fields of one pixel from (15, 15)
  t.Klick({15, 16});                    // A2
  t.Klick({16, 16});                    // B2
  ASSERT_EQ(t.V->Verlauf.Count, 2);
  EXPECT_EQ(t.V->Stellung.Feld[1][1], fiBelagerer);
}
