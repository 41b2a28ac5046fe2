/*
 * Builds the settings dialog in code and moves its values between three places: the controls, the
 * Konfig object together with Echtzeit, and the settings store. Loading runs from the store
 * through Konfig into the controls, and confirming runs back from the controls through Konfig to
 * the game and then the store. TabSet1 steers the pages: the back and forward buttons merely
 * change its index, and its change handler shows the matching panel and, for the last tab, lists
 * old against new values. Some handlers write straight to Form1 for a live effect while Konfig
 * keeps the old value. Konfig lives from FormCreate to FormDestroy, so code that loads, shows or
 * confirms values must run between the two.
 */
#include "start.h"

#include "Dialogs.h"
#include "EinstellungsSpeicher.h"
#include "Helligkeit.h"
#include "Unit1.h"
#include "Unit3.h"

#include <climits>

TForm2* Form2 = nullptr;

namespace {

// The surface colour of the game before the brightness change.
constexpr TColor GrundFarbe = 16512;
// Base of the text colour. ScrollBar1Change shifts it by the opposite of the surface's offset, so
// text and surface move apart as the brightness leaves neutral.
constexpr TColor TextGrau = 8421504;

// The owner is the form in every call here and frees the component; the parent is the window or
// panel it is drawn in, and the coordinates count from that parent's corner.
template <class T>
T* Komponente(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int b, int h) {
  auto* c = new T(owner);
  c->SetName(name);
  c->SetParent(parent);
  c->SetBounds(x, y, b, h);
  return c;
}

// The width of 0 is just a start, because a label sizes itself to its caption by default. Label13
// needs a fixed width and therefore turns that off after this call.
TLabel* Beschriftung(TComponent* owner, TWinControl* parent, const char* name, int x, int y, const AnsiString& text) {
  auto* l = Komponente<TLabel>(owner, parent, name, x, y, 0, 13);
  // The page's themed surface shows through.
  l->SetTransparent(true);
  l->SetCaption(text);
  return l;
}

// Giving the label a font of its own ends its inheriting from the window, so a later colour change
// reaches the title through SchriftfarbeSetzen and not through the window's font.
TLabel* Titel(TComponent* owner, TWinControl* parent, const char* name, const AnsiString& text) {
  TLabel* l = Beschriftung(owner, parent, name, 8, 4, text);
  l->Font()->SetName("MS Sans Serif");
  l->Font()->SetHeight(-24);
  l->Font()->SetStyle(TFontStyles{fsBold});
  return l;
}

const char* JaNein(bool b) { return b ? "ja" : "nein"; }

// Controls with a font of their own do not follow the window's font colour.
void SchriftfarbeSetzen(TWinControl* w, TColor farbe) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    // Controls that still inherit are left alone: setting a colour on them would detach them from
    // the window's font.
    if (!c->ParentFont()) c->Font()->SetColor(farbe);
    // Just windowed controls can hold children, so the walk goes down into those and reaches
    // labels inside nested panels such as the player groups.
    if (auto* kind = dynamic_cast<TWinControl*>(c)) SchriftfarbeSetzen(kind, farbe);
  }
}

// Repaint draws at once instead of waiting for the message queue, so the colours follow while the
// slider is being dragged. The parent comes first, since its background lies under the children.
void AllesNeuZeichnen(TWinControl* w) {
  w->Repaint();
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    if (auto* kind = dynamic_cast<TWinControl*>(c))
      AllesNeuZeichnen(kind);
    else
      c->Repaint();
  }
}

// Each entry becomes one line of the memo, and the leading spaces are the indentation the user
// sees.
const char* const Hilfetext[] = {
    "Es gibt insgesamt 5 Dialogseiten die man mit den",
    "Buttons \"weiter\" und \"vor \" erreichen kann",
    "Alternativ dazu können alle Seiten auch über die unteren Tabs geöffnet werden.",
    "     - Hilfe: Hilfeseite",
    "     - Oberfläche: Seite wo die Helligkei der Spieloberflächet und angezeigten",
    "             Infos eingestellt werden können.",
    "     - Regeln: Spielregeleinstellung bezüglich des Spielendes",
    "     - Spieler: hier kann man Einstellen welche Figuren vom Computer gesteuert weden   ",
    "      -KI: Eine Seite zur Konfigurierung der KI, zum Beispiel wie lange der Computer das       ",
    "             Spielfeld  untersuchen soll",
    "     - Eine abschließende Seite, auf der die Einstellungen bestätigt werden können",
};

// These names appear in the error message and match the labels on the computer page without their
// colon; change both together.
const char* const FeldTiefeZuege = "Untersuchte Tiefe beim Anzeigen der möglichen Züge";
const char* const FeldTiefeKI = "Untersuchte Tiefe beim Fahren des Computergegners";

}  // namespace

int TiefeAusFeld(const AnsiString& Text, const AnsiString& Feldname) {
  // Text that is not a number, an empty field included, already raises here, so the limit is
  // tested on a real number.
  const int tiefe = StrToInt(Text);
  if (!SuchtiefeGueltig(tiefe))
    throw Exception("Die Tiefe im Feld \"" + Feldname + "\" darf höchstens " + IntToStr(GroessteSuchtiefe) +
                    " betragen; tiefere Suchen dauern zu lange.");
  return tiefe;
}

TForm2::TForm2(TComponent* Owner) : TForm(Owner) { FormularAufbauen(); }

// Runs from the constructor, before FormCreate has made Konfig. Nothing on this path may touch
// Konfig, which is why start values are set on the controls before their handlers are bound.
void TForm2::FormularAufbauen() {
  SetName("Form2");
  SetCaption("Starteinstellungen");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(452);
  SetClientHeight(275);
  SetColor(clBtnFace);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
  SetShowHint(true);
  // Lets the form see keys before the focused control does; FormKeyDown depends on it to catch
  // Alt+F4 on every page.
  SetKeyPreview(true);
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };

  // The drawing options belong to Form1 and are shared by both windows. They are fetched while
  // building, so Form1 has to exist before this form for the controls to receive them.
  TCCDarstellungsSteuerung* sch = Form1 ? Form1->CCDarstellungsSteuerung1 : nullptr;

  TabSet1 = Komponente<TTabSet>(this, this, "TabSet1", 0, 257, 452, 18);
  TabSet1->SetAlign(alBottom);
  TabSet1->SetTabHeight(15);
  TabSet1->SetDitherBackground(false);
  // The tab order is the page order: tab i shows panel i, and the last tab is the closing page. A
  // new page also needs changes in both panel arrays and in the fixed index 5 used by the reset
  // buttons.
  for (const char* t : {"  Hilfe  ", "  Oberfläche  ", "  Regeln  ", "  Spieler  ", "  KI  ", "  Schließen  "})
    TabSet1->Tabs()->Add(t);
  // Set before OnChange is bound, because TabSet1Change uses the two buttons and the six panels,
  // which are still null at this point.
  TabSet1->SetTabIndex(0);
  TabSet1->SetHint("Hiermit können die Dialogseiten einzeln geöffnet werden");
  TabSet1->OnChange = [this](TObject* s, int t, bool& a) { TabSet1Change(s, t, a); };

  // The heights add up to the client height: 230 for the page, 27 for this button row and 18 for
  // the tabs make 275.
  CCPanel2 = Komponente<TCCPanel>(this, this, "CCPanel2", 0, 230, 452, 27);
  CCPanel2->SetAlign(alBottom);
  CCPanel2->SetCaption("");
  zurueck = Komponente<TCCButton>(this, CCPanel2, "zurueck", 16, 2, 72, 24);
  zurueck->SetDarstellungsOptionen(sch);
  zurueck->SetCaption("...Zurück");
  zurueck->SetHint("Geht zur vorherigen Dialogseite");
  zurueck->SetEnabled(false);
  zurueck->OnClick = [this](TObject* s) { zurueckClick(s); };
  weiter = Komponente<TCCButton>(this, CCPanel2, "weiter", 374, 2, 72, 24);
  weiter->SetDarstellungsOptionen(sch);
  weiter->SetCaption("Vor...");
  weiter->SetHint("Geht zur nächsten Dialogseite");
  weiter->OnClick = [this](TObject* s) { weiterClick(s); };

  // Holds the addresses of the members, so that the loop can store the panels it creates in tab0
  // to tab5.
  TCCPanel** seiten[] = {&tab0, &tab1, &tab2, &tab3, &tab4, &tab5};
  for (int i = 0; i < 6; ++i) {
    const AnsiString name = "tab" + IntToStr(i);
    auto* p = Komponente<TCCPanel>(this, this, name.c_str(), 0, 0, 452, 230);
    p->SetAlign(alClient);
    p->SetDarstellungsOptionen(sch);
    p->SetCaption("");
    p->SetVisible(i == 0);
    *seiten[i] = p;
  }
  // The page builders use the panels as parents and must come after the loop.
  SeiteHilfe();
  SeiteOberflaeche();
  SeiteRegeln();
  SeiteSpieler();
  SeiteKI();
  SeiteSchliessen();
}

void TForm2::SeiteHilfe() {
  TCCDarstellungsSteuerung* sch = Form1 ? Form1->CCDarstellungsSteuerung1 : nullptr;
  Titel(this, tab0, "Label1", "Hilfe zum Dialog");
  Memo1 = Komponente<TMemo>(this, tab0, "Memo1", 6, 36, 441, 160);
  Memo1->SetBorderStyle(bsNone);
  Memo1->SetScrollBars(ssVertical);
  Memo1->SetReadOnly(true);
  Memo1->SetParentColor(true);
  for (const char* z : Hilfetext) Memo1->Lines()->Add(z);
  Memo1->SetHint("------");
  CCButton3 = Komponente<TCCButton>(this, tab0, "CCButton3", 6, 200, 150, 25);
  CCButton3->SetDarstellungsOptionen(sch);
  CCButton3->SetCaption("Hilfe zum Spiel öffnen");
  CCButton3->SetHint("Zeigt eine Hilfe über die Spielregeln/ziele an.");
  CCButton3->OnClick = [this](TObject* s) { CCButton3Click(s); };
}

void TForm2::SeiteOberflaeche() {
  TCCDarstellungsSteuerung* sch = Form1 ? Form1->CCDarstellungsSteuerung1 : nullptr;
  Titel(this, tab1, "Label2", "Oberflächeneinstellungen");
  Beschriftung(this, tab1, "Label3", 8, 76, "Helligkeit:");
  CCScrollBar1 = Komponente<TCCScrollBar>(this, tab1, "CCScrollBar1", 56, 74, 385, 18);
  CCScrollBar1->SetDarstellungsOptionen(sch);
  TCCVirtualScrollBar* info = CCScrollBar1->ScrollBarInformationen();
  info->Orientierung = ccsboHorizontal;
  info->SetMaxValue(GroessteHelligkeit);
  info->SetButtonGroese(18);
  info->SetPageSize(15);
  info->LargeMove = 5;
  info->SmallMove = 1;
  CCScrollBar1->SetTimerGeschwindigkeit(175);
  CCScrollBar1->SetHint("Stellt die Helligkeit für das Spiel ein ");
  Label13 = Beschriftung(this, tab1, "Label13", 56, 58, "0");
  // A fixed width with centred text keeps the number steady over the slider, whether it has one
  // digit or three, when ScrollBar1Change moves the label.
  Label13->SetAutoSize(false);
  Label13->SetWidth(18);
  Label13->SetAlignment(taCenter);
  // The handler is bound after the position is set, as the design loads it.
  info->SetPosition(256);
  // ScrollBar1Change uses ListBox1, which SeiteSchliessen creates later, so it must not run while
  // the pages are still being built.
  CCScrollBar1->OnChange = [this](TObject* s) { ScrollBar1Change(s); };

  CheckBox1 = Komponente<TCheckBox>(this, tab1, "CheckBox1", 8, 104, 436, 17);
  CheckBox1->SetCaption("Alle möglichen Züge für eine Stellung anzeigen (wird von der KI erledigt)");
  CheckBox1->SetChecked(true);
  CheckBox1->SetHint(
      "Ist diese Option markiert,  werden im unteren Bereich der Spieloberfläche alle möglichen Züge (inklusive "
      "einer Bewertung angezeigt). Berechnet werden diese Züge durch die KI.");
  // Bound after the tick is set, so the start value does not act on the main window.
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  ErreichbareFelder = Komponente<TCheckBox>(this, tab1, "ErreichbareFelder", 8, 124, 436, 17);
  ErreichbareFelder->SetCaption("Alle in einem Zug erreichbaren Felder grün kennzeichnen");
  CheckBox3 = Komponente<TCheckBox>(this, tab1, "CheckBox3", 8, 144, 436, 17);
  CheckBox3->SetCaption("Beim Vergrößern eines Bereiches in echt Zeit vergrößern");
  CheckBox3->OnClick = [this](TObject* s) { CheckBox3Click(s); };
}

void TForm2::SeiteRegeln() {
  Titel(this, tab2, "Label4", "Regeleinstellungen");
  Beschriftung(this, tab2, "Label5", 8, 50, "Wenn schwarz keine Figuren mehr hat,");
  RadioButton3 = Komponente<TRadioButton>(this, tab2, "RadioButton3", 24, 70, 200, 17);
  RadioButton3->SetCaption("gewinnt weiß");
  RadioButton3->SetChecked(true);
  RadioButton4 = Komponente<TRadioButton>(this, tab2, "RadioButton4", 24, 90, 200, 17);
  RadioButton4->SetCaption("ist unentschieden");
}

void TForm2::SeiteSpieler() {
  TCCDarstellungsSteuerung* sch = Form1 ? Form1->CCDarstellungsSteuerung1 : nullptr;
  Titel(this, tab3, "Label6", "Spielereinstellungen");
  // Radio buttons exclude each other within one parent. Without a panel per player, choosing a
  // kind for Black would clear the choice for White.
  auto gruppe = [&](const char* name, int x, const char* titel, const char* labelName) {
    auto* g = Komponente<TCCPanel>(this, tab3, name, x, 44, 210, 80);
    g->SetDarstellungsOptionen(sch);
    g->SetCaption("");
    g->BevelOuter = ccpbmLower;
    g->BevelInner = ccpbmRaised;
    Beschriftung(this, g, labelName, 8, 8, titel);
    return g;
  };
  TCCPanel* weiss = gruppe("CCPanel3", 8, "Weißer Spieler:", "Label7");
  WhitehumanPlayer = Komponente<TRadioButton>(this, weiss, "WhitehumanPlayer", 16, 28, 180, 17);
  WhitehumanPlayer->SetCaption("menschlicher Spieler");
  WhitehumanPlayer->SetChecked(true);
  WhiteComputerPlayer = Komponente<TRadioButton>(this, weiss, "WhiteComputerPlayer", 16, 50, 180, 17);
  WhiteComputerPlayer->SetCaption("Computerspieler");
  TCCPanel* schwarz = gruppe("CCPanel4", 232, "Schwarzer Spieler:", "Label8");
  BlackHumanPlayer = Komponente<TRadioButton>(this, schwarz, "BlackHumanPlayer", 16, 28, 180, 17);
  BlackHumanPlayer->SetCaption("menschlicher Spieler");
  BlackHumanPlayer->SetChecked(true);
  BlackComputerPlayer = Komponente<TRadioButton>(this, schwarz, "BlackComputerPlayer", 16, 50, 180, 17);
  BlackComputerPlayer->SetCaption("Computerspieler");
}

void TForm2::SeiteKI() {
  TCCDarstellungsSteuerung* sch = Form1 ? Form1->CCDarstellungsSteuerung1 : nullptr;
  Titel(this, tab4, "Label9", "Optionen für die KI");
  const AnsiString hinweis = "Erlaubt sind Tiefen bis " + IntToStr(GroessteSuchtiefe) +
                             "; jede weitere Tiefe vervielfacht die Rechenzeit";
  // Builds one row of label, edit field and two arrow buttons. The field is returned, while the
  // buttons come back through the two reference parameters, so the caller can bind their handlers.
  auto feld = [&](const char* name, int y, const char* text, const char* beschriftung, const char* labelName,
                  const char* hoch, const char* runter, TCCButton*& knopfHoch, TCCButton*& knopfRunter) {
    // The label is 13 high and the field 22, so 4 pixels down centres it: (22 - 13) / 2, rounded
    // down.
    Beschriftung(this, tab4, labelName, 8, y + 4, beschriftung);
    auto* e = Komponente<TCCEdit>(this, tab4, name, 300, y, 48, 22);
    e->SetDarstellungsOptionen(sch);
    e->SetText(text);
    e->SetHint(hinweis);
    e->OnKeyPress = [this](TObject* s, char& k) { tiefeKIKeyPress(s, k); };
    auto pfeil = [&](const char* n, int dy, const char* zeichen) {
      // Two buttons of height 11 stacked at offsets 0 and 11 fill the field's height of 22, one
      // pixel to the right of its edge at 300 + 48 = 348.
      auto* b = Komponente<TCCButton>(this, tab4, n, 349, y + dy, 15, 11);
      b->SetDarstellungsOptionen(sch);
      // In the symbol font Marlett the characters 5 and 6 are drawn as an up and a down arrow, so
      // the captions are not numbers.
      b->Font()->SetName("Marlett");
      b->Font()->SetStyle(TFontStyles{fsBold});
      b->SetCaption(zeichen);
      b->SetHint(hinweis);
      return b;
    };
    knopfHoch = pfeil(hoch, 0, "5");
    knopfRunter = pfeil(runter, 11, "6");
    return e;
  };
  tiefeZuege = feld("tiefeZuege", 44, "4", "Untersuchte Tiefe beim Anzeigen der möglichen Züge:", "Label10", "CCButton5",
                    "CCButton6", CCButton5, CCButton6);
  // The numbering is reversed against the row above: here the up button is CCButton8 and the down
  // button CCButton7.
  tiefeKI = feld("tiefeKI", 76, "5", "Untersuchte Tiefe beim Fahren des Computergegners:", "Label11", "CCButton8",
                 "CCButton7", CCButton8, CCButton7);
  CCButton5->OnClick = [this](TObject* s) { CCButton5Click(s); };
  CCButton6->OnClick = [this](TObject* s) { CCButton6Click(s); };
  CCButton8->OnClick = [this](TObject* s) { CCButton8Click(s); };
  CCButton7->OnClick = [this](TObject* s) { CCButton7Click(s); };
  Beschriftung(this, tab4, "Label12", 8, 106,
               "Die Tiefe kann höchstens " + IntToStr(GroessteSuchtiefe) + " Halbzüge betragen.");
  CheckBox4 = Komponente<TCheckBox>(this, tab4, "CheckBox4", 8, 130, 436, 17);
  CheckBox4->SetCaption("Bei einer Tiefenanalyse auf höchste Priorität schalten");
  CheckBox4->OnClick = [this](TObject* s) { CheckBox4Click(s); };
}

void TForm2::SeiteSchliessen() {
  TCCDarstellungsSteuerung* sch = Form1 ? Form1->CCDarstellungsSteuerung1 : nullptr;
  Titel(this, tab5, "Label14", "Schließbestätigung");
  Beschriftung(this, tab5, "Label15", 8, 34, "Durchgeführte Einstellungen:");
  auto* rahmen = Komponente<TCCPanel>(this, tab5, "CCPanel5", 8, 50, 436, 100);
  rahmen->SetDarstellungsOptionen(sch);
  rahmen->SetCaption("");
  rahmen->BevelOuter = ccpbmLower;
  rahmen->BevelInner = ccpbmLower;
  ListBox1 = Komponente<TListBox>(this, rahmen, "ListBox1", 2, 2, 432, 96);
  ListBox1->SetBorderStyle(bsNone);
  ListBox1->SetStyle(lbOwnerDrawFixed);
  // TabSet1Change fills 14 rows, 182 pixels at this height, while the list is 96 high; about seven
  // rows show at a time and the rest is scrolled.
  ListBox1->SetItemHeight(13);
  ListBox1->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) { ListBox1DrawItem(c, i, r, s); };
  CCButton1 = Komponente<TCCButton>(this, tab5, "CCButton1", 17, 154, 417, 25);
  CCButton1->SetDarstellungsOptionen(sch);
  CCButton1->SetCaption("Einstellungen übernehmen / Schließen");
  CCButton1->OnClick = [this](TObject* s) { CCButton1Click(s); };
  Beschriftung(this, tab5, "Label16", 8, 184, "Einstellungen zurücksetzen zu den...");
  CCButton2 = Komponente<TCCButton>(this, tab5, "CCButton2", 17, 200, 193, 25);
  CCButton2->SetDarstellungsOptionen(sch);
  CCButton2->SetCaption("Standardeinstellungen");
  CCButton2->OnClick = [this](TObject* s) { CCButton2Click(s); };
  CCButton4 = Komponente<TCCButton>(this, tab5, "CCButton4", 241, 200, 193, 25);
  CCButton4->SetDarstellungsOptionen(sch);
  CCButton4->SetCaption("letzten Einstellungen");
  CCButton4->OnClick = [this](TObject* s) { CCButton4Click(s); };
}

// --- the settings object and the controls ------------------------------------

TEinstellungsWerte TForm2::Werte() const {
  // Echtzeit is the one value taken from the form instead of Konfig. A new setting has to be added
  // here, in WerteUebernehmen, KonfigAnzeigen and KonfigErmitteln, or it gets lost on one of the
  // ways.
  TEinstellungsWerte w;
  w.Helligkeit = Konfig->Helligkeit;
  w.AlleZuegeAnzeigen = Konfig->AlleZuegeAnzeigen;
  w.ErreichbareFelder = Konfig->ErreichbareFelder;
  w.Echtzeit = Echtzeit;
  w.WeissGewinnt = Konfig->WeissGewinnt;
  w.TiefeZuege = Konfig->TiefeZuege;
  w.TiefeKI = Konfig->TiefeKI;
  w.HighPriority = Konfig->HighPriority;
  w.WeissMenschlich = Konfig->WeissMenschlich;
  w.SchwarzMenschlich = Konfig->SchwarzMenschlich;
  return w;
}

// Counterpart of Werte. The controls keep their old state until KonfigAnzeigen is called.
void TForm2::WerteUebernehmen(const TEinstellungsWerte& w) {
  Konfig->Helligkeit = w.Helligkeit;
  Konfig->AlleZuegeAnzeigen = w.AlleZuegeAnzeigen;
  Konfig->ErreichbareFelder = w.ErreichbareFelder;
  Echtzeit = w.Echtzeit;
  Konfig->WeissGewinnt = w.WeissGewinnt;
  Konfig->TiefeZuege = w.TiefeZuege;
  Konfig->TiefeKI = w.TiefeKI;
  Konfig->HighPriority = w.HighPriority;
  Konfig->WeissMenschlich = w.WeissMenschlich;
  Konfig->SchwarzMenschlich = w.SchwarzMenschlich;
}

void TForm2::KonfigStandard() {
  Konfig->Standardwerte();
  Echtzeit = false;
}

// The brightness bar and three of the check boxes have handlers that act on the main window, so
// filling the controls can also change the running game's look and search priority.
void TForm2::KonfigAnzeigen() {
  CCScrollBar1->ScrollBarInformationen()->SetPosition(Konfig->Helligkeit);
  CheckBox1->SetChecked(Konfig->AlleZuegeAnzeigen);
  CheckBox3->SetChecked(Echtzeit);
  RadioButton3->SetChecked(Konfig->WeissGewinnt);
  RadioButton4->SetChecked(!Konfig->WeissGewinnt);
  tiefeZuege->SetText(IntToStr(Konfig->TiefeZuege));
  tiefeKI->SetText(IntToStr(Konfig->TiefeKI));
  CheckBox4->SetChecked(Konfig->HighPriority);
  WhitehumanPlayer->SetChecked(Konfig->WeissMenschlich);
  BlackHumanPlayer->SetChecked(Konfig->SchwarzMenschlich);
  WhiteComputerPlayer->SetChecked(!Konfig->WeissMenschlich);
  BlackComputerPlayer->SetChecked(!Konfig->SchwarzMenschlich);
  ErreichbareFelder->SetChecked(Konfig->ErreichbareFelder);
}

void TForm2::KonfigErmitteln() {
  // Both depths first: a bad field must leave the settings as they were.
  const int zuege = TiefeAusFeld(tiefeZuege->Text(), FeldTiefeZuege);
  const int ki = TiefeAusFeld(tiefeKI->Text(), FeldTiefeKI);
  Konfig->Helligkeit = static_cast<std::int16_t>(CCScrollBar1->ScrollBarInformationen()->Position());
  Konfig->AlleZuegeAnzeigen = CheckBox1->Checked();
  Konfig->ErreichbareFelder = ErreichbareFelder->Checked();
  Echtzeit = CheckBox3->Checked();
  Konfig->WeissGewinnt = RadioButton3->Checked();
  Konfig->TiefeZuege = zuege;
  Konfig->TiefeKI = ki;
  Konfig->HighPriority = CheckBox4->Checked();
  // Reading the human button of each pair is enough, since the computer button is its opposite;
  // KonfigAnzeigen sets both from the same flag.
  Konfig->WeissMenschlich = WhitehumanPlayer->Checked();
  Konfig->SchwarzMenschlich = BlackHumanPlayer->Checked();
}

// Takes one of three ways: after a failed save it shows the values in memory, without a store it
// shows the standard values, and otherwise it reads the store and hands the result to the game.
void TForm2::Laden(bool Melden) {
  if (speichernFehlgeschlagen_) {
    // The store still holds the old values; the confirmed ones stay.
    KonfigAnzeigen();
    return;
  }
  if (!EinstellungenGespeichert()) {
    EinstellungenGeladen = false;
    KonfigStandard();
    // Without stored settings there are no last settings to go back to; confirming enables the
    // button again.
    CCButton4->SetEnabled(false);
    KonfigAnzeigen();
    return;
  }
  // The standard values must be in Konfig before Werte() is passed on, because they are what
  // stands in for damaged entries. Otherwise values from an earlier showing would take that role.
  KonfigStandard();
  const TLeseErgebnis gelesen = EinstellungenLaden(Werte());
  WerteUebernehmen(gelesen.Werte);
  if (Form1 && Form1->Spielverwaltung) Form1->Spielverwaltung->EinstellungenUebernehmen(*Konfig);
  // A single replaced value makes this false, even though the repaired settings have just gone to
  // the game.
  EinstellungenGeladen = gelesen.Ersetzt.empty();
  KonfigAnzeigen();
  // The message comes last, when the game and the controls already hold the repaired values.
  if (Melden && !gelesen.Ersetzt.empty()) ShowMessage(ErsetztMeldung(gelesen.Ersetzt));
}

// --- handlers -------------------------------------------------------------------

void TForm2::FormCreate(TObject*) {
  // Laden writes into Konfig and needs it to exist.
  Konfig = new TMorbaskConfig;
  SetCloseCommandEnabled(false);
  // The help page is the one in front.
  TabSet1->SetTabIndex(0);
  // Stays silent about damaged values; FormShow reads the store again and gives the message then.
  Laden(false);
  // Without stored settings the game must not keep a settings object that
  // was never filled (both sides computers, depth 0): it plays with the
  // standard settings until the user confirms.
  if (!EinstellungenGespeichert() && Form1 && Form1->Spielverwaltung)
    Form1->Spielverwaltung->EinstellungenUebernehmen(*Konfig);
}

void TForm2::FormShow(TObject*) { Laden(true); }

void TForm2::FormDestroy(TObject*) {
  delete Konfig;
  Konfig = nullptr;
}

void TForm2::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
  // Alt+F4 leads to the closing page instead of closing the window. Setting Key to 0 swallows the
  // key, so it has no further effect.
  if (Key == VK_F4 && Shift.Contains(ssAlt)) {
    TabSet1->SetTabIndex(TabSet1->Tabs()->Count() - 1);
    Key = 0;
  }
}

// No range check is made here: TabSet1Change disables this button on the last tab.
void TForm2::weiterClick(TObject*) { TabSet1->SetTabIndex(TabSet1->TabIndex() + 1); }

void TForm2::zurueckClick(TObject*) { TabSet1->SetTabIndex(TabSet1->TabIndex() - 1); }

// Runs on a tab change and is also called directly by the two reset buttons, which need the list
// rebuilt while the closing page is already in front.
void TForm2::TabSet1Change(TObject*, int NewTab, bool&) {
  const int letzte = TabSet1->Tabs()->Count() - 1;
  zurueck->SetEnabled(NewTab != TabSet1->FirstIndex());
  weiter->SetEnabled(NewTab != letzte);
  zurueck->Repaint();
  weiter->Repaint();
  TCCPanel* seiten[] = {tab0, tab1, tab2, tab3, tab4, tab5};
  // The second bound keeps the loop inside the array should there be more tabs than panels.
  for (int i = 0; i <= letzte && i < 6; ++i) seiten[i]->SetVisible(i == NewTab);
  // The comparison is needed on the closing page alone and is rebuilt on each visit, so it
  // reflects the current controls.
  if (NewTab != letzte) return;

  TStrings* z = ListBox1->Items();
  z->Clear();
  // Row format read by ListBox1DrawItem: name, old value and new value split by bars, for example
  // "Helligkeit: |254|200". Rows starting with an asterisk are headings. Names and old values must
  // not contain a bar.
  auto zeile = [&](const AnsiString& name, const AnsiString& alt, const AnsiString& neu) {
    z->Add(name + "|" + alt + "|" + neu);
  };
  z->Add("*Oberfläche:");
  zeile("Helligkeit: ", IntToStr(Konfig->Helligkeit), IntToStr(CCScrollBar1->ScrollBarInformationen()->Position()));
  zeile("Alle möglichen Züge für eine Stellung anzeigen: ", JaNein(Konfig->AlleZuegeAnzeigen),
        JaNein(CheckBox1->Checked()));
  zeile("Alle erreichbaren Felder kennzeichnen: ", JaNein(Konfig->ErreichbareFelder),
        JaNein(ErreichbareFelder->Checked()));
  zeile("Bereiche in Echtzeit vergrößern: ", JaNein(Echtzeit), JaNein(CheckBox3->Checked()));
  z->Add("*Regeln:");
  zeile("Weiß gewinnt, wenn schawarz keine Figuren mehr hat: ", JaNein(Konfig->WeissGewinnt),
        JaNein(RadioButton3->Checked()));
  z->Add("*Spieler:");
  zeile("Weißer Spieler menschlich: ", JaNein(Konfig->WeissMenschlich), JaNein(WhitehumanPlayer->Checked()));
  zeile("Schwarzer Spieler menschlich: ", JaNein(Konfig->SchwarzMenschlich), JaNein(BlackHumanPlayer->Checked()));
  z->Add("*KI:");
  // The new depth is the raw field text, not yet checked. A bad entry shows up here and is refused
  // when the user confirms.
  zeile("Tiefe fürs Anzeigen der möglicheng Züge: ", IntToStr(Konfig->TiefeZuege), tiefeZuege->Text());
  zeile("Tiefe fürs Fahren des Computergegners: ", IntToStr(Konfig->TiefeKI), tiefeKI->Text());
  zeile("Bei einer Spielfeldanalyse auf höchste Priorität schalten: ", JaNein(Konfig->HighPriority),
        JaNein(CheckBox4->Checked()));
}

void TForm2::ScrollBar1Change(TObject*) {
  TCCVirtualScrollBar* info = CCScrollBar1->ScrollBarInformationen();
  const int p = info->Position();
  // The offset counts from the neutral 254: position 200 gives -54 for the surfaces and, further
  // down, +54 for the text.
  const auto a = static_cast<std::int16_t>(p - 254);
  Label13->SetCaption(IntToStr(p));
  Label13->SetLeft(CCScrollBar1->Left() + info->SchieberPos - 3);

  const TColor flaeche = HelligkeitAnpassen(GrundFarbe, a);
  // Shifts the base colour by k and then applies the current brightness, so edges, bars and fields
  // keep their relation to the surface at every slider position.
  auto s = [&](int k) { return HelligkeitAnpassen(FarbwertAddieren(GrundFarbe, static_cast<std::int16_t>(k)), a); };
  SetColor(flaeche);
  TabSet1->SetBackgroundColor(flaeche);
  TabSet1->SetSelectedColor(flaeche);
  TabSet1->SetUnselectedColor(s(60));
  ListBox1->SetColor(s(60));
  const TColor text = HelligkeitAnpassen(TextGrau, static_cast<std::int16_t>(254 - p));
  // Inheriting controls take the colour from the window's font; the next call reaches those with
  // their own.
  Font()->SetColor(text);
  SchriftfarbeSetzen(this, text);
  if (Form1) {
    Form1->SetColor(flaeche);
    // This window's controls draw with the same options object, so it has to be updated before
    // either window is repainted.
    TCCDarstellungsSteuerung* sch = Form1->CCDarstellungsSteuerung1;
    sch->OberflaecheVon3DObjekten = flaeche;
    sch->Licht = s(80);
    sch->Glanz = s(150);
    sch->Schatten = s(-80);
    sch->DunklerSchatten = s(-150);
    sch->ScrollBarFarbe1 = s(30);
    sch->ScrollBarFarbe2 = s(70);
    sch->Editcolor = s(60);
    sch->ButtonText = text;
    sch->EditTextColor = text;
    Form1->ZugMerker->SetColor(s(60));
    Form1->ListBox1->SetColor(s(60));
    // Written past Konfig, whose brightness stays as it was; that lets the closing page show the
    // old value beside the new one.
    if (Form1->Spielverwaltung) Form1->Spielverwaltung->Config.Helligkeit = static_cast<std::int16_t>(p);
    Form1->Font()->SetColor(text);
    AllesNeuZeichnen(Form1);
  }
  AllesNeuZeichnen(this);
  if (Form3) {
    Form3->SetColor(Color());
    // A hidden help window gets the new colour but needs no repainting.
    if (Form3->Visible()) AllesNeuZeichnen(Form3);
  }
}

void TForm2::CheckBox1Click(TObject*) {
  if (!Form1) return;
  const bool sichtbar = CheckBox1->Checked();
  Form1->mogzug->SetVisible(sichtbar);
  Form1->Splitter1->SetVisible(sichtbar);
  Form1->CCPanel3->SetVisible(sichtbar);
}

void TForm2::CheckBox3Click(TObject*) {
  if (!Form1) return;
  // With rsUpdate the neighbouring areas resize during the drag; with rsPattern a patterned line
  // moves and the areas change on release.
  const TResizeStyle stil = CheckBox3->Checked() ? rsUpdate : rsPattern;
  Form1->Splitter1->SetResizeStyle(stil);
  Form1->Splitter2->SetResizeStyle(stil);
}

void TForm2::CheckBox4Click(TObject*) {
  if (Form1 && Form1->Spielverwaltung) Form1->Spielverwaltung->Analyser.HighPriority = CheckBox4->Checked();
}

// Serves both depth fields. Setting Key to 0 discards the character. Since this sees single
// characters and not the whole text, TiefeAusFeld still has to check the number.
void TForm2::tiefeKIKeyPress(TObject*, char& Key) {
  if (Key < '0' || Key > '9') Key = 0;
}

void TForm2::TiefeSchritt(TCCEdit* Feld, int Richtung) {
  // An empty or non-numeric field raises here and keeps its text.
  const int t = StrToInt(Feld->Text());
  int neu;
  // Values above the limit go to the limit whichever arrow is pressed. If the limit were 10, then
  // 25 with the down arrow gives 10, 10 down gives 9 and 10 up stays 10. Below the limit t + 1
  // cannot overflow, and the test for INT_MIN protects t - 1.
  if (t >= GroessteSuchtiefe)
    neu = Richtung > 0 || t > GroessteSuchtiefe ? GroessteSuchtiefe : t - 1;
  else if (Richtung > 0)
    neu = t + 1;
  else
    neu = t == INT_MIN ? t : t - 1;
  Feld->SetText(IntToStr(neu));
}

void TForm2::CCButton5Click(TObject*) { TiefeSchritt(tiefeZuege, +1); }
void TForm2::CCButton6Click(TObject*) { TiefeSchritt(tiefeZuege, -1); }
void TForm2::CCButton8Click(TObject*) { TiefeSchritt(tiefeKI, +1); }
void TForm2::CCButton7Click(TObject*) { TiefeSchritt(tiefeKI, -1); }

void TForm2::CCButton3Click(TObject*) {
  if (Form3) Form3->ShowModal();
}

void TForm2::CCButton1Click(TObject*) {
  // Raises on a bad depth field, which skips everything below: the window stays open and neither
  // the game nor the store sees a change.
  KonfigErmitteln();
  // The game receives the settings before the attempt to store them, so they take effect even if
  // that attempt fails.
  if (Form1 && Form1->Spielverwaltung) Form1->Spielverwaltung->EinstellungenUebernehmen(*Konfig);
  Close();
  CCButton4->SetEnabled(true);
  try {
    EinstellungenSpeichern(Werte());
    // A successful save lets Laden read the store again at the next showing.
    speichernFehlgeschlagen_ = false;
  } catch (const Exception& e) {
    speichernFehlgeschlagen_ = true;
    ShowMessage("Die Einstellungen konnten nicht gespeichert werden:\n" + e.Message() +
                "\n\nSie gelten, bis das Programm beendet wird.");
  }
}

// Overwrites Konfig itself, but the game's settings object and the store wait for the
// confirmation. As Konfig and the controls then agree, the rebuilt list shows no differences.
void TForm2::CCButton2Click(TObject*) {
  KonfigStandard();
  KonfigAnzeigen();
  // The handler takes this argument by reference, so a variable is needed; its value is not used.
  bool erlaubt = true;
  TabSet1Change(TabSet1, 5, erlaubt);
}

// Discards edits by writing Konfig back into the controls; the store is not read.
void TForm2::CCButton4Click(TObject*) {
  KonfigAnzeigen();
  bool erlaubt = true;
  TabSet1Change(TabSet1, 5, erlaubt);
}

void TForm2::ListBox1DrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* c = ListBox1->Canvas();
  TCCDarstellungsSteuerung* sch = Form1 ? Form1->CCDarstellungsSteuerung1 : nullptr;
  if (State.Contains(odSelected)) {
    c->Font()->SetColor(sch ? sch->GetFarbe(COLOR_HIGHLIGHTTEXT) : clHighlightText);
    c->Brush()->SetColor(sch ? sch->GetFarbe(COLOR_HIGHLIGHT) : clHighlight);
  } else {
    c->Font()->SetColor(sch ? sch->GetFarbe(COLOR_WINDOWTEXT) : clWindowText);
    c->Brush()->SetColor(ListBox1->Color());
  }
  c->Brush()->SetStyle(bsSolid);
  c->Pen()->SetStyle(psClear);
  // With a clear pen a rectangle comes out one pixel short at the right and bottom, so both edges
  // are extended to cover the whole row.
  c->Rectangle(Rect.Left, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1);
  const AnsiString zeile = ListBox1->Items()->Strings(Index);
  const int l = Rect.Left, t = Rect.Top;
  if (!zeile.empty() && zeile[0] == '*') {
    c->Font()->SetStyle(TFontStyles{fsBold});
    c->TextOut(l + 2, t, zeile.substr(1));
    return;
  }
  // Splits at the first bar. Without one, both parts receive the whole text, so a row with a
  // single value is drawn as unchanged.
  auto teilen = [](const AnsiString& s, AnsiString& vorne, AnsiString& hinten) {
    const auto p = s.find('|');
    vorne = s.substr(0, p);
    hinten = p == AnsiString::npos ? s : s.substr(p + 1);
  };
  AnsiString name, rest, alt, neu;
  // For "Helligkeit: |254|200" the first split gives the name and "254|200", the second gives 254
  // as old and 200 as new.
  teilen(zeile, name, rest);
  teilen(rest, alt, neu);
  c->Font()->SetStyle(TFontStyles{});
  // The row's background is already painted, and a clear brush keeps the text from filling its own
  // box over it.
  c->Brush()->SetStyle(bsClear);
  if (alt == neu) {
    c->TextOut(l + 10, t, name + alt);
    return;
  }
  // Both widths are measured in the plain style, before bold is set. With 50 for the name and 70
  // for name and old value, the old value starts at l + 60 and ends at l + 80, and the new one
  // starts at l + 83, a gap of 3 pixels.
  const int nameBreite = c->TextWidth(name);
  const int beideBreite = c->TextWidth(name + alt);
  c->Font()->SetColor(clRed);
  c->TextOut(l + 10, t, name);
  c->Font()->SetColor(clGray);
  c->Font()->SetStyle(TFontStyles{fsStrikeOut});
  c->TextOut(l + 10 + nameBreite, t, alt);
  c->Font()->SetColor(clRed);
  c->Font()->SetStyle(TFontStyles{fsBold});
  c->TextOut(l + 13 + beideBreite, t, neu);
}
