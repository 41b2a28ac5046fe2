// The reading of stored settings without a store: every value is judged on
// its own, and a bad one keeps its starting value and is named.

#include "GespeicherteEinstellungen.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

using Art = TGespeicherterWert::Art;

// The parameter is 64 bits wide so that a case can hand over numbers no int holds, such as 1 <<
// 40.
TGespeicherterWert Zahl(std::int64_t z) { return {Art::Zahl, z, ""}; }
TGespeicherterWert Text(const char* t) { return {Art::Text, 0, t}; }

// The standard settings as the window starts the reading from them.
TEinstellungsWerte Start() {
  // ErreichbareFelder, Echtzeit and HighPriority are not set here and keep the defaults of the
  // struct. The writing test relies on that: it expects 0 for the first and the last of them.
  TEinstellungsWerte w;
  w.Helligkeit = 277;
  w.AlleZuegeAnzeigen = true;
  w.WeissGewinnt = true;
  w.TiefeZuege = 4;
  w.TiefeKI = 5;
  w.WeissMenschlich = true;
  w.SchwarzMenschlich = true;
  return w;
}

// A store holding all ten values, each different from its start.
std::map<AnsiString, TGespeicherterWert> VollerSpeicher() {
  // Yes/no values are stored as the opposite of their start, so a value that was not taken over
  // shows up. A change in Start() has to be matched here.
  return {
      {wertname::Helligkeit, Zahl(300)},       {wertname::AlleZuegeAnzeigen, Zahl(0)},
      {wertname::ErreichbareFelder, Zahl(1)},  {wertname::Echtzeit, Zahl(1)},
      {wertname::WeissGewinnt, Zahl(0)},       {wertname::TiefeZuege, Zahl(2)},
      {wertname::TiefeKI, Zahl(7)},            {wertname::HighPriority, Zahl(1)},
      {wertname::WeissMenschlich, Zahl(0)},    {wertname::SchwarzMenschlich, Zahl(0)},
  };
}

// A name the map lacks is answered with a default TGespeicherterWert, the same value the case
// table uses for a missing entry.
TLeseErgebnis Lesen(const std::map<AnsiString, TGespeicherterWert>& speicher) {
  return EinstellungenLesen(Start(), [&](const AnsiString& name) {
    auto it = speicher.find(name);
    return it == speicher.end() ? TGespeicherterWert{} : it->second;
  });
}

TEST(StoredSettings, AllTenValuesAreTakenInTheReadingOrder) {
  std::vector<AnsiString> gefragt;
  const auto speicher = VollerSpeicher();
  // This test brings its own lambda instead of calling Lesen() because it also records each name
  // asked for. at() throws on a name outside the ten, so an unexpected question fails the test.
  const TLeseErgebnis e = EinstellungenLesen(Start(), [&](const AnsiString& name) {
    gefragt.push_back(name);
    return speicher.at(name);
  });
  EXPECT_TRUE(e.Ersetzt.empty());
  EXPECT_EQ(e.Werte.Helligkeit, 300);
  EXPECT_FALSE(e.Werte.AlleZuegeAnzeigen);
  EXPECT_TRUE(e.Werte.ErreichbareFelder);
  EXPECT_TRUE(e.Werte.Echtzeit);
  EXPECT_FALSE(e.Werte.WeissGewinnt);
  EXPECT_EQ(e.Werte.TiefeZuege, 2);
  EXPECT_EQ(e.Werte.TiefeKI, 7);
  EXPECT_TRUE(e.Werte.HighPriority);
  EXPECT_FALSE(e.Werte.WeissMenschlich);
  EXPECT_FALSE(e.Werte.SchwarzMenschlich);
  // The two player flags are asked for before the depths, whereas the writing list has them last.
  // Comparing the whole vector also shows that no name is asked for twice.
  const std::vector<AnsiString> reihenfolge = {
      wertname::Helligkeit,        wertname::AlleZuegeAnzeigen, wertname::ErreichbareFelder,
      wertname::Echtzeit,          wertname::WeissGewinnt,      wertname::WeissMenschlich,
      wertname::SchwarzMenschlich, wertname::TiefeZuege,        wertname::TiefeKI,
      wertname::HighPriority};
  EXPECT_EQ(gefragt, reihenfolge);
}

TEST(StoredSettings, ABadValueKeepsItsStartAndIsNamedWhileTheOthersAreRead) {
  struct Fall {
    const char* was;
    const char* name;
    TGespeicherterWert wert;
    bool ersetzt;
  };
  // Brightness is accepted from 0 to 512 inclusive, while depths are bounded only above by
  // GroessteSuchtiefe and below by the 32-bit range. The wide numbers guard against narrowing
  // before the check: 1 << 40 and 1 << 33 cut to 32 bits would both be 0, which is a valid depth
  // and a valid "no".
  const Fall faelle[] = {
      {"missing brightness", wertname::Helligkeit, TGespeicherterWert{}, true},
      {"brightness as text", wertname::Helligkeit, Text("hell"), true},
      {"brightness 70000", wertname::Helligkeit, Zahl(70000), true},
      {"brightness -5", wertname::Helligkeit, Zahl(-5), true},
      {"brightness 0", wertname::Helligkeit, Zahl(0), false},
      {"brightness 512", wertname::Helligkeit, Zahl(512), false},
      {"brightness 513", wertname::Helligkeit, Zahl(513), true},
      {"depth 0", wertname::TiefeKI, Zahl(0), false},
      {"depth -1", wertname::TiefeKI, Zahl(-1), false},
      {"smallest 32-bit depth", wertname::TiefeKI, Zahl(INT_MIN), false},
      {"deepest depth", wertname::TiefeKI, Zahl(GroessteSuchtiefe), false},
      {"one deeper", wertname::TiefeKI, Zahl(GroessteSuchtiefe + 1), true},
      {"huge depth", wertname::TiefeZuege, Zahl(2000000000), true},
      {"depth beyond 32 bits", wertname::TiefeZuege, Zahl(std::int64_t{1} << 40), true},
      {"depth below 32 bits", wertname::TiefeZuege, Zahl(std::int64_t{INT_MIN} - 1), true},
      {"depth as text", wertname::TiefeZuege, Text("5"), true},
      {"yes/no missing", wertname::HighPriority, TGespeicherterWert{}, true},
      {"yes/no as text", wertname::WeissGewinnt, Text(""), true},
      {"yes/no beyond 32 bits", wertname::Echtzeit, Zahl(std::int64_t{1} << 33), true},
      {"yes/no 7 is yes", wertname::WeissMenschlich, Zahl(7), false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // Each case starts from a fresh full store, so its bad value cannot reach the next case.
    auto speicher = VollerSpeicher();
    // Erasing the entry sends the case through the failed lookup in Lesen().
    if (f.wert.art == Art::Fehlt)
      speicher.erase(f.name);
    else
      speicher[f.name] = f.wert;
    const TLeseErgebnis e = Lesen(speicher);
    if (f.ersetzt) {
      // The list must hold this one name and nothing else, so a fault that spreads to a second
      // value fails here too.
      EXPECT_EQ(e.Ersetzt, std::vector<AnsiString>{f.name});
    } else {
      EXPECT_TRUE(e.Ersetzt.empty());
    }
    // Every other value is the stored one, whatever happened before it.
    TLeseErgebnis alleGut = Lesen(VollerSpeicher());
    // The field is a pointer to member, taken as auto because the fields are of different types.
    // The case's own value is skipped, as it may differ from the full store: "brightness 513"
    // compares the other nine. One side becomes an AnsiString so that the text is compared and not
    // two addresses.
    auto gleichBisAuf = [&](const char* name, auto feld) {
      if (AnsiString(name) != f.name) {
        EXPECT_EQ(e.Werte.*feld, alleGut.Werte.*feld) << name;
      }
    };
    // A new setting needs its own line here, or damage to it by another bad value goes unnoticed.
    gleichBisAuf(wertname::Helligkeit, &TEinstellungsWerte::Helligkeit);
    gleichBisAuf(wertname::AlleZuegeAnzeigen, &TEinstellungsWerte::AlleZuegeAnzeigen);
    gleichBisAuf(wertname::ErreichbareFelder, &TEinstellungsWerte::ErreichbareFelder);
    gleichBisAuf(wertname::Echtzeit, &TEinstellungsWerte::Echtzeit);
    gleichBisAuf(wertname::WeissGewinnt, &TEinstellungsWerte::WeissGewinnt);
    gleichBisAuf(wertname::TiefeZuege, &TEinstellungsWerte::TiefeZuege);
    gleichBisAuf(wertname::TiefeKI, &TEinstellungsWerte::TiefeKI);
    gleichBisAuf(wertname::HighPriority, &TEinstellungsWerte::HighPriority);
    gleichBisAuf(wertname::WeissMenschlich, &TEinstellungsWerte::WeissMenschlich);
    gleichBisAuf(wertname::SchwarzMenschlich, &TEinstellungsWerte::SchwarzMenschlich);
  }
}

TEST(StoredSettings, AnEmptyStoreKeepsEveryStartValueAndNamesAllTen) {
  const TLeseErgebnis e = Lesen({});
  EXPECT_EQ(e.Ersetzt.size(), 10u);
  EXPECT_EQ(e.Werte.Helligkeit, 277);
  EXPECT_EQ(e.Werte.TiefeZuege, 4);
  EXPECT_EQ(e.Werte.TiefeKI, 5);
  EXPECT_TRUE(e.Werte.WeissMenschlich);
  EXPECT_TRUE(e.Werte.SchwarzMenschlich);
  EXPECT_TRUE(e.Werte.AlleZuegeAnzeigen);
}

TEST(StoredSettings, TheWritingListHasTheTenValuesInTheTableOrder) {
  TEinstellungsWerte w = Start();
  w.Helligkeit = 300;
  // A negative depth is valid when read, so it must be written as it is and not clamped.
  w.TiefeKI = -1;
  w.Echtzeit = true;
  std::vector<std::pair<AnsiString, int>> liste;
  for (const TBenannterWert& b : EinstellungenZumSchreiben(w)) liste.emplace_back(b.Name, b.Wert);
  // The names are spelled out instead of taken from wertname, so a changed constant fails here;
  // values already stored under the old name would no longer be found.
  const std::vector<std::pair<AnsiString, int>> erwartet = {
      {"Helligkeit", 300},
      {"Alle Möglichen Züge Anzeigen", 1},
      {"Erreichbare Felder markieren", 0},
      {"Echtzeitvergrößern", 1},
      {"Weiß gewinnt, wenn Schwarz keine Figuren mehr hat", 1},
      {"Tiefe beim ermitteln der möglichen Züge", 4},
      {"Tiefe beim Spielen des Computers", -1},
      {"HighPriority", 0},
      {"weißer Spieler menschlich", 1},
      {"schwarzer Spieler menschlich", 1},
  };
  EXPECT_EQ(liste, erwartet);
}

}  // namespace
