// The window as it is built: places, texts, the dialogs' filter and the
// highlighter's settings.

#include "FensterTestHilfen.h"

// Opened without a file, so the title is bare and both dialogs have no name yet.
TEST_F(FensterTest, IsBuiltAsDesigned) {
  Oeffnen();
  TForm1* f = Form1;
  EXPECT_EQ(f->Left(), 196);
  EXPECT_EQ(f->Top(), 106);
  EXPECT_EQ(f->Width(), 701);
  EXPECT_EQ(f->Height(), 484);
  EXPECT_EQ(f->Caption(), "T-Editor");
  EXPECT_EQ(f->Color(), clBtnFace);
  EXPECT_EQ(f->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(f->Font()->Height(), -11);
  EXPECT_EQ(f->ActiveControl(), f->memo1);

  // Panel on top, status bar at the bottom, the editor fills the rest.
  const int w = f->ClientWidth(), h = f->ClientHeight();
  // The outer width of 701 less 8 for the frame.
  EXPECT_EQ(w, 693);
  EXPECT_EQ(f->Panel1->BoundsRect(), Rect(0, 0, w, 19));
  EXPECT_EQ(f->StatusBar1->BoundsRect(), Rect(0, h - 19, w, h));
  // Rect takes edges, not sizes. Measured from the client height, the places hold whatever the
  // title bar takes: with a height of 457 the editor ends at 438, where the status bar begins.
  EXPECT_EQ(f->memo1->BoundsRect(), Rect(0, 19, w, h - 19));
  EXPECT_TRUE(f->StatusBar1->SimplePanel());

  const struct {
    TLabel* label;
    int left;
    const char* text;
  } menue[] = {{f->Label2, 8, "Laden..."}, {f->Label1, 56, "Speichern"}, {f->Label3, 118, "Speichern unter..."}};
  // The numbers in the names do not follow the screen: Label2 stands leftmost, then Label1, then
  // Label3.
  for (const auto& m : menue) {
    SCOPED_TRACE(m.text);
    EXPECT_EQ(m.label->Parent(), f->Panel1);
    EXPECT_EQ(m.label->Left(), m.left);
    EXPECT_EQ(m.label->Top(), 3);
    EXPECT_EQ(m.label->Caption(), m.text);
  }

  EXPECT_EQ(f->memo1->Highlighter(), f->VexHighlighter1);
  EXPECT_EQ(f->memo1->Cursor(), crIBeam);
  EXPECT_EQ(f->memo1->BevelKind(), bkTile);
  EXPECT_EQ(f->memo1->VScroll, 0);
  EXPECT_EQ(f->memo1->HScroll, 0);
  // The casts give the list one common type, as the save dialog is checked through its base class.
  for (TOpenDialog* d : {static_cast<TOpenDialog*>(f->OpenDialog1), static_cast<TOpenDialog*>(f->SaveDialog1)}) {
    EXPECT_EQ(d->Filter(), "T-Sprache/S-Spreche|*.t;*.s|T-Sprache|*.t|S-Sprache|*.s|Alle Dateien|*.*");
    // The filter has eight parts between the bars, a description and a pattern for each entry,
    // which makes four. "*.t;*.s" counts as one pattern.
    EXPECT_EQ(ParseFileFilter(d->Filter()).size(), 4u);
    EXPECT_EQ(d->DefaultExt(), "");
    EXPECT_EQ(d->FileName(), "");
  }
}

TEST_F(FensterTest, HighlighterKnowsTheTLanguage) {
  Oeffnen();
  TVexHighlighter& h = *Form1->VexHighlighter1;
  const struct {
    const char* art;
    TFont* font;
    TColor farbe;
    TFontStyles stil;
  } schriften[] = {
      {"comment", h.commentfont(), clGray, {fsItalic}}, {"standard", h.standardfont(), clBlack, {}},
      {"keyword", h.keywordfont(), clRed, {fsBold}},    {"string", h.stringfont(), clBlack, {}},
      {"integer", h.integerfont(), clBlue, {}},         {"symbol", h.symbolfont(), clBlack, {}},
  };
  // An empty style set means plain type, so a stray bold or italic fails as well.
  for (const auto& s : schriften) {
    SCOPED_TRACE(s.art);
    EXPECT_EQ(s.font->Name(), "Courier New");
    EXPECT_EQ(s.font->Height(), -12);
    EXPECT_EQ(s.font->Color(), s.farbe);
    EXPECT_EQ(s.font->Style(), s.stil);
  }
  EXPECT_TRUE(h.HighLight);
  EXPECT_EQ(h.CommentZeile, "//");
  // Joining the four delimiters checks them and their order at once.
  EXPECT_EQ(h.GCom1Begin + h.GCom1End + h.GCom2Begin + h.GCom2End, "{}{}");
  EXPECT_EQ(h.stringBeginEnd, '\0');
  EXPECT_TRUE(h.KeyWordsEnthaltenSymbole);
  const std::vector<AnsiString> woerter = {
      "#A",   "#AUS", "#COUNTDOWN", "#EIN", "#EREIGNIS", "#EREIGNISDEKLARATION", "#F", "#GELB", "#GRÜN",
      "#GruppenDEKLARATION", "#GruppenÜBERGANGSDEKLARATION", "#GruppenZUSTANDSDEKLARATION", "#ROT", "#SN",
      "#ÜBERGANGSDEKLARATION", "#WO", "#ZUSTANDSDEKLARATION"};
  // The count and the loop work together: 17 entries with these 17 different words among them
  // leave no room for an extra one.
  EXPECT_EQ(h.KeyWords().Count(), 17);
  for (const AnsiString& w : woerter) EXPECT_TRUE(h.IstSchluesselwort(w)) << w;
  // The beginning of "#ZUSTANDSDEKLARATION" alone is no keyword; the whole word has to match.
  EXPECT_FALSE(h.IstSchluesselwort("#ZUSTAND"));
}
