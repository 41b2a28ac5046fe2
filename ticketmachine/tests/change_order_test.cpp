/*
 * Pins the ranking by which change is paid: 200 entries, two neighbours for each value, one the
 * coin and one the banknote. One test fixes the sequence of values, the other which of the two
 * neighbours comes first and that no entry is missing or doubled. The change search is greedy
 * along this ranking, so a swapped entry would alter which pieces go out.
 */
#include "AutomatTestHilfen.h"

#include <set>
#include <utility>

// The values in the order change is paid, written out in full.
TEST(ChangeOrder, ValuesComeInTheFixedOrder) {
  // After the first row come the other multiples of ten, those of five, the remaining even and
  // then the odd values, each group descending. Rank beats size: with one of each piece in stock,
  // change 95 goes out as 75 and 20 although a 95 is there.
  const int erwartet[100] = {
      100, 75, 50, 25, 20, 10,                                                          //
      90, 80, 70, 60, 40, 30,                                                           //
      95, 85, 65, 55, 45, 35, 15, 5,                                                    //
      98, 96, 94, 92, 88, 86, 84, 82, 78, 76, 74, 72, 68, 66, 64, 62, 58, 56, 54, 52,  //
      48, 46, 44, 42, 38, 36, 34, 32, 28, 26, 24, 22, 18, 16, 14, 12, 8, 6, 4, 2,      //
      99, 97, 93, 91, 89, 87, 83, 81, 79, 77, 73, 71, 69, 67, 63, 61, 59, 57, 53, 51,  //
      49, 47, 43, 41, 39, 37, 33, 31, 29, 27, 23, 21, 19, 17, 13, 11, 9, 7, 3, 1,
  };
  const TFahrkartenAutomat automat;
  const auto& rangfolge = automat.Rangfolge();
  for (int k = 0; k < 100; ++k) {
    EXPECT_EQ(rangfolge[2 * k].Wert, erwartet[k]) << "entry " << 2 * k + 1;
    EXPECT_EQ(rangfolge[2 * k + 1].Wert, erwartet[k]) << "entry " << 2 * k + 2;
  }
}

TEST(ChangeOrder, CoinFirstUpToFiftyBanknoteFirstAbove) {
  const TFahrkartenAutomat automat;
  const auto& rangfolge = automat.Rangfolge();
  std::set<std::pair<int, bool>> gesehen;
  for (int i = 0; i < 200; i += 2) {
    const int wert = rangfolge[i].Wert;
    // Even indexes hold the preferred kind: for 50 the coin is at i and the banknote at i + 1, for
    // 60 it is the other way round.
    EXPECT_EQ(rangfolge[i].IstMuenze, wert <= 50) << "value " << wert;
    EXPECT_EQ(rangfolge[i + 1].IstMuenze, wert > 50) << "value " << wert;
    EXPECT_EQ(rangfolge[i].Reserve, 0u);
    EXPECT_EQ(rangfolge[i + 1].Reserve, 0u);
    // A set drops duplicates, so 200 insertions leave 200 members only if no pair of value and
    // kind repeats.
    gesehen.insert({wert, rangfolge[i].IstMuenze});
    gesehen.insert({wert, rangfolge[i + 1].IstMuenze});
  }
  EXPECT_EQ(gesehen.size(), 200u);  // every coin and every banknote exactly once

  // The ends as they read: (100 banknote), (100 coin), (75 banknote),
  // (75 coin), (50 coin), (50 banknote) ... (1 coin), (1 banknote).
  const std::pair<int, bool> anfang[] = {{100, false}, {100, true}, {75, false},
                                         {75, true},   {50, true},  {50, false}};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(std::make_pair(int(rangfolge[i].Wert), rangfolge[i].IstMuenze), anfang[i]) << i;
  EXPECT_EQ(std::make_pair(int(rangfolge[198].Wert), rangfolge[198].IstMuenze), std::make_pair(1, true));
  EXPECT_EQ(std::make_pair(int(rangfolge[199].Wert), rangfolge[199].IstMuenze), std::make_pair(1, false));
}
