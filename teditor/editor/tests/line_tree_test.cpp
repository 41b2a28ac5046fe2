// The line store: every answer and every edit is checked against a plain
// vector of lines, and old states must stay what they were while sharing
// the parts no edit touched.

#include "Classes.h"
#include "ZeilenStand.h"

#include <gtest/gtest.h>

#include <random>

namespace {

AnsiString Ganz(const std::vector<AnsiString>& zeilen) {
  AnsiString t;
  for (const AnsiString& z : zeilen) t += z + "\r\n";
  return t;
}

// Every question of the store against the plain lines.
void Vergleichen(const TZeilenStand& s, const std::vector<AnsiString>& zeilen) {
  ASSERT_EQ(s.Count(), static_cast<int>(zeilen.size()));
  ASSERT_TRUE(s.Ausgewogen());
  const AnsiString ganz = Ganz(zeilen);
  ASSERT_EQ(s.Laenge(), static_cast<std::int64_t>(ganz.size()));
  ASSERT_EQ(s.Text(), ganz);
  std::int64_t anfang = 0;
  std::size_t laengste = 0;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    ASSERT_EQ(s.Zeile(static_cast<int>(i)), zeilen[i]) << i;
    ASSERT_EQ(s.ZeilenAnfang(static_cast<int>(i)), anfang) << i;
    for (std::int64_t o = anfang; o < anfang + static_cast<std::int64_t>(zeilen[i].size()) + 2; ++o)
      ASSERT_EQ(s.ZeileAmOffset(o), static_cast<int>(i)) << o;
    anfang += static_cast<std::int64_t>(zeilen[i].size()) + 2;
    laengste = std::max(laengste, zeilen[i].size());
  }
  ASSERT_EQ(s.ZeilenAnfang(s.Count()), anfang);
  ASSERT_EQ(s.LaengsteZeile(), static_cast<int>(laengste));
}

AnsiString ZufallsZeile(std::mt19937& rng) {
  // Mostly short lines, now and then one longer than a chunk.
  const int laenge = rng() % 50 == 0 ? 4000 + static_cast<int>(rng() % 3000) : static_cast<int>(rng() % 40);
  AnsiString z;
  for (int i = 0; i < laenge; ++i) z += static_cast<char>('a' + rng() % 26);
  return z;
}

TEST(LineStore, ReadsTextsAsTheLineListDoes) {
  for (const char* text : {"", "a", "a\r\n", "a\r\nb", "a\rb\nc\r\nd", "a\n\rb", "\r\n", "\r\n\r\n", "a\r",
                           "a\n\n", "\r\r\n\n"}) {
    const TZeilenStand s = TZeilenStand::AusText(text);
    Vergleichen(s, SplitLines(text));
    EXPECT_EQ(ZeilenTeilen(text).size(), SplitLines(text).size()) << text;
  }
}

TEST(LineStore, RandomEditsMatchAPlainListOfLinesAndOldStatesStay) {
  std::mt19937 rng(17);
  std::vector<AnsiString> zeilen;
  for (int i = 0; i < 3000; ++i) zeilen.push_back(ZufallsZeile(rng));
  std::vector<std::string_view> ansichten(zeilen.begin(), zeilen.end());
  TZeilenStand s = TZeilenStand::AusZeilen(ansichten);
  Vergleichen(s, zeilen);

  struct Alt {
    TZeilenStand stand;
    std::vector<AnsiString> zeilen;
  };
  std::vector<Alt> alte;
  for (int runde = 0; runde < 400; ++runde) {
    const int n = static_cast<int>(zeilen.size());
    int von = n == 0 ? 0 : static_cast<int>(rng() % (n + 1));
    // Mostly one line, sometimes many, sometimes none.
    const int art = static_cast<int>(rng() % 10);
    int bis = art < 6 ? std::min(n, von + 1) : art < 8 ? std::min(n, von + static_cast<int>(rng() % 300)) : von;
    std::vector<AnsiString> neu;
    const int neuZahl = art < 6 ? static_cast<int>(rng() % 3) : static_cast<int>(rng() % 200);
    for (int i = 0; i < neuZahl; ++i) neu.push_back(ZufallsZeile(rng));
    std::vector<std::string_view> neuAnsichten(neu.begin(), neu.end());
    s = s.Ersetzt(von, bis, neuAnsichten);
    zeilen.erase(zeilen.begin() + von, zeilen.begin() + bis);
    zeilen.insert(zeilen.begin() + von, neu.begin(), neu.end());
    if (runde % 40 == 0) {
      Vergleichen(s, zeilen);
      alte.push_back({s, zeilen});
    }
  }
  Vergleichen(s, zeilen);
  for (const Alt& a : alte) Vergleichen(a.stand, a.zeilen);
  // Far fewer chunks than lines: small remainders were taken into their
  // neighbours.
  EXPECT_LT(s.Blaetter(), s.Count() / 8);
}

TEST(LineStore, EqualTextsCompareEqualWhateverTheirShape) {
  std::vector<AnsiString> zeilen;
  for (int i = 0; i < 1000; ++i) zeilen.push_back("Zeile " + std::to_string(i));
  std::vector<std::string_view> ansichten(zeilen.begin(), zeilen.end());
  const TZeilenStand a = TZeilenStand::AusZeilen(ansichten);

  // A character typed and taken away again: the same lines in new chunks.
  std::string mit = zeilen[500] + "x";
  TZeilenStand b = a.Ersetzt(500, 501, {mit});
  EXPECT_FALSE(a == b);
  b = b.Ersetzt(500, 501, {zeilen[500]});
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a.Identisch(b));

  // The same text built in one go, and built line by line from nothing.
  TZeilenStand c;
  for (int i = 0; i < 1000; ++i) c = c.Ersetzt(i, i, {ansichten[static_cast<std::size_t>(i)]});
  EXPECT_TRUE(a == c);
  EXPECT_TRUE(c == TZeilenStand::AusText(a.Text()));

  // Same length and count, one character differs.
  const TZeilenStand d = a.Ersetzt(999, 1000, {std::string_view("Zeile 99X")});
  EXPECT_FALSE(a == d);
  EXPECT_EQ(a.Laenge(), d.Laenge());
}

TEST(LineStore, CutsOfTheWholeTextStopAtItsEnds) {
  const TZeilenStand s = TZeilenStand::AusText("ab\r\ncd\r\n");
  const AnsiString ganz = "ab\r\ncd\r\n";
  for (std::int64_t start = -2; start <= 10; ++start)
    for (std::int64_t count = -1; count <= 10; ++count) {
      const std::int64_t von = std::clamp<std::int64_t>(start, 0, 8);
      const AnsiString erwartet = count <= 0 ? "" : ganz.substr(static_cast<std::size_t>(von), static_cast<std::size_t>(count));
      EXPECT_EQ(s.Ausschnitt(start, count), erwartet) << start << " " << count;
    }
}

}  // namespace
