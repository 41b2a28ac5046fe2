/*
 * Checks which moves ZugPruefen accepts and which message it raises when several rules are broken
 * at once. Both Pruefen helpers turn the exception into a text, with "" for a legal move, so a
 * case is one comparison. The cases show the order of the tests: coordinates first, then the
 * geometry of the move, then the party, and the finished game only for a move that passed the
 * geometry.
 */
#include "Stellungen.h"

namespace {

// Runs the check; returns "" for a legal move, else the EZugError text.
AnsiString Pruefen(const TSpielFeldC& s, int x1, int y1, int x2, int y2) {
  const TSpielFeldC vorher = s;
  AnsiString ergebnis;
  try {
    // A return value of false would be reported here, although the text stays "" as for a legal
    // move.
    EXPECT_TRUE(s.ZugPruefen(x1, y1, x2, y2));
  } catch (const EZugError& e) {
    ergebnis = e.Message();
  }
  EXPECT_TRUE(s.GleicheStellung(vorher)) << "the check changed the position";
  return ergebnis;
}

AnsiString Pruefen(const TSpielFeldC& s, const char* von, const char* nach) {
  return Pruefen(s, F(von).x, F(von).y, F(nach).x, F(nach).y);
}

// Besieger on D1, king on B2, defender on F6; D2..D7 empty.
constexpr char Frei[] = "...b.../.k...../......./......./......./.....g./....... b";

}  // namespace

TEST(MoveLegality, EveryTestHasItsTextAndTheFirstFailingOneWins) {
  const TSpielFeldC start = Start();
  struct Fall {
    const char* name;
    int x1, y1, x2, y2;
    const char* text;
  };
  // Several entries break more than one rule to show which test speaks first. D3 to C2 is diagonal
  // and also moves a defender while black is to move; the diagonal text wins. D3 to C3 is straight
  // and free, so the party text appears. A move onto its own start field finds the piece itself
  // there and counts as occupied.
  const Fall faelle[] = {
      {"start column left of the board", -1, 1, 1, 1, "Startfeld außerhalb des Spielfeldes"},
      {"start row below the board, target off too", 0, 7, 9, 9, "Startfeld außerhalb des Spielfeldes"},
      {"target off the board, start empty", 0, 0, 7, 0, "Zielfeld außerhalb des Spielfeldes"},
      {"target row -1", 0, 1, 0, -1, "Zielfeld außerhalb des Spielfeldes"},
      {"empty start A1, diagonal and blocked too", 0, 0, 4, 2, "Startfeld ist leer"},
      {"target occupied A2->A3", 0, 1, 0, 2, "Zielfeld ist belegt"},
      {"target is the start field itself", 0, 1, 0, 1, "Zielfeld ist belegt"},
      {"diagonal before wrong party: D3->C2", 3, 2, 2, 1, "Diagonal fahren nicht erlaubt"},
      {"blocked along the row: A3->E3 over D3", 0, 2, 4, 2, "Zielfeld nicht vom Startfeld aus erreichbar"},
      {"blocked along the column: B1->B5 over B4", 1, 0, 1, 4, "Zielfeld nicht vom Startfeld aus erreichbar"},
      {"blocked towards smaller x: G3->C3 over D3", 6, 2, 2, 2, "Zielfeld nicht vom Startfeld aus erreichbar"},
      {"wrong party after geometry: D3->C3", 3, 2, 2, 2, "Keine schwarze Figur"},
      {"legal besieger move A2->B2", 0, 1, 1, 1, ""},
      {"legal besieger move to a corner A2->A1", 0, 1, 0, 0, ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Pruefen(start, f.x1, f.y1, f.x2, f.y2), f.text) << f.name;
}

TEST(MoveLegality, OnlyTheKingMayStopOnTheThroneButAllPassIt) {
  TSpielFeldC s = Stellung(Frei);
  EXPECT_EQ(Pruefen(s, "D1", "D7"), "");
  EXPECT_EQ(Pruefen(s, "D1", "D4"), "Das Thronfeld kann nur vom König betreten werden");
  // The state is set by hand to try white pieces in a position written for black. Each executed
  // move below passes the turn to black, so it has to be set again every time.
  s.Status = stWeissAmZug;
  EXPECT_EQ(Pruefen(s, "F6", "F4"), "");
  s.ZugDurchfuehren(F("F6").x, F("F6").y, F("F4").x, F("F4").y);  // black to move now
  s.Status = stWeissAmZug;
  EXPECT_EQ(Pruefen(s, "F4", "D4"), "Das Thronfeld kann nur vom König betreten werden");
  EXPECT_EQ(Pruefen(s, "F4", "A4"), "");  // over the empty throne
  EXPECT_EQ(Pruefen(s, "B2", "B4"), "");
  // B4 is not on the edge, so the king does not win here and can still go on to the throne.
  s.ZugDurchfuehren(F("B2").x, F("B2").y, F("B4").x, F("B4").y);
  s.Status = stWeissAmZug;
  EXPECT_EQ(Pruefen(s, "B4", "D4"), "");
  // The throne message comes before a blocked path: nothing may end on D4.
  s = Stellung("...b.../...g.../......./......./......./......./....... b");
  EXPECT_EQ(Pruefen(s, "D1", "D4"), "Das Thronfeld kann nur vom König betreten werden");
}

TEST(MoveLegality, PartyTestsComeAfterGeometryAndTheFinishedGameLast) {
  TSpielFeldC s = Stellung(Frei);
  s.Status = stWeissAmZug;
  // The move itself is possible for the besieger, so only the party is wrong. The next line makes
  // it diagonal as well, and that message takes over.
  EXPECT_EQ(Pruefen(s, "D1", "D2"), "Keine weiße Figur");
  EXPECT_EQ(Pruefen(s, "D1", "E2"), "Diagonal fahren nicht erlaubt");
  EXPECT_EQ(Pruefen(s, "B2", "B7"), "");
  s.Status = stSchwarzAmZug;
  EXPECT_EQ(Pruefen(s, "B2", "B7"), "Keine schwarze Figur");
  EXPECT_EQ(Pruefen(s, "F6", "F1"), "Keine schwarze Figur");
  // Once the game is over the party no longer matters: the besieger on D1 and the king on B2 get
  // the same text. The last two checks show that a forbidden throne field or a diagonal is still
  // reported first.
  for (unsigned char status : {stWeissGewonnen, stSchwarzGewonnen, stUnentschieden}) {
    s.Status = status;
    EXPECT_EQ(Pruefen(s, "D1", "D2"), "Spiel ist schon vorbei");
    EXPECT_EQ(Pruefen(s, "B2", "B7"), "Spiel ist schon vorbei");
    EXPECT_EQ(Pruefen(s, "B2", "F2"), "Spiel ist schon vorbei");
    EXPECT_EQ(Pruefen(s, "D1", "D4"), "Das Thronfeld kann nur vom König betreten werden");
    EXPECT_EQ(Pruefen(s, "B2", "C3"), "Diagonal fahren nicht erlaubt");
  }
}
