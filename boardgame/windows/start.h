#pragma once
// The settings window of the game: a wizard of six pages (help, surface,
// rules, players, computer, closing) chosen by the tab set at the bottom or
// by the back and forward buttons. It keeps its own settings object, loads
// it from the settings store when it is created and each time it is shown,
// hands it to the game controller, and stores it when the user confirms on
// the closing page; confirming is the only way to close it.
//
// While it is open, the brightness, the move list's visibility, the
// splitters' resize style and the search priority act on the running game
// at once; everything else waits for the confirmation.
//
// Damaged stored settings never stop the loading: each value is judged on
// its own, the standard value stands in for a bad one, the window then opens
// at the program start with a message naming the replaced values, and
// nothing is stored before the user confirms. Both depth fields are checked
// before anything is taken over, and a depth above GroessteSuchtiefe is
// refused with a message naming the field. When storing fails, the user is
// told, and the confirmed settings stay in effect for the rest of the run
// instead of being replaced by the old stored ones at the next showing.

#include "CCButton.h"
#include "CCEdit.h"
#include "CCPanel.h"
#include "CCScrollBar.h"
#include "ButtonControls.h"
#include "Forms.h"
#include "GespeicherteEinstellungen.h"
#include "Memo.h"
#include "SpielConfig.h"
#include "StdCtrls.h"
#include "Tabs.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* Owner);

  // Components of the form design.
  TTabSet* TabSet1 = nullptr;
  TCCPanel* CCPanel2 = nullptr;
  TCCButton* zurueck = nullptr;
  TCCButton* weiter = nullptr;
  TCCPanel* tab0 = nullptr;
  TCCPanel* tab1 = nullptr;
  TCCPanel* tab2 = nullptr;
  TCCPanel* tab3 = nullptr;
  TCCPanel* tab4 = nullptr;
  TCCPanel* tab5 = nullptr;
  TMemo* Memo1 = nullptr;
  TCCButton* CCButton3 = nullptr;
  TCCScrollBar* CCScrollBar1 = nullptr;
  TLabel* Label13 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* ErreichbareFelder = nullptr;
  TCheckBox* CheckBox3 = nullptr;
  TRadioButton* RadioButton3 = nullptr;
  TRadioButton* RadioButton4 = nullptr;
  TRadioButton* WhitehumanPlayer = nullptr;
  TRadioButton* WhiteComputerPlayer = nullptr;
  TRadioButton* BlackHumanPlayer = nullptr;
  TRadioButton* BlackComputerPlayer = nullptr;
  TCCEdit* tiefeZuege = nullptr;
  TCCButton* CCButton5 = nullptr;
  TCCButton* CCButton6 = nullptr;
  TCCEdit* tiefeKI = nullptr;
  TCCButton* CCButton8 = nullptr;
  TCCButton* CCButton7 = nullptr;
  TCheckBox* CheckBox4 = nullptr;
  TListBox* ListBox1 = nullptr;
  TCCButton* CCButton1 = nullptr;
  TCCButton* CCButton2 = nullptr;
  TCCButton* CCButton4 = nullptr;

  // The settings the window edits; created in FormCreate, freed in
  // FormDestroy.
  TMorbaskConfig* Konfig = nullptr;
  // Whether the main window's splitters resize while dragging.
  bool Echtzeit = false;
  // True once stored settings were read without a damaged value and handed
  // to the game; the main window's first showing opens this window when it
  // is false.
  bool EinstellungenGeladen = false;

  // Event handlers bound by the form design.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void weiterClick(TObject* Sender);
  void zurueckClick(TObject* Sender);
  void TabSet1Change(TObject* Sender, int NewTab, bool& AllowChange);
  void ScrollBar1Change(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void CheckBox3Click(TObject* Sender);
  void CheckBox4Click(TObject* Sender);
  void tiefeKIKeyPress(TObject* Sender, char& Key);
  void CCButton5Click(TObject* Sender);
  void CCButton6Click(TObject* Sender);
  void CCButton8Click(TObject* Sender);
  void CCButton7Click(TObject* Sender);
  void CCButton3Click(TObject* Sender);
  void CCButton1Click(TObject* Sender);
  void CCButton2Click(TObject* Sender);
  void CCButton4Click(TObject* Sender);
  void ListBox1DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);

 private:
  void FormularAufbauen();
  void SeiteHilfe();
  void SeiteOberflaeche();
  void SeiteRegeln();
  void SeiteSpieler();
  void SeiteKI();
  void SeiteSchliessen();

  void KonfigStandard();
  void KonfigAnzeigen();
  // Checks both depth fields first; a bad one raises and nothing changes.
  void KonfigErmitteln();
  // Reads the store; Melden shows the message about damaged values.
  void Laden(bool Melden);
  TEinstellungsWerte Werte() const;
  void WerteUebernehmen(const TEinstellungsWerte& w);
  void TiefeSchritt(TCCEdit* Feld, int Richtung);

  // The last confirmed settings could not be stored: they stay in effect
  // and the store is not read again during this run.
  bool speichernFehlgeschlagen_ = false;
};

extern TForm2* Form2;

// The depth in one of the wizard's depth fields: a whole number (else the
// conversion error) of at most GroessteSuchtiefe (else a message naming the
// field).
int TiefeAusFeld(const AnsiString& Text, const AnsiString& Feldname);
