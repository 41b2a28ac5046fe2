/*
 * Checks TStringList from the outside: how text is cut into lines and joined again, when changes
 * are reported, how files are loaded and saved, and what sorting does to order, lookup and
 * duplicates. Each test builds its own lists, so the tests depend on no order among themselves.
 * The file test works in a directory under the system's temporary path and removes it at the end.
 * The last test turns to the case mapping of single bytes and to the comparison that ignores case.
 */
#include "Classes.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(StringList, ReadingSplitsAtEveryKindOfBreak) {
  // A break ends a line and does not separate two, so "a\r\n" is one line and "\r\n" is one empty
  // line. CR LF counts as one break but LF CR as two: in "a\n\rb" the LF ends "a" and the CR ends
  // an empty line.
  const struct {
    const char* text;
    std::vector<AnsiString> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r", {"a"}},
      {"a\n\n", {"a", ""}},
  };
  for (const auto& c : cases) {
    TStringList l;
    l.SetText(c.text);
    EXPECT_EQ(l.Lines(), c.lines) << '"' << c.text << '"';
  }
}

TEST(StringList, WholeTextEndsEveryLineWithCrLf) {
  TStringList l;
  EXPECT_EQ(l.Text(), "");
  l.Add("eins");
  l.Add("");
  l.Add("drei");
  EXPECT_EQ(l.Text(), "eins\r\n\r\ndrei\r\n");
  l.Insert(0, "null");
  // The list is now null, eins, an empty line, drei; index 2 takes out the empty one. Three lines
  // remain, so reading index 3 is one past the end, and 5 lies beyond even the place for
  // appending.
  l.Delete(2);
  EXPECT_EQ(l.Text(), "null\r\neins\r\ndrei\r\n");
  EXPECT_THROW(l.Strings(3), EStringListError);
  EXPECT_THROW(l.Insert(5, "x"), EStringListError);
}

TEST(StringList, ChangeNotificationIsBatchedByUpdates) {
  TStringList l;
  int changes = 0;
  l.OnChange = [&] { ++changes; };
  l.Add("a");
  EXPECT_EQ(changes, 1);
  l.BeginUpdate();
  l.Add("b");
  l.Add("c");
  // Still 1 while the update is open. The two additions are reported together by EndUpdate, which
  // makes the total 2 and not 3.
  EXPECT_EQ(changes, 1);
  l.EndUpdate();
  EXPECT_EQ(changes, 2);
}

TEST(StringList, FilesAreReadAndWrittenByteForByte) {
  const fs::path dir = fs::temp_directory_path() / "string_list_test";
  fs::create_directories(dir);
  const AnsiString name = (dir / "text.t").string();
  AnsiString bytes;
  // CR and LF are left out because they would split the line; the other 253 byte values must come
  // through as one line.
  for (int c = 1; c < 256; ++c)
    if (c != '\r' && c != '\n') bytes += static_cast<char>(c);
  // The input mixes CR LF with a bare LF and leaves its last line open. Saving may change only
  // these breaks: each line then ends with CR LF, the last one too.
  WriteFileBytes(name, bytes + "\r\nzwei\nx");
  TStringList l;
  l.LoadFromFile(name);
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l[0], bytes);
  EXPECT_EQ(l[2], "x");
  l.SaveToFile(name);
  EXPECT_EQ(ReadFileBytes(name), bytes + "\r\nzwei\r\nx\r\n");
  fs::remove_all(dir);
}

TEST(StringList, MissingFilesRaiseOpenAndCreateErrors) {
  TStringList l;
  // This line must still be there after the failed load.
  l.Add("unverändert");
  EXPECT_THROW(l.LoadFromFile("/nonexistent/dir/file.t"), EFOpenError);
  EXPECT_EQ(l.Count(), 1);
  try {
    l.SaveToFile("/nonexistent/dir/file.t");
    ADD_FAILURE();
  } catch (const EFCreateError& e) {
    EXPECT_NE(e.Message().find("kann nicht erstellt werden"), AnsiString::npos);
  }
}

TEST(StringList, SortedListKeepsCaseFoldedOrderAndFindsUmlautsInAnyCase) {
  TStringList l;
  // Order and duplicate handling are set before the text, so they apply to each line as it comes
  // in: seven lines go in and six stay.
  l.SetSorted(true);
  l.SetDuplicates(dupIgnore);
  l.SetText("#ZUSTAND\r\n#grün\r\n#AUS\r\nalpha\r\n#GRÜN\r\nÄrger\r\nBeta\r\n");
  EXPECT_EQ(l.Lines(), (std::vector<AnsiString>{"#AUS", "#grün", "#ZUSTAND", "alpha", "Beta", "Ärger"}))
      << "the second spelling of #grün is a duplicate and ignored";

  // For a text that is not found, index is the place where it would be inserted: "#GRUN" goes to 1
  // because U (0x55) sorts below Ü (0xDC), and "alphas" to 4, right after "alpha".
  const struct {
    const char* wanted;
    bool found;
    int index;
  } cases[] = {
      {"#GRÜN", true, 1},  {"#Grün", true, 1},   {"ALPHA", true, 3},  {"äRGER", true, 5},
      {"#zustand", true, 2}, {"#GRUN", false, 1}, {"alphas", false, 4}, {"", false, 0},
      {"ÿ", false, 5},  // folds to Ÿ (\x9F), below Ä (\xC4)
  };
  for (const auto& c : cases) {
    // Starts at a value no case expects, so a Find that leaves index unset on a miss is noticed.
    int index = -1;
    EXPECT_EQ(l.Find(c.wanted, index), c.found) << c.wanted;
    EXPECT_EQ(index, c.index) << c.wanted;
    EXPECT_EQ(l.IndexOf(c.wanted), c.found ? c.index : -1) << c.wanted;
  }
}

TEST(StringList, SortedListHandlesDuplicatesAsSetAndRefusesPlacedChanges) {
  TStringList l;
  l.SetSorted(true);
  l.SetDuplicates(dupAccept);
  l.Add("b");
  l.Add("B");
  l.Add("a");
  EXPECT_EQ(l.Lines(), (std::vector<AnsiString>{"a", "b", "B"})) << "equal lines keep their order";
  l.SetDuplicates(dupError);
  EXPECT_THROW(l.Add("A"), EStringListError);
  // The refused line must not have been added in part.
  EXPECT_EQ(l.Count(), 3);
  EXPECT_THROW(l.Insert(0, "z"), EStringListError);
  EXPECT_THROW(l.SetString(0, "z"), EStringListError);
  EXPECT_THROW(l.Exchange(0, 1), EStringListError);

  TStringList unsorted;
  unsorted.SetText("gamma\r\nAlpha\r\nalpha\r\n");
  EXPECT_EQ(unsorted.IndexOf("alpha"), 2) << "an unsorted list compares exactly";
  unsorted.SetSorted(true);
  EXPECT_EQ(unsorted.Lines(), (std::vector<AnsiString>{"Alpha", "alpha", "gamma"}))
      << "sorting keeps the equal lines that are there";

  TStringList copy;
  copy.SetSorted(true);
  // The copy is sorted and keeps its own duplicate handling, so "alpha" is dropped when it arrives
  // after "Alpha".
  copy.Assign(unsorted);
  EXPECT_EQ(copy.Lines(), (std::vector<AnsiString>{"Alpha", "gamma"})) << "Assign adds line by line";
}

TEST(StringList, AnsiCaseMappingCoversEveryLetterPairOfTheCodePage) {
  for (int c = 0; c < 256; ++c) {
    const unsigned char u = AnsiUpperChar(static_cast<unsigned char>(c));
    // Every mapped byte is a lower-case letter whose partner is the same
    // letter in upper case (compared through Unicode).
    if (u != c) {
      const char32_t lower = AnsiCharToUnicode(static_cast<unsigned char>(c));
      const char32_t upper = AnsiCharToUnicode(u);
      // Most pairs lie 32 apart in Unicode, the four others are listed singly. The range up to
      // 0xFE also holds ÷ (0xF7), which is no letter; the string below checks that it stays as it
      // is.
      EXPECT_TRUE((lower >= U'a' && lower <= U'z' && upper == lower - 32) ||
                  (lower >= 0xE0 && lower <= 0xFE && upper == lower - 32) || (lower == 0x161 && upper == 0x160) ||
                  (lower == 0x153 && upper == 0x152) || (lower == 0x17E && upper == 0x17D) ||
                  (lower == 0xFF && upper == 0x178))
          << "byte " << c;
    }
  }
  EXPECT_EQ(AnsiUpperCase("äöüß šœžÿ µ ÷ z"), "ÄÖÜß ŠŒŽŸ µ ÷ Z");
  EXPECT_EQ(AnsiCompareText("Grün", "GRÜN"), 0);
  EXPECT_LT(AnsiCompareText("abc", "ABD"), 0);
  EXPECT_GT(AnsiCompareText("abc", "AB"), 0);
}
