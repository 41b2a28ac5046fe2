#include "Stellungen.h"

namespace {

struct Zaehlung {
  int weissFiguren, schwarzFiguren, weissFelder, schwarzFelder;
  bool operator==(const Zaehlung&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Zaehlung& z) {
  return os << "{" << z.weissFiguren << ", " << z.schwarzFiguren << ", " << z.weissFelder << ", " << z.schwarzFelder
            << "}";
}

Zaehlung Zaehlen(const TSpielFeldC& s, bool gewichtet) {
  Zaehlung z{-1, -1, -1, -1};
  s.FelderAnalysieren(z.weissFiguren, z.schwarzFiguren, z.weissFelder, z.schwarzFelder, gewichtet);
  return z;
}

}  // namespace

TEST(PositionAnalysis, StartPositionCountsAndValue) {
  const TSpielFeldC s = Start();
  EXPECT_EQ(Zaehlen(s, false), (Zaehlung{9, 16, 29, 40}));
  EXPECT_EQ(Zaehlen(s, true), (Zaehlung{9, 16, 49, 76}));
  EXPECT_EQ(s.Bewerten(), 0);
}

TEST(PositionAnalysis, ABesiegerOnB2TakesTwoWeightedFieldsFromWhite) {
  TSpielFeldC s = Start();
  s.ZugDurchfuehren(0, 1, 1, 1);  // A2->B2
  EXPECT_EQ(Zaehlen(s, false), (Zaehlung{9, 16, 28, 40}));
  EXPECT_EQ(Zaehlen(s, true), (Zaehlung{9, 16, 47, 76}));
  EXPECT_EQ(s.Bewerten(), -2);
}

// Hand-counted positions. The whole board weighs 89 (nine central fields
// of 1, forty others of 2).
TEST(PositionAnalysis, RegionsClosedByOneParty) {
  struct Fall {
    const char* name;
    const char* text;
    Zaehlung ungewichtet, gewichtet;
    int wert;
  };
  const Fall faelle[] = {
      // A1 is closed by besiegers, G7 by defenders; everything else is open.
      {"corners closed by either party", ".b...../b....../......./...k.../......./......g/.....g. b",
       {3, 2, 46, 45}, {3, 2, 83, 82}, 3 * 3 + 83 - 3 * 2 - 82 + 48},
      // A wall of defenders in column D keeps the besieger in the left half;
      // white touches both halves.
      {"a white wall splits the board", "b..g.../...g.../...g.../...g.../...g.../...g.../...g... w",
       {7, 1, 48, 21}, {7, 1, 87, 39}, 3 * 7 + 87 - 3 * 1 - 39 + 48},
      // Besiegers fill column D except the empty throne, which connects the
      // halves for the lone king.
      {"the empty throne lets the room through", "...b.../.k.b.../...b.../......./...b.../...b.../...b... w",
       {1, 6, 43, 48}, {1, 6, 79, 87}, 3 * 1 + 79 - 3 * 6 - 87 + 48},
      // With D4 occupied as well the wall is closed: the king keeps the
      // left half (weight 39), black reaches all but the king's field.
      {"an occupied throne closes the wall", "...b.../.k.b.../...b.../...b.../...b.../...b.../...b... w",
       {1, 7, 21, 48}, {1, 7, 39, 87}, 3 * 1 + 39 - 3 * 7 - 87 + 48},
      {"an empty board", "......./......./......./......./......./......./....... w", {0, 0, 0, 0}, {0, 0, 0, 0},
       48},
      {"a lone besieger reaches everything", "......./......./......./......./......./......./......b b",
       {0, 1, 0, 49}, {0, 1, 0, 89}, 48 - 3 - 89},
  };
  for (const Fall& f : faelle) {
    const TSpielFeldC s = Stellung(f.text);
    EXPECT_EQ(Zaehlen(s, false), f.ungewichtet) << f.name;
    EXPECT_EQ(Zaehlen(s, true), f.gewichtet) << f.name;
    EXPECT_EQ(s.Bewerten(), f.wert) << f.name;
  }
}

TEST(PositionAnalysis, OnlyAFinishedGameChangesTheValue) {
  const int wert = Stellung(".b...../b....../......./...k.../......./......g/.....g. b").Bewerten();
  const std::pair<unsigned char, int> faelle[] = {{stWeissAmZug, 0},
                                                  {stSchwarzAmZug, 0},
                                                  {stWeissGewonnen, 500},
                                                  {stSchwarzGewonnen, -500},
                                                  {stUnentschieden, 0}};
  for (const auto& [status, bonus] : faelle) {
    TSpielFeldC s = Stellung(".b...../b....../......./...k.../......./......g/.....g. b");
    s.Status = status;
    EXPECT_EQ(s.Bewerten(), wert + bonus) << int(status);
    EXPECT_EQ(Zaehlen(s, true), (Zaehlung{3, 2, 83, 82})) << int(status);
  }
}
