#include "Classes.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(StringList, ReadingSplitsAtEveryKindOfBreak) {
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
  EXPECT_EQ(changes, 1);
  l.EndUpdate();
  EXPECT_EQ(changes, 2);
}

TEST(StringList, FilesAreReadAndWrittenByteForByte) {
  const fs::path dir = fs::temp_directory_path() / "string_list_test";
  fs::create_directories(dir);
  const AnsiString name = (dir / "text.t").string();
  AnsiString bytes;
  for (int c = 1; c < 256; ++c)
    if (c != '\r' && c != '\n') bytes += static_cast<char>(c);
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
