/*
 * Fixes the properties of the position record that other code can build on: its byte layout, the
 * start position, comparison, the two ways of copying, and the text form. Most tests compare whole
 * records with GleicheStellung, which is itself tested here byte by byte.
 */
#include "Stellungen.h"

#include <cstring>

TEST(BoardModel, NewPositionIsEmptyWithWhiteToMove) {
  TSpielFeldC s;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) EXPECT_EQ(s.Feld[x][y], fiLeer);
  EXPECT_EQ(s.Status, stWeissAmZug);
  EXPECT_TRUE(s.GleicheStellung(TSpielFeldC()));
}

TEST(BoardModel, RecordIsFortyNineFieldBytesColumnByColumnThenTheState) {
  TSpielFeldC s;
  // C6 is x = 2, y = 5, hence byte 7 * 2 + 5 = 19. With rows stored first it would land on 7 * 5 +
  // 2 = 37, so this field tells the two orders apart.
  s.Feld[2][5] = fiKoenig;  // C6
  s.Status = stUnentschieden;
  unsigned char bytes[50];
  std::memcpy(bytes, &s, sizeof bytes);
  for (int i = 0; i < 49; ++i) EXPECT_EQ(bytes[i], i == 7 * 2 + 5 ? fiKoenig : fiLeer) << i;
  EXPECT_EQ(bytes[49], stUnentschieden);
}

TEST(BoardModel, StartPositionHasTheCrossTheEdgeGroupsAndBlackToMove) {
  const TSpielFeldC s = Start();
  EXPECT_EQ(s.Status, stSchwarzAmZug);
  // Indexed by field code, with room for 0 to 3 only; a throne code in a field would count outside
  // the array.
  int zahl[4] = {0, 0, 0, 0};
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) ++zahl[s.Feld[x][y]];
  // The four counts add up to 49. Together with the named fields below they settle the whole
  // board, since no piece can stand anywhere else without breaking a count.
  EXPECT_EQ(zahl[fiLeer], 24);
  EXPECT_EQ(zahl[fiBelagerer], 16);
  EXPECT_EQ(zahl[fiGetreuer], 8);
  EXPECT_EQ(zahl[fiKoenig], 1);
  EXPECT_EQ(s.Feld[3][3], fiKoenig);
  for (const char* f : {"D2", "D3", "D5", "D6", "B4", "C4", "E4", "F4"})
    EXPECT_EQ(s.Feld[F(f).x][F(f).y], fiGetreuer) << f;
  for (const char* f : {"A2", "A3", "A5", "A6", "G2", "G3", "G5", "G6", "B1", "C1", "E1", "F1", "B7", "C7", "E7", "F7"})
    EXPECT_EQ(s.Feld[F(f).x][F(f).y], fiBelagerer) << f;
  EXPECT_EQ(StellungAlsText(s), StartText);
}

TEST(BoardModel, GrundstellungOverwritesWhateverWasThere) {
  // The text reader does not limit the number of pieces, so seven kings are accepted. Rows 1, 2
  // and 7 are full, so fields that must become empty are covered too.
  TSpielFeldC s = Stellung("bbbbbbb/ggggggg/......./......./......./......./kkkkkkk w");
  s.Grundstellung();
  EXPECT_TRUE(s.GleicheStellung(Start()));
}

TEST(BoardModel, ComparisonLooksAtEveryFieldAndTheState) {
  const TSpielFeldC a = Start();
  TSpielFeldC b = Start();
  EXPECT_TRUE(a.GleicheStellung(b));
  b.Status = stWeissAmZug;
  EXPECT_FALSE(a.GleicheStellung(b));
  // Flipping the lowest bit changes every code: 0 and 1 swap, as do 2 and 3. A new copy each round
  // keeps the difference to exactly one field.
  for (int i = 0; i < 49; ++i) {
    TSpielFeldC c = Start();
    (&c.Feld[0][0])[i] ^= 1;
    EXPECT_FALSE(a.GleicheStellung(c)) << i;
  }
}

TEST(BoardModel, KopierenTakesTheStateFelderKopierenKeepsItsOwn) {
  const TSpielFeldC quelle = Start();  // black to move
  // A new position has white to move and the source black, so a state that was not copied would be
  // noticed.
  TSpielFeldC ganz;
  ganz.Kopieren(quelle);
  EXPECT_TRUE(ganz.GleicheStellung(quelle));

  TSpielFeldC felder;  // white to move
  felder.FelderKopieren(quelle);
  EXPECT_EQ(felder.Status, stWeissAmZug);
  // The length 49 stops just before the state byte, which must differ here.
  EXPECT_EQ(std::memcmp(felder.Feld, quelle.Feld, 49), 0);
}

TEST(BoardModel, PositionTextRejectsMalformedInputAndLeavesThePositionAlone) {
  struct Fall {
    const char* text;
    const char* fehler;
  };
  // Each text is the start position with a single fault, so the expected message can come from one
  // test only. In the third, the trailing "/" yields an empty eighth row; in the fifth, the "x" is
  // the fourth character of row 3, hence D3.
  const Fall faelle[] = {
      {".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb.", "sieben Zeilen und die Partei"},
      {".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b b", "6 Zeilen statt 7"},
      {".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb/ b", "8 Zeilen statt 7"},
      {".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb b", "Zeile 7 hat 6 Felder statt 7"},
      {".bb.bb./b..g..b/b..x..b/.ggkgg./b..g..b/b..g..b/.bb.bb. b", "Feld D3: unbekanntes Zeichen \"x\""},
      {".bb.bb./b..g..b/b..g..b/.ggkgg./b..g..b/b..g..b/.bb.bb. s", "nicht \"s\""},
  };
  for (const Fall& f : faelle) {
    TSpielFeldC s = Start();
    AnsiString fehler;
    EXPECT_FALSE(StellungAusText(f.text, s, fehler)) << f.text;
    EXPECT_NE(fehler.find(f.fehler), AnsiString::npos) << fehler;
    EXPECT_TRUE(s.GleicheStellung(Start()));
  }
  TSpielFeldC s;
  AnsiString fehler;
  // Upper case is accepted but not kept: K on A1, B on F7 and G on G7 come back as small letters,
  // and "W" as "w".
  ASSERT_TRUE(StellungAusText("K....../......./......./......./......./......./.....BG W", s, fehler));
  EXPECT_EQ(StellungAlsText(s), "k....../......./......./......./......./......./.....bg w");
}
