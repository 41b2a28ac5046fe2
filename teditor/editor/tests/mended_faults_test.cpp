// The faults the plain key and undo rules had, each with the sequence that
// showed it.

#include "MemoTestHilfen.h"

#include "Classes.h"
#include "VirtualKeys.h"

#include <climits>
#include <filesystem>

namespace {

// How the modifiers of Ctrl+Z and Ctrl+Shift+Z are pressed: held through
// all strokes, or pressed and released around each stroke (in both orders
// for Ctrl and Shift). Every press and release of a modifier is a key
// message of its own, as the keyboard sends it.
enum class TGriff { Gehalten, JedesMal, ShiftZuerstLos };

std::vector<TTastenEreignis> ModifikatorRunter(int key, TModifikatoren nachher) {
  return {{TEreignisArt::Runter, key, nachher}};
}
std::vector<TTastenEreignis> ModifikatorHoch(int key, TModifikatoren nachher) {
  return {{TEreignisArt::Hoch, key, nachher}};
}

std::vector<TTastenEreignis> Rueckgaengig(bool wiederholen, TGriff griff) {
  const TModifikatoren mod = wiederholen ? kCtrlShift : kCtrl;
  if (griff == TGriff::Gehalten) return Druck('Z', mod);
  std::vector<TTastenEreignis> f = ModifikatorRunter(VK_CONTROL, kCtrl);
  if (wiederholen) f = Folge({f, ModifikatorRunter(VK_SHIFT, kCtrlShift)});
  f = Folge({f, Druck('Z', mod)});
  if (!wiederholen) return Folge({f, ModifikatorHoch(VK_CONTROL, {})});
  if (griff == TGriff::ShiftZuerstLos)
    return Folge({f, ModifikatorHoch(VK_SHIFT, kCtrl), ModifikatorHoch(VK_CONTROL, {})});
  return Folge({f, ModifikatorHoch(VK_CONTROL, kShift), ModifikatorHoch(VK_SHIFT, {})});
}

// Fault: the newest state took the caret line before the key limited it, so
// after lines added with Return the second Ctrl+Z recorded a state on its
// key-up, emptied the redo list, and the next Ctrl+Z showed no change;
// releasing Ctrl or Shift after a redo emptied the redo list too.
TEST(MendedFaults, EveryUndoGoesOneStateBackAndEveryRedoOneForward) {
  for (TGriff griff : {TGriff::Gehalten, TGriff::JedesMal, TGriff::ShiftZuerstLos}) {
    TKernEditor e;
    e.Senden(Folge({Tippen("a"), Druck(VK_RETURN), Druck(VK_RETURN), Tippen("b"), Druck(VK_RETURN)}));
    if (griff == TGriff::Gehalten) e.Senden(ModifikatorRunter(VK_CONTROL, kCtrl));
    const char* zurueck[] = {"a\n\n|", "a\n|", "|", "|"};
    for (const char* erwartet : zurueck) {
      e.Senden(Rueckgaengig(false, griff));
      EXPECT_EQ(Zeigen(e.text), erwartet) << static_cast<int>(griff);
    }
    if (griff == TGriff::Gehalten) e.Senden(ModifikatorRunter(VK_SHIFT, kCtrlShift));
    const char* vor[] = {"a\n|", "a\n\n|", "a\n\nb\n|", "a\n\nb\n|"};
    for (const char* erwartet : vor) {
      e.Senden(Rueckgaengig(true, griff));
      EXPECT_EQ(Zeigen(e.text), erwartet) << static_cast<int>(griff);
    }
    if (griff == TGriff::Gehalten) e.Senden(Folge({ModifikatorHoch(VK_SHIFT, kCtrl), ModifikatorHoch(VK_CONTROL, {})}));
    // And back once more: the walk forward recorded nothing on the way.
    e.Senden(Rueckgaengig(false, griff));
    EXPECT_EQ(Zeigen(e.text), "a\n\n|") << static_cast<int>(griff);
    EXPECT_EQ(e.text.RedoList.size(), 1u) << static_cast<int>(griff);
  }
}

TEST(MendedFaults, ReleasingModifiersAfterARedoKeepsTheRedoList) {
  TKernEditor e;
  e.Senden(Folge({Tippen("a"), Druck(VK_RETURN), Tippen("b"), Druck(VK_RETURN), Tippen("c"), Druck(VK_RETURN)}));
  e.Senden(Folge({Druck('Z', kCtrl), Druck('Z', kCtrl), Druck('Z', kCtrl)}));
  ASSERT_EQ(e.text.RedoList.size(), 3u);
  e.Senden(Folge({ModifikatorRunter(VK_CONTROL, kCtrl), ModifikatorRunter(VK_SHIFT, kCtrlShift), Druck('Z', kCtrlShift),
                  ModifikatorHoch(VK_SHIFT, kCtrl)}));
  EXPECT_EQ(e.text.RedoList.size(), 2u) << "releasing Shift records nothing";
  e.Senden(ModifikatorHoch(VK_CONTROL, {}));
  EXPECT_EQ(e.text.RedoList.size(), 2u) << "releasing Ctrl records nothing";
  EXPECT_EQ(Zeigen(e.text), "a\n|");
}

// Fault: replacing the whole text left the constructor's empty state as the
// oldest one, so one Ctrl+Z after typing in a loaded file showed the empty
// text (and Ctrl+S would then save it over the file).
TEST(MendedFaults, AWholeNewTextIsTheOnlyUndoStateAndStartsAfresh) {
  const std::filesystem::path datei = std::filesystem::temp_directory_path() / "mended_faults_test.t";
  WriteFileBytes(datei.string(), "Zeile 1\r\nZeile 2\r\n");

  TKernEditor e;
  Setzen(e.text, "alt\nal[t]|");
  e.Senden(Folge({Tippen("x"), Druck(VK_UP)}));
  e.text.Margin.SetBookmark(1, 1);
  e.text.SetVScroll(3);
  e.text.SetHScroll(40);
  e.text.SelAnchor = 5;
  ASSERT_EQ(e.text.UndoList.size(), 2u);

  e.text.Lines.LoadFromFile(datei.string());
  EXPECT_EQ(Zeigen(e.text), "|Zeile 1\nZeile 2");
  EXPECT_EQ(e.text.VScroll, 0);
  EXPECT_EQ(e.text.HScroll, 0);
  EXPECT_EQ(e.text.SelAnchor, 0);
  EXPECT_EQ(e.text.Margin.Bookmarks[1], -1);
  ASSERT_EQ(e.text.UndoList.size(), 1u);
  EXPECT_EQ(e.text.UndoList[0].Text.Text(), "Zeile 1\r\nZeile 2\r\n");
  EXPECT_TRUE(e.text.RedoList.empty());

  e.Senden(Folge({Druck(VK_END), Tippen("!"), Druck('Z', kCtrl)}));
  EXPECT_EQ(Zeigen(e.text), "|Zeile 1\nZeile 2") << "one Ctrl+Z after typing returns to the loaded file";
  e.Senden(Druck('Z', kCtrl));
  EXPECT_EQ(Zeigen(e.text), "|Zeile 1\nZeile 2") << "and no further";
  e.text.Lines.SaveToFile(datei.string());
  EXPECT_EQ(ReadFileBytes(datei.string()), "Zeile 1\r\nZeile 2\r\n");
  std::filesystem::remove(datei);
}

// Fault: Shift+Left and Shift+Right over a line break selected only its CR
// or its LF, so Delete changed nothing visible and typing over it came out
// reversed ("34" read "43").
TEST(MendedFaults, ALineBreakIsOneCharacterForTheSelection) {
  const struct {
    const char* name;
    const char* vorher;
    std::vector<TTastenEreignis> tasten;
    const char* nachher;
  } faelle[] = {
      {"Shift+Right at a line end selects the break", "12|\n56", Druck(VK_RIGHT, kShift), "12[\n]|56"},
      {"Shift+Left at a line start selects the break", "12\n|56", Druck(VK_LEFT, kShift), "12|[\n]56 <"},
      {"Delete then joins the lines", "12|\n56", Folge({Druck(VK_RIGHT, kShift), Druck(VK_DELETE)}), "12|56"},
      {"from the other side as well", "12\n|56", Folge({Druck(VK_LEFT, kShift), Druck(VK_DELETE)}), "12|56"},
      {"typing over it keeps the order", "12|\n56", Folge({Druck(VK_RIGHT, kShift), Tippen("34")}), "1234|56"},
      {"also after Shift+Left", "12\n|56", Folge({Druck(VK_LEFT, kShift), Tippen("34")}), "1234|56"},
      {"and over two breaks", "1|\n\n2", Folge({Druck(VK_RIGHT, kShift), Druck(VK_RIGHT, kShift), Tippen("x")}),
       "1x|2"},
  };
  for (const auto& f : faelle) {
    TKernEditor e;
    Setzen(e.text, f.vorher);
    e.Senden(f.tasten);
    EXPECT_EQ(Zeigen(e.text), f.nachher) << f.name;
  }
}

// Fault: a key of the Ctrl+Alt character table that also is a Ctrl command
// inserted its character and then jumped to a bookmark (0, 2, 3, 7, 8, 9),
// set one (with Shift) or emptied the clipboard (C, X).
TEST(MendedFaults, CtrlAltCharacterKeysOnlyInsertTheirCharacter) {
  for (int key : {'0', '2', '3', '7', '8', '9', 'C', 'X'}) {
    for (bool shift : {false, true}) {
      TKernEditor e;
      Setzen(e.text, "a\nb\nc|");
      for (int n = 0; n < 10; ++n) e.text.Margin.SetBookmark(n, 0);
      e.fenster.zwischenablage = "bleibt";
      e.Senden(Druck(key, TModifikatoren{shift, true, true}));
      EXPECT_EQ(e.text.CaretY, 2) << key << " no jump";
      EXPECT_EQ(e.text.Lines[2], "c" + AnsiString(1, static_cast<char>(StrgAltZeichen(key)))) << key;
      EXPECT_EQ(e.fenster.zwischenablage.value_or(""), "bleibt") << key;
      for (int n = 0; n < 10; ++n) EXPECT_EQ(e.text.Margin.Bookmarks[static_cast<std::size_t>(n)], 0) << key;
    }
  }
}

// Fault: characters typed with AltGr arrive as Ctrl+Alt, so the character the
// keyboard layout produced was dropped and only the table's was used - the
// wrong one on other layouts, none for keys outside the table.
TEST(MendedFaults, AltGrCharactersArriveExactlyOnce) {
  const struct {
    const char* name;
    int key;
    int zeichen;  // what the layout typed, -1: no character
    const char* nachher;
  } faelle[] = {
      {"German AltGr+Q: the table and the layout agree", 'Q', '@', "x@|"},
      {"no character from the layout: the table's", 'Q', -1, "x@|"},
      {"another layout's character for a table key", 'E', 233, "x\xE9|"},
      {"a key outside the table", 0xDC, '|', "x||"},
      {"AltGr+7 on a German keyboard", '7', '{', "x{|"},
      {"a control code is no character", 'Q', 17, "x@|"},
  };
  for (const auto& f : faelle) {
    TKernEditor e;
    Setzen(e.text, "x|");
    e.Senden(Druck(f.key, kCtrlAlt, f.zeichen));
    EXPECT_EQ(Zeigen(e.text), f.nachher) << f.name;
  }
  // Replacing a selection with an AltGr character.
  TKernEditor e;
  Setzen(e.text, "[ab]|c");
  e.Senden(Druck('E', kCtrlAlt, 233));
  EXPECT_EQ(Zeigen(e.text), "\xE9|c");
}

// Fault: a bookmark jump with the column beyond the bookmark's line went on
// to the next line's start like the other keys; it stays on the line.
TEST(MendedFaults, ABookmarkJumpStaysOnTheBookmarksLine) {
  TKernEditor e;
  Setzen(e.text, "lange Zeile|\nkurz\nx");
  e.text.Margin.SetBookmark(1, 1);
  e.Senden(Druck('1', kCtrl));
  EXPECT_EQ(Zeigen(e.text), "lange Zeile\nkurz|\nx");
  // Page Down keeps the rule of the other keys.
  Setzen(e.text, "lange Zeile|\nkurz\nx");
  e.fenster.hoehe = 15;  // one whole line
  e.Senden(Druck(VK_NEXT));
  EXPECT_EQ(Zeigen(e.text), "lange Zeile\nkurz\n|x");
}

// Fault: a caret left outside the text (a mouse drag may do that) made the
// next key read a line that is not there.
TEST(MendedFaults, TheCaretIsBroughtIntoTheTextBeforeAnyKeyActs) {
  const struct {
    const char* name;
    std::vector<TTastenEreignis> tasten;
    const char* nachher;
  } faelle[] = {
      {"Backspace", Druck(VK_BACK), "ab\ncd|"},
      {"Delete", Druck(VK_DELETE), "ab\ncde|"},
      {"End", Druck(VK_END), "ab\ncde|"},
      {"Ctrl+Left", Druck(VK_LEFT, kCtrl), "ab\n|cde"},
      {"Ctrl+Right", Druck(VK_RIGHT, kCtrl), "ab\ncde|"},
      {"Shift+Left", Druck(VK_LEFT, kShift), "ab\ncd|[e] <"},
      {"a typed character", Tippen("x"), "ab\ncdex|"},
      {"Ctrl+Shift+digit", Druck('4', kCtrlShift), "ab\ncde|"},
  };
  for (const auto& f : faelle) {
    for (const TPoint draussen : {Point(9, 7), Point(-3, 1), Point(2, -5), Point(-1, -1)}) {
      TKernEditor e;
      Setzen(e.text, "ab\ncde|");
      e.text.CaretX = draussen.x;
      e.text.CaretY = draussen.y;
      e.Senden(f.tasten);
      if (draussen.x >= 0 && draussen.y >= 1) {
        EXPECT_EQ(Zeigen(e.text), f.nachher) << f.name;
      } else {
        // Brought to the start of a line: only check that the caret is in the text.
        EXPECT_GE(e.text.CaretY, 0) << f.name;
        EXPECT_LE(e.text.CaretY, e.text.Lines.Count() - 1) << f.name;
        EXPECT_LE(e.text.CaretX, e.text.Lines.Length(e.text.CaretY)) << f.name;
        EXPECT_GE(e.text.CaretX, 0) << f.name;
      }
    }
  }
}

// Fault: offsets and scroll ranges in 32 bits overflow on big texts.
TEST(MendedFaults, OffsetsAndScrollRangesDoNotOverflow) {
  TKernEditor e;
  e.text.Lines.SetText("ab\r\ncd");
  EXPECT_EQ(e.text.PosToOffset(INT_MAX, 1), std::int64_t{INT_MAX} + 4);
  EXPECT_EQ(e.text.OffsetToPos(std::int64_t{INT_MAX} * 4).y, 0);

  // A line whose width in pixels is beyond 32 bits.
  class TBreiteSchrift : public TFensterAttrappe {
   public:
    int TextBreite(const AnsiString& text) override { return 100000 * static_cast<int>(text.size()); }
  };
  TBreiteSchrift fenster;
  TMemoText text(fenster);
  TMemoTastatur tastatur(text);
  text.Lines.SetText(AnsiString(30000, 'w'));
  tastatur.TasteRunter(VK_END, {});
  EXPECT_EQ(fenster.horz.max, INT_MAX) << "the range stops at the largest value, it does not turn negative";
  EXPECT_EQ(text.HScroll, INT_MAX) << "the view follows the caret as far as it can";
  EXPECT_GT(text.GetCaretXPix(), 0);
}

}  // namespace
