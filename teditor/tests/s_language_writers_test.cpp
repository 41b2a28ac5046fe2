/*
 * Checks the functions that turn states, events, commands and transitions into S text, from single
 * items up to a whole machine. Small helpers build the commands; the tests then go from the item
 * to the list and on to SDateiText, which sets the lists one after the other. Separators are
 * compared exactly, down to doubled blanks and empty lines, and they stay even around an item that
 * has no text.
 */
#include "SSprache.h"

#include <gtest/gtest.h>

namespace {

// Narrows each int to a byte without a check, so that tests can also pass values beyond the known
// words, such as 9 or 200.
TSteuerungsBefehl Steuerung(int schalten, int richtung, int ampel, int farbe) {
  TSteuerungsBefehl s;
  s.Schalten = static_cast<std::uint8_t>(schalten);
  s.Richtung = static_cast<std::uint8_t>(richtung);
  s.Ampel = static_cast<std::uint8_t>(ampel);
  s.Farbe = static_cast<std::uint8_t>(farbe);
  return s;
}

TBefehl EreignisBefehl(const AnsiString& name) {
  TBefehl b;
  b.Art = 0;
  b.Ereignis.Deklaration.Name = name;
  return b;
}

TBefehl CountdownBefehl(int n) {
  TBefehl b;
  b.Art = 1;
  b.Countdown = static_cast<std::uint8_t>(n);
  return b;
}

// art is a parameter so that a kind other than 2 can carry a switching command, as kind 9 does
// below.
TBefehl SteuerungsBefehl(const TSteuerungsBefehl& s, int art = 2) {
  TBefehl b;
  b.Art = static_cast<std::uint8_t>(art);
  b.Steuerung = s;
  return b;
}

}  // namespace

TEST(SLanguageWriters, ItemTexts) {
  EXPECT_EQ(ZustandsDeklarationAlsText({"Rot"}), "(#ZUSTANDSDEKLARATION Rot)");
  EXPECT_EQ(EreignisdeklarationAlsText({"Taste"}), "(#EREIGNISDEKLARATION Taste)");
  // The result is an empty text, not a form without a name, and the lists below have to cope with
  // it.
  EXPECT_EQ(EreignisdeklarationAlsText({"COUNTDOWN-IST-NULL"}), "");
  // The exception for the countdown event is exact and case-sensitive.
  EXPECT_EQ(EreignisdeklarationAlsText({"countdown-ist-null"}), "(#EREIGNISDEKLARATION countdown-ist-null)");
  EXPECT_EQ(EreignisAlsText({{"Taste"}}), "(#EREIGNIS Taste)");
  EXPECT_EQ(CountdownAlsText(0), "(#COUNTDOWN 0)");
  EXPECT_EQ(CountdownAlsText(255), "(#COUNTDOWN 255)");
  // Names are written as held, blanks and line breaks included.
  EXPECT_EQ(ZustandsDeklarationAlsText({"Rot \r\nGelb"}), "(#ZUSTANDSDEKLARATION Rot \r\nGelb)");
  EXPECT_EQ(ZustandsDeklarationAlsText({""}), "(#ZUSTANDSDEKLARATION )");
}

TEST(SLanguageWriters, SwitchingCommandParts) {
  const struct {
    TSteuerungsBefehl s;
    const char* text;
  } faelle[] = {
      {Steuerung(0, 0, 0, 0), "(#EIN #SN #F #ROT)"},
      {Steuerung(1, 1, 1, 1), "(#AUS #WO #A #GELB)"},
      {Steuerung(0, 1, 0, 2), "(#EIN #WO #F #GRÜN)"},
      {Steuerung(0, 0, 0, 3), "(#EIN #SN #F #GRÜN)"},  // any other colour is green
      {Steuerung(2, 7, 9, 200), "(#AUS #WO #A #GRÜN)"},
  };
  // Values above 1 read like 1 in the first three fields: the last case has 2, 7 and 9 and gives
  // #AUS, #WO and #A.
  for (const auto& f : faelle) EXPECT_EQ(SteuerungsBefehlAlsText(f.s), f.text) << f.text;
  EXPECT_EQ(SteuerungsBefehlAlsText(TSteuerungsBefehl{}), "(#EIN #SN #F #ROT)");
}

TEST(SLanguageWriters, CommandsByKind) {
  EXPECT_EQ(BefehlAlsText(EreignisBefehl("Taste")), "(#EREIGNIS Taste)");
  EXPECT_EQ(BefehlAlsText(CountdownBefehl(5)), "(#COUNTDOWN 5)");
  EXPECT_EQ(BefehlAlsText(SteuerungsBefehl(Steuerung(0, 1, 1, 2))), "(#EIN #WO #A #GRÜN)");
  // Kinds beyond 2 are written as switching commands.
  EXPECT_EQ(BefehlAlsText(SteuerungsBefehl(Steuerung(1, 0, 0, 1), 9)), "(#AUS #SN #F #GELB)");
}

TEST(SLanguageWriters, TransitionCarriesItsCommandsOnOneLine) {
  // The braces follow the order of the text: from-state, event, commands, to-state.
  TUeberGang u{{"Rot"}, {"Taste"}, {CountdownBefehl(5), SteuerungsBefehl(Steuerung(0, 1, 1, 2))}, {"Gruen"}};
  EXPECT_EQ(UeberGangAlsText(u), "(#ÜBERGANGSDEKLARATION Rot Taste (#COUNTDOWN 5) (#EIN #WO #A #GRÜN) Gruen)");

  // Without commands: two blanks between event and to-state; without
  // to-state: a blank before ")".
  TUeberGang leer{{"A"}, {"e"}, {}, {"B"}};
  // The blank after the event and the blank before the to-state are both written even when no
  // command stands between them.
  EXPECT_EQ(UeberGangAlsText(leer), "(#ÜBERGANGSDEKLARATION A e  B)");
  leer.Nach.Name.clear();
  EXPECT_EQ(UeberGangAlsText(leer), "(#ÜBERGANGSDEKLARATION A e  )");
}

TEST(SLanguageWriters, ListsJoinByLineBreakOrBlank) {
  const TArrayOfZustandsDeklaration z{{"A"}, {"B"}, {"C"}};
  // The flag picks the separator, true for a line break and false for a blank; it stands between
  // items only, with none after the last.
  EXPECT_EQ(ZustandsDeklarationenAlsText(z, true),
            "(#ZUSTANDSDEKLARATION A)\r\n(#ZUSTANDSDEKLARATION B)\r\n(#ZUSTANDSDEKLARATION C)");
  EXPECT_EQ(ZustandsDeklarationenAlsText(z, false),
            "(#ZUSTANDSDEKLARATION A) (#ZUSTANDSDEKLARATION B) (#ZUSTANDSDEKLARATION C)");
  EXPECT_EQ(CountdownsAlsText({1, 22}, false), "(#COUNTDOWN 1) (#COUNTDOWN 22)");
  EXPECT_EQ(SteuerungsBefehleAlsText({Steuerung(0, 0, 0, 1), Steuerung(1, 0, 0, 0)}, true),
            "(#EIN #SN #F #GELB)\r\n(#AUS #SN #F #ROT)");
  EXPECT_EQ(EreignisseAlsText({{{"a"}}, {{"b"}}}, true), "(#EREIGNIS a)\r\n(#EREIGNIS b)");
  EXPECT_EQ(BefehleAlsText({EreignisBefehl("x"), CountdownBefehl(0)}, false), "(#EREIGNIS x) (#COUNTDOWN 0)");
  EXPECT_EQ(UeberGaengeAlsText({{{"A"}, {"e"}, {}, {"B"}}, {{"B"}, {"e"}, {}, {"A"}}}, true),
            "(#ÜBERGANGSDEKLARATION A e  B)\r\n(#ÜBERGANGSDEKLARATION B e  A)");

  // An empty item keeps its separators.
  EXPECT_EQ(EreignisdeklarationenAlsText({{"a"}, {"COUNTDOWN-IST-NULL"}, {"b"}}, true),
            "(#EREIGNISDEKLARATION a)\r\n\r\n(#EREIGNISDEKLARATION b)");
  // One item without text gives the same result as an empty list, so the text alone cannot tell
  // the two apart.
  EXPECT_EQ(EreignisdeklarationenAlsText({{"COUNTDOWN-IST-NULL"}}, true), "");

  EXPECT_EQ(ZustandsDeklarationenAlsText({}, true), "");
  EXPECT_EQ(EreignisdeklarationenAlsText({}, false), "");
  EXPECT_EQ(EreignisseAlsText({}, true), "");
  EXPECT_EQ(CountdownsAlsText({}, true), "");
  EXPECT_EQ(SteuerungsBefehleAlsText({}, false), "");
  EXPECT_EQ(BefehleAlsText({}, false), "");
  EXPECT_EQ(UeberGaengeAlsText({}, true), "");
}

TEST(SLanguageWriters, FileHasSectionsInFixedOrder) {
  TMaschine m;
  m.Zustaende = {{"Rot"}, {"Gruen"}};
  m.Ereignisdeklarationen = {{"Taste"}, {"COUNTDOWN-IST-NULL"}};
  m.UeberGaenge = {{{"Rot"}, {"Taste"}, {CountdownBefehl(5), SteuerungsBefehl(Steuerung(0, 1, 1, 2))}, {"Gruen"}},
                   {{"Gruen"}, {"COUNTDOWN-IST-NULL"}, {}, {"Rot"}}};
  // Each section ends with a line break of its own. The countdown event leaves an empty line among
  // the event declarations, yet the transition names it in full.
  EXPECT_EQ(SDateiText(m),
            "(#ZUSTANDSDEKLARATION Rot)\r\n"
            "(#ZUSTANDSDEKLARATION Gruen)\r\n"
            "(#EREIGNISDEKLARATION Taste)\r\n"
            "\r\n"
            "(#ÜBERGANGSDEKLARATION Rot Taste (#COUNTDOWN 5) (#EIN #WO #A #GRÜN) Gruen)\r\n"
            "(#ÜBERGANGSDEKLARATION Gruen COUNTDOWN-IST-NULL  Rot)\r\n");

  // All six sections, each only when its list has elements.
  TMaschine alle;
  // The lists are filled in another order than they are written, so the order of the result comes
  // from SDateiText and not from the assignments.
  alle.SteuerungsBefehle = {Steuerung(0, 0, 0, 1)};
  alle.Countdowns = {7};
  alle.Ereignisse = {{{"e"}}};
  alle.Zustaende = {{"Z"}};
  EXPECT_EQ(SDateiText(alle),
            "(#ZUSTANDSDEKLARATION Z)\r\n(#EREIGNIS e)\r\n(#COUNTDOWN 7)\r\n(#EIN #SN #F #GELB)\r\n");

  // A lone countdown event still gives its section: one empty line.
  TMaschine nurNull;
  // The section depends on the list having an element, not on its text: an empty text plus the
  // closing line break gives "\r\n".
  nurNull.Ereignisdeklarationen = {{"COUNTDOWN-IST-NULL"}};
  EXPECT_EQ(SDateiText(nurNull), "\r\n");
  EXPECT_EQ(SDateiText(TMaschine{}), "");
}
