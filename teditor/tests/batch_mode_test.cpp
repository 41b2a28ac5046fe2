// The batch mode run in the process: exit status, files, messages, and what
// it reads from and writes to the streams it is given.

#include "BatchModus.h"
#include "Classes.h"
#include "TempOrdner.h"
#include "Zeilen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The sample in Windows-1252: \334 is the Ü of the keyword, \374 the ü.
const AnsiString kBeispielT =
    "(#ZUSTANDSDEKLARATION Rot)\r\n(#ZUSTANDSDEKLARATION Gr\374n)\r\n(#EREIGNISDEKLARATION Taste)\r\n"
    "(#\334BERGANGSDEKLARATION Rot Taste (#COUNTDOWN 5) (#EIN #WO #A #GR\334N) Gr\374n)\r\n";
// Runs BatchModus on string streams and real files in a temporary folder, then checks status, both
// outputs and the files left behind. Tests write T files with Datei, call Lauf and read the S
// files back with Inhalt. The expected S text of the sample is the T text itself, so a run that
// succeeds has to reproduce it byte for byte. Statuses seen here are 0 for success, 1 for errors
// in the T text, 2 for failed number handling, 3 for file errors, 4 for a wrong command line and 5
// for a result that is too large.
const AnsiString kBeispielS = kBeispielT;

class BatchMode : public ::testing::Test {
 protected:
  // Runs the batch mode with these arguments and this text on its input.
  int Lauf(const std::vector<std::string>& argumente, const std::string& eingabe = "") {
    std::istringstream ein(eingabe);
    std::ostringstream aus, fehler;
    const int status = BatchModus(argumente, ein, aus, fehler);
    // Both texts are replaced by every run, so checks on aus_ and fehler_ concern the latest Lauf
    // only.
    aus_ = aus.str();
    fehler_ = fehler.str();
    return status;
  }

  AnsiString Pfad(const std::string& name) const { return tmp_.Pfad(name); }
  void Datei(const std::string& name, const AnsiString& inhalt) const { WriteFileBytes(Pfad(name), inhalt); }
  AnsiString Inhalt(const std::string& name) const { return ReadFileBytes(Pfad(name)); }
  std::vector<std::string> Dateien() const { return tmp_.Dateien(); }

  // googletest builds a new fixture for each test, so every test starts with an empty folder that
  // disappears with it.
  TTempOrdner tmp_;
  std::string aus_, fehler_;
};

}  // namespace

TEST(BatchModeCall, OptionsFirstMeanTheBatchMode) {
  const struct {
    std::vector<std::string> argumente;
    bool batch;
  } faelle[] = {
      {{}, false},          {{"ampel.t"}, false},   {{"-"}, false},
      {{"--translate", "a.t"}, true}, {{"-h"}, true}, {{"--bogus"}, true},
  };
  // The first argument decides: a leading "-" means batch mode, except for "-" alone. An unknown
  // option counts too, so it ends in an error message and not in a window.
  for (const auto& f : faelle)
    EXPECT_EQ(IstBatchAufruf(f.argumente), f.batch) << (f.argumente.empty() ? "" : f.argumente[0]);
}

TEST_F(BatchMode, HelpGoesToTheOutputInUtf8) {
  for (const char* option : {"--help", "-h"}) {
    EXPECT_EQ(Lauf({option}), 0);
    EXPECT_NE(aus_.find("--translate DATEI.t"), std::string::npos);
    EXPECT_NE(aus_.find(U8(u8"Rückgabewert")), std::string::npos);
    EXPECT_EQ(fehler_, "");
  }
}

TEST_F(BatchMode, TranslatesEachFileBesideIt) {
  // The dot in the folder name must not be taken for the start of the file's ending.
  fs::create_directory(tmp_.Ordner() / "projekt.v2");
  Datei("projekt.v2/ampel.t", kBeispielT);
  Datei("b.t", "(#ZUSTANDSDEKLARATION B)");
  Datei("leer.t", "");
  // A lone LF, a lone CR and a last line without a break read like CR LF.
  Datei("e.t", "(#ZUSTANDSDEKLARATION A\n)\r(#ZUSTANDSDEKLARATION B\r\n)");
  EXPECT_EQ(Lauf({"--translate", Pfad("projekt.v2/ampel.t"), Pfad("b.t"), Pfad("leer.t"), Pfad("e.t")}), 0);
  EXPECT_EQ(fehler_, "");
  EXPECT_EQ(aus_, "");
  EXPECT_EQ(Inhalt("projekt.v2/ampel.s"), kBeispielS);
  // The last line gains the CR LF it lacked, whereas the empty file stays empty and gets no break.
  EXPECT_EQ(Inhalt("b.s"), "(#ZUSTANDSDEKLARATION B)\r\n");
  EXPECT_EQ(Inhalt("leer.s"), "");
  // The T text is read as four lines. A break inside a declaration comes out as a lone CR, the one
  // after its closing parenthesis as CR LF.
  EXPECT_EQ(Inhalt("e.s"), "(#ZUSTANDSDEKLARATION A\r)\r\n(#ZUSTANDSDEKLARATION B\r)\r\n");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"b.s", "b.t", "e.s", "e.t", "leer.s", "leer.t",
                                                 "projekt.v2/ampel.s", "projekt.v2/ampel.t"}));
}

TEST_F(BatchMode, ErrorsGiveTheirStatusAndKeepTheOldFile) {
  // 31 groups of two states make 2^31 = 2147483648 combinations, one more than a signed 32-bit
  // integer holds. 24 groups make 16777216, which can be counted but would exceed the 512 MB
  // limit.
  const struct {
    const char* fall;
    AnsiString t;
    int status;
    const char8_t* meldung;
  } faelle[] = {
      {"Sprache", "(#EREIGNISDEKLARATION e)\r\n(#\334BERGANGSDEKLARATION Gr\374n e Gr\374n)\r\n", 1,
       u8"x.t: Zustandsdeklaration >Grün< wurde nicht gefunden in Zeile 2\n"},
      {"Bereich", "(#COUNTDOWN 300)\r\n", 2, u8"x.t: Fehler bei Bereichsprüfung\n"},
      {"Umwandlung", "(#COUNTDOWN 5 )\r\n", 2, u8"x.t: '5 ' ist kein gültiger Integerwert\n"},
      {"Ueberlauf", ZweiZustandsGruppen(31), 2, u8"x.t: Integerüberlauf\n"},
      {"Groesse", ZweiZustandsGruppen(24), 5,
       u8"x.t: Die S-Datei würde mindestens 1200 MB groß werden (16777216 kombinierte Zustände); "
       u8"erlaubt sind höchstens 512 MB. Es wurde nichts geschrieben.\n"},
  };
  for (const auto& f : faelle) {
    Datei("x.t", f.t);
    // An S file from before shows that a failed run neither empties nor replaces it.
    Datei("x.s", "alt");
    EXPECT_EQ(Lauf({"--translate", Pfad("x.t")}), f.status) << f.fall;
    // The T text holds ü as the single byte \374, but the message has to name the state in UTF-8.
    EXPECT_EQ(fehler_, tmp_.Ordner().string() + "/" + U8(f.meldung)) << f.fall;
    EXPECT_EQ(Inhalt("x.s"), "alt") << f.fall;
    // The exact list also rules out a half-written or temporary file left in the folder.
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"x.s", "x.t"})) << f.fall;
  }
}

TEST_F(BatchMode, DashReadsTheInputAndWritesTheOutput) {
  EXPECT_EQ(Lauf({"--translate", "-"}, kBeispielT), 0);
  // The translation goes out in the bytes of the T text, Windows-1252, unlike help and messages,
  // which are UTF-8.
  EXPECT_EQ(aus_, kBeispielS);
  EXPECT_EQ(fehler_, "");

  EXPECT_EQ(Lauf({"--translate", "-"}, "(#EREIGNIS x)"), 1);
  EXPECT_EQ(fehler_, "(Standardeingabe): Ereignisdeklaration >x< wurde nicht gefunden in Zeile 1\n");
  // A failed translation puts nothing on the output, not even a first part.
  EXPECT_EQ(aus_, "");
  EXPECT_TRUE(Dateien().empty());
}

TEST_F(BatchMode, OutputOptionNamesTheSFile) {
  Datei("ampel.t", kBeispielT);
  EXPECT_EQ(Lauf({"--translate", Pfad("ampel.t"), "-o", Pfad("ziel.txt")}), 0);
  EXPECT_EQ(Inhalt("ziel.txt"), kBeispielS);
  // With -o the default name is not used as well: no ampel.s appears.
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"ampel.t", "ziel.txt"}));

  // The options may come in either order, and "-" as the target means the output stream.
  EXPECT_EQ(Lauf({"-o", "-", "--translate", Pfad("ampel.t")}), 0);
  EXPECT_EQ(aus_, kBeispielS);

  EXPECT_EQ(Lauf({"--translate", "-", "-o", Pfad("von-eingabe.s")}, kBeispielT), 0);
  EXPECT_EQ(Inhalt("von-eingabe.s"), kBeispielS);
  EXPECT_EQ(aus_, "");
}

TEST_F(BatchMode, UnreadableInputIsAFileErrorWithTheReasonInGerman) {
  EXPECT_EQ(Lauf({"--translate", Pfad("fehlt.t")}), 3);
  EXPECT_EQ(fehler_, Pfad("fehlt.t") + U8(u8": kann nicht geöffnet werden: Datei oder Ordner nicht gefunden\n"));
  // A folder gets past the opening and fails only at the reading, hence the different wording.
  fs::create_directory(tmp_.Ordner() / "ordner.t");
  EXPECT_EQ(Lauf({"--translate", Pfad("ordner.t")}), 3);
  EXPECT_EQ(fehler_, Pfad("ordner.t") + ": kann nicht gelesen werden: Das ist ein Ordner\n");
}

TEST_F(BatchMode, UnwritableOutputIsAFileErrorWithTheReasonInGerman) {
  Datei("ampel.t", kBeispielT);
  EXPECT_EQ(Lauf({"--translate", Pfad("ampel.t"), "-o", Pfad("kein/ordner.s")}), 3);
  EXPECT_EQ(fehler_, Pfad("kein/ordner.s") + ": kann nicht geschrieben werden: Datei oder Ordner nicht gefunden\n");
  // Here the default target name is already taken by a folder, which must survive the failed
  // write.
  fs::create_directory(tmp_.Ordner() / "ampel.s");
  EXPECT_EQ(Lauf({"--translate", Pfad("ampel.t")}), 3);
  EXPECT_EQ(fehler_, Pfad("ampel.s") + ": kann nicht geschrieben werden: Das ist ein Ordner\n");
  EXPECT_TRUE(fs::is_directory(tmp_.Ordner() / "ampel.s"));
  // Dateien leaves folders out, so ampel.s is missing from this list and needs the separate check
  // above.
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"ampel.t"}));
}

TEST_F(BatchMode, FullOutputIsAFileError) {
  // On Linux every write to this device fails for lack of space. A file stream buffers a text as
  // short as the sample, so the failure shows only once the stream is flushed, which has to happen
  // before the status is chosen.
  std::ofstream voll("/dev/full", std::ios::binary);
  if (!voll) GTEST_SKIP() << "/dev/full cannot be opened on this machine";
  std::istringstream ein(kBeispielT);
  std::ostringstream fehler;
  EXPECT_EQ(BatchModus({"--translate", "-"}, ein, voll, fehler), 3);
  EXPECT_EQ(fehler.str(),
            U8(u8"(Standardausgabe): kann nicht geschrieben werden: Kein Platz mehr auf dem Datenträger\n"));
}

TEST_F(BatchMode, WrongCommandLinesWriteNothing) {
  Datei("a.t", kBeispielT);
  Datei("b.t", kBeispielT);
  const std::string a = Pfad("a.t"), b = Pfad("b.t");
  const std::vector<std::string> aufrufe[] = {
      {"--translate"},
      {"--translate", a, b, "-o", "x.s"},
      {"--bogus", a},
      {"-o", "x.s", a},
      {"--translate", a, "-o"},
      {"--translate", a, "-o", ""},
      {"--translate", a, "-o", "x.s", "-o", "y.s"},
      {"--translate", "-", "-"},
      {"--translate", ""},
  };
  for (const auto& aufruf : aufrufe) {
    // Status 4 covers missing, empty, repeated and unknown arguments alike; the last argument
    // labels a failure.
    EXPECT_EQ(Lauf(aufruf), 4) << aufruf.back();
    EXPECT_EQ(fehler_.rfind("teditor: ", 0), 0u) << fehler_;
    EXPECT_NE(fehler_.find("Hilfe: teditor --help"), std::string::npos);
  }
  // Several of the calls name the valid a.t, yet no a.s appears: the command line is judged as a
  // whole before a file is translated.
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"a.t", "b.t"}));
}

TEST_F(BatchMode, EveryFileIsTriedAndTheFirstFailureCounts) {
  Datei("schlecht.t", "(#EREIGNIS x)");
  Datei("gut.t", kBeispielT);
  // Taken alone the three files would give 1, 0 and 3. The result is the first failure, not the
  // last or the highest, and gut.t is still translated after it.
  EXPECT_EQ(Lauf({"--translate", Pfad("schlecht.t"), Pfad("gut.t"), Pfad("fehlt.t")}), 1);
  EXPECT_NE(fehler_.find(Pfad("schlecht.t") + ": Ereignisdeklaration >x<"), std::string::npos) << fehler_;
  EXPECT_NE(fehler_.find(Pfad("fehlt.t") + U8(u8": kann nicht geöffnet werden")), std::string::npos) << fehler_;
  EXPECT_EQ(Inhalt("gut.s"), kBeispielS);
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"gut.s", "gut.t", "schlecht.t"}));

  // After "--" a name that begins with "-" is a file.
  EXPECT_EQ(Lauf({"--translate", "--", Pfad("gut.t"), "-x.t"}), 3);
  EXPECT_NE(fehler_.find(U8(u8"-x.t: kann nicht geöffnet werden")), std::string::npos) << fehler_;
}
