/*
 * Plays single moves and compares the board and the state afterwards. Positions are given as text,
 * moves by field names, and the result is read back as text. Since ZugDurchfuehren does not test a
 * move, the table cases call ZugPruefen first, while other tests use the missing check on purpose
 * to move out of turn or after the end of the game.
 */
#include "Stellungen.h"

namespace {

// Seven rows of 7 characters and 6 separators make 55 characters; the blank and the side to move
// behind them are cut off.
AnsiString Zeilen(const TSpielFeldC& s) { return StellungAlsText(s).substr(0, 55); }

void Ziehen(TSpielFeldC& s, const char* von, const char* nach) {
  s.ZugDurchfuehren(F(von).x, F(von).y, F(nach).x, F(nach).y);
}

// The state stands apart from the text because the text writes "w" for a won game as well as for
// white to move. The position before the move includes the side to move, the one after it does
// not.
struct Fall {
  const char* name;
  const char* vorher;
  const char* von;
  const char* nach;
  const char* nachher;  // rows only
  unsigned char status;
};

// Ordinary pieces fall when the mover closes them in against a friend on the far side. In "three
// defenders fall at once" the besieger reaching C5 takes B5 against A5, D5 against E5 and C6
// against C7. The king needs more: beside the empty throne, on D3, besiegers on C3, E3 and D2 are
// enough; on C3 or on the throne itself all four neighbours must be besiegers. A captured king
// leaves the board.
const Fall faelle[] = {
    {"besieger encloses a defender against a besieger", ".b...../......./..gb.../......./......./......./....... b", "B1",
     "B3", "......./......./.b.b.../......./......./......./.......", stWeissAmZug},
    {"the king is no friend of the besiegers", ".b...../......./..gk.../......./......./......./....... b", "B1",
     "B3", "......./......./.bgk.../......./......./......./.......", stWeissAmZug},
    {"the king encloses like any white piece", ".g...../......./..bk.../......./......./......./....... w", "B1",
     "B3", "......./......./.g.k.../......./......./......./.......", stSchwarzAmZug},
    {"moving between two enemies is safe", "..g..../......./.b.b.../......./......./......./....... w", "C1", "C3",
     "......./......./.bgb.../......./......./......./.......", stSchwarzAmZug},
    {"a defender does not enclose a defender", ".g...../......./..gg.../......./......./......./....... w", "B1",
     "B3", "......./......./.ggg.../......./......./......./.......", stSchwarzAmZug},
    {"an edge besieger falls between two white pieces on the edge",
     "g....../......./b....../g....../......./......./....... w", "A1", "A2",
     "......./g....../......./g....../......./......./.......", stSchwarzAmZug},
    {"the board edge never encloses", ".g...../......./b....../......./......./......./....... w", "B1", "B3",
     "......./......./bg...../......./......./......./.......", stSchwarzAmZug},
    {"three defenders fall at once", "..b..../......./......./......./bg.gb../..g..../..b.... b", "C1", "C5",
     "......./......./......./......./b.b.b../......./..b....", stWeissAmZug},
    {"towards row 1 for black", "......./......./..b..../..g..../b....../......./....... b", "A5", "C5",
     "......./......./..b..../......./..b..../......./.......", stWeissAmZug},
    {"towards A and row 1 for white", "......./......./....g../....b../..kb..g/......./....... w", "G5", "E5",
     "......./......./....g../......./..k.g../......./.......", stSchwarzAmZug},
    {"king beside the throne falls to three", "......./b....../..bkb../......./......./......./....... b", "A2", "D2",
     "......./...b.../..b.b../......./......./......./.......", stSchwarzGewonnen},
    {"king away from the throne falls to four", "......./b....../.bkb.../..b..../......./......./....... b", "A2",
     "C2", "......./..b..../.b.b.../..b..../......./......./.......", stSchwarzGewonnen},
    {"king away from the throne survives three", "......./b....../.bkb.../......./......./......./....... b", "A2",
     "C2", "......./..b..../.bkb.../......./......./......./.......", stWeissAmZug},
    {"king on the throne falls to four", "......./......./...b.../..bk..b/...b.../......./....... b", "G4", "E4",
     "......./......./...b.../..b.b../...b.../......./.......", stSchwarzGewonnen},
    {"king on the throne survives three", "......./......./...b.../...k..b/...b.../......./....... b", "G4", "E4",
     "......./......./...b.../...kb../...b.../......./.......", stWeissAmZug},
    {"a defender where a king could stand is simply captured", "......./b....../.bgb.../..b..../......./......./....... b",
     "A2", "C2", "......./..b..../.b.b.../..b..../......./......./.......", stWeissAmZug},
    {"the escaping king still captures", "g....../b....../..k..../b....../g....../......./....... w", "C3", "A3",
     "g....../......./k....../......./g....../......./.......", stWeissGewonnen},
};

}  // namespace

TEST(MoveExecution, CapturesEscapeAndKingCapture) {
  for (const Fall& f : faelle) {
    TSpielFeldC s = Stellung(f.vorher);
    // Guards the table itself: a case with an illegal move would prove nothing. ASSERT ends the
    // whole test here, so later cases do not run, whereas the two comparisons below let them go
    // on.
    ASSERT_TRUE(s.ZugPruefen(F(f.von).x, F(f.von).y, F(f.nach).x, F(f.nach).y)) << f.name;
    Ziehen(s, f.von, f.nach);
    EXPECT_EQ(Zeilen(s), f.nachher) << f.name;
    EXPECT_EQ(s.Status, f.status) << f.name;
  }
}

TEST(MoveExecution, TheKingOnAnyEdgeFieldWins) {
  for (const char* ziel : {"D1", "D7", "A4", "G4"}) {
    // Set up anew for each target, because the first win already ends the game.
    TSpielFeldC s = Stellung("......./......./......./...k.../......./......./....... w");
    Ziehen(s, "D4", ziel);
    EXPECT_EQ(s.Status, stWeissGewonnen) << ziel;
    EXPECT_EQ(s.Feld[F(ziel).x][F(ziel).y], fiKoenig);
    // The way back to the throne is straight, free and open to the king, so only the finished game
    // can refuse it. EXPECT_THROW looks at the type alone; the second call is there to read the
    // text.
    EXPECT_THROW(s.ZugPruefen(F(ziel).x, F(ziel).y, 3, 3), EZugError);
    try {
      s.ZugPruefen(F(ziel).x, F(ziel).y, 3, 3);
    } catch (const EZugError& e) {
      EXPECT_EQ(e.Message(), "Spiel ist schon vorbei");
    }
  }
  // The counterpart: D2 is one row short of the edge, so the game goes on and the turn passes to
  // black.
  TSpielFeldC s = Stellung("......./......./......./...k.../......./......./....... w");
  Ziehen(s, "D4", "D2");
  EXPECT_EQ(s.Status, stSchwarzAmZug);
}

TEST(MoveExecution, TurnPassesOnlyWhileTheGameRuns) {
  struct Wechsel {
    unsigned char vorher, nachher;
  };
  for (const Wechsel& w : {Wechsel{stSchwarzAmZug, stWeissAmZug}, Wechsel{stWeissAmZug, stSchwarzAmZug},
                           Wechsel{stWeissGewonnen, stWeissGewonnen}, Wechsel{stSchwarzGewonnen, stSchwarzGewonnen},
                           Wechsel{stUnentschieden, stUnentschieden}}) {
    // A2 to B2 captures nothing in the start position, so the state can change only through the
    // turn. The piece is moved in all five states, even when the game is over or it is white's
    // turn.
    TSpielFeldC s = Start();
    s.Status = w.vorher;
    Ziehen(s, "A2", "B2");
    EXPECT_EQ(s.Status, w.nachher) << int(w.vorher);
    EXPECT_EQ(s.Feld[1][1], fiBelagerer);
    EXPECT_EQ(s.Feld[0][1], fiLeer);
  }
}

TEST(MoveExecution, CoordinatesOffTheBoardAreRefusedWithoutWriting) {
  TSpielFeldC s = Start();
  // By the record order 7x + y, the target (0, -1) would be byte -1, ahead of the record, and the
  // start (7, 1) would be byte 50, just behind it. One call has a bad target and the other a bad
  // start, so both ends of the move are covered.
  EXPECT_THROW(s.ZugDurchfuehren(0, 1, 0, -1), ERangeError);
  EXPECT_THROW(s.ZugDurchfuehren(7, 1, 6, 1), ERangeError);
  EXPECT_TRUE(s.GleicheStellung(Start()));
}

TEST(MoveExecution, FriendsAreBesiegersAmongThemselvesAndWhitePiecesAmongThemselves) {
  // IstFreund(row, column) for the codes empty, besieger, defender, king.
  const bool freund[4][4] = {
      {false, false, true, true},  // no move starts on an empty field; the relation answers anyway
      {false, true, false, false},
      {false, false, true, true},
      {false, false, true, true},
  };
  // Runs over the four codes a field can hold. The first index is the moving piece, the second the
  // other one. The casts to int make the message show numbers instead of control characters.
  for (unsigned char z = 0; z < 4; ++z)
    for (unsigned char a = 0; a < 4; ++a) EXPECT_EQ(IstFreund(z, a), freund[z][a]) << int(z) << " " << int(a);
}
