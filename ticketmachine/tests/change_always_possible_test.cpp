/*
 * Checks the answer to whether the stock can pay every amount from 1 to 99. The stocks are built
 * either by real purchases or by setting the stores directly, and the table of cases sits close to
 * the limits where one piece more or less, or a count too large for 32 bits, would turn the
 * answer.
 */
#include "AutomatTestHilfen.h"

#include <functional>

namespace {

// The largest count a 32-bit store can hold; one more would wrap to 0.
constexpr std::uint32_t Voll = 4294967295u;

}  // namespace

TEST(ChangeAlwaysPossible, EmptyMachineCannotPayChange) {
  const TFahrkartenAutomat automat;
  EXPECT_FALSE(automat.WechselgeldImmerMoeglich());
}

TEST(ChangeAlwaysPossible, OneCoinAndOneBanknoteOfEveryTypeSuffice) {
  TMeldungsRecorder meldungen;
  TFahrkartenAutomat automat;
  // Each order is paid with a single piece of exactly its price, so no change goes out and the
  // piece stays in stock.
  for (int t = 1; t <= 100; ++t) {
    automat.FahrkarteBestellen(t);
    automat.MuenzeEinwerfen(t);
    automat.FahrkarteBestellen(t);
    automat.ScheinEinwerfen(t);
  }
  EXPECT_TRUE(automat.WechselgeldImmerMoeglich());
  EXPECT_TRUE(meldungen.Texte.empty());
}

TEST(ChangeAlwaysPossible, TrickyStocks) {
  const struct {
    const char* was;
    std::function<void(TPruefAutomat&)> fuellen;
    bool erwartet;
  } faelle[] = {
      {"99 coins of 1 cover 99 by the divisor test", [](TPruefAutomat& a) { a.MuenzenSetzen(1, 99); }, true},
      {"98 coins of 1 fail at 99", [](TPruefAutomat& a) { a.MuenzenSetzen(1, 98); }, false},
      {"coins and banknotes of one value count together",
       [](TPruefAutomat& a) {
         a.MuenzenSetzen(1, 50);
         a.ScheineSetzen(1, 49);
       },
       true},
      {"49 banknotes of 2 and a coin 1: the odd amounts by the greedy search",
       [](TPruefAutomat& a) {
         // The 2s reach every even amount up to 98. An odd amount takes 2s down to a rest of 1,
         // which the coin pays: 99 is 49 times 2 plus 1.
         a.ScheineSetzen(2, 49);
         a.MuenzenSetzen(1, 1);
       },
       true},
      {"48 banknotes of 2 and a coin 1 fail at 98 after retries",
       [](TPruefAutomat& a) {
         // The whole stock is worth 97, so 98 stays out of reach however many 2s a retry holds
         // back.
         a.ScheineSetzen(2, 48);
         a.MuenzenSetzen(1, 1);
       },
       false},
      {"every type but 1 fails at 1",
       [](TPruefAutomat& a) {
         for (int t = 2; t <= 100; ++t) a.MuenzenSetzen(t, 5);
       },
       false},
      {"every type but 97 passes: 96 + 1",
       [](TPruefAutomat& a) {
         for (int t = 1; t <= 100; ++t) a.MuenzenSetzen(t, t == 97 ? 0 : 1);
       },
       true},
      {"only 1 and 2, one each, fail at 4",
       [](TPruefAutomat& a) {
         // Together they are worth 3, which covers 1, 2 and 3 but nothing higher.
         a.MuenzenSetzen(1, 1);
         a.ScheineSetzen(2, 1);
       },
       false},
      // A 32-bit total of these two stores would wrap to 0 and miss amount 1.
      {"a full coin store and one banknote of 1",
       [](TPruefAutomat& a) {
         a.MuenzenSetzen(1, Voll);
         a.ScheineSetzen(1, 1);
       },
       true},
      {"every store full",
       [](TPruefAutomat& a) {
         for (int t = 1; t <= 100; ++t) {
           a.MuenzenSetzen(t, Voll);
           a.ScheineSetzen(t, Voll);
         }
       },
       true},
      {"full stores of 3 and 4 with a coin 1 fail at 2",
       [](TPruefAutomat& a) {
         // For amount 2 the single coin 1 is the only piece small enough, and it leaves a rest of
         // 1.
         a.MuenzenSetzen(1, 1);
         a.MuenzenSetzen(3, Voll);
         a.ScheineSetzen(4, Voll);
       },
       false},
      {"full stores of 2, 3 and 4 with a coin 1",
       [](TPruefAutomat& a) {
         // Even amounts are multiples of 2. Odd ones above 3 take 4s first and end on a rest of 1
         // or 3, which is in stock: 5 is 4 + 1, 7 is 4 + 3.
         a.MuenzenSetzen(1, 1);
         a.ScheineSetzen(2, Voll);
         a.MuenzenSetzen(3, Voll);
         a.ScheineSetzen(4, Voll);
       },
       true},
  };
  for (const auto& f : faelle) {
    // A new machine for each case keeps the stock of one from leaking into the next.
    TPruefAutomat automat;
    f.fuellen(automat);
    EXPECT_EQ(automat.WechselgeldImmerMoeglich(), f.erwartet) << f.was;
  }
}
