/*
 * Builds the main window in code and connects its controls with the game controller. The
 * constructor creates the controls and binds their events; FormCreate then hands the display
 * controls to a new controller, and the first FormResize starts a game. Creation order matters,
 * since it decides both how aligned controls are laid out and which control lies on top. The
 * drop-down menu is an ordinary panel shown, focused and hidden by hand, so loss of focus and
 * clicks on the areas around it lead to MenueSchliessen. A timer makes the message line blink by
 * swapping its caption and hint.
 */
#include "Unit1.h"

#include "Dialogs.h"
#include "FigurenbildFehler.h"
#include "FileUtils.h"
#include "SpielEndeTexte.h"
#include "Unit3.h"
#include "start.h"

TForm1* Form1 = nullptr;
// A lambda without captures converts to a plain function pointer, so it can be exchanged at run
// time. FormCreate calls through it, so a replacement has to be in place before the window's
// create event runs.
AnsiString (*ProgrammPfadLesen)() = [] { return ParamStr(0); };

// For C:\Spiele\\Morbask.exe the folder part is C:\Spiele\\, the loop strips it to C:\Spiele, and
// one separator is put back. A lone separator has size 1, so the loop leaves it and none is added.
AnsiString ProgrammOrdnerVon(const AnsiString& ProgrammPfad) {
  AnsiString ordner = ExtractFilePath(ProgrammPfad);
  // The folder part keeps its separator only at the root; the separator is
  // then added once, whatever the folder part ended with.
  while (ordner.size() > 1 && ordner.back() == PathDelim) ordner.pop_back();
  return IncludeTrailingPathDelimiter(ordner);
}

namespace {

// Turns a member function into an event closure; the overloads differ only in the event's
// signature, so the compiler picks one from the method passed. The closure holds the bare form
// pointer and must not be called once the form is gone.
TNotifyEvent Handler(TForm1* form, void (TForm1::*method)(TObject*)) {
  return [form, method](TObject* Sender) { (form->*method)(Sender); };
}
TMouseMoveEvent Handler(TForm1* form, void (TForm1::*method)(TObject*, TShiftState, int, int)) {
  return [form, method](TObject* Sender, TShiftState Shift, int X, int Y) { (form->*method)(Sender, Shift, X, Y); };
}
TMouseEvent Handler(TForm1* form, void (TForm1::*method)(TObject*, TMouseButton, TShiftState, int, int)) {
  return [form, method](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    (form->*method)(Sender, Button, Shift, X, Y);
  };
}

// The owner frees the component, the parent shows it. Callers must not delete the result, and they
// set bounds, alignment and events afterwards, when the control already sits in its parent.
template <class T>
T* Komponente(TComponent* owner, TWinControl* parent, const char* name) {
  auto* c = new T(owner);
  c->SetName(name);
  c->SetParent(parent);
  return c;
}

// A themed panel without border, as every panel of the window is.
TCCPanel* Tafel(TForm1* form, TWinControl* parent, const char* name, TCCDarstellungsSteuerung* schema) {
  auto* p = Komponente<TCCPanel>(form, parent, name);
  p->BorderStyle = bsNone;
  p->BorderWidth = 0;
  p->SetDarstellungsOptionen(schema);
  // Cleared after naming, because a VCL control takes its name as its caption by default. Panels
  // that need text set it after this call.
  p->SetCaption("");
  return p;
}

// A splitter comes aligned to the left; it gets its own side and size
// before it joins the window, so that nothing is laid out around the
// default in between.
TSplitter* Trenner(TForm1* form, const char* name, TAlign seite, int x, int y, int b, int h) {
  auto* t = new TSplitter(form);
  t->SetName(name);
  t->SetAlign(seite);
  t->SetBounds(x, y, b, h);
  t->SetParent(form);
  return t;
}

// Wider than the design's 99 pixels, so that "     Spiel speichern..." fits.
constexpr int MenueBreite = 115;
// Height of one menu row; the menu panel's height and each label's position are computed from it.
constexpr int MenuePunktHoehe = 13;

const char* const HinweisNeuesSpiel =
    "Startet ein neues Spiel. Gibt es einen schwarzen Computerspieler, macht dieser so gleich seinen ersten Zug";

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) { FormularAufbauen(); }

// Runs once, from the constructor. The bounds add up to the client area: downward 26 + 304 + 2 +
// 25 + 3 + 116 = 476, and across 530 + 3 + 2 + 142 = 677, which leaves the board 530 by 304.
void TForm1::FormularAufbauen() {
  SetName("Form1");
  SetCaption("Morbask");
  SetPosition(poScreenCenter);
  SetClientWidth(677);
  SetClientHeight(476);
  SetColor(clBtnFace);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
  SetShowHint(true);
  // Below this the board, both lists and the menu bar stop being usable.
  Constraints()->SetMinWidth(460);
  Constraints()->SetMinHeight(420);
  // FormCreate passes the list boxes, paint boxes and panels created below to the controller, so
  // this event must not fire before this method has finished.
  OnCreate = Handler(this, &TForm1::FormCreate);
  OnDestroy = Handler(this, &TForm1::FormDestroy);

  auto* sch = new TCCDarstellungsSteuerung(this);
  sch->SetName("CCDarstellungsSteuerung1");
  sch->DarstellungsMode = ccdmCustomColor;
  sch->Editcolor = 15793407;
  sch->OberflaecheVon3DObjekten = 16512;
  sch->Licht = 14737632;
  sch->Glanz = clWhite;
  sch->Schatten = clGray;
  sch->DunklerSchatten = clBlack;
  sch->ButtonText = clBlack;
  sch->ScrollBarFarbe1 = clSilver;
  sch->ScrollBarFarbe2 = 15921906;
  sch->ScrollBarScrollFarbe = clBlack;
  sch->HighlightColor = clBlue;
  sch->HighlightTextColor = 7321599;
  sch->DisableTextColor1 = clGray;
  sch->DisableTextColor2 = clWhite;
  sch->EditTextColor = clBlack;
  // The panels below take the local pointer, but MenueAufbauen and MenuePunktHervorheben read the
  // field, so it has to be set before the menu is built.
  CCDarstellungsSteuerung1 = sch;

  // Aligned controls are laid out in creation order: the top bar, the
  // bottom stack from the bottom edge upward, the right-hand column from the
  // right edge inward, then the board takes the rest.
  panel3 = Tafel(this, this, "panel3", sch);
  panel3->SetBounds(0, 0, 677, 26);
  panel3->SetAlign(alTop);
  panel3->BevelOuter = ccpbmRaised;
  panel3->BevelInner = ccpbmNone;
  panel3->OnMouseMove = Handler(this, &TForm1::panel3MouseMove);
  panel3->OnClick = Handler(this, &TForm1::panel3Click);

  CCPanel2 = Tafel(this, panel3, "CCPanel2", sch);
  CCPanel2->SetBounds(5, 4, 36, 18);
  CCPanel2->SetCaption("Spiel");
  CCPanel2->SetHint("Öffnet das Spielmenü");
  CCPanel2->OnMouseMove = Handler(this, &TForm1::CCPanel2MouseMove);
  CCPanel2->OnMouseDown = Handler(this, &TForm1::CCPanel2MouseDown);
  CCPanel2->OnMouseUp = Handler(this, &TForm1::CCPanel2MouseUp);

  // This container gets no colour scheme. Its children cover it completely: CCPanel4 takes the top
  // 17 pixels and ListBox1 the remaining 99 of 116.
  mogzug = Tafel(this, this, "mogzug", nullptr);
  mogzug->SetBounds(0, 360, 677, 116);
  mogzug->SetAlign(alBottom);

  CCPanel4 = Tafel(this, mogzug, "CCPanel4", sch);
  CCPanel4->SetBounds(0, 0, 677, 17);
  CCPanel4->SetAlign(alTop);
  CCPanel4->BevelOuter = ccpbmRaised;
  CCPanel4->SetCaption("Mögliche Züge:");

  // Fills the caption strip, so progress bars painted here appear over the panel's text instead of
  // taking room from the list.
  PaintBox1 = Komponente<TPaintBox>(this, CCPanel4, "PaintBox1");
  PaintBox1->SetAlign(alClient);
  PaintBox1->SetHint(
      "Hier werden, bei einer Berechnung des Computerspielers und bei Berechnung der möglichen Züge, mehrere "
      "Fortschrittsbalken angezeigt. ");

  ListBox1 = Komponente<TListBox>(this, mogzug, "ListBox1");
  ListBox1->SetAlign(alClient);
  // With owner drawing the rows are painted by a draw handler. None is bound in this method; the
  // list is handed to the controller in FormCreate.
  ListBox1->SetStyle(lbOwnerDrawFixed);
  ListBox1->SetItemHeight(13);
  ListBox1->SetHint("Zeigt alle möglichen Züge an");

  CCPanel3 = Tafel(this, this, "CCPanel3", sch);
  CCPanel3->SetBounds(0, 357, 677, 3);
  CCPanel3->SetAlign(alBottom);
  CCPanel3->BevelOuter = ccpbmRaised;

  meldung = Tafel(this, this, "meldung", sch);
  meldung->SetBounds(0, 332, 677, 25);
  meldung->SetAlign(alBottom);
  meldung->BevelInner = ccpbmRaised;
  meldung->BevelOuter = ccpbmRaised;
  meldung->OnClick = Handler(this, &TForm1::meldungClick);

  Splitter1 = Trenner(this, "Splitter1", alBottom, 0, 330, 677, 2);
  Splitter1->SetCursor(crVSplit);
  // Practically switches off the splitter's own lower limit; the real limits are checked in
  // Splitter1CanResize.
  Splitter1->SetMinSize(1);
  // The splitter sits on the message line, but what the player wants larger
  // or smaller is the list of possible moves.
  Splitter1->SetResizeControl(mogzug);
  Splitter1->OnCanResize = [this](TObject* Sender, int& NewSize, bool& Accept) {
    Splitter1CanResize(Sender, NewSize, Accept);
  };

  s = Tafel(this, this, "s", sch);
  s->SetBounds(535, 26, 142, 304);
  s->SetAlign(alRight);
  s->BevelOuter = ccpbmRaised;
  s->SetCaption("s");
  s->OnClick = Handler(this, &TForm1::StellungsInfosClick);

  aspieler = Komponente<TShape>(this, s, "aspieler");
  aspieler->SetBounds(8, 8, 129, 23);
  aspieler->SetAnchors({akLeft, akTop, akRight});
  aspieler->Brush()->SetColor(clBlack);

  // Created after aspieler and transparent, so the text stands on the coloured bar. It is centred
  // there: the bar spans 8 to 31, the 13 pixel label 13 to 26.
  Label1 = Komponente<TLabel>(this, s, "Label1");
  Label1->SetAutoSize(false);
  Label1->SetBounds(3, 13, 137, 13);
  Label1->SetAnchors({akLeft, akTop, akRight});
  Label1->SetAlignment(taCenter);
  Label1->SetTransparent(true);
  Label1->Font()->SetStyle({fsBold});
  Label1->Font()->SetColor(RGB(145, 145, 145));
  Label1->SetCaption("Aktiver Spieler");

  // Spans 9 to 117 vertically and therefore also lies over most of the bar and the label above.
  // Being created later it is on top and receives the mouse there, which is why it closes the menu
  // itself just as the panel does.
  StellungsInfos = Komponente<TPaintBox>(this, s, "StellungsInfos");
  StellungsInfos->SetBounds(7, 9, 128, 108);
  StellungsInfos->SetHint(
      "                 Hier werden  Information über das Spielfeld angezeigt.\r\n"
      "Stellungswert ist eine Zahl die angibt, welche Partei im Vorteil ist. Je größer die Zahl, um so besser steht "
      "weiß.\r\n"
      "Dadrunter wird angezeigt wieviele Figuren jede Partei hat. Am Start hat schwarz 16 und weiß 9\r\n"
      "                 Tritt die gleiche Stellung mehr als dreimal auf, ist unentschieden");
  StellungsInfos->OnClick = Handler(this, &TForm1::StellungsInfosClick);

  ZugMerker = Komponente<TListBox>(this, s, "ZugMerker");
  ZugMerker->SetBounds(3, 120, 135, 179);
  ZugMerker->SetAnchors({akLeft, akTop, akRight, akBottom});
  ZugMerker->SetStyle(lbOwnerDrawFixed);
  ZugMerker->SetItemHeight(13);
  ZugMerker->SetTabStop(false);
  ZugMerker->Items()->Add(SpielStartZeile);
  ZugMerker->SetHint(
      "       Hier werden alle Züge gespeichert\r\n"
      "Wird einer angeklickt wird das Spielfeld auf das Spielfeld nach dem Zug gesetzte.");

  // Must follow the column s: aligned right after it, the splitter lands on the column's left edge
  // and resizes it. CCPanel1 comes next and forms the raised edge beside the board.
  Splitter2 = Trenner(this, "Splitter2", alRight, 533, 26, 2, 304);
  Splitter2->SetCursor(crHSplit);

  CCPanel1 = Tafel(this, this, "CCPanel1", sch);
  CCPanel1->SetBounds(530, 26, 3, 304);
  CCPanel1->SetAlign(alRight);
  CCPanel1->BevelOuter = ccpbmRaised;

  spielbox = Komponente<TPaintBox>(this, this, "spielbox");
  spielbox->SetAlign(alClient);
  spielbox->SetHint("Hier wird das Spielfeld angezeigt");
  spielbox->OnClick = Handler(this, &TForm1::spielboxClick);

  // Built after the aligned panels, so that the unaligned menu panel floats above them and the
  // board.
  MenueAufbauen();

  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  // One swap every 500 ms, so a message with an empty hint is visible for half a second and hidden
  // for half a second.
  Timer1->SetInterval(500);
  Timer1->OnTimer = Handler(this, &TForm1::Timer1Timer);
  Timer1->SetEnabled(true);

  // Bound last: building the window resizes nothing the player sees.
  OnResize = Handler(this, &TForm1::FormResize);
}

// Creates the menu from a table whose rows name the field to fill, the texts and the two handlers.
// The colour scheme must already be stored in its field.
void TForm1::MenueAufbauen() {
  struct TPunkt {
    TLabel* TForm1::*Feld;
    const char* Name;
    const char* Text;
    const char* Hinweis;
    void (TForm1::*Klick)(TObject*);
    void (TForm1::*Bewegung)(TObject*, TShiftState, int, int);
  };
  // The row order is the order on screen, and the panel grows with the table.
  // MenuePunktHervorheben has its own list of the labels, so an added item must be entered there
  // as well.
  const TPunkt punkte[] = {
      {&TForm1::NeuesSpiel1, "NeuesSpiel1", "     Neues Spiel", HinweisNeuesSpiel, &TForm1::NeuesSpiel1Click,
       &TForm1::NeuesSpiel1MouseMove},
      {&TForm1::Hilfe, "Hilfe", "     Hilfe", HinweisNeuesSpiel, &TForm1::HilfeClick, &TForm1::HilfeMouseMove},
      {&TForm1::Einstellungen, "Einstellungen", "     Einstellungen", "Legt Einstellungen zum Spiel fest",
       &TForm1::Einstellungen1Click, &TForm1::EinstellungenMouseMove},
      {&TForm1::SpielSpeichern, "SpielSpeichern", "     Spiel speichern...",
       "Speichert die Züge bis zur gewählten Zeile des Spielverlaufs in einer Datei", &TForm1::SpielSpeichernClick,
       &TForm1::SpielSpeichernMouseMove},
      {&TForm1::SpielLaden, "SpielLaden", "     Spiel laden...",
       "Startet ein neues Spiel mit den Zügen aus einer gespeicherten Datei", &TForm1::SpielLadenClick,
       &TForm1::SpielLadenMouseMove},
      {&TForm1::Beenden, "Beenden", "     Beenden", "Beendet logischerweise das Spiel", &TForm1::Beenden1Click,
       &TForm1::BeendenMouseMove},
  };
  constexpr int anzahl = static_cast<int>(std::size(punkte));

  CCPanel5 = Tafel(this, this, "CCPanel5", CCDarstellungsSteuerung1);
  // The top edge meets the lower edge of the CCPanel2 button, 4 + 18 = 22. Six rows give a height
  // of 4 + 6 * 13 = 82, with 2 pixels of bevel above and below.
  CCPanel5->SetBounds(5, 22, MenueBreite, 4 + anzahl * MenuePunktHoehe);
  CCPanel5->BevelInner = ccpbmRaised;
  CCPanel5->BevelOuter = ccpbmRaised;
  CCPanel5->SetTabStop(true);
  CCPanel5->SetVisible(false);
  // Fires when the focus leaves the menu. It depends on CCPanel2MouseDown having put the focus
  // here.
  CCPanel5->OnExit = Handler(this, &TForm1::CCPanel5Exit);
  CCPanel5->OnMouseDown = Handler(this, &TForm1::CCPanel5MouseDown);

  for (int i = 0; i < anzahl; ++i) {
    const TPunkt& p = punkte[i];
    TLabel* label = Komponente<TLabel>(this, CCPanel5, p.Name);
    label->SetAutoSize(false);
    // Row 0 starts at 2 and row 5 at 67, ending at 80, just inside the lower bevel. The labels
    // cover everything but the rim, so CCPanel5MouseDown is reached only there.
    label->SetBounds(2, 2 + i * MenuePunktHoehe, MenueBreite - 4, MenuePunktHoehe);
    label->SetCaption(p.Text);
    label->SetHint(p.Hinweis);
    label->SetShowHint(true);
    label->OnClick = Handler(this, p.Klick);
    label->OnMouseMove = Handler(this, p.Bewegung);
    // Stores the label in its named member through the member pointer. MenuePunktHervorheben
    // dereferences these members without a check.
    this->*p.Feld = label;
  }
}

void TForm1::FormCreate(TObject*) {
  // Has to come first: the controller is given this folder and the error text names it.
  ProgrammOrdner = ProgrammOrdnerVon(ProgrammPfadLesen());
  try {
    // The controller works on these controls but the window owns them, so it must be deleted while
    // they still exist, which FormDestroy does.
    Spielverwaltung = new TZentralSpielVerwaltungMorbask(ListBox1, ZugMerker, spielbox, aspieler, StellungsInfos,
                                                         PaintBox1, meldung, ProgrammOrdner);
  } catch (const Exception& e) {
    // Without its pictures there is no game to play: the program start sees
    // the missing controller and ends.
    Spielverwaltung = nullptr;
    MessageBox(FigurenbildFehlerText(ProgrammOrdner, e), "Morbask", MB_OK | MB_ICONERROR);
  }
}

void TForm1::FormDestroy(TObject*) {
  delete Spielverwaltung;
  // Reset so that nothing can follow a dangling pointer while the rest of the window is torn down.
  // After a failed start the pointer is already null and the delete does nothing.
  Spielverwaltung = nullptr;
}

void TForm1::FormResize(TObject*) {
  // Unhooked before anything else, because the modal settings window keeps messages running and a
  // further resize would otherwise enter here again and start a second game.
  OnResize = nullptr;
  // Modal, so the first game begins only after the settings window has been closed.
  if (Form2 && !Form2->EinstellungenGeladen) Form2->ShowModal();
  NeuesSpiel1Click(NeuesSpiel1);
}

// Serves both the menu item and the first FormResize. It needs an existing controller, so it may
// not run after FormCreate has failed.
void TForm1::NeuesSpiel1Click(TObject*) {
  Spielverwaltung->NeuesSpiel();
  spielbox->Repaint();
  CCPanel5->Hide();
}

// The menu stays open behind the help window.
void TForm1::HilfeClick(TObject*) {
  if (Form3) Form3->ShowModal();
}

void TForm1::Einstellungen1Click(TObject*) {
  CCPanel5->Hide();
  if (Form2) Form2->ShowModal();
}

void TForm1::Beenden1Click(TObject*) { Close(); }

// The controller writes a message as the caption and clears the hint; the
// swap makes it alternate with whatever the hint holds.
void TForm1::Timer1Timer(TObject*) {
  // The copy keeps the old hint alive while the caption overwrites it; without it both would end
  // up holding the same text.
  const AnsiString hinweis = meldung->Hint();
  meldung->SetHint(meldung->Caption());
  meldung->SetCaption(hinweis);
  meldung->Repaint();
}

// NewSize is the wanted height of mogzug. At the design size 476 - 116 - 25 - 26 = 309 is well
// above 140, and the largest accepted height is 476 - 25 - 26 - 140 = 285. A size outside the
// limits is refused, not trimmed to the nearest allowed one.
void TForm1::Splitter1CanResize(TObject*, int& NewSize, bool& Accept) {
  if (NewSize < 50 || ClientHeight() - NewSize - meldung->Height() - panel3->Height() < 140) Accept = false;
}

void TForm1::CCPanel2MouseMove(TObject*, TShiftState, int, int) {
  CCPanel2->BevelOuter = ccpbmRaised;
  CCPanel2->Repaint();
}

// The bar around the button ends the hover effect: moving onto it means the pointer has left the
// button.
void TForm1::panel3MouseMove(TObject*, TShiftState, int, int) {
  CCPanel2->BevelOuter = ccpbmNone;
  CCPanel2->Repaint();
}

void TForm1::CCPanel2MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  CCPanel2->BevelOuter = ccpbmLower;
  CCPanel2->Repaint();
  // Shown before it is focused, since a hidden control cannot take the focus. The focus is what
  // later lets CCPanel5Exit close the menu.
  CCPanel5->Show();
  CCPanel5->SetFocus();
}

void TForm1::CCPanel2MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  CCPanel2->BevelOuter = ccpbmRaised;
  CCPanel2->Repaint();
}

// Hiding the focused panel can itself move the focus and lead back here through CCPanel5Exit;
// hiding a second time changes nothing.
void TForm1::MenueSchliessen() { CCPanel5->Hide(); }

void TForm1::CCPanel5Exit(TObject*) { MenueSchliessen(); }
void TForm1::CCPanel5MouseDown(TObject*, TMouseButton, TShiftState, int, int) { MenueSchliessen(); }
void TForm1::panel3Click(TObject*) { MenueSchliessen(); }
void TForm1::spielboxClick(TObject*) { MenueSchliessen(); }
void TForm1::StellungsInfosClick(TObject*) { MenueSchliessen(); }
void TForm1::meldungClick(TObject*) { MenueSchliessen(); }

// Recolours all six labels on each call, so the previous item loses its highlight without being
// remembered. The colours are read from the scheme each time, so changed scheme colours show at
// the next mouse move.
void TForm1::MenuePunktHervorheben(TLabel* Punkt) {
  const TCCDarstellungsSteuerung* sch = CCDarstellungsSteuerung1;
  for (TLabel* l : {NeuesSpiel1, Hilfe, Einstellungen, SpielSpeichern, SpielLaden, Beenden}) {
    l->SetColor(l == Punkt ? sch->HighlightColor : sch->OberflaecheVon3DObjekten);
    l->Font()->SetColor(l == Punkt ? sch->HighlightTextColor : sch->ButtonText);
  }
}

// Each handler names its own label instead of casting the sender. The highlight stays on the last
// item touched until another one is.
void TForm1::NeuesSpiel1MouseMove(TObject*, TShiftState, int, int) { MenuePunktHervorheben(NeuesSpiel1); }
void TForm1::HilfeMouseMove(TObject*, TShiftState, int, int) { MenuePunktHervorheben(Hilfe); }
void TForm1::EinstellungenMouseMove(TObject*, TShiftState, int, int) { MenuePunktHervorheben(Einstellungen); }
void TForm1::BeendenMouseMove(TObject*, TShiftState, int, int) { MenuePunktHervorheben(Beenden); }
void TForm1::SpielSpeichernMouseMove(TObject*, TShiftState, int, int) { MenuePunktHervorheben(SpielSpeichern); }
void TForm1::SpielLadenMouseMove(TObject*, TShiftState, int, int) { MenuePunktHervorheben(SpielLaden); }
