// The window's keys, as real key events into the editor: the status bar,
// Ctrl+S with any further modifier, Ctrl+F9, Ctrl+Space.

#include "FensterTestHilfen.h"

TEST_F(FensterTest, StatusBarShowsTheCaretBeforeTheTypedCharacter) {
  Oeffnen();
  Form1->memo1->Lines.SetText("abc\r\nde");
  const struct {
    int key;
    const char* text;
    const char* status;
  } schritte[] = {
      {Qt::Key_End, "", "3|0"},   // after a movement key: where the caret went
      {Qt::Key_X, "x", "3|0"},    // before the typed character goes in
      {Qt::Key_Down, "", "2|1"},  // column kept within the shorter line
      {Qt::Key_Y, "y", "2|1"},
      {Qt::Key_Home, "", "0|1"},
  };
  for (const auto& s : schritte) {
    Taste(s.key, s.text);
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), s.status) << s.text << " " << s.key;
  }
  EXPECT_EQ(Text(), "abcx\r\ndey\r\n");
}

TEST_F(FensterTest, CtrlSSavesAlsoWithShiftOrAlt) {
  const AnsiString a = ordner.Pfad("a.t");
  Schreiben(a, "");
  Oeffnen(a);
  const struct {
    const char* name;
    Qt::KeyboardModifiers mods;
    bool speichert;
  } faelle[] = {
      {"Ctrl", Qt::ControlModifier, true},
      {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier, true},
      {"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier, true},
      {"Alt", Qt::AltModifier, false},
      {"Shift", Qt::ShiftModifier, false},
  };
  int n = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // A new text per case keeps an earlier save from passing for this one: in the Alt case the
    // file still holds z2 while the editor holds z3.
    const std::string zeile = "z" + std::to_string(n++);
    Form1->memo1->Lines.SetText(zeile);
    Taste(Qt::Key_S, {}, f.mods);
    // Comparing the match with the flag lets one line check both outcomes, saved and left alone.
    EXPECT_EQ(Inhalt(a) == zeile + "\r\n", f.speichert) << Inhalt(a);
    EXPECT_EQ(Form1->Geaendert(), !f.speichert);
  }
  EXPECT_TRUE(antworten.Texte.empty());
}

TEST_F(FensterTest, CtrlF9WritesTheSFileBesideTheTFile) {
  // Two dots in the name show that only the last extension is replaced.
  const AnsiString t = ordner.Pfad("ampel.v1.t");
  Schreiben(t, "(#ZUSTANDSDEKLARATION Rot)\r\n");
  Oeffnen(t);
  Taste(Qt::Key_F9);  // without Ctrl: nothing
  EXPECT_EQ(ordner.Dateien(), std::vector<std::string>{"ampel.v1.t"});
  // The editor's text is translated, not the file.
  Taste(Qt::Key_End);
  Taste(Qt::Key_Return, "\r");
  Tippen("(#ZUSTANDSDEKLARATION Gelb)");
  Taste(Qt::Key_F9, {}, Qt::ControlModifier);
  EXPECT_EQ(Inhalt(ordner.Pfad("ampel.v1.s")), "(#ZUSTANDSDEKLARATION Rot)\r\n(#ZUSTANDSDEKLARATION Gelb)\r\n");
  // Translating does not save the source: the second line exists only in the editor and the .s
  // file.
  EXPECT_EQ(Inhalt(t), "(#ZUSTANDSDEKLARATION Rot)\r\n");
  EXPECT_TRUE(antworten.Texte.empty());
}

TEST_F(FensterTest, CtrlSpaceOpensTheEmptyPopupAtTheCaret) {
  Oeffnen();
  Tippen("(#zu");
  // The event carries a blank as its text, which must not reach the document.
  Taste(Qt::Key_Space, " ", Qt::ControlModifier);
  TVexKibitz* k = Form1->memo1->Kibitz;
  EXPECT_TRUE(k->Visible());
  EXPECT_EQ(k->list->Count(), 0);
  // The popup's position is in screen coordinates, one line height below the caret's top.
  const TPoint p = Form1->memo1->ClientToScreen(
      TPoint{Form1->memo1->GetCaretXPix(), Form1->memo1->GetCaretYPix() + Form1->memo1->LineHeight});
  EXPECT_EQ(k->Left(), p.x);
  EXPECT_EQ(k->Top(), p.y + 2);
  EXPECT_EQ(Text(), "(#zu\r\n");
}
