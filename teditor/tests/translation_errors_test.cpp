#include "Uebersetzer.h"
#include "Zeilen.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <random>

namespace {

// The message of the language error a text raises, or a note that it raised none.
AnsiString Sprachfehler(const AnsiString& text, std::int32_t* zeile = nullptr) {
  try {
    TTextUebersetzen(text);
  } catch (const ESprachFehler& e) {
    if (zeile) *zeile = e.Zeile();
    return e.Message();
  }
  return "(kein Fehler)";
}

}  // namespace

TEST(TranslationErrors, UndeclaredNamesWithTheirLine) {
  const struct {
    AnsiString text;
    const char* meldung;
  } faelle[] = {
      // an event used before its declaration
      {Zeilen({"(#ZUSTANDSDEKLARATION A)", "(#ÜBERGANGSDEKLARATION A e A)", "(#EREIGNISDEKLARATION e)"}),
       "Ereignisdeklaration >e< wurde nicht gefunden in Zeile 2"},
      // the declared name ends in a blank, the transition's word does not
      {Zeilen({"(#ZUSTANDSDEKLARATION Rot )", "(#EREIGNISDEKLARATION e)", "(#ÜBERGANGSDEKLARATION Rot e Rot)"}),
       "Zustandsdeklaration >Rot< wurde nicht gefunden in Zeile 3"},
      // a name last on its line is reported with the following line
      {Zeilen({"(#ZUSTANDSDEKLARATION A)", "(#ÜBERGANGSDEKLARATION X", "A)"}),
       "Zustandsdeklaration >X< wurde nicht gefunden in Zeile 3"},
      // every word after the event is looked up, not only the last
      {Zeilen({"(#ZUSTANDSDEKLARATION A)", "(#EREIGNISDEKLARATION e)", "(#ÜBERGANGSDEKLARATION A e A X A)"}),
       "Zustandsdeklaration >X< wurde nicht gefunden in Zeile 3"},
      {Zeilen({"(#ZUSTANDSDEKLARATION rot)", "(#EREIGNISDEKLARATION e)", "(#ÜBERGANGSDEKLARATION Rot e rot)"}),
       "Zustandsdeklaration >Rot< wurde nicht gefunden in Zeile 3"},
      // an event reference is searched again with the words run together
      {Zeilen({"(#EREIGNISDEKLARATION Taste)", "(#EREIGNIS Taste Kurz)"}),
       "Ereignisdeklaration >TasteKurz< wurde nicht gefunden in Zeile 2"},
      {Zeilen({"(#EREIGNISDEKLARATION Taste)", "(#ÜBERGANGSDEKLARATION Taste Taste)"}),
       "Zustandsdeklaration >Taste< wurde nicht gefunden in Zeile 2"},
      // a blank after a comment is a word of its own: the empty name
      {Zeilen({"(#EREIGNISDEKLARATION x)", "(#EREIGNIS {leer} x)"}),
       "Ereignisdeklaration >< wurde nicht gefunden in Zeile 2"},
      // line breaks inside comments are counted
      {Zeilen({"{", "", "}(#EREIGNIS x)"}), "Ereignisdeklaration >x< wurde nicht gefunden in Zeile 3"},
      {Zeilen({"// (#EREIGNISDEKLARATION y)", "(#EREIGNIS y)"}),
       "Ereignisdeklaration >y< wurde nicht gefunden in Zeile 2"},
      {Zeilen({"(#GruppenDEKLARATION Fuss)", "(#GruppenZUSTANDSDEKLARATION Auto Rot)"}),
       "Gruppe namens Auto wurde nicht gefunden in Zeile 2"},
      {Zeilen({"(#GruppenDEKLARATION Fuss)", "(#GruppenZUSTANDSDEKLARATION ", "fuss Rot)"}),
       "Gruppe namens fuss wurde nicht gefunden in Zeile 3"},
      // combined states exist only after the whole text was read
      {Zeilen({"(#EREIGNISDEKLARATION e)", "(#GruppenDEKLARATION G)", "(#GruppenZUSTANDSDEKLARATION G a)",
               "(#ÜBERGANGSDEKLARATION AZ-a e AZ-a)"}),
       "Zustandsdeklaration >AZ-a< wurde nicht gefunden in Zeile 4"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Sprachfehler(f.text), f.meldung) << AnsiToUtf8(f.text);

  std::int32_t zeile = 0;
  Sprachfehler(Zeilen({"", "", "(#EREIGNIS z)"}), &zeile);
  EXPECT_EQ(zeile, 3);
}

TEST(TranslationErrors, TheFirstErrorEndsTheTranslation) {
  EXPECT_EQ(Sprachfehler(Zeilen({"(#EREIGNIS a)", "(#EREIGNIS b)"})),
            "Ereignisdeklaration >a< wurde nicht gefunden in Zeile 1");
}

TEST(TranslationErrors, CountdownConversionAndRange) {
  const struct {
    const char* form;
    const char* fehler;  // nullptr: range error
  } faelle[] = {
      {"(#COUNTDOWN 300)", nullptr},
      {"(#COUNTDOWN 256)", nullptr},
      {"(#COUNTDOWN -1)", nullptr},
      // converted again at every separator: a blank before ")" is part of the number
      {"(#COUNTDOWN 5 )", "'5 ' ist kein gültiger Integerwert"},
      {"(#COUNTDOWN 5\r\n)", "'5\r' ist kein gültiger Integerwert"},
      {"(#COUNTDOWN 5 6)", "'5 6' ist kein gültiger Integerwert"},
      {"(#COUNTDOWN fünf)", "'fünf' ist kein gültiger Integerwert"},
      {"(#COUNTDOWN )", "'' ist kein gültiger Integerwert"},
      // decimal only
      {"(#COUNTDOWN $10)", "'$10' ist kein gültiger Integerwert"},
      {"(#COUNTDOWN 0x10)", "'0x10' ist kein gültiger Integerwert"},
      {"(#COUNTDOWN 99999999999)", "'99999999999' ist kein gültiger Integerwert"},
      {"(#ZUSTANDSDEKLARATION A)(#EREIGNISDEKLARATION e)(#ÜBERGANGSDEKLARATION A e (#COUNTDOWN 999) A)", nullptr},
  };
  for (const auto& f : faelle) {
    if (f.fehler) {
      try {
        TTextUebersetzen(AnsiString(f.form));
        ADD_FAILURE() << "accepted: " << AnsiToUtf8(f.form);
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), f.fehler) << AnsiToUtf8(f.form);
      }
    } else {
      try {
        TTextUebersetzen(AnsiString(f.form));
        ADD_FAILURE() << "accepted: " << AnsiToUtf8(f.form);
      } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), "Fehler bei Bereichsprüfung") << AnsiToUtf8(f.form);
      }
    }
  }
}

TEST(TranslationErrors, CountdownsAtTheEndsOfTheRange) {
  EXPECT_EQ(TTextUebersetzen(AnsiString("(#COUNTDOWN 0)(#COUNTDOWN 255)(#COUNTDOWN +7)(#COUNTDOWN 007)")),
            "(#COUNTDOWN 0)\r\n(#COUNTDOWN 255)\r\n(#COUNTDOWN 7)\r\n(#COUNTDOWN 7)\r\n");
}

TEST(TranslationErrors, ArbitraryTextEndsInSTextOrAKnownError) {
  // Texts made of the language's own pieces in random order: each either
  // translates or ends with one of the four errors the translator reports.
  const char* const stuecke[] = {
      "(", ")", " ", "\r\n", "{", "}", "/", "//", "\t", "#ZUSTANDSDEKLARATION ", "#EREIGNISDEKLARATION ",
      "#EREIGNIS ", "#COUNTDOWN ", "#EIN ", "#AUS ", "#ÜBERGANGSDEKLARATION ", "#GruppenDEKLARATION ",
      "#GruppenZUSTANDSDEKLARATION ", "#GruppenÜBERGANGSDEKLARATION ", "#WO", "#GRÜN", "A", "B", "e", "7",
      "300", "+A'x", "-A'y", "*", "'", "A x", "COUNTDOWN-IST-NULL"};
  std::mt19937 zufall(5);
  std::uniform_int_distribution<std::size_t> wahl(0, std::size(stuecke) - 1);
  int uebersetzt = 0;
  for (int runde = 0; runde < 3000; ++runde) {
    AnsiString text;
    for (int i = 0; i < 60; ++i) text += stuecke[wahl(zufall)];
    try {
      const AnsiString s = TTextUebersetzen(text);
      ++uebersetzt;
      if (!s.empty()) {
        EXPECT_EQ(s.substr(s.size() - 2), "\r\n");
      }
    } catch (const ESprachFehler& e) {
      EXPECT_NE(e.Message().find(" wurde nicht gefunden in Zeile "), AnsiString::npos);
    } catch (const EConvertError&) {
    } catch (const ERangeError&) {
    } catch (const EIntOverflow&) {
    }
  }
  EXPECT_GT(uebersetzt, 0);
}
