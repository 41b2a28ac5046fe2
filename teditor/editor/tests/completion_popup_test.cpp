// The completion popup as a window: where it opens, what it lists, and the
// keys typed into its list, sent as real key events to the list's widget.

#include "Caret.h"
#include "Forms.h"
#include "MemoTestHilfen.h"
#include "NewColorMemo.h"
#include "QtInput.h"

#include <QPointer>

namespace {

// Drives the completion popup from outside: a shown form with an editor on it, and key events sent
// to the popup's list widget instead of the editor. Oeffnen sets the text from a string that marks
// the caret with "|", installs a host handler that fills the word list, and opens the popup.
// Waehlen and Taste then act as the user inside the list. The tests compare the editor's text, the
// listed entries, visibility and focus afterwards. Taste, Waehlen and Eintraege go through
// memo->Kibitz, so they need a popup that has been opened before.
class CompletionPopup : public testing::Test {
 protected:
  CompletionPopup() {
    form = new TForm(nullptr);
    form->SetBounds(100, 80, 400, 300);
    memo = new TNewColorMemo(form);
    memo->SetParent(form);
    memo->SetBounds(0, 0, 380, 260);
    highlighter = new TVexHighlighter(form);
    memo->SetHighlighter(highlighter);
    form->Show();
    // The window system activates a window some time after Show, so the fixture waits here.
    // Without an active window, the focus set on the next line would not make the editor the
    // widget that has keyboard focus, and the focus checks would fail.
    EXPECT_TRUE(WaitFor([this] { return WidgetOf(form)->isActiveWindow(); }));
    memo->SetFocus();
    memo->MeasureFont();
  }
  // Touches the form but not memo, because GoesWithItsEditor has already freed the memo when this
  // runs.
  ~CompletionPopup() override {
    DestroyCaret();
    TObject::Free(form);
  }

  // The text with the caret as the editor tests write it, then Ctrl+Space
  // with the given word list.
  void Oeffnen(const std::string& text, std::vector<AnsiString> woerter) {
    Setzen(*memo, text);
    // The handler is stored in the memo and outlives this call, hence the word list captured by
    // value; a reference to the parameter would dangle at the next opening.
    memo->OnKibitzOpen = [woerter](TObject*, TVexKibitz* k) {
      k->items->Clear();
      for (const AnsiString& w : woerter) k->items->Add(w);
    };
    memo->OpenKibitz();
  }
  // The user clicks into the list and goes down to the n-th entry.
  void Waehlen(int n) {
    memo->Kibitz->list->SetFocus();
    // A list just opened has no chosen entry (index -1), so n + 1 presses are needed: for n = 1
    // the index goes -1, 0, 1.
    for (int i = 0; i <= n; ++i) Taste(Qt::Key_Down);
  }
  void Taste(int key, const QString& text = QString()) { SendKey(memo->Kibitz->list, key, text); }
  std::vector<AnsiString> Eintraege() { return memo->Kibitz->list->Items()->Lines(); }

  TForm* form;
  TNewColorMemo* memo;
  TVexHighlighter* highlighter;
};

}  // namespace

TEST_F(CompletionPopup, OpensEmptyBelowTheCaretLineWithoutAHostAndLeavesTheFocusInTheEditor) {
  Setzen(*memo, "ab\ncd ef|");
  memo->OpenKibitz();
  TVexKibitz* k = memo->Kibitz;
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->Visible());
  EXPECT_EQ(k->list->Count(), 0);
  // The popup's Left and Top are compared in screen coordinates, so the point one line height
  // below the caret is converted first.
  const TPoint unten = memo->ClientToScreen(TPoint{memo->GetCaretXPix(), memo->GetCaretYPix() + memo->LineHeight});
  // Guards the position check: at caret x 0, a popup that ignored the caret's column would pass
  // too.
  EXPECT_GT(memo->GetCaretXPix(), 0);
  EXPECT_EQ(k->Left(), unten.x);
  EXPECT_EQ(k->Top(), unten.y + 2);
  EXPECT_EQ(k->Width(), 200);
  EXPECT_EQ(k->Height(), 100);
  EXPECT_TRUE(WaitFor([this] { return memo->Focused(); }));
  // Typing goes on in the editor.
  SendKey(memo, Qt::Key_X, "x");
  EXPECT_EQ(Zeigen(*memo), "ab\ncd efx|");
  EXPECT_TRUE(k->Visible());
}

TEST_F(CompletionPopup, ShowsTheEntriesThatBeginWithThePrefix) {
  Oeffnen("(#zu|", {"#ZUSTANDSDEKLARATION", "#ZUSTAND", "#EREIGNIS"});
  EXPECT_EQ(Eintraege(), (std::vector<AnsiString>{"#ZUSTANDSDEKLARATION", "#ZUSTAND"}));
  // Filtering leaves the host's list whole: three items stay in items while the list shows two.
  // Matching ignores case, and the entries keep the host's order.
  EXPECT_EQ(memo->Kibitz->items->Count(), 3);
  Oeffnen("obj.me|", {"METHODE", "MENGE", "MAX"});
  EXPECT_EQ(Eintraege(), (std::vector<AnsiString>{"METHODE", "MENGE"}));
}

TEST_F(CompletionPopup, EnterAcceptsTheChosenEntryOnceAndHandsTheFocusBack) {
  const struct {
    const char* vorher;
    std::vector<AnsiString> woerter;
    int wahl;
    const char* nachher;
  } faelle[] = {
      {"(#zu|", {"#ZUSTANDSDEKLARATION", "#ZUSTAND"}, 1, "(#ZUSTAND|"},
      {"obj.me|", {"METHODE", "MENGE"}, 1, "obj.MENGE|"},
      {"#zu|", {"#ZUSTAND"}, 0, "#ZUSTAND|"},
  };
  // The cases share one editor, so from the second on the popup is opened again after having been
  // hidden. The bracket and "obj." stay because only the prefix is replaced: "#zu" by "#ZUSTAND",
  // "me" by "MENGE".
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.vorher);
    Oeffnen(f.vorher, f.woerter);
    Waehlen(f.wahl);
    // The key carries "\r" as its text, so a key passed on to the editor would show up as a line
    // break in the comparison below.
    Taste(Qt::Key_Return, "\r");
    EXPECT_EQ(Zeigen(*memo), f.nachher);
    EXPECT_FALSE(memo->Kibitz->Visible());
    EXPECT_TRUE(WaitFor([this] { return memo->Focused(); }));
  }
}

TEST_F(CompletionPopup, EnterOrEscapeWithoutChoiceOnlyHides) {
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    Oeffnen("(#zu|", {"#ZUSTAND"});
    memo->Kibitz->list->SetFocus();
    Taste(key, key == Qt::Key_Return ? "\r" : "\x1b");
    EXPECT_EQ(Zeigen(*memo), "(#zu|");
    EXPECT_FALSE(memo->Kibitz->Visible());
  }
  // Escape also after an entry was chosen.
  Oeffnen("(#zu|", {"#ZUSTAND"});
  Waehlen(0);
  Taste(Qt::Key_Escape, "\x1b");
  EXPECT_EQ(Zeigen(*memo), "(#zu|");
  EXPECT_FALSE(memo->Kibitz->Visible());
}

TEST_F(CompletionPopup, AcceptingCharacterGoesIntoTheTextAfterTheEntry) {
  Oeffnen("x me|", {"MENGE"});
  // With the space the prefix is " ME"; nothing matches it.
  EXPECT_TRUE(Eintraege().empty());
  Oeffnen("x.me|", {"MENGE"});
  Waehlen(0);
  // One key does two things: "me" becomes "MENGE", then the bracket is typed behind it.
  Taste(Qt::Key_ParenLeft, "(");
  EXPECT_EQ(Zeigen(*memo), "x.MENGE(|");
  EXPECT_FALSE(memo->Kibitz->Visible());
}

TEST_F(CompletionPopup, OtherCharactersGoToTheEditorAndRefilter) {
  Oeffnen("#|", {"#ZUSTAND", "#EIN", "#EREIGNIS"});
  EXPECT_EQ(Eintraege().size(), 3u);
  memo->Kibitz->list->SetFocus();
  // The letter is sent to the list but lands in the text, "#" becoming "#e", and the filter runs
  // again with the longer prefix. That drops "#ZUSTAND"; the following "r" drops "#EIN".
  Taste(Qt::Key_E, "e");
  EXPECT_EQ(Zeigen(*memo), "#e|");
  EXPECT_EQ(Eintraege(), (std::vector<AnsiString>{"#EIN", "#EREIGNIS"}));
  Taste(Qt::Key_R, "r");
  EXPECT_EQ(Eintraege(), (std::vector<AnsiString>{"#EREIGNIS"}));
  EXPECT_TRUE(memo->Kibitz->Visible());
}

TEST_F(CompletionPopup, LeftAndRightMoveTheEditorsCaretUpAndDownTheList) {
  Oeffnen("ab|c", {"ABC1", "ABC2", "ABC3"});
  ASSERT_EQ(Eintraege().size(), 3u);
  memo->Kibitz->list->SetFocus();
  Taste(Qt::Key_Left);
  EXPECT_EQ(Zeigen(*memo), "a|bc");
  Taste(Qt::Key_Right);
  Taste(Qt::Key_Right);
  EXPECT_EQ(Zeigen(*memo), "abc|");
  // Left and Right moved the editor's caret and left the list without a choice, so the first Down
  // below goes to entry 0 and the second to entry 1.
  EXPECT_EQ(memo->Kibitz->list->ItemIndex(), -1);
  Taste(Qt::Key_Down);
  Taste(Qt::Key_Down);
  EXPECT_EQ(memo->Kibitz->list->ItemIndex(), 1);
  Taste(Qt::Key_Up);
  EXPECT_EQ(memo->Kibitz->list->ItemIndex(), 0);
  EXPECT_EQ(Zeigen(*memo), "abc|");
}

TEST_F(CompletionPopup, GoesWithItsEditor) {
  Setzen(*memo, "a|");
  memo->OpenKibitz();
  // A QPointer turns null when its widget is destroyed, so the last check tells a destroyed window
  // from one that is merely hidden.
  QPointer<QWidget> fenster = WidgetOf(memo->Kibitz);
  ASSERT_TRUE(fenster);
  EXPECT_TRUE(fenster->isVisible());
  TObject::Free(memo);
  EXPECT_FALSE(fenster);
}
