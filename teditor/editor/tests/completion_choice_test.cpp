// The completion popup's decisions without a window: the prefix at the
// caret, the entries it keeps, and the text after an entry is accepted.

#include "KibitzWahl.h"
#include "MemoTestHilfen.h"

#include <gtest/gtest.h>

namespace {

// Runs tables of cases through the text logic behind a fake window. Each case builds a fresh
// TKernEditor, so nothing carries over from one row to the next, and Setzen must place text, caret
// and selection before the completion functions read them. Results come back as a filtered list or
// as one string from Zeigen. Gefiltert keeps the order and duplicates of its input, so expected
// lists must follow the order of the entries.
std::vector<AnsiString> Gefiltert(const std::vector<AnsiString>& eintraege, const AnsiString& praefix) {
  std::vector<AnsiString> bleiben;
  for (const AnsiString& e : eintraege)
    if (KibitzPasst(e, praefix)) bleiben.push_back(e);
  return bleiben;
}

}  // namespace

TEST(CompletionChoice, PrefixAtTheCaretFiltersTheWordList) {
  const struct {
    const char* name;
    const char* text;  // caret and selection in the editor tests' notation
    std::vector<AnsiString> eintraege;
    AnsiString praefix;
    std::vector<AnsiString> bleiben;
  } faelle[] = {
      {"separator before the word stays in the prefix", "(#zu|",
       {"#ZUSTANDSDEKLARATION", "#ZUSTAND", "#EREIGNIS"}, "#ZU", {"#ZUSTANDSDEKLARATION", "#ZUSTAND"}},
      {"a dot is dropped from the prefix", "obj.me|", {"METHODE", "MENGE"}, "ME", {"METHODE", "MENGE"}},
      {"entries shorter than the prefix go", "#zusta|", {"#ZU", "#ZUSTAND"}, "#ZUSTA", {"#ZUSTAND"}},
      {"an empty line keeps every entry", "|", {"B", "a", ""}, "", {"B", "a", ""}},
      {"after a space only entries with a space stay", "x abc|", {"ABCD", " ABCD", " AB"}, " ABC", {" ABCD"}},
      {"only a to z are upper-cased", "\xE4x|", {"\xE4XY", "\xC4XY"}, "\xE4X", {"\xE4XY"}},
      {"the entry is upper-cased for the comparison", "#zu|", {"#zustand", "#Zu"}, "#ZU", {"#zustand", "#Zu"}},
      {"a selection is the prefix", "a [bc]", {"BCD", "ABC"}, "BC", {"BCD"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TKernEditor e;
    Setzen(e.text, f.text);
    const AnsiString praefix = KibitzPraefix(e.text.GetWordAtCaret());
    EXPECT_EQ(praefix, f.praefix);
    // Filters with the computed prefix, not the expected one, so a wrong prefix can fail both
    // checks of a row.
    EXPECT_EQ(Gefiltert(f.eintraege, praefix), f.bleiben);
  }
}

TEST(CompletionChoice, AcceptedEntryReplacesThePrefixItWasChosenFor) {
  const struct {
    const char* name;
    const char* vorher;
    AnsiString eintrag;
    const char* nachher;
  } faelle[] = {
      {"word replaced, the separator kept", "(#zu|", "ZUSTAND", "(#ZUSTAND|"},
      {"an entry with the separator replaces it once", "(#zu|", "#ZUSTAND", "(#ZUSTAND|"},
      {"the same with text behind the caret", "(#zu| x", "#ZUSTAND", "(#ZUSTAND| x"},
      {"caret inside the word: the whole word goes", "#zu|st", "#ZUSTAND", "#ZUSTAND|"},
      {"after a dot only the word is replaced", "obj.me|", "MENGE", "obj.MENGE|"},
      {"an entry that begins with a dot keeps the text's dot", "obj.me|", ".ME", "obj..ME|"},
      {"an entry with a leading space after a space", "x abc|", " ABCD", "x ABCD|"},
      {"at the start of a line it is inserted", "|abc", "#EIN", "#EIN|abc"},
      {"right behind a separator it is inserted", "(|", "#A", "(#A|"},
      {"behind a separator a selection is replaced", "x [ab]|", "#F", "x #F|"},
      {"the word at the line start", "zu|", "#ZUSTAND", "#ZUSTAND|"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TKernEditor e;
    Setzen(e.text, f.vorher);
    KibitzEintragSetzen(e.text, f.eintrag);
    // Compares text, caret and selection at once; an expected string without brackets also demands
    // that no selection is left. For "#zu|st" the caret must move from column 3 to 8, the end of
    // "#ZUSTAND".
    EXPECT_EQ(Zeigen(e.text), f.nachher);
  }
}

// Enter accepts twice (for its key-down and for its character); the second
// run must find nothing left to change, also for an entry that begins with
// the separator, which a replacement of the word alone doubled each time.
TEST(CompletionChoice, AcceptingTheSameEntryAgainChangesNothing) {
  const struct {
    const char* vorher;
    AnsiString eintrag;
    const char* nachher;
  } faelle[] = {
      {"(#zu|", "#ZUSTAND", "(#ZUSTAND|"},
      {"(#zu|", "ZUSTAND", "(#ZUSTAND|"},
      {"obj.me|", "MENGE", "obj.MENGE|"},
      {"#zu|", "#ZUSTANDSDEKLARATION", "#ZUSTANDSDEKLARATION|"},
  };
  for (const auto& f : faelle) {
    // The rows have no name, so the inputs label the case; vorher is a plain pointer, and + needs
    // the std::string to join them.
    SCOPED_TRACE(f.vorher + std::string(" + ") + f.eintrag);
    TKernEditor e;
    Setzen(e.text, f.vorher);
    KibitzEintragSetzen(e.text, f.eintrag);
    // Works on what the first call left: in "(#ZUSTAND|" the word at the caret is now the accepted
    // entry itself.
    KibitzEintragSetzen(e.text, f.eintrag);
    EXPECT_EQ(Zeigen(e.text), f.nachher);
  }
}
