// The colouring rules of one line and the block states of the lines above
// the view, without a window. A line's colours are written as one letter
// per column: s string, k comment, w keyword, z integer, n standard,
// y symbol; upper case when selected; '.' a column no piece covered.

#include "BlockStaende.h"
#include "MemoTestHilfen.h"
#include "ZufallsTasten.h"
#include "WortGrenzen.h"
#include "ZeilenZerleger.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks how one line is split into coloured pieces and how the block comment state is carried
// from line to line, on plain strings and without a control. TRegelnMit holds a small keyword list
// and the rules derived from it. Farben runs lines through the splitter and writes the pieces as
// letters, which the table tests compare with expected strings. The remaining tests deal with
// hidden lines: VollerScan works out the state from the top each time, and the kept states must
// give the same answer after random edits. Tests that change the words or the string character
// call Ableiten again before splitting.
struct TRegelnMit {
  // Kept in lower case, because the lookup folds the text's word to lower case before searching;
  // an entry with a capital would not be found.
  std::set<std::string> woerter{"alpha", "beta", "gamma", "\xE4rger"};
  TTokenRegeln regeln;
  TRegelnMit() {
    regeln.SeparatorChars = kSeparatorChars;
    regeln.CommentZeile = "//";
    regeln.GCom2Begin = "{";
    regeln.GCom2End = "}";
    regeln.GCom1Begin = "(*";
    regeln.GCom1End = "*)";
    regeln.StringBeginEnd = '\'';
    Ableiten();
  }
  // Derives the symbol characters, the keyword separators and the lookup from the words and
  // delimiters as they are now. A later change to these does not reach the two sets until this
  // runs again.
  void Ableiten() {
    const TTokenRegeln& r = regeln;
    regeln.SymbolChars = SymbolZeichen(kSeparatorChars, r.StringBeginEnd,
                                       {r.GCom1Begin, r.GCom1End, r.CommentZeile, r.GCom2Begin, r.GCom2End});
    // Starts from the separators and takes out the characters that occur in keywords. With
    // "#zustand" in the list, "#" no longer separates, so the word can be found in one piece.
    TByteSet ks = kSeparatorChars;
    for (const std::string& w : woerter)
      for (char c : w) ks >> static_cast<unsigned char>(c);
    regeln.KeywordSymbolChars = ks;
    // The lookup holds a pointer to this object. In a copy of the struct, it would still search
    // the original's words, so the tests use the object in place.
    regeln.IstSchluesselwort = [this](std::string_view p) {
      // Case folded like the sorted list's search: ASCII and the umlauts used here.
      std::string k(p);
      for (char& c : k) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '\xC4') c = '\xE4';
      }
      return woerter.count(k) > 0;
    };
  }
};

char Buchstabe(TFontArt a, bool markiert) {
  // Indexed by the numeric value of TFontArt, so the letters must stand in the order of its
  // enumerators.
  static const char kB[] = "skwzny";
  const char b = kB[static_cast<int>(a)];
  return markiert ? static_cast<char>(b - 'a' + 'A') : b;
}

// Colours of consecutive lines, one string per line.
std::vector<std::string> Farben(const std::vector<std::string>& zeilen, const TTokenRegeln& r,
                                std::int64_t markVon = 0, std::int64_t markBis = 0) {
  std::vector<std::string> aus;
  // One run object serves all lines of a call; it carries an open block comment from one line to
  // the next.
  TZeilenLauf lauf;
  std::int64_t offset = 0;
  for (const std::string& z : zeilen) {
    // Filled with dots first, so a column that no piece covers stays visible in the comparison.
    std::string f(z.size(), '.');
    // The selection is given in offsets of the whole text and converted for each line. For "beta"
    // and "12 x" with 2 to 9, the second line starts at 6 and gets -4 to 3, so its columns 0 to 2
    // are selected. The end is exclusive.
    lauf.MarkVon = markVon - offset;
    lauf.MarkBis = markBis - offset;
    ZeileZerlegen(z, r, lauf, 0, 1 << 30, [&](const TStueck& s) {
      for (int i = 0; i < s.Laenge; ++i) f[static_cast<std::size_t>(s.Spalte + i)] = Buchstabe(s.Art, s.Markiert);
    });
    aus.push_back(f);
    // The 2 stands for the line break, which counts as two characters in selection offsets.
    offset += static_cast<std::int64_t>(z.size()) + 2;
  }
  return aus;
}

TEST(HighlightingRules, OneLineTable) {
  struct Fall {
    const char* name;
    std::string zeile;
    std::string farben;
  };
  // Some rows turn on exact counts. "$" with 17 hex digits would need 68 bits, one digit more than
  // 64 bits hold. In "-5" the minus is a symbol and only the 5 an integer, while "12a" is standard
  // text as a whole. Delimiters of strings and comments take the colour of what they enclose, as
  // in "(* b *)", which gives seven times k.
  const Fall faelle[] = {
      {"keyword case folded, longer word not", "alpha ALPHA Alpha alphas", "wwwwwywwwwwywwwwwynnnnnn"},
      {"umlaut keyword in either case", "\xE4rger \xC4RGER", "wwwwwywwwww"},
      {"string between quotes", "x := 'a b' ;", "nyyyyysysyyy"},
      {"integers and what is not one", "12 $1F 0x1F 12a -5", "zzyzzzyzzzzynnnyyz"},
      {"hex beyond 64 bits is no integer", "$11111111111111111", "nnnnnnnnnnnnnnnnnn"},
      {"-2147483648 as 64-bit hex is no integer", "$FFFFFFFF80000000 $7FFFFFFF", "nnnnnnnnnnnnnnnnnyzzzzzzzzz"},
      {"line comment hides a block opener", "a // { b", "nykkkkkk"},
      {"comment mark in a string starts nothing", "'a//b' c", "ysyysyyn"},
      {"string character in a comment flips nothing", "// it's", "kkkkkkk"},
      {"block opened and closed in a line", "a (* b *) c", "nykkkkkkkyn"},
  };
  TRegelnMit m;
  // Every row gets its own call and thus a fresh run, so a block left open by one row cannot
  // colour the next.
  for (const Fall& f : faelle) EXPECT_EQ(Farben({f.zeile}, m.regeln)[0], f.farben) << f.name;
}

TEST(HighlightingRules, BlockCommentOverLines) {
  TRegelnMit m;
  // The opener colours the rest of its line, the line between is comment throughout, and the
  // closing brace still belongs to the comment: "e } f" gives kkk, then y and n.
  EXPECT_EQ(Farben({"a", "b { c", "d", "e } f", "g"}, m.regeln),
            (std::vector<std::string>{"n", "nykkk", "k", "kkkyn", "n"}));
}

TEST(HighlightingRules, SelectionSplitsPiecesAndKeywordsLoseTheirFont) {
  TRegelnMit m;
  // "alpha beta" with "ph" selected (offsets 2..3): "al", "ph", "a" looked up alone.
  EXPECT_EQ(Farben({"alpha beta"}, m.regeln, 2, 4)[0], "nnNNnywwww");
  // Selection over the line break into the next line.
  EXPECT_EQ(Farben({"beta", "12 x"}, m.regeln, 2, 9), (std::vector<std::string>{"nnNN", "ZZYn"}));
}

TEST(HighlightingRules, KeywordsWithSymbolsFormOneToken) {
  TRegelnMit m;
  m.woerter = {"#zustand"};
  m.regeln.KeywordSymbolsAreWords = true;
  m.regeln.StringBeginEnd = '\0';
  // Must follow the changes above it: "#" leaves the keyword separators and the quote is no longer
  // a string delimiter. That is why "#ZUSTAND" is eight times w, while 'y' comes out as symbol,
  // standard, symbol.
  m.Ableiten();
  EXPECT_EQ(Farben({"#ZUSTAND x 'y'"}, m.regeln)[0], "wwwwwwwwynyyny");
}

TEST(HighlightingRules, HiddenLineScanLastDelimiterWins) {
  TRegelnMit m;
  struct Fall {
    std::string zeile;
    TBlockWirkung wirkung;
  } const faelle[] = {
      {"nothing here", TBlockWirkung::Keine},
      {"a { b", TBlockWirkung::Oeffnet},
      {"a { b } c", TBlockWirkung::Schliesst},
      {"a *) b (* c", TBlockWirkung::Oeffnet},
      {"// {", TBlockWirkung::Oeffnet},  // the scan ignores line comments
      {"'}'", TBlockWirkung::Schliesst},
      {"(*)", TBlockWirkung::Schliesst},
  };
  // The result depends on the last delimiter found, without regard to quotes or what came before.
  // In "(*)" the opener starts at column 0 and the closer at column 1, sharing the star, and the
  // closer wins.
  for (const Fall& f : faelle) EXPECT_EQ(VerborgeneZeile(f.zeile, m.regeln), f.wirkung) << f.zeile;
  // An empty opener matches nowhere, so the brace in the next line has no effect.
  m.regeln.GCom2Begin.clear();
  EXPECT_EQ(VerborgeneZeile("a { b", m.regeln), TBlockWirkung::Keine);
}

// The literal state: scan every line above afresh.
bool VollerScan(const TZeilenStand& t, int zeile, const TTokenRegeln& r) {
  bool zustand = false;
  for (int i = 0; i < zeile; ++i) {
    const TBlockWirkung w = VerborgeneZeile(t.Zeile(i), r);
    if (w != TBlockWirkung::Keine) zustand = w == TBlockWirkung::Oeffnet;
  }
  return zustand;
}

TEST(HighlightingRules, KeptBlockStatesEqualTheFullScanThroughRandomEdits) {
  TRegelnMit m;
  std::mt19937 zufall(18);
  const char* stuecke[] = {"a", " ", "{", "}", "(*", "*)", "x", "//"};
  auto zufallsZeile = [&] {
    std::string z;
    const int n = static_cast<int>(zufall() % 5);
    for (int i = 0; i < n; ++i) z += stuecke[zufall() % 8];
    return z;
  };
  for (int runde = 0; runde < 20; ++runde) {
    std::vector<std::string> anfang;
    for (int i = 0; i < 60; ++i) anfang.push_back(zufallsZeile());
    // The views point into the strings of anfang, so they are taken after the vector is complete;
    // growing it later could move the strings and leave the views dangling.
    std::vector<std::string_view> views(anfang.begin(), anfang.end());
    TZeilenStand text = TZeilenStand::AusZeilen(views);
    TBlockStaende staende;
    std::vector<std::string> neueZeilen;
    for (int schritt = 0; schritt < 40; ++schritt) {
      // The + 1 includes the position behind the last line, whose state depends on the whole text.
      const int frage = static_cast<int>(zufall() % static_cast<unsigned>(text.Count() + 1));
      // Asked before the edit, at a random depth, so that the following replacement meets kept
      // states that reach sometimes above and sometimes below the changed lines.
      ASSERT_EQ(staende.AmAnfang(text, frage, m.regeln), VollerScan(text, frage, m.regeln))
          << "round " << runde << " step " << schritt << " line " << frage;
      const int von = static_cast<int>(zufall() % static_cast<unsigned>(text.Count() + 1));
      // Replaces 0 to 2 lines, limited to the end of the text, by 0 to 2 new ones. That mixes
      // insertions, deletions, replacements and edits that change nothing.
      const int bis = std::min(text.Count(), von + static_cast<int>(zufall() % 3));
      neueZeilen.clear();
      for (unsigned k = zufall() % 3; k > 0; --k) neueZeilen.push_back(zufallsZeile());
      std::vector<std::string_view> neu(neueZeilen.begin(), neueZeilen.end());
      text = text.Ersetzt(von, bis, neu);
      // Needs the same range as the text's own replacement, in line numbers from before the edit,
      // and the number of new lines, so that the states below can move along.
      staende.Ersetzt(von, bis, static_cast<int>(neu.size()));
    }
  }
}

TEST(HighlightingRules, TheEditorsBlockStatesFollowEveryEditUndoAndNewText) {
  // Delimiters the random texts are full of, so that edits open and close
  // blocks all the time.
  TRegelnMit m;
  // The rules are fixed before the loop and stay the same throughout, because kept states compare
  // with a full scan only under the rules they were worked out with.
  m.regeln.GCom2Begin = "(#";
  m.regeln.GCom2End = ")";
  m.regeln.GCom1Begin = "ab";
  m.regeln.GCom1End = "cd";
  for (unsigned seed = 1; seed <= 4; ++seed) {
    TKernEditor e;
    TZufallsTasten zufall(seed);
    e.text.Lines.SetText(zufall.LangerText());
    for (int schritt = 0; schritt < 1500; ++schritt) {
      const TZufallsAktion a = zufall.Naechste(e.text.Lines.Stand().Laenge());
      switch (a.Art) {
        // The block states are not told about these edits here; they have to follow through the
        // editor itself, undo and redo included.
        case TZufallsAktion::TArt::Tasten: e.Senden(a.Tasten); break;
        case TZufallsAktion::TArt::NeuerText: e.text.Lines.SetText(a.Text); break;
        case TZufallsAktion::TArt::Auswahl:
          e.text.SelStart = a.SelStart;
          e.text.SelLength = a.SelLength;
          break;
        // Skipped because moving the caret changes no text and so no block state.
        case TZufallsAktion::TArt::CaretDraussen: break;
      }
      const TZeilenStand& t = e.text.Lines.Stand();
      for (int frage : {t.Count() / 2, t.Count(), static_cast<int>(static_cast<unsigned>(schritt * 7919) %
                                                                  static_cast<unsigned>(t.Count() + 1))})
        ASSERT_EQ(e.text.BlockStaende.AmAnfang(t, frage, m.regeln), VollerScan(t, frage, m.regeln))
            << "seed " << seed << " step " << schritt << " line " << frage;
    }
  }
}

}  // namespace
