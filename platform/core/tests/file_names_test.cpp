// File and folder names: taken apart, given a separator or an extension, and
// asked about on the disk with Windows-1252 names.

#include "FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

TEST(FileNames, SeparatorPathNameAndExtension) {
  struct Case {
    AnsiString name;
    AnsiString withSeparator;
    AnsiString path;
    AnsiString file;
    AnsiString asBackup;  // ChangeFileExt(name, ".bak")
  };
  // Only the last dot of the file part starts the extension, so Stein.alt.bvf becomes
  // Stein.alt.bak. A dot in a folder name does not count: ordner.d/Datei gains .bak at its end.
  // Where the file part is empty, .bak is simply appended.
  const std::vector<Case> cases = {
      {"/opt/morbask", "/opt/morbask/", "/opt/", "morbask", "/opt/morbask.bak"},
      {"/opt/morbask/", "/opt/morbask/", "/opt/morbask/", "", "/opt/morbask/.bak"},
      {"/opt/morbask/Spiel.txt", "/opt/morbask/Spiel.txt/", "/opt/morbask/", "Spiel.txt", "/opt/morbask/Spiel.bak"},
      {"Bilder/Stein.alt.bvf", "Bilder/Stein.alt.bvf/", "Bilder/", "Stein.alt.bvf", "Bilder/Stein.alt.bak"},
      {"ordner.d/Datei", "ordner.d/Datei/", "ordner.d/", "Datei", "ordner.d/Datei.bak"},
      {"Übung", "Übung/", "", "Übung", "Übung.bak"},
      {"/", "/", "/", "", "/.bak"},
      {"", "", "", "", ".bak"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IncludeTrailingPathDelimiter(c.name), c.withSeparator) << c.name;
    EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
    EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
    EXPECT_EQ(ChangeFileExt(c.name, ".bak"), c.asBackup) << c.name;
  }
  // An empty extension takes away the old one together with its dot.
  EXPECT_EQ(ChangeFileExt("Spiel.txt", ""), "Spiel");
  // A folder and a file name put together, with or without the separator.
  EXPECT_EQ(IncludeTrailingPathDelimiter("/opt/morbask") + "stein.bvf", "/opt/morbask/stein.bvf");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/opt/morbask/") + "stein.bvf", "/opt/morbask/stein.bvf");
}

// Gives each test a folder holding one folder and one file with umlauts in their names. The
// process number in its name keeps test processes running at the same time apart.
class FilesOnDisk : public testing::Test {
 protected:
  FilesOnDisk() {
    root = std::filesystem::temp_directory_path() / ("morbask_file_names_" + std::to_string(getpid()));
    // The file system's names are UTF-8.
    std::filesystem::create_directories(root / AnsiToUtf8("Ordner ä"));
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(root / AnsiToUtf8("Müll.txt")) << "x";
  }
  ~FilesOnDisk() override { std::filesystem::remove_all(root); }

  // Joined with a plain slash, so that an empty leaf names the root with a trailing separator. The
  // root is turned back from UTF-8 into Windows-1252, the spelling the tested functions take.
  AnsiString Name(const AnsiString& leaf) const { return Utf8ToAnsi(root.string()) + "/" + leaf; }

  std::filesystem::path root;
};

TEST_F(FilesOnDisk, FilesAndFoldersAreFoundByTheirWindows1252Names) {
  struct Case {
    AnsiString leaf;
    bool file;
    bool folder;
  };
  // A file must not pass as a folder, nor a folder as a file. Mull.txt shows that a name differing
  // just in the umlaut is not taken for Müll.txt.
  const std::vector<Case> cases = {
      {"Müll.txt", true, false},
      {"Ordner ä", false, true},
      {"Ordner ä/", false, true},
      {"", false, true},  // the temporary folder itself, named with its separator
      {"fehlt.txt", false, false},
      {"Mull.txt", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileExists(Name(c.leaf)), c.file) << c.leaf;
    EXPECT_EQ(DirectoryExists(Name(c.leaf)), c.folder) << c.leaf;
  }
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(DirectoryExists(""));
}

}  // namespace
