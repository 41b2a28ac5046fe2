/*
 * Pins down the text forms the rules code produces and reads: signed numbers, field names, piece
 * texts, markup codes and repeated text. Coordinates run from 0 to 6, column before row. The tests
 * share no state, so each can run alone.
 */
#include "Stellungen.h"

TEST(Notation, ZahlMitVorzeichenMarksPositiveNumbersOnly) {
  const std::pair<int, const char*> faelle[] = {{0, "0"}, {7, "+7"}, {-2, "-2"}, {1, "+1"}, {-1000000, "-1000000"}};
  for (const auto& [n, text] : faelle) EXPECT_EQ(ZahlMitVorzeichen(n), text) << n;
}

TEST(Notation, FieldNamesRunFromA1ToG7AndReadBack) {
  EXPECT_EQ(FeldName(0, 0), "A1");
  EXPECT_EQ(FeldName(3, 3), "D4");
  EXPECT_EQ(FeldName(6, 6), "G7");
  EXPECT_EQ(FeldName(6, 0), "G1");
  for (int x = 0; x < 7; ++x) {
    EXPECT_EQ(SpaltenBuchstabe(x), "ABCDEFG"[x]);
    for (int y = 0; y < 7; ++y) {
      // -9 is no coordinate, so a call that leaves rx or ry unwritten fails the comparison.
      int rx = -9, ry = -9;
      FeldAusName(FeldName(x, y), rx, ry);
      EXPECT_EQ(rx, x);
      EXPECT_EQ(ry, y);
    }
  }
}

TEST(Notation, BuchstabeZuSpalteIsAnUnsignedByteDistanceFromA) {
  EXPECT_EQ(BuchstabeZuSpalte('A'), 0);
  EXPECT_EQ(BuchstabeZuSpalte('G'), 6);
  // 'a' is 97 and 'A' is 65: small letters are not folded to capitals.
  EXPECT_EQ(BuchstabeZuSpalte('a'), 32);
  // '@' lies one below 'A', and -1 wraps to 255; '0' gives 48 - 65 + 256 = 239.
  EXPECT_EQ(BuchstabeZuSpalte('@'), 255);
  EXPECT_EQ(BuchstabeZuSpalte('0'), 239);
}

TEST(Notation, FeldAusNameNeedsExactlyTwoCharactersAndChecksNoRange) {
  int x = 5, y = 5;
  FeldAusName("D", x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5);
  FeldAusName("D44", x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5);
  FeldAusName("", x, y);
  EXPECT_EQ(x, 5);
  FeldAusName("A0", x, y);
  EXPECT_EQ(x, 0);
  // The row is the digit less one, so 0 gives -1 without any error; callers that index the board
  // must check the range first.
  EXPECT_EQ(y, -1);
  FeldAusName("h9", x, y);
  EXPECT_EQ(x, 39);
  EXPECT_EQ(y, 8);
}

TEST(Notation, FigurTextGivesMarkupWithTwoBlanksOrAWord) {
  EXPECT_EQ(FigurText(fiLeer), "Keine Figur");
  EXPECT_EQ(FigurText(fiBelagerer), "\\Be  ");
  EXPECT_EQ(FigurText(fiGetreuer), "\\Ge  ");
  // The hex escape ends at the blank, which is no hex digit.
  EXPECT_EQ(FigurText(fiKoenig), "\\K\xF6  ");
  EXPECT_EQ(FigurText(fiThronKoenig), "\\K\xF6  ");
  EXPECT_EQ(FigurText(fiThron), "Thron");
}

TEST(Notation, MarkupCodesAreBackslashAndTheirLetters) {
  EXPECT_EQ(AnsiString(mkBelagerer), "\\Be");
  EXPECT_EQ(AnsiString(mkGetreuer), "\\Ge");
  EXPECT_EQ(AnsiString(mkKoenig), AnsiString("\\K") + char(246));
  EXPECT_EQ(AnsiString(mkWeissGeschlagen), "\\X");
  EXPECT_EQ(AnsiString(mkSchwarzGeschlagen), "\\x");
  EXPECT_EQ(AnsiString(mkWeiss), "\\W");
  EXPECT_EQ(AnsiString(mkSchwarz), "\\S");
}

TEST(Notation, WiederholenWritesTheTextNTimes) {
  EXPECT_EQ(Wiederholen("\\X", 3), "\\X\\X\\X");
  EXPECT_EQ(Wiederholen("\\X", 3).size(), 6u);
  EXPECT_EQ(Wiederholen("\\X", 0), "");
  EXPECT_EQ(Wiederholen("ab", 1), "ab");
}
