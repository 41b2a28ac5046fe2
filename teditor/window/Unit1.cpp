/*
 * Builds the editor window in code and takes its text through loading, saving, translating and
 * closing. Two pieces of state belong together: the file name, held in both dialogs, and
 * gespeichert_, the snapshot of the text as last read or written. DateiLaden and DateiSpeichern
 * renew both, and only after the file access has succeeded. The title and the question about
 * unsaved changes are worked out from them when needed. Sichern, SpeichernUnter and
 * AenderungenKlaeren report by their bool result whether the caller may go on.
 */
#include "Unit1.h"

#include "Dialogs.h"
#include "FileUtils.h"
#include "SDatei.h"
#include "TextDatei.h"
#include "Uebersetzer.h"
#include "VirtualKeys.h"

#include <algorithm>

TForm1* Form1 = nullptr;

namespace {

// The closure keeps the bare form pointer, so it must not be called once the form is gone. Here it
// goes only to the form itself and to labels the form owns.
TNotifyEvent Handler(TForm1* form, void (TForm1::*method)(TObject*)) {
  return [form, method](TObject* Sender) { (form->*method)(Sender); };
}

template <class T>
T* Komponente(TComponent* owner, const char* name) {
  auto* c = new T(owner);
  c->SetName(name);
  return c;
}

template <class T>
T* Komponente(TComponent* owner, TWinControl* parent, const char* name) {
  T* c = Komponente<T>(owner, name);
  c->SetParent(parent);
  return c;
}

TLabel* Menuepunkt(TForm1* form, TPanel* panel, const char* name, int left, const AnsiString& caption,
                   void (TForm1::*click)(TObject*)) {
  auto* label = Komponente<TLabel>(form, panel, name);
  // Width and height 0 leave the size to the label, which fits itself to its caption.
  label->SetBounds(left, 3, 0, 0);
  label->SetCaption(caption);
  label->OnClick = Handler(form, click);
  return label;
}

void Schrift(TFont* f, TColor farbe, TFontStyles stil = {}) {
  f->SetName("Courier New");
  // A negative height counts the characters without the internal leading, here 12 pixels.
  f->SetHeight(-12);
  f->SetColor(farbe);
  f->SetStyle(stil);
}

// The keywords and switching parameters of the T language.
const char* const kSchluesselwoerter[] = {
    "#A",       "#AUS",          "#COUNTDOWN",          "#EIN",
    "#EREIGNIS", "#EREIGNISDEKLARATION", "#F",          "#GELB",
    "#GRÜN",    "#GruppenDEKLARATION", "#GruppenÜBERGANGSDEKLARATION", "#GruppenZUSTANDSDEKLARATION",
    "#ROT",     "#SN",           "#ÜBERGANGSDEKLARATION", "#WO",
    "#ZUSTANDSDEKLARATION"};

}  // namespace

AnsiString AenderungsFrage(const AnsiString& DateiName) {
  if (DateiName.empty()) return "Der Text wurde geändert. Sollen die Änderungen gespeichert werden?";
  return "Der Text in " + DateiName + " wurde geändert. Sollen die Änderungen gespeichert werden?";
}

AnsiString UeberschreibVerbot(const AnsiString& DateiName) {
  return "Die Übersetzung würde die geöffnete Datei " + DateiName +
         " überschreiben. Bitte den T-Text unter einem Namen mit einer anderen Endung als \".s\" speichern.";
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner) { FormularAufbauen(); }

void TForm1::FormularAufbauen() {
  SetName("Form1");
  SetBounds(196, 106, 701, 484);
  SetCaption(kTitel);
  SetColor(clBtnFace);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
  OnShow = Handler(this, &TForm1::FormShow);
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };

  Panel1 = Komponente<TPanel>(this, this, "Panel1");
  Panel1->SetBounds(0, 0, 693, 19);
  Panel1->SetAlign(alTop);
  Panel1->SetCaption("");
  Label2 = Menuepunkt(this, Panel1, "Label2", 8, "Laden...", &TForm1::Label2Click);
  Label1 = Menuepunkt(this, Panel1, "Label1", 56, "Speichern", &TForm1::Label1Click);
  Label3 = Menuepunkt(this, Panel1, "Label3", 118, "Speichern unter...", &TForm1::Label3Click);

  // The status bar before the editor, so that the editor fills what the
  // panel and the bar leave.
  StatusBar1 = Komponente<TStatusBar>(this, this, "StatusBar1");
  StatusBar1->SetBounds(0, 438, 693, 19);
  StatusBar1->SetSimplePanel(true);

  VexHighlighter1 = Komponente<TVexHighlighter>(this, "VexHighlighter1");
  // The fonts are set before the editor gets the highlighter and measures, so that it measures the
  // final font.
  HighlighterEinstellen();

  memo1 = Komponente<TNewColorMemo>(this, this, "memo1");
  memo1->SetBounds(0, 19, 693, 419);
  memo1->SetAlign(alClient);
  memo1->SetCursor(crIBeam);
  memo1->SetVScroll(0);
  memo1->SetHScroll(0);
  memo1->SetBevelKind(bkTile);
  memo1->SetHighlighter(VexHighlighter1);
  // The editor measures its font when it gets the focus; without a window
  // manager that may come late, and the file of the command line is painted
  // before it.
  memo1->MeasureFont();
  memo1->TWinControl::OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Memo1KeyDown(s, k, sh); };
  gespeichert_ = memo1->Lines.Stand();
  // From here a change of the text calls TitelZeigen, which reads SaveDialog1. Nothing may change
  // the text until that dialog exists a few lines below.
  memo1->Lines.OnChange = [this] { TitelZeigen(); };
  SetActiveControl(memo1);

  OpenDialog1 = Komponente<TOpenDialog>(this, "OpenDialog1");
  OpenDialog1->SetFilter(kDateiFilter);
  SaveDialog1 = Komponente<TSaveDialog>(this, "SaveDialog1");
  SaveDialog1->SetFilter(kDateiFilter);
}

void TForm1::HighlighterEinstellen() {
  TVexHighlighter& h = *VexHighlighter1;
  Schrift(h.commentfont(), clGray, {fsItalic});
  Schrift(h.standardfont(), clBlack);
  Schrift(h.keywordfont(), clRed, {fsBold});
  Schrift(h.stringfont(), clBlack);
  Schrift(h.integerfont(), clBlue);
  Schrift(h.symbolfont(), clBlack);
  h.HighLight = true;
  h.CommentZeile = "//";
  h.GCom1Begin = "{";
  h.GCom1End = "}";
  h.GCom2Begin = "{";
  h.GCom2End = "}";
  h.stringBeginEnd = '\0';  // no string delimiter
  // The keywords in the list start with '#', so words made of letters alone would not match them.
  h.KeyWordsEnthaltenSymbole = true;
  TStringList woerter;
  for (const char* w : kSchluesselwoerter) woerter.Add(w);
  h.SetKeyWords(woerter);
}

// --- files ------------------------------------------------------------------------

void TForm1::DateiLaden(const AnsiString& DateiName) {
  // Reading comes first: if it raises, the text, the snapshot and the name are all still the old
  // ones.
  const AnsiString text = TextDateiLesen(DateiName);
  memo1->Lines.SetText(text);
  // Taken from the editor and not from the bytes read, because the editor unifies line ends:
  // "eins\nzwei" becomes "eins\r\nzwei\r\n", which must not count as a change.
  gespeichert_ = memo1->Lines.Stand();
  DateiNameSetzen(DateiName);
}

void TForm1::DateiSpeichern(const AnsiString& DateiName) {
  TextDateiSchreiben(DateiName, memo1->Lines.Text());
  gespeichert_ = memo1->Lines.Stand();
  DateiNameSetzen(DateiName);
}

void TForm1::DateiNameSetzen(const AnsiString& DateiName) {
  OpenDialog1->SetFileName(DateiName);
  SaveDialog1->SetFileName(DateiName);
  TitelZeigen();
}

// Compares contents instead of keeping a flag, so typing back to the saved text clears the mark
// again.
bool TForm1::Geaendert() const { return !(memo1->Lines.Stand() == gespeichert_); }

void TForm1::TitelZeigen() {
  AnsiString titel = kTitel;
  if (!DateiName().empty()) titel += " - " + ExtractFileName(DateiName());
  if (Geaendert()) titel += " *";
  if (titel != Caption()) SetCaption(titel);
}

bool TForm1::SpeichernUnter() {
  // The dialog writes its choice into its FileName; the current name stays
  // until the file is written.
  const AnsiString bisher = SaveDialog1->FileName();
  if (!SaveDialog1->Execute()) return false;
  // A copy is needed, since restoring the old name in the next step overwrites the dialog's own
  // string.
  const AnsiString gewaehlt = SaveDialog1->FileName();
  SaveDialog1->SetFileName(bisher);
  try {
    DateiSpeichern(gewaehlt);
  } catch (const std::exception& e) {
    // The error is shown here and turned into false, so that AenderungenKlaeren can stop a close
    // or a load.
    Application->ShowException(e);
    return false;
  }
  return true;
}

bool TForm1::Sichern() {
  if (DateiName().empty()) return SpeichernUnter();
  try {
    DateiSpeichern(DateiName());
  } catch (const std::exception& e) {
    Application->ShowException(e);
    return false;
  }
  return true;
}

bool TForm1::AenderungenKlaeren() {
  if (!Geaendert()) return true;
  switch (MessageBox(AenderungsFrage(DateiName()), kTitel, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    // A failed save or a cancelled name dialog counts as Abbrechen, so the changes stay in the
    // editor.
    case IDYES: return Sichern();
    // The snapshot is left alone: if the file dialog is cancelled afterwards, the text still
    // counts as changed.
    case IDNO: return true;
    default: return false;
  }
}

// --- translation ----------------------------------------------------------------------

void TForm1::Uebersetzen(const AnsiString& DateiName) {
  AnsiString name = DateiName;
  if (name.empty()) {
    // The S file goes beside the T file, so the text needs its name first.
    if (!SpeichernUnter()) return;
    // The parameter hides the method of the same name, hence this->. Likewise :: below reaches the
    // free function instead of this method.
    name = this->DateiName();
  }
  const AnsiString sName = SDateiName(name);
  // Guards the open file: "x.s" gives "x.s" again and is refused, and so is a T name linked to the
  // S file. An S file that does not exist yet passes.
  if (DieselbeDatei(sName, name)) {
    ShowMessage(UeberschreibVerbot(name));
    return;
  }
  // The text comes from the editor and not from the disk, so unsaved edits are translated too.
  const std::int32_t fehlerZeile = ::Uebersetzen(name, memo1->Lines.Text());
  if (fehlerZeile > 0) {
    // The caret goes to the line the message names, at its start.
    memo1->SelLength = 0;
    memo1->CaretY = std::clamp(fehlerZeile - 1, 0, memo1->Lines.Count() - 1);
    memo1->CaretX = 0;
    memo1->ScrollToCaret();
    memo1->PaintText();
    if (memo1->Focused()) memo1->PlaceCaret();
  }
}

// --- event handlers ---------------------------------------------------------------------

void TForm1::Label2Click(TObject*) {
  if (!AenderungenKlaeren()) return;
  const AnsiString bisher = OpenDialog1->FileName();
  if (!OpenDialog1->Execute()) return;
  const AnsiString gewaehlt = OpenDialog1->FileName();
  // The old name is put back before loading, because DateiLaden may raise and the dialog must then
  // still name the current file.
  OpenDialog1->SetFileName(bisher);
  DateiLaden(gewaehlt);
}

void TForm1::Label1Click(TObject*) { Sichern(); }

void TForm1::Label3Click(TObject*) { SpeichernUnter(); }

void TForm1::FormShow(TObject*) {
  // A missing file or a folder is passed over silently; a file that exists but is refused raises
  // from DateiLaden.
  if (ParamCount() >= 1 && FileExists(ParamStr(1))) DateiLaden(ParamStr(1));
}

void TForm1::Memo1KeyDown(TObject*, Word& Key, TShiftState Shift) {
  StatusBar1->SetSimpleText(IntToStr(memo1->CaretX) + "|" + IntToStr(memo1->CaretY));
  // The virtual key code of a letter is its capital, so 'S' matches without Shift as well.
  if (Key == 'S' && Shift.Contains(ssCtrl)) Sichern();
  if (Key == VK_F9 && Shift.Contains(ssCtrl)) Uebersetzen(SaveDialog1->FileName());
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose) { CanClose = AenderungenKlaeren(); }
