/*
 * Checks a name index against the rule it has to keep: a search gives the position of the last
 * declaration of a name, or -1. Fixed names come first, then random ones compared with a plain
 * backward search over the same list, then an index that catches up with a list that has grown
 * between calls.
 */
#include "NamensVerzeichnis.h"
#include "SSprache.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// What a search from the end of the declaration list finds.
int LetzteDeklaration(const std::vector<std::string>& namen, const std::string& name) {
  for (int i = static_cast<int>(namen.size()) - 1; i >= 0; --i)
    if (namen[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

}  // namespace

TEST(NameIndex, LastDeclarationWins) {
  TNamensVerzeichnis v;
  EXPECT_EQ(v.Eintragen("a", 0), -1);
  EXPECT_EQ(v.Eintragen("ab", 1), -1);
  // Entering gives back the position the name held before: -1 at first, 0 for this second "a".
  EXPECT_EQ(v.Eintragen("a", 2), 0);
  EXPECT_EQ(v.Eintragen("", 3), -1);
  EXPECT_EQ(v.Eintragen("Gr\xFCn", 4), -1);
  EXPECT_EQ(v.Suchen("a"), 2);
  EXPECT_EQ(v.Suchen("ab"), 1);
  EXPECT_EQ(v.Suchen(""), 3);
  EXPECT_EQ(v.Suchen("abc"), -1);
  EXPECT_EQ(v.Suchen("b"), -1);
  EXPECT_EQ(v.Suchen("A"), -1);
  EXPECT_EQ(v.Suchen("Gr\xFCn"), 4);
  EXPECT_EQ(v.Suchen("Gr\xFDn"), -1);
  // The view is two characters long, so the zero byte counts and "a" alone is no match.
  EXPECT_EQ(v.Suchen(std::string_view("a\0", 2)), -1);
}

TEST(NameIndex, AgreesWithASearchFromTheEnd) {
  // Short names over a small alphabet, so that prefixes and repeats abound.
  std::mt19937 zufall(7);
  std::uniform_int_distribution<int> laenge(0, 4), zeichen(0, 2);
  auto name = [&] {
    std::string n;
    for (int i = laenge(zufall); i > 0; --i) n += "ab\xE4"[zeichen(zufall)];
    return n;
  };
  std::vector<std::string> namen;
  TNamensVerzeichnis v;
  for (int runde = 0; runde < 300; ++runde) {
    namen.push_back(name());
    v.Eintragen(namen.back(), static_cast<std::int32_t>(namen.size() - 1));
    const std::string gesucht = name();
    ASSERT_EQ(v.Suchen(gesucht), LetzteDeklaration(namen, gesucht)) << runde;
    // Walking character by character gives the same answer for every prefix.
    TNamensVerzeichnis::TKnoten k = TNamensVerzeichnis::Wurzel;
    // After step i, k stands for the first i characters; the walk goes on past prefixes that were
    // not declared.
    for (std::size_t i = 1; i <= gesucht.size(); ++i) {
      k = v.Weiter(k, gesucht[i - 1]);
      ASSERT_EQ(v.Position(k), LetzteDeklaration(namen, gesucht.substr(0, i))) << runde;
    }
  }
}

TEST(NameIndex, CatchesUpWithAGrowingList) {
  TArrayOfZustandsDeklaration liste{{"A"}, {"B"}};
  std::vector<std::int32_t> vorher;
  TNamensVerzeichnis v;
  v.Nachtragen(liste, &vorher);
  liste.push_back({"A"});
  liste.push_back({"A"});
  v.Nachtragen(liste, &vorher);
  v.Nachtragen(liste, &vorher);  // nothing new
  // Each entry names the previous declaration of the same name: "A" stands at 0, 2 and 3, which
  // gives -1, 0 and 2.
  EXPECT_EQ(vorher, (std::vector<std::int32_t>{-1, -1, 0, 2}));
  EXPECT_EQ(v.Suchen("A"), 3);
  EXPECT_EQ(v.Suchen("B"), 1);
}
