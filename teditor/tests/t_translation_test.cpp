/*
 * Hands short texts to TTextUebersetzen and compares the whole returned string, so order, blanks
 * and line breaks count as much as the words. In these cases the output is grouped by kind, with
 * state declarations first, event declarations next and transitions after both. A transition or
 * event reference looks its names up while the text is being read, so the inputs declare a name
 * before they use it. No test depends on the result of another.
 */
#include "Uebersetzer.h"
#include "Zeilen.h"

#include <gtest/gtest.h>

namespace {

// Already laid out as the translator writes it: states, events, then the transition, with single
// blanks and all words of the #EIN command spelled out. That is why it translates to itself.
const AnsiString kBeispiel = Zeilen({
    "(#ZUSTANDSDEKLARATION Rot)",
    "(#ZUSTANDSDEKLARATION Gruen)",
    "(#EREIGNISDEKLARATION Taste)",
    "(#ÜBERGANGSDEKLARATION Rot Taste (#COUNTDOWN 5) (#EIN #WO #A #GRÜN) Gruen)",
});

}  // namespace

TEST(TTranslation, SampleGivesFourLines) {
  EXPECT_EQ(TTextUebersetzen(kBeispiel), Zeilen({
                                             "(#ZUSTANDSDEKLARATION Rot)",
                                             "(#ZUSTANDSDEKLARATION Gruen)",
                                             "(#EREIGNISDEKLARATION Taste)",
                                             "(#ÜBERGANGSDEKLARATION Rot Taste (#COUNTDOWN 5) (#EIN #WO #A #GRÜN) Gruen)",
                                         }));
}

// The declaration of COUNTDOWN-IST-NULL leaves an empty line in the event section, yet the
// transition still finds the name. That transition has no commands, so the blank before and the
// blank after the empty command part meet and the to-state follows two blanks.
TEST(TTranslation, CountdownEventIsNotDeclaredButNamed) {
  EXPECT_EQ(TTextUebersetzen(Zeilen({
                "(#ZUSTANDSDEKLARATION Rot)",
                "(#ZUSTANDSDEKLARATION Gruen)",
                "(#EREIGNISDEKLARATION Taste)",
                "(#EREIGNISDEKLARATION COUNTDOWN-IST-NULL)",
                "(#ÜBERGANGSDEKLARATION Rot Taste (#COUNTDOWN 5) (#EIN #WO #A #GRÜN) Gruen)",
                "(#ÜBERGANGSDEKLARATION Gruen COUNTDOWN-IST-NULL Rot)",
            })),
            Zeilen({
                "(#ZUSTANDSDEKLARATION Rot)",
                "(#ZUSTANDSDEKLARATION Gruen)",
                "(#EREIGNISDEKLARATION Taste)",
                "",
                "(#ÜBERGANGSDEKLARATION Rot Taste (#COUNTDOWN 5) (#EIN #WO #A #GRÜN) Gruen)",
                "(#ÜBERGANGSDEKLARATION Gruen COUNTDOWN-IST-NULL  Rot)",
            }));
}

// The input order is mixed on purpose: #EIN comes first in the text but lands behind the
// countdown. Words missing from a command are filled in, so "#EIN #GELB" becomes "#EIN #SN #F
// #GELB". In the #AUS form #SN replaces #WO and #ROT replaces #GELB.
TEST(TTranslation, FreeStandingItemsGoToTheirSections) {
  EXPECT_EQ(TTextUebersetzen(Zeilen({
                "(#EIN #GELB)",
                "(#ZUSTANDSDEKLARATION A)",
                "(#COUNTDOWN 3)",
                "(#EREIGNISDEKLARATION e)",
                "(#EREIGNIS e)",
                // unknown words change nothing; a later word of a kind wins
                "(#AUS #WO #GELB #XYZ #ROT #SN)",
            })),
            Zeilen({
                "(#ZUSTANDSDEKLARATION A)",
                "(#EREIGNISDEKLARATION e)",
                "(#EREIGNIS e)",
                "(#COUNTDOWN 3)",
                "(#EIN #SN #F #GELB)",
                "(#AUS #SN #F #ROT)",
            }));
}

// A run of blanks shrinks to one, but a blank before ")" stays, so "Rot " is a different name from
// "Rot". A lone slash vanishes and a tab is kept. A carriage return right after a word becomes
// part of the name, as in F, while after a blank it disappears, as in D.
TEST(TTranslation, DeclaredNameRunsToTheClosingParenthesis) {
  EXPECT_EQ(TTextUebersetzen(Zeilen({
                "(#ZUSTANDSDEKLARATION Rot  Gelb)",
                "(#ZUSTANDSDEKLARATION Rot )",
                "(#ZUSTANDSDEKLARATION Ro/t)",
                "(#ZUSTANDSDEKLARATION A\tB)",
                "(  #ZUSTANDSDEKLARATION C)",
                "(#ZUSTANDSDEKLARATION D ",
                "  E)",
                "(#ZUSTANDSDEKLARATION F",
                ")",
            })),
            Zeilen({
                "(#ZUSTANDSDEKLARATION Rot Gelb)",
                "(#ZUSTANDSDEKLARATION Rot )",
                "(#ZUSTANDSDEKLARATION Rot)",
                "(#ZUSTANDSDEKLARATION A\tB)",
                "(#ZUSTANDSDEKLARATION C)",
                "(#ZUSTANDSDEKLARATION D E)",
                "(#ZUSTANDSDEKLARATION F\r)",
            }));
}

// A line break or tab after the keyword, another word before it or lower case makes the form
// unknown. The skipped transition uses names not declared by then, so reading it would raise an
// error, not just add a line.
TEST(TTranslation, KeywordCountsOnlyAtTheStartOfAFormAndBeforeASpace) {
  EXPECT_EQ(TTextUebersetzen(Zeilen({
                "(#ZUSTANDSDEKLARATION",
                "Rot)",
                "(#ÜBERGANGSDEKLARATION",
                " Rot Taste Rot)",
                "(#ZUSTANDSDEKLARATION\tBlau)",
                "(x #ZUSTANDSDEKLARATION Grau)",
                "(#zustandsdeklaration Weiss)",
                "(#ZUSTANDSDEKLARATION Gelb)",
            })),
            Zeilen({"(#ZUSTANDSDEKLARATION Gelb)"}));
}

// A form may start right behind a closing brace, as B does, and a stray ")" outside a form has no
// effect. A comment inside a name leaves no gap: "G{x}H" gives GH.
TEST(TTranslation, CommentsAndTextOutsideFormsAreIgnored) {
  EXPECT_EQ(TTextUebersetzen(Zeilen({
                "{ Kommentar (#ZUSTANDSDEKLARATION A) }(#ZUSTANDSDEKLARATION B)",
                "// (#ZUSTANDSDEKLARATION C)",
                "Text ) aussen (#ZUSTANDSDEKLARATION D) // Rest",
                // a brace in a line comment opens a brace comment that runs on
                "// ein { hier",
                "(#ZUSTANDSDEKLARATION E) }",
                // a line comment begun in a brace comment runs on after the brace
                "{ ein // hier } (#ZUSTANDSDEKLARATION F)",
                "(#ZUSTANDSDEKLARATION G{x}H)",
            })),
            Zeilen({
                "(#ZUSTANDSDEKLARATION B)",
                "(#ZUSTANDSDEKLARATION D)",
                "(#ZUSTANDSDEKLARATION GH)",
            }));
}

TEST(TTranslation, TransitionBodies) {
  // Declarations translate to themselves, so each case adds one line.
  const AnsiString deklarationen = Zeilen({
      "(#ZUSTANDSDEKLARATION A)",
      "(#ZUSTANDSDEKLARATION B)",
      "(#ZUSTANDSDEKLARATION C)",
      "(#EREIGNISDEKLARATION e)",
  });
  // Each koerper follows the declarations as the last line of the input; ergebnis is the line
  // expected for it, without the line break. Where the to-state is missing, its place stays empty:
  // "B e)" gives "B e", two blanks and ")".
  const struct {
    const char* koerper;
    const char* ergebnis;
  } faelle[] = {
      // every word after the event is read as to-state; the last one counts
      {"(#ÜBERGANGSDEKLARATION A e C B A C)", "(#ÜBERGANGSDEKLARATION A e  C)"},
      // a word that runs into "(" is lost
      {"(#ÜBERGANGSDEKLARATION A e B(#COUNTDOWN 1) )", "(#ÜBERGANGSDEKLARATION A e (#COUNTDOWN 1) )"},
      // a body that ends before a to-state
      {"(#ÜBERGANGSDEKLARATION B e)", "(#ÜBERGANGSDEKLARATION B e  )"},
      {"(#ÜBERGANGSDEKLARATION C\r\n  e\r\n  (#EREIGNIS e) (#AUS #A)\r\n  A)",
       "(#ÜBERGANGSDEKLARATION C e (#EREIGNIS e) (#AUS #SN #A #ROT) A)"},
      {"( #ÜBERGANGSDEKLARATION  A  e  (  #COUNTDOWN 0)  B  )", "(#ÜBERGANGSDEKLARATION A e (#COUNTDOWN 0) B)"},
  };
  // koerper has no line break at its end, yet one is expected in the output, because the
  // translator ends each line it writes itself.
  for (const auto& f : faelle)
    EXPECT_EQ(TTextUebersetzen(deklarationen + f.koerper), deklarationen + f.ergebnis + "\r\n") << f.koerper;
}

// Were the transition closed at its own ")", the countdown would stand on a line of its own and B
// would be the to-state.
TEST(TTranslation, UnknownFormInsideATransitionSwallowsItsParenthesis) {
  // The ")" of the unknown form and the transition's own ")" are gathered as
  // text; the transition stays open and takes the next command and word.
  EXPECT_EQ(TTextUebersetzen(Zeilen({
                "(#ZUSTANDSDEKLARATION A)",
                "(#ZUSTANDSDEKLARATION B)",
                "(#EREIGNISDEKLARATION e)",
                "(#ÜBERGANGSDEKLARATION A e (#UNBEKANNT x) B)",
                "(#COUNTDOWN 3) A)",
            })),
            Zeilen({
                "(#ZUSTANDSDEKLARATION A)",
                "(#ZUSTANDSDEKLARATION B)",
                "(#EREIGNISDEKLARATION e)",
                "(#ÜBERGANGSDEKLARATION A e (#COUNTDOWN 3) A)",
            }));
}

// The inner "(" completes the name A, here without the blank before it. The outer form is not
// resumed after the inner one, so C is lost.
TEST(TTranslation, InnerFormEndsTheNameBeforeIt) {
  EXPECT_EQ(TTextUebersetzen(Zeilen({"(#ZUSTANDSDEKLARATION A (#ZUSTANDSDEKLARATION B) C)"})),
            Zeilen({"(#ZUSTANDSDEKLARATION A)", "(#ZUSTANDSDEKLARATION B)"}));
}

// Input order A, e, A, e comes out as A, A, e, e: repeats are neither merged nor refused, and the
// transition still finds its names.
TEST(TTranslation, DuplicateDeclarationsAreAcceptedAndKept) {
  EXPECT_EQ(TTextUebersetzen(Zeilen({
                "(#ZUSTANDSDEKLARATION A)",
                "(#EREIGNISDEKLARATION e)",
                "(#ZUSTANDSDEKLARATION A)",
                "(#EREIGNISDEKLARATION e)",
                "(#ÜBERGANGSDEKLARATION A e A)",
            })),
            Zeilen({
                "(#ZUSTANDSDEKLARATION A)",
                "(#ZUSTANDSDEKLARATION A)",
                "(#EREIGNISDEKLARATION e)",
                "(#EREIGNISDEKLARATION e)",
                "(#ÜBERGANGSDEKLARATION A e  A)",
            }));
}

// An event reference joins its words without a blank, unlike a declared state name, which keeps
// one. Both events must be declared, since either search would raise an error if it failed. Inside
// the transition a line break separates the words instead of a blank.
TEST(TTranslation, EventReferenceIsSearchedAgainWithTheWordsSoFar) {
  // "Taste" must be found at the first blank, "TasteLang" at the ")".
  EXPECT_EQ(TTextUebersetzen(Zeilen({
                "(#ZUSTANDSDEKLARATION A)",
                "(#EREIGNISDEKLARATION Taste)",
                "(#EREIGNISDEKLARATION TasteLang)",
                "(#EREIGNIS Taste Lang)",
                "(#ÜBERGANGSDEKLARATION A Taste (#EREIGNIS Taste",
                "  Lang) A)",
            })),
            Zeilen({
                "(#ZUSTANDSDEKLARATION A)",
                "(#EREIGNISDEKLARATION Taste)",
                "(#EREIGNISDEKLARATION TasteLang)",
                "(#EREIGNIS TasteLang)",
                "(#ÜBERGANGSDEKLARATION A Taste (#EREIGNIS TasteLang) A)",
            }));
}

// Without any form the result is empty, not a single line break, for both the string and the list
// overload.
TEST(TTranslation, EmptyTextGivesEmptyFile) {
  EXPECT_EQ(TTextUebersetzen(AnsiString()), "");
  EXPECT_EQ(TTextUebersetzen(AnsiString("\r\n")), "");
  EXPECT_EQ(TTextUebersetzen(TStringList()), "");
}

// The break added after the first line puts a carriage return into the name A, just as in a text
// with "\r\n". Two forms on one line still give two output lines.
TEST(TTranslation, LinesAreReadEachFollowedByALineBreak) {
  TStringList lines;
  lines.Add("(#ZUSTANDSDEKLARATION A");
  lines.Add(")(#ZUSTANDSDEKLARATION B)");
  EXPECT_EQ(TTextUebersetzen(lines), "(#ZUSTANDSDEKLARATION A\r)\r\n(#ZUSTANDSDEKLARATION B)\r\n");
}

// The literals are split after \xDF and \xDC because the letters that follow, e and B, are hex
// digits and would be read as part of the escape.
TEST(TTranslation, Windows1252BytesPassUnchanged) {
  // "Grün" and "Straße" as single bytes; the keyword's Ü is byte 220.
  const AnsiString text =
      "(#ZUSTANDSDEKLARATION Gr\xFCn)\r\n(#EREIGNISDEKLARATION Stra\xDF"
      "e)\r\n(#\xDC"
      "BERGANGSDEKLARATION Gr\xFCn Stra\xDF"
      "e Gr\xFCn)\r\n";
  EXPECT_EQ(TTextUebersetzen(text),
            "(#ZUSTANDSDEKLARATION Gr\xFCn)\r\n(#EREIGNISDEKLARATION Stra\xDF"
            "e)\r\n(#\xDC"
            "BERGANGSDEKLARATION Gr\xFCn Stra\xDF"
            "e  Gr\xFCn)\r\n");
}

TEST(TTranslation, FormsLeftOpenAtTheEndKeepWhatWasRead) {
  // The line break has ended the word B, so B is kept; with no ")" after it, the carriage return
  // does not enter the name.
  EXPECT_EQ(TTextUebersetzen(AnsiString("(#ZUSTANDSDEKLARATION A B\r\n")), "(#ZUSTANDSDEKLARATION A B)\r\n");
  EXPECT_EQ(TTextUebersetzen(AnsiString("(#EREIGNISDEKLARATION e)(#EREIGNIS e\r\n")),
            "(#EREIGNISDEKLARATION e)\r\n(#EREIGNIS e)\r\n");
  // The text stops directly after e with no separator, so the event is not taken over. Event,
  // commands and to-state are all empty, which leaves three blanks before ")".
  EXPECT_EQ(TTextUebersetzen(AnsiString("(#ZUSTANDSDEKLARATION A)(#EREIGNISDEKLARATION e)(#ÜBERGANGSDEKLARATION A e")),
            "(#ZUSTANDSDEKLARATION A)\r\n(#EREIGNISDEKLARATION e)\r\n(#ÜBERGANGSDEKLARATION A   )\r\n");
}
