#pragma once
// The window of teditor: a small menu bar of three labels ("Laden...",
// "Speichern", "Speichern unter..."), the editor control with the T
// language's highlighting, and a status bar with the caret's column and
// line. Ctrl+S saves, Ctrl+F9 translates the text into the S file beside
// the current file.
//
// The current file name is the FileName of both dialogs. It changes only
// when a load or a save succeeded, so a failed step never points the next
// Ctrl+S at a file the text did not come from.
//
// The window remembers the text as it was last loaded or saved. While the
// editor's text differs from it, the title says so with a "*", and closing
// the window or loading another file asks first (Ja: save, Nein: drop the
// changes, Abbrechen: stay). Saving without a file name asks for one.
// Questions and dialogs go through the platform's replaceable presenters.

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "NewColorMemo.h"
#include "StdCtrls.h"
#include "VexHighlighter.h"
#include "ZeilenStand.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);

  // Components of the form design, in design order.
  TPanel* Panel1 = nullptr;
  TLabel* Label2 = nullptr;  // "Laden..."
  TLabel* Label1 = nullptr;  // "Speichern"
  TLabel* Label3 = nullptr;  // "Speichern unter..."
  TNewColorMemo* memo1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;
  TVexHighlighter* VexHighlighter1 = nullptr;

  // The editor's text from the file (refused: folders, devices, files too
  // large); the file name only once it is read.
  void DateiLaden(const AnsiString& DateiName);
  // The editor's text into the file, safely; the file name once written.
  void DateiSpeichern(const AnsiString& DateiName);
  // The text translated into the S file beside DateiName. Refused when that
  // would be the open file itself; a language error puts the caret on the
  // line its message names.
  void Uebersetzen(const AnsiString& DateiName);

  // Event handlers bound by the form design.
  void Label2Click(TObject* Sender);
  void Label1Click(TObject* Sender);
  void Label3Click(TObject* Sender);
  void FormShow(TObject* Sender);
  void Memo1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The current file name (empty: none yet).
  const AnsiString& DateiName() const { return SaveDialog1->FileName(); }
  // Whether the text differs from the one last loaded or saved.
  bool Geaendert() const;

 private:
  void FormularAufbauen();
  void HighlighterEinstellen();
  // Saves under the current name, or asks for one; a failure is shown.
  // False when nothing was saved.
  bool Sichern();
  // Asks for a name and saves; false when cancelled or failed.
  bool SpeichernUnter();
  // Asks about unsaved changes; true when the caller may go on.
  bool AenderungenKlaeren();
  void DateiNameSetzen(const AnsiString& DateiName);
  void TitelZeigen();

  TZeilenStand gespeichert_;
  bool titelGeaendert_ = false;
};

extern TForm1* Form1;

// The window's texts.
inline constexpr const char* kTitel = "T-Editor";
inline constexpr const char* kDateiFilter = "T-Sprache/S-Spreche|*.t;*.s|T-Sprache|*.t|S-Sprache|*.s|Alle Dateien|*.*";
// The question before unsaved changes would be lost.
AnsiString AenderungsFrage(const AnsiString& DateiName);
// The refusal of a translation that would overwrite the open file.
AnsiString UeberschreibVerbot(const AnsiString& DateiName);
