#pragma once
// The Morbask game controller. It owns the current position, the history of
// positions, the settings, the computer player and the board renderer, and
// turns board clicks and drags, clicks in the two lists and the computer's
// decisions into moves, history lines, messages and repaints.
//
// Invariant: line k of ZugMerker (from 0) describes the k-th move and belongs
// to position k + 1 of Verlauf (from 1); line 0 is the start line and belongs
// to the start position. A move made after a jump back cuts the history
// behind the selected line first, lines and positions alike.
//
// Consecutive computer moves are played one after another in a loop, not one
// inside the other, so a computer-against-computer game needs no more stack
// than one move and its end is announced once.
//
// Painting goes straight to the controls' canvases, also in the middle of a
// move, because a computer move keeps the message loop waiting. The controls
// are not owned; they must outlive the controller, which hooks their events
// when it is created and unhooks them when it is destroyed.

#include "BrettGeometrie.h"
#include "Controls.h"
#include "FortschrittsBox.h"
#include "LinkedList.h"
#include "SpielConfig.h"
#include "SpielFeld.h"
#include "StdCtrls.h"
#include "ZentralSpielVerwaltung.h"
#include "ZugAnalyser.h"
#include "spielgraph.h"

class TCCPanel;
class TPaintBox;
class TShape;

class TZentralSpielVerwaltungMorbask : public TZentralSpielVerwaltung {
 public:
  // Loads the piece pictures from Pfad + "images\" (a missing or damaged
  // picture makes the construction fail, with no event hooked), then hooks
  // the events of the controls. No game is started: NeuesSpiel comes once
  // the settings are known.
  TZentralSpielVerwaltungMorbask(TControl* ZugListe, TControl* ZugMerker, TControl* Spielbox,
                                 TControl* AktiverSpieler, TControl* Infos, TControl* Fortschritt,
                                 TControl* Meldung, const AnsiString& Pfad);
  ~TZentralSpielVerwaltungMorbask() override;

  // Clears the message line, sets up the start position with a history of
  // that one position and only the start line, shows it on the board and in
  // the information panel, and hands the turn over (a black computer player
  // moves at once).
  void NeuesSpiel() override;
  void SpielfeldPaint(TObject* Sender) override;

  // A move request of a human or of the computer. An illegal move shows its
  // text in the message line and changes nothing; an ended game shows its
  // text in the message line and in one message box. A cancelled analysis
  // ends with EAbort, which passes on.
  void ZugAusfuehren(int x1, int y1, int x2, int y2);

  // Takes up the position of the selected history line (none: the start
  // position) and hands the turn over. The history itself is cut by the
  // next move.
  void ZugMerkerClick(TObject* Sender);

  // Board input: a press on a piece selects it, a press anywhere else asks
  // for a move from the selected field there; a piece dragged with the left
  // button held is moved where it is released.
  void SpielfeldMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void SpielfeldMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void SpielfeldMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  // Copies the settings (EInvalidCast for another class, Config unchanged).
  // Nothing is redrawn; they apply from the next paint, move or analysis.
  void EinstellungenUebernehmen(const TSpielConfig& Neu);

  // The views (StellungsInfos.cpp, ListenEintrag.cpp, ZugPfeil.cpp).
  // Draws the information panel and returns the position value, the piece
  // counts and how often the position stands earlier in the history.
  void StellungsInfosZeigen(int& Wert, int& WeissFiguren, int& SchwarzFiguren, int& Wiederholungen);
  void StellungsInfosPaint(TObject* Sender);
  // Owner-draw of both lists: the markup becomes pictures and symbols.
  void ListenEintragZeichnen(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  // Draws the arrow of the clicked line of the possible-moves list.
  void MoeglicheZuegeClick(TObject* Sender);

  int AuswahlX = 0, AuswahlY = 0;  // the field last pressed on a piece; never reset
  int ZiehX = -1, ZiehY = 0;       // where the dragged piece is drawn; ZiehX -1: no drag
  int GriffX = 0, GriffY = 0;      // where inside its field the piece was grabbed
  AnsiString Pfad;

  TListBox* ZugListe;      // possible moves
  TListBox* ZugMerker;     // the moves played
  TPaintBox* Spielbox;     // the board
  TShape* AktiverSpieler;  // whose turn, by its colour
  TPaintBox* Infos;        // the information panel
  TPaintBox* Fortschritt;  // progress bars of the computer player
  TCCPanel* Meldung;       // the message line

  TMorbaskConfig Config;
  int BrettPixel = 0, RandX = 0, RandY = 0, FeldGroesse = 0;
  TMorbaskSpielfeldRenderer Renderer;
  TSpielFeldC Stellung;
  TLinkedList Verlauf;
  TZugAnalyser Analyser;

 private:
  // Board geometry of the box, into BrettPixel, RandX, RandY, FeldGroesse.
  void FeldGeometrie(TPaintBox* Box);
  TBrettGeometrie Geometrie() const { return {BrettPixel, RandX, RandY, FeldGroesse}; }

  // One move, steps 1 to 13: check, cut the history, execute, paint, record,
  // write the line, test the end rules. True when the game goes on; an
  // illegal move or an ended game has been shown.
  bool ZugSpielen(int x1, int y1, int x2, int y2);
  // Hands the turn over and plays the computer's moves for as long as it is
  // to move. After a move (nachZug) or a computer move, a side left without
  // any move ends the game.
  void Spielerwechsel(bool nachZug);
  // Lists the moves of Stellung; the key state is asked less often meanwhile.
  void Analysieren(int Tiefe, bool MitSchnitt);
  void SpielEnde(const AnsiString& Text);
  void MeldungLeeren();
  void SpielerFarbeSetzen(TColor Farbe);
  // The colour of the side to move, or the game-over colour.
  TColor FarbeDerStellung() const;
  bool Menschlich(unsigned char Status) const;
  // Line k of ZugMerker selected for the next move's cut: the selected line,
  // the start line when none is.
  int SchnittZeile() const;
  void VerlaufKuerzen();
  // Deletes every line of ZugMerker after line k.
  void ZeilenAbschneiden(int k);
  // Positions of Verlauf, without its last, equal to Stellung.
  int FruehereVorkommen() const;

  TPaintBoxFortschritt fortschrittsAnzeige_;
};
