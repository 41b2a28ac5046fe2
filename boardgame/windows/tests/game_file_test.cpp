// Game files without windows: the format line, the moves and their lines,
// the rules' refusals with the line that holds them, and the moves read
// back from a history of positions.

#include "KommandoOptionen.h"
#include "SpielDatei.h"

#include <gtest/gtest.h>

namespace {

// Checks the text form of a game in both directions and the rules applied to it, without a window.
// SpielDateiText writes moves, SpielDateiLesen turns text back into moves with their line numbers
// and judges the form alone, and SpielDateiPruefen then plays them by the rules. Both refuse with
// ESpielDateiFehler, whose message begins with the line at fault. ZugZwischen goes the other way
// and finds the move that leads from one position to the next.
constexpr TSpielDateiZug A2B2{0, 1, 1, 1};
// Start column, start row, target column and target row, counted from 0: D3 is {3, 2}.
constexpr TSpielDateiZug D3C3{3, 2, 2, 2};
// This move and the next take back the two above, so the four played in order restore the start
// position.
constexpr TSpielDateiZug B2A2{1, 1, 0, 1};
constexpr TSpielDateiZug C3D3{2, 2, 3, 2};

TEST(GameFile, WritesTheFormatLineAndOneMovePerLine) {
  EXPECT_EQ(SpielDateiText({A2B2, D3C3}), "Morbask-Spiel 1\nA2-B2\nD3-C3\n");
  // A game without moves still has its format line, and so can be read back.
  EXPECT_EQ(SpielDateiText({}), "Morbask-Spiel 1\n");
}

TEST(GameFile, ReadsWhatItWritesAndToleratesLineEndsCaseAndBlankLines) {
  const struct {
    const char* Fall;
    std::string Text;
  } faelle[] = {
      {"as written", SpielDateiText({A2B2, D3C3})},
      {"CR LF and no last line end", "Morbask-Spiel 1\r\nA2-B2\r\nD3-C3"},
      {"byte order mark, small letters, blanks", "\xEF\xBB\xBFMorbask-Spiel 1\n a2-b2 \n\n\td3-C3\n\n"},
  };
  for (const auto& f : faelle) {
    const TSpielDateiInhalt inhalt = SpielDateiLesen(f.Text);
    EXPECT_EQ(inhalt.Zuege, (std::vector<TSpielDateiZug>{A2B2, D3C3})) << f.Fall;
  }
  // Line numbers count from 1 and include blank lines: the format line is 1, the blank one 2, the
  // moves 3 and 4. Refusals can thus name the line an editor shows.
  EXPECT_EQ(SpielDateiLesen("Morbask-Spiel 1\n\nA2-B2\nD3-C3\n").Zeilen, (std::vector<int>{3, 4}));
  EXPECT_TRUE(SpielDateiLesen("Morbask-Spiel 1").Zuege.empty());
}

TEST(GameFile, RefusesTextsThatAreNoGameFileWithTheLineAndTheReason) {
  // Meldung is the beginning of the expected message, so a row may leave out the rest. In the junk
  // row the two control bytes come back as question marks and the long text is cut short. The last
  // row exceeds the size limit by the length of its format line.
  const struct {
    const char* Fall;
    std::string Text;
    const char* Meldung;
  } faelle[] = {
      {"empty", "", "Zeile 1: Die Datei ist leer; eine Spieldatei beginnt mit \"Morbask-Spiel 1\""},
      {"other format line", "Morbask-Spiel 2\nA2-B2\n",
       "Zeile 1: Keine Morbask-Spieldatei: die erste Zeile muss \"Morbask-Spiel 1\" lauten"},
      {"moves without format line", "A2-B2\n", "Zeile 1: Keine Morbask-Spieldatei"},
      {"list arrow", "Morbask-Spiel 1\nA2-B2\nD3->C3\n", "Zeile 3: \"D3->C3\" ist kein Zug der Form A2-B2"},
      {"off the board", "Morbask-Spiel 1\nA2-H2\n", "Zeile 2: \"A2-H2\" ist kein Zug der Form A2-B2"},
      {"row 0", "Morbask-Spiel 1\nA0-A2\n", "Zeile 2: \"A0-A2\" ist kein Zug"},
      {"binary junk shortened", "Morbask-Spiel 1\n\x01\x02xxxxxxxxxxxxxxxxxxxxxxxxx\n",
       "Zeile 2: \"??xxxxxxxxxxxxxxxxxx...\" ist kein Zug"},
      {"too large", "Morbask-Spiel 1\n" + std::string(SpielDateiMaxBytes, ' '), "Zeile 1: Die Datei ist zu groß"},
  };
  for (const auto& f : faelle) {
    try {
      SpielDateiLesen(f.Text);
      // Reached when nothing was thrown; the loop still goes on to the other cases.
      ADD_FAILURE() << f.Fall << ": accepted";
    } catch (const ESpielDateiFehler& e) {
      // A message shorter than the expected beginning simply compares unequal, as substr stops at
      // the end of the text.
      EXPECT_EQ(e.Message().substr(0, std::string(f.Meldung).size()), f.Meldung) << f.Fall << ": " << e.Message();
    }
  }
}

TEST(GameFile, ChecksTheMovesByTheRulesAndNamesTheLineOfARefusedOne) {
  EXPECT_NO_THROW(SpielDateiPruefen(SpielDateiLesen(SpielDateiText({A2B2, D3C3, B2A2, C3D3}))));
  const struct {
    const char* Fall;
    std::string Text;
    const char* Meldung;
  } faelle[] = {
      {"white first", "Morbask-Spiel 1\nD3-C3\n", "Zeile 2: Zug D3-C3: "},
      {"diagonal, after a blank line", "Morbask-Spiel 1\nA2-B2\n\nD3-C2\n",
       "Zeile 4: Zug D3-C2: Diagonal fahren nicht erlaubt"},
  };
  for (const auto& f : faelle) {
    try {
      SpielDateiPruefen(SpielDateiLesen(f.Text));
      ADD_FAILURE() << f.Fall << ": accepted";
    } catch (const ESpielDateiFehler& e) {
      EXPECT_EQ(e.Message().substr(0, std::string(f.Meldung).size()), f.Meldung) << f.Fall << ": " << e.Message();
    }
  }
}

TEST(GameFile, AMoveAfterTheFourthOccurrenceOfAPositionIsRefused) {
  // Shuffling back and forth: the start position stands for the fourth
  // time after twelve moves, which ends the game in a draw.
  std::vector<TSpielDateiZug> zuege;
  // The start position stands once before any move and again after each round of four: 1 + 3 = 4
  // occurrences.
  for (int i = 0; i < 3; ++i) zuege.insert(zuege.end(), {A2B2, D3C3, B2A2, C3D3});
  // Reaching the fourth occurrence is allowed; a move played after it is not.
  EXPECT_NO_THROW(SpielDateiPruefen(SpielDateiLesen(SpielDateiText(zuege))));
  zuege.push_back(A2B2);
  try {
    SpielDateiPruefen(SpielDateiLesen(SpielDateiText(zuege)));
    ADD_FAILURE() << "accepted";
  } catch (const ESpielDateiFehler& e) {
    EXPECT_EQ(e.Zeile(), 14);
    EXPECT_NE(e.Message().find("schon zu Ende"), AnsiString::npos) << e.Message();
  }
}

TEST(GameFile, TheMoveBetweenTwoPositionsIsFoundAlsoWithACapture) {
  TSpielFeldC a;
  a.Grundstellung();
  TSpielFeldC b = a;
  b.ZugDurchfuehren(0, 1, 1, 1);
  EXPECT_EQ(ZugZwischen(a, b), A2B2);
  // A capture empties a second field; the mover's own field is still the start.
  TSpielFeldC c;
  c.Feld[2][2] = fiBelagerer;
  c.Feld[4][3] = fiBelagerer;
  c.Feld[3][2] = fiGetreuer;
  c.Feld[3][5] = fiKoenig;
  c.Status = stSchwarzAmZug;
  TSpielFeldC d = c;
  d.ZugDurchfuehren(4, 3, 4, 2);  // E4-E3 encloses D3 between C3 and E3
  // Without the capture this would be the simple case again, with a single emptied field.
  ASSERT_EQ(d.Feld[3][2], fiLeer);
  EXPECT_EQ(ZugZwischen(c, d), (TSpielDateiZug{4, 3, 4, 2}));
  // Two equal positions have no move between them, which is an error and not an empty result.
  EXPECT_THROW(ZugZwischen(a, a), ESpielDateiFehler);
}

TEST(GameFile, TheMovesAfterTheFormatLineAreWhatTheCommandLinesTake) {
  const std::string text = SpielDateiText({A2B2, D3C3, B2A2});
  // tail -n +2 FILE | tr '\n' ' '
  std::string moves = text.substr(text.find('\n') + 1);
  // The last line end becomes a blank at the end of the text, and the count of 3 shows that it
  // adds no move.
  for (char& c : moves)
    if (c == '\n') c = ' ';
  const std::vector<TZugAngabe> gelesen = ZuegeLesen(moves);
  ASSERT_EQ(gelesen.size(), 3u);
  EXPECT_EQ((std::vector<int>{gelesen[2].x1, gelesen[2].y1, gelesen[2].x2, gelesen[2].y2}),
            (std::vector<int>{1, 1, 0, 1}));
}

}  // namespace
