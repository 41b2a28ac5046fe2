/*
 * Tests how an S file gets its name and its content. The fixture works in a temporary folder and
 * catches message boxes in a list, so that a test can compare the messages, the bytes of the
 * target and the files left in the folder. Language errors and oversized translations end in a
 * message, conversion and file errors in an exception; where an existing file was there before the
 * failure, its old content has to stay.
 */
#include "Dialogs.h"
#include "SDatei.h"
#include "TempOrdner.h"
#include "Uebersetzer.h"
#include "Zeilen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SFileWriting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The presenter captures this, so TearDown has to put the old one back before the fixture
    // goes; IDOK answers each box at once.
    alterPresenter_ = SetMessageBoxPresenter([this](const AnsiString& text, const AnsiString&, unsigned) {
      meldungen_.push_back(text);
      return IDOK;
    });
  }
  void TearDown() override { SetMessageBoxPresenter(std::move(alterPresenter_)); }

  AnsiString Pfad(const std::string& name) const { return tmp_.Pfad(name); }
  std::vector<std::string> Dateien() const { return tmp_.Dateien(); }

  static TStringList Lines(const AnsiString& text) {
    TStringList l;
    l.SetText(text);
    return l;
  }

  TTempOrdner tmp_;
  std::vector<AnsiString> meldungen_;
  MessageBoxPresenter alterPresenter_;
};

}  // namespace

TEST(SFileName, ExtensionOfTheFileNameOnly) {
  const struct {
    const char* t;
    const char* s;
  } faelle[] = {
      {"ampel.t", "ampel.s"},
      {"projekt.v2/ampel.t", "projekt.v2/ampel.s"},
      {"projekt.v2/ampel", "projekt.v2/ampel.s"},
      {"/home/a.b/projekt/ampel.t", "/home/a.b/projekt/ampel.s"},
      {"ampel.v2.t", "ampel.v2.s"},
      {"ampel", "ampel.s"},
      {"ampel.", "ampel.s"},
      {"ampel.s", "ampel.s"},
      {"", ".s"},
      {".t", ".s"},
      {"ordner/", "ordner/.s"},
  };
  // Only a dot after the last slash starts an extension: "projekt.v2/ampel" keeps its folder as it
  // is and gains ".s".
  for (const auto& f : faelle) EXPECT_EQ(SDateiName(f.t), f.s) << f.t;
}

TEST_F(SFileWriting, WritesBesideTheTFileInAFolderWithADot) {
  fs::create_directory(tmp_.Ordner() / "projekt.v2");
  Uebersetzen(Pfad("projekt.v2/ampel.t"), Lines(Zeilen({"(#ZUSTANDSDEKLARATION Rot)"})));
  EXPECT_TRUE(meldungen_.empty());
  EXPECT_EQ(ReadFileBytes(Pfad("projekt.v2/ampel.s")), "(#ZUSTANDSDEKLARATION Rot)\r\n");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"projekt.v2/ampel.s"}));
}

TEST_F(SFileWriting, LanguageErrorShowsTheMessageAndLeavesTheOldFile) {
  WriteFileBytes(Pfad("ampel.s"), "alt");
  Uebersetzen(Pfad("ampel.t"), Lines(Zeilen({"(#ZUSTANDSDEKLARATION A)", "(#EREIGNIS e)"})));
  EXPECT_EQ(meldungen_, (std::vector<AnsiString>{"Ereignisdeklaration >e< wurde nicht gefunden in Zeile 2"}));
  EXPECT_EQ(ReadFileBytes(Pfad("ampel.s")), "alt");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"ampel.s"}));
}

TEST_F(SFileWriting, TooLargeATranslationShowsTheMessageAndLeavesTheOldFile) {
  WriteFileBytes(Pfad("ampel.s"), "alt");
  // 24 groups of two states give 2^24 = 16777216 combined states, the number in the message.
  Uebersetzen(Pfad("ampel.t"), Lines(ZweiZustandsGruppen(24)));
  EXPECT_EQ(meldungen_, (std::vector<AnsiString>{
                            "Die S-Datei würde mindestens 1200 MB groß werden (16777216 kombinierte Zustände); "
                            "erlaubt sind höchstens 512 MB. Es wurde nichts geschrieben."}));
  EXPECT_EQ(ReadFileBytes(Pfad("ampel.s")), "alt");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"ampel.s"}));
}

TEST_F(SFileWriting, ConversionErrorReachesTheCallerAndWritesNothing) {
  WriteFileBytes(Pfad("ampel.s"), "alt");
  // The blank before ")" belongs to the number's text and makes it unreadable; 300 can be read but
  // does not fit into a byte.
  EXPECT_THROW(Uebersetzen(Pfad("ampel.t"), Lines("(#COUNTDOWN 5 )")), EConvertError);
  EXPECT_THROW(Uebersetzen(Pfad("ampel.t"), Lines("(#COUNTDOWN 300)")), ERangeError);
  EXPECT_TRUE(meldungen_.empty());
  EXPECT_EQ(ReadFileBytes(Pfad("ampel.s")), "alt");
}

TEST_F(SFileWriting, EmptyLineListWritesAnEmptyFile) {
  WriteFileBytes(Pfad("leer.s"), "alt");
  Uebersetzen(Pfad("leer.t"), TStringList());
  EXPECT_EQ(ReadFileBytes(Pfad("leer.s")), "");
}

TEST_F(SFileWriting, ReplacesAnExistingFileKeepingItsPermissions) {
  WriteFileBytes(Pfad("a.s"), "alter, laengerer Inhalt");
  ASSERT_EQ(::chmod(Pfad("a.s").c_str(), 0640), 0);
  SDateiSchreiben(Pfad("a.s"), "neu");
  EXPECT_EQ(ReadFileBytes(Pfad("a.s")), "neu");
  struct stat st;
  ASSERT_EQ(::stat(Pfad("a.s").c_str(), &st), 0);
  // The mask cuts off the file type bits, which st_mode holds as well.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"a.s"}));
}

TEST_F(SFileWriting, FailureLeavesNoFileBehind) {
  // The target is a folder: the rename fails at the very end.
  fs::create_directory(tmp_.Ordner() / "b.s");
  try {
    SDateiSchreiben(Pfad("b.s"), "neu");
    ADD_FAILURE() << "written over a folder";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Datei " + Pfad("b.s") + " kann nicht erstellt werden. Das ist ein Ordner");
  }
  EXPECT_TRUE(fs::is_directory(tmp_.Ordner() / "b.s"));
  // Dateien() does not list folders, so an empty list means that no temporary file is left beside
  // b.s.
  EXPECT_TRUE(Dateien().empty());

  EXPECT_THROW(SDateiSchreiben(Pfad("fehlt/c.s"), "neu"), EFCreateError);
  EXPECT_TRUE(Dateien().empty());
}

TEST_F(SFileWriting, FailureInTheMiddleOfWritingKeepsTheOldFile) {
  // A file size limit makes the writing fail after the first kilobyte.
  WriteFileBytes(Pfad("d.s"), "alt");
  struct rlimit alt;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
  // Crossing the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error instead.
  auto* alterHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit klein = alt;
  // Only the soft limit goes down, since a process without privileges could not raise a lowered
  // hard limit again.
  klein.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  // The limit holds for the whole process, so the messages are only collected here and compared
  // once limit and handler are restored.
  AnsiString meldung, meldungUebersetzt;
  try {
    SDateiSchreiben(Pfad("d.s"), AnsiString(100000, 'x'));
  } catch (const EFCreateError& e) {
    meldung = e.Message();
  }
  // The same while the groups are expanded: 2^10 combined states, 50 KB.
  try {
    Uebersetzen(Pfad("d.t"), Lines(ZweiZustandsGruppen(10)));
  } catch (const EFCreateError& e) {
    meldungUebersetzt = e.Message();
  }
  ::setrlimit(RLIMIT_FSIZE, &alt);
  std::signal(SIGXFSZ, alterHandler);
  EXPECT_EQ(meldung, "Datei " + Pfad("d.s") + " kann nicht erstellt werden. Die Datei wird zu groß");
  EXPECT_EQ(meldungUebersetzt, meldung);
  EXPECT_EQ(ReadFileBytes(Pfad("d.s")), "alt");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"d.s"}));
}

TEST_F(SFileWriting, TranslationKilledWhileWritingLeavesOnlyTheOldFile) {
  // A child process writes a 247 MiB S file; it is killed as soon as its
  // temporary file shows among its open files.
  WriteFileBytes(Pfad("gross.s"), "alt");
  const AnsiString text = VierZustandsGruppen(10, true);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  // The child must not get back into the test runner: it swallows every exception and leaves
  // through _exit, which skips exit handlers and buffered output copied from the parent.
  if (kind == 0) {
    try {
      TUebersetzung uebersetzung(text);
      SDateiSchreiben(Pfad("gross.s"), uebersetzung);
    } catch (...) {
    }
    ::_exit(0);
  }
  const fs::path offen = "/proc/" + std::to_string(kind) + "/fd";
  bool gesehen = false;
  // waitpid gives 0 as long as the child runs; if the child ends by itself first, the loop stops
  // with gesehen still false.
  while (!gesehen && ::waitpid(kind, nullptr, WNOHANG) == 0) {
    std::error_code egal;
    for (const auto& fd : fs::directory_iterator(offen, egal)) {
      // A descriptor closed in the meantime gives an empty path here instead of an exception.
      const std::string ziel = fs::read_symlink(fd.path(), egal).string();
      if (ziel.rfind(tmp_.Ordner().string() + "/", 0) == 0 && ziel != Pfad("gross.s")) gesehen = true;
    }
    if (!gesehen) ::usleep(200);
  }
  ::kill(kind, SIGKILL);
  ::waitpid(kind, nullptr, 0);
  ASSERT_TRUE(gesehen) << "the translation ended before its temporary file was seen";
  EXPECT_EQ(ReadFileBytes(Pfad("gross.s")), "alt");
  // SIGKILL leaves the child no chance to clean up, so its temporary file must go away without its
  // help.
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"gross.s"}));
}
