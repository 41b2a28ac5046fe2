// Safe writing: the file is the old one or the whole new one, whatever goes
// wrong, no temporary file is left behind, and the reason is given in German.
//
// A full disk and a read-only file system are real: a small tmpfs mounted in
// a child process's own mount namespace. Missing permission is real too: a
// child process that has given up root. Where the machine allows neither, the
// test says so and is skipped.

#include "SichereDatei.h"

#include "Classes.h"
#include "Kindprozess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TArt = TSichereDatei::TTemporaerDatei;

// The files in a folder, hidden ones included, sorted and joined by blanks.
std::string DateienIn(const fs::path& ordner) {
  // The iterator promises no order, hence the sort. An expected list such as "a.s" then also
  // proves that no hidden temporary file lies beside it.
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  std::string liste;
  for (const auto& n : namen) liste += (liste.empty() ? "" : " ") + n;
  return liste;
}

// The message of the failed write, or "geschrieben".
std::string Meldung(const std::function<void()>& schreiben) {
  // Other exceptions pass through: to the test itself, or in a child process to ImKindprozess,
  // which returns the text of a standard exception as its answer.
  try {
    schreiben();
  } catch (const EDateiSchreibFehler& e) {
    return e.Message();
  }
  return "geschrieben";
}

// Each test gets a new, empty folder, so Dateien() lists just what the test and the writing under
// test have left there.
class SafeFileWriting : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "sichere-datei-XXXXXX").string();
    // mkdtemp overwrites the six X in the string's own buffer with the name it chose, so muster
    // has to be modifiable and holds the real path only after this call.
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    ordner_ = muster;
  }
  void TearDown() override { fs::remove_all(ordner_); }

  AnsiString Pfad(const std::string& name) const { return (ordner_ / name).string(); }
  std::string Dateien() const { return DateienIn(ordner_); }

  fs::path ordner_;
};

}  // namespace

TEST(FileErrorText, CommonCausesInGermanTheRestAsTheSystemSaysIt) {
  // EIO and ENAMETOOLONG stand for the causes without a German text: the system's message must
  // come through, turned from UTF-8 into Windows-1252.
  const struct {
    int fehler;
    AnsiString text;
  } faelle[] = {
      {ENOSPC, "Kein Platz mehr auf dem Datenträger"},
      {EDQUOT, "Kein Platz mehr auf dem Datenträger"},
      {EACCES, "Keine Berechtigung"},
      {EPERM, "Keine Berechtigung"},
      {EROFS, "Das Dateisystem ist schreibgeschützt"},
      {EFBIG, "Die Datei wird zu groß"},
      {ENOENT, "Datei oder Ordner nicht gefunden"},
      {ENOTDIR, "Datei oder Ordner nicht gefunden"},
      {EISDIR, "Das ist ein Ordner"},
      {EIO, Utf8ToAnsi(std::strerror(EIO))},
      {ENAMETOOLONG, Utf8ToAnsi(std::strerror(ENAMETOOLONG))},
  };
  for (const auto& f : faelle) EXPECT_EQ(DateiFehlerText(f.fehler), f.text) << f.fehler;
  EXPECT_EQ(EDateiSchreibFehler("a/b.s", ENOSPC).Message(),
            "Datei a/b.s kann nicht erstellt werden. Kein Platz mehr auf dem Datenträger");
}

TEST_F(SafeFileWriting, WritesNewFilesAndReplacesOldOnesKeepingTheirPermissions) {
  // The umask can be read only by setting it, so a filler value goes in and the old one is put
  // back at once.
  const mode_t umask = ::umask(022);
  ::umask(umask);
  for (const TArt art : {TArt::OhneNameWoMoeglich, TArt::MitName}) {
    SCOPED_TRACE(art == TArt::MitName ? "named" : "unnamed");
    {
      TSichereDatei neu(Pfad("neu.s"), art);
      neu.Schreiben("ers");
      // An empty piece between two others must neither fail nor end the contents.
      neu.Schreiben("");
      neu.Schreiben("te");
      neu.Abschliessen();
    }
    EXPECT_EQ(ReadFileBytes(Pfad("neu.s")), "erste");
    struct stat st;
    ASSERT_EQ(::stat(Pfad("neu.s").c_str(), &st), 0);
    // With a umask of 022, for example, 0666 becomes 0644. This must hold for both kinds of
    // temporary file.
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~umask);

    // The old contents are longer than the new ones, so a tail left over from them would show.
    WriteFileBytes(Pfad("alt.s"), "alter, laengerer Inhalt");
    // 0604 is unlike the 0644 or 0600 that common umasks give a new file, so finding it afterwards
    // shows that the bits were carried over.
    ASSERT_EQ(::chmod(Pfad("alt.s").c_str(), 0604), 0);
    DateiSicherSchreiben(Pfad("alt.s"), "neu");
    EXPECT_EQ(ReadFileBytes(Pfad("alt.s")), "neu");
    ASSERT_EQ(::stat(Pfad("alt.s").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(Dateien(), "alt.s neu.s");
    fs::remove(ordner_ / "alt.s");
    fs::remove(ordner_ / "neu.s");
  }
}

TEST_F(SafeFileWriting, UnfinishedWriteLeavesTheOldFile) {
  WriteFileBytes(Pfad("a.s"), "alt");
  for (const TArt art : {TArt::OhneNameWoMoeglich, TArt::MitName}) {
    // Leaves scope at the end of each round without Abschliessen, so the destructor has to drop
    // the temporary file.
    TSichereDatei datei(Pfad("a.s"), art);
    datei.Schreiben("neu, aber nicht abgeschlossen");
  }
  EXPECT_EQ(ReadFileBytes(Pfad("a.s")), "alt");
  EXPECT_EQ(Dateien(), "a.s");
}

// The child writes, reports one byte through a pipe and then waits for SIGKILL, which lets no
// destructor or handler run. The byte tells which kind of temporary file it got: u for unnamed, n
// for named.
TEST_F(SafeFileWriting, KilledWhileWritingLeavesOnlyTheOldFile) {
  WriteFileBytes(Pfad("a.s"), "alt");
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    ::close(rohr[0]);
    try {
      TSichereDatei datei(Pfad("a.s"));
      datei.Schreiben(std::string(1 << 20, 'n'));
      const char art = datei.OhneName() ? 'u' : 'n';
      if (::write(rohr[1], &art, 1) != 1) ::_exit(1);
      for (;;) ::pause();  // in the middle of the writing, until killed
    } catch (...) {
      ::_exit(1);
    }
  }
  ::close(rohr[1]);
  char art = 0;
  // Blocks until the child has handed over its data, so the kill falls between Schreiben and
  // Abschliessen. If the child ends early, read returns 0 instead of hanging, because the parent
  // has closed its own write end.
  const ssize_t gelesen = ::read(rohr[0], &art, 1);
  ::close(rohr[0]);
  ::kill(kind, SIGKILL);
  int status = 0;
  ::waitpid(kind, &status, 0);
  // Checked only after the kill and the waitpid, so that a failure here leaves no child process
  // behind.
  ASSERT_EQ(gelesen, 1);
  EXPECT_TRUE(WIFSIGNALED(status));
  if (art != 'u') {
    fs::remove_all(ordner_);
    GTEST_SKIP() << "the temporary folder's file system offers no unnamed files; a killed write leaves its "
                    "named temporary file there";
  }
  EXPECT_EQ(ReadFileBytes(Pfad("a.s")), "alt");
  EXPECT_EQ(Dateien(), "a.s");
}

TEST_F(SafeFileWriting, FileSizeLimitKeepsTheOldFileAndSaysWhy) {
  WriteFileBytes(Pfad("d.s"), "alt");
  for (const TArt art : {TArt::OhneNameWoMoeglich, TArt::MitName}) {
    // In a child process, so that the limit cannot outlive the test.
    const std::string meldung = ImKindprozess([&] {
      // Writing past the limit sends SIGXFSZ, which by default ends the process. With the signal
      // ignored the write fails with EFBIG, and the error can be reported.
      std::signal(SIGXFSZ, SIG_IGN);
      struct rlimit grenze;
      ::getrlimit(RLIMIT_FSIZE, &grenze);
      // Lowers the soft limit to 1024 bytes, far less than the 100000 written below.
      grenze.rlim_cur = 1024;
      if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) return std::string("SKIP: setrlimit");
      return Meldung([&] {
        TSichereDatei datei(Pfad("d.s"), art);
        datei.Schreiben(std::string(100000, 'x'));
        datei.Abschliessen();
      });
    });
    EXPECT_EQ(meldung, "Datei " + Pfad("d.s") + " kann nicht erstellt werden. Die Datei wird zu groß");
    EXPECT_EQ(ReadFileBytes(Pfad("d.s")), "alt");
    EXPECT_EQ(Dateien(), "d.s");
  }
}

TEST_F(SafeFileWriting, FullDiskKeepsTheOldFileAndSaysWhy) {
  const fs::path voll = ordner_ / "voll";
  fs::create_directory(voll);
  const AnsiString ziel = (voll / "a.s").string();
  const std::string bericht = ImKindprozess([&] {
    const std::string warum = KleinesDateisystem(voll);
    if (!warum.empty()) return warum;
    WriteFileBytes(ziel, "alt");
    // 1 MiB cannot fit into the 64 KiB file system, while the three bytes of the old file did.
    const std::string meldung = Meldung([&] { DateiSicherSchreiben(ziel, std::string(1 << 20, 'x')); });
    // The contents and the file list are gathered here in the child, since its mount is not
    // visible to the test process, which would find the folder empty.
    return meldung + "|" + ReadFileBytes(ziel) + "|" + DateienIn(voll);
  });
  // The child answers with this prefix when the machine does not permit the mount. It is six
  // characters long, so substr(6) leaves the bare reason.
  if (bericht.rfind("SKIP: ", 0) == 0) GTEST_SKIP() << bericht.substr(6);
  EXPECT_EQ(bericht, "Datei " + ziel + " kann nicht erstellt werden. Kein Platz mehr auf dem Datenträger|alt|a.s");
}

TEST_F(SafeFileWriting, ReadOnlyFileSystemKeepsTheOldFileAndSaysWhy) {
  const fs::path nurLesen = ordner_ / "nurlesen";
  fs::create_directory(nurLesen);
  const AnsiString ziel = (nurLesen / "a.s").string();
  const std::string bericht = ImKindprozess([&] {
    const std::string warum = KleinesDateisystem(nurLesen);
    if (!warum.empty()) return warum;
    WriteFileBytes(ziel, "alt");
    // Remounts the same tmpfs read-only. The old file had to be written before this, as nothing
    // can be created there afterwards.
    if (::mount("tmpfs", nurLesen.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
      return std::string("SKIP: the tmpfs cannot be made read-only: ") + std::strerror(errno);
    const std::string meldung = Meldung([&] { DateiSicherSchreiben(ziel, "neu"); });
    return meldung + "|" + ReadFileBytes(ziel) + "|" + DateienIn(nurLesen);
  });
  if (bericht.rfind("SKIP: ", 0) == 0) GTEST_SKIP() << bericht.substr(6);
  EXPECT_EQ(bericht, "Datei " + ziel + " kann nicht erstellt werden. Das Dateisystem ist schreibgeschützt|alt|a.s");
}

TEST_F(SafeFileWriting, MissingPermissionKeepsTheOldFileAndSaysWhy) {
  WriteFileBytes(Pfad("a.s"), "alt");
  // mkdtemp makes the folder for its owner alone. With 0755 another user may enter and read it but
  // not create files in it, which is the case wanted here.
  ASSERT_EQ(::chmod(ordner_.c_str(), 0755), 0);
  // The old file itself is open to everyone, so the refusal comes from the folder, where the new
  // file would have to be created.
  ASSERT_EQ(::chmod(Pfad("a.s").c_str(), 0666), 0);
  const std::string meldung = ImKindprozess([&] {
    // Root may write anywhere; an ordinary user may not write into a folder
    // that is not his.
    if (::geteuid() == 0) {
      // The group has to change first: after setuid the process no longer has the right to do so.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) return std::string("SKIP: cannot become an ordinary user");
    } else if (::chmod(ordner_.c_str(), 0555) != 0) {
      return std::string("SKIP: chmod");
    }
    return Meldung([&] { DateiSicherSchreiben(Pfad("a.s"), "neu"); });
  });
  ::chmod(ordner_.c_str(), 0700);
  if (meldung.rfind("SKIP: ", 0) == 0) GTEST_SKIP() << meldung.substr(6);
  EXPECT_EQ(meldung, "Datei " + Pfad("a.s") + " kann nicht erstellt werden. Keine Berechtigung");
  EXPECT_EQ(ReadFileBytes(Pfad("a.s")), "alt");
  EXPECT_EQ(Dateien(), "a.s");
}

TEST_F(SafeFileWriting, MissingFolderAndFolderAsTargetAreRefusedBeforeWriting) {
  fs::create_directory(ordner_ / "b.s");
  const struct {
    AnsiString ziel;
    AnsiString grund;
  } faelle[] = {
      {Pfad("fehlt/c.s"), "Datei oder Ordner nicht gefunden"},
      {Pfad("b.s"), "Das ist ein Ordner"},
      {Pfad("b.s/"), "Das ist ein Ordner"},
      {"", "Datei oder Ordner nicht gefunden"},
  };
  for (const TArt art : {TArt::OhneNameWoMoeglich, TArt::MitName}) {
    for (const auto& f : faelle) {
      try {
        // Nothing is written afterwards, because the constructor alone has to raise the error.
        TSichereDatei datei(f.ziel, art);
        ADD_FAILURE() << "opened " << f.ziel;
      } catch (const EDateiSchreibFehler& e) {
        EXPECT_EQ(e.Message(), "Datei " + f.ziel + " kann nicht erstellt werden. " + f.grund);
        EXPECT_EQ(e.Grund(), f.grund);
      }
    }
  }
  EXPECT_TRUE(fs::is_directory(ordner_ / "b.s"));
  EXPECT_EQ(Dateien(), "b.s");
}

// The program spells names in Windows-1252; the file system spells them in
// UTF-8. A name with an umlaut must reach the same file for writing as for
// reading, with either kind of temporary file and when replacing a file.
TEST_F(SafeFileWriting, NameWithUmlautIsTheFileReadingFinds) {
  // The escape ends at the dot, which is no hexadecimal digit. A letter from a to f right after it
  // would be read as part of the number.
  const AnsiString name = Pfad("Ampel") + "\xFC.s";  // "Ampelü.s" in Windows-1252
  for (TArt art : {TArt::OhneNameWoMoeglich, TArt::MitName}) {
    // The very first round creates the file; the later ones find it there and replace it.
    for (const char* inhalt : {"neu", "ersetzt"}) {
      TSichereDatei datei(name, art);
      datei.Schreiben(inhalt);
      datei.Abschliessen();
      // Read while datei still exists: the new contents must be in place once Abschliessen
      // returns, not only after the destructor.
      EXPECT_EQ(ReadFileBytes(name), inhalt);
      // Dateien() returns names as the file system spells them, so the expected one is a UTF-8
      // literal and not the Windows-1252 name used for writing.
      EXPECT_EQ(Dateien(), U8(u8"Ampelü.s"));
    }
  }
}
