#pragma once
// The game's main window: the board, the information panel with the active
// player, the position information and the moves played, the list of all
// possible moves with the computer's progress bars, a blinking message line
// and the drop-down game menu. It owns the program's colour scheme, which the
// settings and help windows use too, and the one game controller, to which
// it hands its display controls; all game input goes to the controller
// through the handlers it hooks itself.
//
// The first resize (the window's first showing) opens the settings window
// when no stored settings were found, then starts the first game; later
// resizes do nothing here.
//
// Besides the design's menu items the menu offers saving the game up to the
// selected history line and loading a saved game (SpielDateiFenster.cpp).

#include "CCGeneral.h"
#include "CCPanel.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "ZentralSpielVerwaltungMorbask.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);

  // Components of the form design, in design order.
  TCCPanel* panel3 = nullptr;
  TCCPanel* CCPanel2 = nullptr;
  TCCPanel* meldung = nullptr;
  TCCPanel* CCPanel3 = nullptr;
  TCCPanel* mogzug = nullptr;
  TCCPanel* CCPanel4 = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TSplitter* Splitter1 = nullptr;
  TCCPanel* s = nullptr;
  TShape* aspieler = nullptr;
  TLabel* Label1 = nullptr;
  TPaintBox* StellungsInfos = nullptr;
  TListBox* ZugMerker = nullptr;
  TSplitter* Splitter2 = nullptr;
  TCCPanel* CCPanel1 = nullptr;
  TPaintBox* spielbox = nullptr;
  TCCPanel* CCPanel5 = nullptr;
  TLabel* NeuesSpiel1 = nullptr;
  TLabel* Hilfe = nullptr;
  TLabel* Einstellungen = nullptr;
  TLabel* Beenden = nullptr;
  TLabel* SpielSpeichern = nullptr;
  TLabel* SpielLaden = nullptr;
  TTimer* Timer1 = nullptr;
  TCCDarstellungsSteuerung* CCDarstellungsSteuerung1 = nullptr;

  // The folder of the running program, ending with a separator.
  AnsiString ProgrammOrdner;
  // Created in FormCreate, freed in FormDestroy; null when the piece
  // pictures could not be read (the program then ends at once).
  TZentralSpielVerwaltungMorbask* Spielverwaltung = nullptr;

  // Event handlers bound by the form design.
  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormResize(TObject* Sender);
  void NeuesSpiel1Click(TObject* Sender);
  void HilfeClick(TObject* Sender);
  void Einstellungen1Click(TObject* Sender);
  void Beenden1Click(TObject* Sender);
  void SpielSpeichernClick(TObject* Sender);
  void SpielLadenClick(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Splitter1CanResize(TObject* Sender, int& NewSize, bool& Accept);
  void CCPanel2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void panel3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void CCPanel2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void CCPanel2MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void CCPanel5Exit(TObject* Sender);
  void CCPanel5MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void panel3Click(TObject* Sender);
  void spielboxClick(TObject* Sender);
  void StellungsInfosClick(TObject* Sender);
  void meldungClick(TObject* Sender);
  void NeuesSpiel1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void HilfeMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void EinstellungenMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void BeendenMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void SpielSpeichernMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void SpielLadenMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

 private:
  // Creates and places the components and binds the handlers, as the form
  // design lays them out.
  void FormularAufbauen();
  void MenueAufbauen();
  // The hovered menu label in the scheme's highlight colours, the others
  // in its surface colours.
  void MenuePunktHervorheben(TLabel* Punkt);
  void MenueSchliessen();
};

extern TForm1* Form1;

// The program folder for the running program's full path: its folder with
// exactly one separator at the end.
AnsiString ProgrammOrdnerVon(const AnsiString& ProgrammPfad);
// Where FormCreate learns the running program's path (ParamStr(0)); tests
// point it at a folder of their own.
extern AnsiString (*ProgrammPfadLesen)();
