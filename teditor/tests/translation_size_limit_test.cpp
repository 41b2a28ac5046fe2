// The limit on the size of a translation. The S text is counted exactly
// before the groups are expanded: a text whose S file is just at the limit
// translates, one byte more is refused, and a few lines of groups describing
// a billion bytes are refused before anything large exists.

#include "Gruppen.h"
#include "Uebersetzer.h"
#include "Zeilen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

// A value in KiB from /proc/self/status ("VmHWM", "VmRSS"), or -1.
long StatusKiB(const char* feld) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char zeile[256];
  long kib = -1;
  const std::size_t n = std::strlen(feld);
  while (std::fgets(zeile, sizeof zeile, f))
    if (std::strncmp(zeile, feld, n) == 0 && zeile[n] == ':') kib = std::strtol(zeile + n + 1, nullptr, 10);
  std::fclose(f);
  return kib;
}

// Sets the process's peak resident memory back to what it holds now.
bool SpitzeZuruecksetzen() {
  std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
  if (!f) return false;
  const bool ok = std::fputs("5", f) >= 0;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

TEST(TranslationSizeLimit, TwentyFourLinesOfGroupsAreRefusedBeforeAnythingLarge) {
  // 2.3 KB of T text, 2^24 combined states, 1200 MiB of S text.
  const AnsiString text = ZweiZustandsGruppen(24);
  const bool spitzeGemessen = SpitzeZuruecksetzen() && StatusKiB("VmHWM") > 0;
  const long vorher = StatusKiB("VmRSS");
  try {
    TTextUebersetzen(text);
    ADD_FAILURE() << "translated";
  } catch (const EUebersetzungZuGross& e) {
    EXPECT_EQ(e.Message(),
              "Die S-Datei würde mindestens 1200 MB groß werden (16777216 kombinierte Zustände); "
              "erlaubt sind höchstens 512 MB. Es wurde nichts geschrieben.");
    EXPECT_EQ(e.Groesse(), 1200u << 20);
  }
  if (spitzeGemessen) {
    // Expanding even a part of it would take hundreds of megabytes.
    EXPECT_LT(StatusKiB("VmHWM") - vorher, 64 * 1024) << "peak KiB above the resident set before";
  }
}

TEST(TranslationSizeLimit, AtTheLimitTranslatesOneByteMoreIsRefused) {
  const AnsiString gruppen = Zeilen({
      "(#ZUSTANDSDEKLARATION Start)",
      "(#EREIGNISDEKLARATION e)",
      "(#EREIGNISDEKLARATION COUNTDOWN-IST-NULL)",
      "(#GruppenDEKLARATION A)",
      "(#GruppenDEKLARATION B)",
      "(#GruppenDEKLARATION A)",
      "(#GruppenZUSTANDSDEKLARATION A x)",
      "(#GruppenZUSTANDSDEKLARATION B pp)",
      "(#GruppenZUSTANDSDEKLARATION A yyy)",
      "(#GruppenZUSTANDSDEKLARATION B q)",
      "(#GruppenZUSTANDSDEKLARATION B r)",
  });
  const struct {
    const char* fall;
    AnsiString text;
  } faelle[] = {
      {"ohne Gruppen", Zeilen({"(#ZUSTANDSDEKLARATION A)", "(#EREIGNISDEKLARATION e)", "(#EIN #GELB)",
                               "(#COUNTDOWN 7)", "(#EREIGNIS e)", "(#ÜBERGANGSDEKLARATION A e (#AUS #A) A)"})},
      {"nur Zustaende", gruppen},
      {"von jedem", gruppen + Zeilen({"(#GruppenÜBERGANGSDEKLARATION * e (#COUNTDOWN 12) (#EIN #WO) +B'q)"})},
      {"Bedingungen", gruppen + Zeilen({"(#GruppenÜBERGANGSDEKLARATION -A'x +B'q +B'r e +A'x +A'yyy Ziel)",
                                        "(#GruppenÜBERGANGSDEKLARATION +A'yyy -B'pp COUNTDOWN-IST-NULL +A'x +B'r)",
                                        "(#GruppenÜBERGANGSDEKLARATION -B'pp e)"})},
      {"aus einem Zustand", gruppen + Zeilen({"(#GruppenÜBERGANGSDEKLARATION Start e +A'x +A'yyy +C'z)",
                                              "(#GruppenÜBERGANGSDEKLARATION Start e Ziel)",
                                              "(#GruppenÜBERGANGSDEKLARATION Start e)"})},
      {"nichts angenommen", gruppen + Zeilen({"(#GruppenÜBERGANGSDEKLARATION +A'z e Start)"})},
  };
  for (const auto& f : faelle) {
    const AnsiString s = TTextUebersetzen(f.text, std::numeric_limits<std::uint64_t>::max());
    ASSERT_FALSE(s.empty()) << f.fall;
    EXPECT_EQ(TTextUebersetzen(f.text, s.size()), s) << f.fall;
    EXPECT_THROW(TTextUebersetzen(f.text, s.size() - 1), EUebersetzungZuGross) << f.fall;
  }
}

TEST(TranslationSizeLimit, LargeGroupMachineTranslatesWithFlatMemory) {
  // 4^10 combined states and a transition from every one of them: 247 MiB,
  // about half the limit. Written in pieces, as into the S file.
  const AnsiString text = VierZustandsGruppen(10, true);
  const bool spitzeGemessen = SpitzeZuruecksetzen() && StatusKiB("VmHWM") > 0;
  const long vorher = StatusKiB("VmRSS");
  TUebersetzung uebersetzung(text);
  EXPECT_GT(uebersetzung.Groesse(), SDateiGrenze / 3);
  EXPECT_LE(uebersetzung.Groesse(), SDateiGrenze);
  std::uint64_t geschrieben = 0;
  AnsiString ende;  // the last piece
  TSAusgabe ausgabe([&](std::string_view stueck) {
    geschrieben += stueck.size();
    ende = stueck;
  });
  uebersetzung.Schreiben(ausgabe);
  ausgabe.Abschliessen();
  EXPECT_EQ(geschrieben, uebersetzung.Groesse());
  // The last line: the transition from "*" out of the last combined state.
  AnsiString alleAus = "AZ";
  for (int g = 0; g < 10; ++g) alleAus += "-Aus";
  const AnsiString letzte = "(#ÜBERGANGSDEKLARATION " + alleAus + " Taste (#COUNTDOWN 9) " + alleAus + ")\r\n";
  ASSERT_GE(ende.size(), letzte.size());
  EXPECT_EQ(ende.substr(ende.size() - letzte.size()), letzte);
  if (spitzeGemessen) {
    EXPECT_LT(StatusKiB("VmHWM") - vorher, 64 * 1024) << "peak KiB above the resident set before";
  }
}

TEST(TranslationSizeLimit, GroupsOfOneNameDoNotCopyTheirStates) {
  // Every group of a name gets every state of that name: 20000 groups and
  // 20000 states of one name (1 MB of text) would be 400 million entries if
  // each group held its own list. An empty group first makes the product 0,
  // so nothing is expanded and only the reading is measured.
  AnsiString text = "(#GruppenDEKLARATION Leer)\r\n";
  for (int i = 0; i < 20000; ++i) text += "(#GruppenDEKLARATION G)\r\n";
  for (int i = 0; i < 20000; ++i) text += "(#GruppenZUSTANDSDEKLARATION G s" + IntToStr(i) + ")\r\n";
  const bool spitzeGemessen = SpitzeZuruecksetzen() && StatusKiB("VmHWM") > 0;
  const long vorher = StatusKiB("VmRSS");
  EXPECT_EQ(TTextUebersetzen(text), "");
  if (spitzeGemessen) {
    EXPECT_LT(StatusKiB("VmHWM") - vorher, 64 * 1024) << "peak KiB above the resident set before";
  }
}
