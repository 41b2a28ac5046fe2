// Loading, saving and translating through the window, with the dialogs and
// questions answered in advance; and the faults of earlier versions, each
// with the sequence that showed it.

#include "FensterTestHilfen.h"
#include "Kindprozess.h"

#include <sys/stat.h>

namespace {

const std::string kAmpelT =
    "(#ZUSTANDSDEKLARATION Rot)\r\n(#ZUSTANDSDEKLARATION Gr\xFCn)\r\n(#EREIGNISDEKLARATION Taste)\r\n"
    "(#\xDC" "BERGANGSDEKLARATION Rot Taste (#EIN #WO #A #GR\xDCN) Gr\xFCn)\r\n";
// Its translation: this machine has nothing to expand.
const std::string& kAmpelS = kAmpelT;

// Pixels of a colour in the editor's picture of columns von .. bis-1 of a
// text line.
int Pixel(int zeile, int von, int bis, TColor farbe) {
  TNewColorMemo* m = Form1->memo1;
  int n = 0;
  const int links = m->Margin.Width + 1;
  for (int y = zeile * m->LineHeight; y < (zeile + 1) * m->LineHeight; ++y)
    for (int x = links + von * m->CharWidth; x < links + bis * m->CharWidth; ++x) n += m->Canvas()->Pixel(x, y) == farbe;
  return n;
}

}  // namespace

TEST_F(FensterTest, CommandLineFileIsShownAtStart) {
  const AnsiString name = ordner.Pfad("ampel.t");
  Schreiben(name, kAmpelT);
  Oeffnen(name);
  EXPECT_EQ(Text(), kAmpelT);
  EXPECT_EQ(Form1->DateiName(), name);
  EXPECT_EQ(Form1->OpenDialog1->FileName(), name);
  EXPECT_EQ(Form1->Caption(), "T-Editor - ampel.t");
  // Painted, not only loaded, and in the font it is measured with: the
  // keyword in red in its columns, the name in black in its own.
  // "(#ZUSTANDSDEKLARATION Rot)": the keyword in columns 1..21, Rot in 23..25.
  EXPECT_GT(Pixel(0, 1, 22, clRed), 0);
  EXPECT_EQ(Pixel(0, 22, 40, clRed), 0);
  EXPECT_GT(Pixel(0, 23, 26, clBlack), 0);
  EXPECT_TRUE(antworten.Texte.empty());
}

// Without a window manager the editor may not get the focus for a long
// time; the text loaded at start must be painted in the measured font all
// the same, not in the control's defaults with letters over each other.
TEST_F(FensterTest, TextIsPaintedInTheHighlightersFontBeforeTheEditorHasTheFocus) {
  const AnsiString name = ordner.Pfad("ampel.t");
  Schreiben(name, kAmpelT);
  Form1 = new TForm1(nullptr);
  Form1->DateiLaden(name);
  EXPECT_FALSE(Form1->memo1->Focused());
  EXPECT_GT(Pixel(0, 1, 22, clRed), 0);
  EXPECT_EQ(Pixel(0, 22, 40, clRed), 0);
  EXPECT_GT(Pixel(0, 23, 26, clBlack), 0);
}

TEST_F(FensterTest, MissingFileOrFolderOnTheCommandLineOpensAnEmptyEditorSilently) {
  for (const AnsiString& name : {ordner.Pfad("fehlt.t"), ordner.Pfad("")}) {
    SCOPED_TRACE(name);
    Oeffnen(name);
    EXPECT_EQ(Text(), "\r\n");
    EXPECT_EQ(Form1->DateiName(), "");
    EXPECT_EQ(Form1->Caption(), "T-Editor");
    EXPECT_TRUE(antworten.Abholen().empty());
    TObject::Free(Form1);
    Form1 = nullptr;
  }
}

TEST_F(FensterTest, LoadSaveAndSaveAsKeepTheCurrentFileName) {
  const AnsiString a = ordner.Pfad("a.t"), b = ordner.Pfad("b.t");
  Schreiben(a, "eins\nzwei");
  Oeffnen();
  dialoge.Naechste = {a};
  Klicken(Form1->Label2);
  ASSERT_EQ(dialoge.Anfragen.size(), 1u);
  EXPECT_EQ(dialoge.Anfragen[0].Kind, TFileDialogRequest::Open);
  EXPECT_EQ(dialoge.Anfragen[0].Filters.size(), 4u);
  EXPECT_EQ(Text(), "eins\r\nzwei\r\n");
  // "Speichern" writes back without a dialog, each line with CR LF.
  Tippen("x");
  Klicken(Form1->Label1);
  EXPECT_EQ(dialoge.Anfragen.size(), 1u);
  EXPECT_EQ(Inhalt(a), "xeins\r\nzwei\r\n");
  // Cancelled dialogs change nothing.
  dialoge.Naechste = {std::nullopt, std::nullopt};
  Klicken(Form1->Label3);
  Klicken(Form1->Label2);
  EXPECT_EQ(Form1->DateiName(), a);
  EXPECT_EQ(Text(), "xeins\r\nzwei\r\n");
  // "Speichern unter..." moves on to the new name; Ctrl+F9 then uses it.
  dialoge.Naechste = {b};
  Klicken(Form1->Label3);
  EXPECT_EQ(dialoge.Anfragen.back().Kind, TFileDialogRequest::Save);
  EXPECT_EQ(Form1->DateiName(), b);
  EXPECT_EQ(Form1->OpenDialog1->FileName(), b);
  EXPECT_EQ(Inhalt(b), "xeins\r\nzwei\r\n");
  Form1->memo1->Lines.SetText(kAmpelT);
  Taste(Qt::Key_F9, {}, Qt::ControlModifier);
  EXPECT_EQ(Inhalt(ordner.Pfad("b.s")), kAmpelS);
  EXPECT_TRUE(antworten.Texte.empty());
}

// A failed load used to set the file name all the same; the next Ctrl+S
// then wrote the editor's other text into that file.
TEST_F(FensterTest, FailedLoadKeepsTheFileNameAndTheText) {
  const AnsiString a = ordner.Pfad("a.t"), geraet = "/dev/zero";
  Schreiben(a, "A\r\n");
  Oeffnen(a);
  for (const AnsiString& falsch : {ordner.Pfad("fehlt.t"), geraet}) {
    SCOPED_TRACE(falsch);
    dialoge.Naechste = {falsch};
    Klicken(Form1->Label2);
    const std::vector<AnsiString> meldungen = antworten.Abholen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind("Datei " + falsch + " kann nicht geöffnet werden. ", 0), 0u) << meldungen[0];
    EXPECT_EQ(Form1->DateiName(), a);
    EXPECT_EQ(Form1->OpenDialog1->FileName(), a);
    EXPECT_EQ(Text(), "A\r\n");
  }
  Taste(Qt::Key_S, {}, Qt::ControlModifier);
  EXPECT_EQ(Inhalt(a), "A\r\n");
  EXPECT_EQ(Inhalt(ordner.Pfad("fehlt.t")), "");
}

// Saving used to truncate the file and then write; a failure in between
// lost it. Now a failure keeps the old file and names the reason.
TEST_F(FensterTest, FailedSaveKeepsTheOldFileAndTheFileName) {
  const AnsiString a = ordner.Pfad("a.t"), fest = ordner.Pfad("fest.t");
  Schreiben(a, "alt\r\n");
  Schreiben(fest, "fest\r\n");
  ASSERT_EQ(::chmod(fest.c_str(), 0444), 0);
  Oeffnen(a);
  Tippen("neu");
  dialoge.Naechste = {fest};
  Klicken(Form1->Label3);
  EXPECT_EQ(antworten.Abholen(),
            std::vector<AnsiString>{"Datei " + fest + " kann nicht erstellt werden. Die Datei ist schreibgeschützt"});
  EXPECT_EQ(Inhalt(fest), "fest\r\n");
  EXPECT_EQ(Form1->DateiName(), a);
  EXPECT_TRUE(Form1->Geaendert());

  // A full folder: a small file system of its own in a child process.
  const std::string bericht = ImKindprozess([&]() -> std::string {
    const std::string voll = ordner.Pfad("voll");
    ::mkdir(voll.c_str(), 0700);
    const std::string warum = KleinesDateisystem(voll);
    if (!warum.empty()) return warum;
    const AnsiString t = voll + "/t.t";
    Schreiben(t, "alt\r\n");
    Form1->DateiLaden(t);
    Form1->memo1->Lines.SetText(std::string(200000, 'x'));
    antworten.Abholen();
    Taste(Qt::Key_S, {}, Qt::ControlModifier);
    const std::vector<AnsiString> m = antworten.Abholen();
    return (m.empty() ? AnsiString("keine Meldung") : m[0]) + "|" + Inhalt(t) + "|" + Form1->DateiName();
  });
  if (bericht.rfind("SKIP", 0) == 0) GTEST_SKIP() << bericht;
  const AnsiString t = ordner.Pfad("voll") + "/t.t";
  EXPECT_EQ(bericht, "Datei " + t + " kann nicht erstellt werden. Kein Platz mehr auf dem Datenträger|alt\r\n|" + t);
}

TEST_F(FensterTest, UnsavedChangesAreNotLostSilently) {
  const AnsiString a = ordner.Pfad("a.t"), b = ordner.Pfad("b.t");
  Schreiben(a, "A\r\n");
  Schreiben(b, "B\r\n");
  Oeffnen(a);
  // Unchanged: closing and loading ask nothing.
  EXPECT_TRUE(Form1->CloseQuery());
  EXPECT_TRUE(antworten.Abholen().empty());

  Tippen("x");
  EXPECT_EQ(Form1->Caption(), "T-Editor - a.t *");
  // Abbrechen: the window stays, nothing is loaded. (The close button
  // sends WM_CLOSE.)
  antworten.Naechste = {IDCANCEL};
  Form1->Perform(WM_CLOSE);
  EXPECT_TRUE(Form1->Visible());
  antworten.Naechste = {IDCANCEL};
  dialoge.Naechste = {b};
  Klicken(Form1->Label2);
  EXPECT_EQ(Text(), "xA\r\n");
  EXPECT_TRUE(dialoge.Anfragen.empty());
  const std::vector<AnsiString> fragen = antworten.Abholen();
  ASSERT_EQ(fragen.size(), 2u);
  EXPECT_EQ(fragen[0], "Der Text in " + a + " wurde geändert. Sollen die Änderungen gespeichert werden?");
  EXPECT_EQ(antworten.Knoepfe[0], unsigned{MB_YESNOCANCEL});

  // Ja: saved, then the other file is loaded.
  antworten.Naechste = {IDYES};
  Klicken(Form1->Label2);
  EXPECT_EQ(Inhalt(a), "xA\r\n");
  EXPECT_EQ(Text(), "B\r\n");
  EXPECT_EQ(Form1->Caption(), "T-Editor - b.t");

  // Nein: the changes are dropped, the window may close.
  Tippen("y");
  antworten.Naechste = {IDNO};
  EXPECT_TRUE(Form1->CloseQuery());
  EXPECT_EQ(Inhalt(b), "B\r\n");

  // Typing back to the saved text is no change.
  Taste(Qt::Key_Backspace, "\b");
  EXPECT_FALSE(Form1->Geaendert());
  EXPECT_EQ(Form1->Caption(), "T-Editor - b.t");
}

TEST_F(FensterTest, SavingWithoutAFileNameAsksForOne) {
  Oeffnen();
  Tippen("neu");
  EXPECT_EQ(Form1->Caption(), "T-Editor *");
  // Ja to the question, then Abbrechen in the dialog: the window stays.
  antworten.Naechste = {IDYES};
  EXPECT_FALSE(Form1->CloseQuery());
  EXPECT_EQ(antworten.Abholen(),
            std::vector<AnsiString>{"Der Text wurde geändert. Sollen die Änderungen gespeichert werden?"});
  // "Speichern" and Ctrl+S open "Speichern unter...".
  const AnsiString n1 = ordner.Pfad("n1.t"), n2 = ordner.Pfad("n2.t");
  dialoge.Naechste = {n1};
  Klicken(Form1->Label1);
  EXPECT_EQ(Inhalt(n1), "neu\r\n");
  EXPECT_EQ(Form1->DateiName(), n1);
  Form1->SaveDialog1->SetFileName("");
  Form1->OpenDialog1->SetFileName("");
  dialoge.Naechste = {n2};
  Taste(Qt::Key_S, {}, Qt::ControlModifier);
  EXPECT_EQ(Inhalt(n2), "neu\r\n");
  for (const TFileDialogRequest& r : dialoge.Anfragen) EXPECT_EQ(r.Kind, TFileDialogRequest::Save);
  EXPECT_EQ(dialoge.Anfragen.size(), 3u);
  EXPECT_TRUE(antworten.Texte.empty());
}

// Ctrl+F9 on an open S file used to replace it with its own translation.
TEST_F(FensterTest, TranslationNeverOverwritesTheOpenFile) {
  const AnsiString s = ordner.Pfad("x.s");
  Schreiben(s, kAmpelT);
  Oeffnen(s);
  Tippen("// bearbeitet\n");
  Taste(Qt::Key_F9, {}, Qt::ControlModifier);
  EXPECT_EQ(antworten.Abholen(), std::vector<AnsiString>{UeberschreibVerbot(s)});
  EXPECT_EQ(Inhalt(s), kAmpelT);
  EXPECT_EQ(ordner.Dateien(), std::vector<std::string>{"x.s"});
}

TEST_F(FensterTest, TranslationWithoutAFileNameAsksForOneFirst) {
  Oeffnen();
  Form1->memo1->Lines.SetText(kAmpelT);
  dialoge.Naechste = {std::nullopt};
  Taste(Qt::Key_F9, {}, Qt::ControlModifier);
  EXPECT_TRUE(ordner.Dateien().empty());
  const AnsiString t = ordner.Pfad("neu.t");
  dialoge.Naechste = {t};
  Taste(Qt::Key_F9, {}, Qt::ControlModifier);
  EXPECT_EQ(Inhalt(t), kAmpelT);
  EXPECT_EQ(Inhalt(ordner.Pfad("neu.s")), kAmpelS);
  EXPECT_EQ(dialoge.Anfragen.size(), 2u);
}

// Names are Windows-1252 in the program and UTF-8 on the disk; the T file,
// the S file and the dialogs must all reach the same files.
TEST_F(FensterTest, FileNamesWithUmlautsWork) {
  const AnsiString t = ordner.Pfad("Gr\xFCn.t");  // "Grün.t"
  Schreiben(t, kAmpelT);
  Oeffnen(t);  // the command line arrives in UTF-8
  EXPECT_EQ(Text(), kAmpelT);
  EXPECT_EQ(Form1->DateiName(), t);
  Taste(Qt::Key_F9, {}, Qt::ControlModifier);
  Tippen("x");
  Taste(Qt::Key_S, {}, Qt::ControlModifier);
  dialoge.Naechste = {ordner.Pfad("\xDC" "bergang.t")};  // "Übergang.t", as the dialog hands it over
  Klicken(Form1->Label3);
  EXPECT_TRUE(antworten.Texte.empty());
  EXPECT_EQ(ordner.Dateien(), (std::vector<std::string>{U8(u8"Grün.s"), U8(u8"Grün.t"), U8(u8"Übergang.t")}));
  EXPECT_EQ(Inhalt(ordner.Pfad("Gr\xFCn.s")), kAmpelS);
  EXPECT_EQ(Inhalt(t), "x" + kAmpelT);
}

TEST_F(FensterTest, LanguageErrorIsShownAndTheCaretGoesToItsLine) {
  const AnsiString t = ordner.Pfad("fehler.t");
  Schreiben(t, "(#ZUSTANDSDEKLARATION Rot)\r\n// zwei\r\n(#EREIGNIS Taste )\r\nvier\r\n");
  Oeffnen(t);
  EXPECT_EQ(Form1->memo1->CaretY, 0);
  Taste(Qt::Key_F9, {}, Qt::ControlModifier);
  EXPECT_EQ(antworten.Abholen(), std::vector<AnsiString>{"Ereignisdeklaration >Taste< wurde nicht gefunden in Zeile 3"});
  EXPECT_EQ(Form1->memo1->CaretY, 2);
  EXPECT_EQ(Form1->memo1->CaretX, 0);
  EXPECT_EQ(ordner.Dateien(), std::vector<std::string>{"fehler.t"});
}
