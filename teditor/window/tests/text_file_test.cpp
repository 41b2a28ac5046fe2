// Reading and writing the editor's files: only regular files of a size the
// editor can hold are read, and a read-only file is never replaced.

#include "TempOrdner.h"
#include "TextDatei.h"

#include "FileUtils.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Binary mode keeps CR and LF as given. The temporary stream closes at the end of the statement,
// so the file is complete before anything reads it.
void Anlegen(const AnsiString& name, const std::string& bytes) {
  std::ofstream(SystemFileName(name), std::ios::binary) << bytes;
}

// The message of the refusal, or "gelesen: BYTES".
std::string Lesen(const AnsiString& name, std::uint64_t grenze = TextDateiGrenze) {
  try {
    // Only EFOpenError becomes text; another exception, such as EInOutError for a read error,
    // escapes and fails the test.
    return "gelesen: " + TextDateiLesen(name, grenze);
  } catch (const EFOpenError& e) {
    return e.Message();
  }
}

}  // namespace

TEST(TextFile, ReadsRegularFilesByteForByteAndRefusesEverythingElse) {
  TTempOrdner o;
  Anlegen(o.Pfad("a.t"), "eins\r\nzwei\rdrei\nvier");
  // Eleven bytes test both sides of the limit: a limit of 11 still reads the file, a limit of 10
  // refuses it.
  Anlegen(o.Pfad("gross.t"), std::string(11, 'x'));
  // Mode 0600 lets the owner read the pipe, so the refusal must come from its kind and not from
  // its permissions.
  ASSERT_EQ(::mkfifo(o.Pfad("rohr").c_str(), 0600), 0);
  const AnsiString umlaut = o.Pfad("Gr\xFCn.t");  // "Grün.t"
  Anlegen(umlaut, "(#ZUSTANDSDEKLARATION Gr\xFCn)");
  const struct {
    AnsiString name;
    std::uint64_t grenze;
    std::string ergebnis;
  } faelle[] = {
      {o.Pfad("a.t"), TextDateiGrenze, "gelesen: eins\r\nzwei\rdrei\nvier"},
      {umlaut, TextDateiGrenze, "gelesen: (#ZUSTANDSDEKLARATION Gr\xFCn)"},
      {o.Pfad("gross.t"), 11, "gelesen: xxxxxxxxxxx"},
      {o.Pfad("gross.t"), 10,
       "Datei " + o.Pfad("gross.t") +
           " kann nicht geöffnet werden. Die Datei ist zu groß zum Bearbeiten (11 Bytes, höchstens 10)"},
      {o.Pfad("fehlt.t"), TextDateiGrenze,
       "Datei " + o.Pfad("fehlt.t") + " kann nicht geöffnet werden. Datei oder Ordner nicht gefunden"},
      {o.Pfad(""), TextDateiGrenze, "Datei " + o.Pfad("") + " kann nicht geöffnet werden. Das ist ein Ordner"},
      // A device and a pipe without a writer: refused at once, never read
      // forever or waited for.
      {"/dev/zero", TextDateiGrenze,
       "Datei /dev/zero kann nicht geöffnet werden. Das ist keine Textdatei, sondern ein Gerät oder eine Pipe"},
      {o.Pfad("rohr"), TextDateiGrenze,
       "Datei " + o.Pfad("rohr") +
           " kann nicht geöffnet werden. Das ist keine Textdatei, sondern ein Gerät oder eine Pipe"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Lesen(f.name, f.grenze), f.ergebnis);
  }
}

TEST(TextFile, ReadOnlyFileIsNotReplacedEvenForRoot) {
  TTempOrdner o;
  const AnsiString name = o.Pfad("fest.t");
  Anlegen(name, "alt");
  // Root passes the usual access check even here, so the refusal has to rest on the missing write
  // bits.
  ASSERT_EQ(::chmod(name.c_str(), 0444), 0);
  try {
    TextDateiSchreiben(name, "neu");
    // Reached only when nothing was raised. It does not end the test, so the checks below still
    // show what became of the file.
    ADD_FAILURE() << "geschrieben";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Datei " + name + " kann nicht erstellt werden. Die Datei ist schreibgeschützt");
  }
  EXPECT_EQ(Lesen(name), "gelesen: alt");
  // The folder holds nothing else, so the refused write left no temporary file behind.
  EXPECT_EQ(o.Dateien(), std::vector<std::string>{"fest.t"});
  // A writable one is replaced, with its permissions.
  ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
  // 0640 is neither the usual 0644 of a new file nor the 0600 of a typical temporary one, so lost
  // permissions would show.
  TextDateiSchreiben(name, "neu");
  EXPECT_EQ(Lesen(name), "gelesen: neu");
  struct stat info {};
  ASSERT_EQ(::stat(name.c_str(), &info), 0);
  // The mask cuts off the file type, which st_mode holds as well.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(TextFile, SameFileByNameOrByLink) {
  TTempOrdner o;
  // Both files hold the same byte, so a comparison by content would wrongly take y.s for x.s.
  Anlegen(o.Pfad("x.s"), "s");
  Anlegen(o.Pfad("y.s"), "s");
  ASSERT_EQ(::link(o.Pfad("x.s").c_str(), o.Pfad("verweis.t").c_str()), 0);
  EXPECT_TRUE(DieselbeDatei(o.Pfad("x.s"), o.Pfad("x.s")));
  EXPECT_TRUE(DieselbeDatei(o.Pfad("verweis.t"), o.Pfad("x.s")));
  EXPECT_FALSE(DieselbeDatei(o.Pfad("y.s"), o.Pfad("x.s")));
  // Neither name exists. Two missing files are not the same file, which lets a first translation
  // create its S file.
  EXPECT_FALSE(DieselbeDatei(o.Pfad("neu.s"), o.Pfad("x.t")));
}
