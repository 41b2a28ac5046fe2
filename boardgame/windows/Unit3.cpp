/*
 * Builds the help page, a tall column of labels and paint boxes in a scroll box, and draws sample
 * boards with the game's own renderer. Boards and renderer exist only while the window is shown:
 * FormShow creates them and measures the page, FormHide frees them, and the paint handlers draw
 * nothing without them. The themed scroll bar leads and the scroll box follows through
 * CCScrollBar1Change. Colours and the picture folder come from Form1, the brightness from Form2;
 * each has a fallback when that window is missing.
 */
#include "Unit3.h"

#include "Dialogs.h"
#include "FigurenbildFehler.h"
#include "Unit1.h"
#include "start.h"

#include <algorithm>

TForm3* Form3 = nullptr;

namespace {

// Without a width the label sizes itself to its text. With one it wraps inside a fixed box, whose
// height defaults to 13, a single line. The label is returned so that callers can align it or keep
// it for later.
TLabel* Schrift(TForm3* f, TWinControl* p, const char* name, int x, int y, const AnsiString& text, int b = 0,
             int h = 0) {
  auto* l = new TLabel(f);
  l->SetName(name);
  l->SetParent(p);
  l->SetTransparent(true);
  if (b > 0) {
    // A fixed size: the text wraps inside it.
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetBounds(x, y, b, h > 0 ? h : 13);
  } else {
    l->SetBounds(x, y, 0, 13);
  }
  // Set after the name, so that the text replaces the name a VCL label shows by default.
  l->SetCaption(text);
  return l;
}

void Punkt(TForm3* f, TWinControl* p, const char* name, int x, int y) {
  auto* l = new TLabel(f);
  l->SetName(name);
  l->SetParent(p);
  l->SetTransparent(true);
  l->SetAutoSize(false);
  l->Font()->SetName("Wingdings");
  l->SetBounds(x, y, 8, 12);
  // In Wingdings this letter is a filled round bullet.
  l->SetCaption("l");
}

// Only places the box; the caller binds OnPaint.
TPaintBox* Bild(TForm3* f, TWinControl* p, const char* name, int x, int y, int b, int h) {
  auto* pb = new TPaintBox(f);
  pb->SetName(name);
  pb->SetParent(p);
  pb->SetBounds(x, y, b, h);
  return pb;
}

// Builds a board from field names. Fields that are not named keep what the default constructor
// gives them, and a null koenig means a board without a king.
std::unique_ptr<TSpielFeldC> Stellung(std::initializer_list<const char*> belagerer,
                                      std::initializer_list<const char*> getreue, const char* koenig) {
  auto s = std::make_unique<TSpielFeldC>();
  auto setzen = [&](const char* feld, unsigned char figur) {
    // The letter gives the first index and the digit the second: "G4" becomes Feld[6][3]. Nothing
    // is range-checked, so names must lie between A1 and G7 in capital letters.
    s->Feld[feld[0] - 'A'][feld[1] - '1'] = figur;
  };
  for (const char* f : belagerer) setzen(f, fiBelagerer);
  for (const char* f : getreue) setzen(f, fiGetreuer);
  if (koenig) setzen(koenig, fiKoenig);
  return s;
}

}  // namespace

TForm3::TForm3(TComponent* Owner) : TForm(Owner) { FormularAufbauen(); }

// Boards and renderer are held by unique_ptr, so they are released here if the window is destroyed
// while still shown.
TForm3::~TForm3() = default;

void TForm3::FormularAufbauen() {
  SetName("Form3");
  SetCaption("Hilfe zum Spielprinzip von Morbask");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetClientWidth(628);
  SetClientHeight(453);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnHide = [this](TObject* s) { FormHide(s); };

  // Form1 has to be created before this window for the scroll bar to get the shared colours;
  // otherwise it is passed null.
  TCCDarstellungsSteuerung* sch = Form1 ? Form1->CCDarstellungsSteuerung1 : nullptr;
  CCScrollBar1 = new TCCScrollBar(this);
  CCScrollBar1->SetName("CCScrollBar1");
  CCScrollBar1->SetParent(this);
  CCScrollBar1->SetBounds(608, 0, 20, 453);
  CCScrollBar1->SetAlign(alRight);
  CCScrollBar1->SetDarstellungsOptionen(sch);
  TCCVirtualScrollBar* info = CCScrollBar1->ScrollBarInformationen();
  info->Orientierung = ccsboVertikal;
  // Provisional values for maximum and page size; FormShow replaces both once the page has been
  // measured.
  info->SetMaxValue(100);
  info->SetPosition(0);
  info->SetButtonGroese(18);
  info->SetPageSize(15);
  info->LargeMove = 100;
  info->SmallMove = 1;
  CCScrollBar1->SetTimerGeschwindigkeit(175);
  // Bound only after the starting values are set, because the handler uses ScrollBox1, which is
  // created just below.
  CCScrollBar1->OnChange = [this](TObject* s) { CCScrollBar1Change(s); };

  ScrollBox1 = new TScrollBox(this);
  ScrollBox1->SetName("ScrollBox1");
  ScrollBox1->SetParent(this);
  ScrollBox1->SetBorderStyle(bsNone);
  ScrollBox1->SetBounds(0, 0, 608, 453);
  ScrollBox1->SetAlign(alClient);
  ScrollBox1->SetParentColor(true);
  ScrollBox1->HorzScrollBar()->SetVisible(false);
  // The native bar is reduced to one pixel but kept, as its position is what moves the page.
  ScrollBox1->VertScrollBar()->SetSize(1);
  // The wheel moves the themed bar, and the page follows through its change event. A notch is 120
  // and turning away from the user is positive, hence the minus. The division is integral: 240
  // gives two steps, a delta of 60 none.
  ScrollBox1->OnMouseWheel = [this](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    TCCVirtualScrollBar* i = CCScrollBar1->ScrollBarInformationen();
    i->SetPosition(i->Position() - delta / 120 * RadSchritt);
    handled = true;
  };

  TScrollBox* s = ScrollBox1;
  Schrift(this, s, "Label1", 16, 14,
       "Morbask ist ein altes Brettspiel, in dem zwei ungleiche Parteien um einen König kämpfen.",
       530, 13);
  Schrift(this, s, "Label33", 16, 30, "In diesem Programm gibt es auf dem Spielfeld folgende Symbole:");
  PaintBox8 = Bild(this, s, "PaintBox8", 16, 51, 489, 59);
  PaintBox8->OnPaint = [this](TObject* x) { PaintBox8Paint(x); };
  Schrift(this, s, "Label2", 16, 122, "Das Spiel wird auf einem Brett mit 7x7 Feldern gespielt:");
  Schrift(this, s, "Label3", 312, 122, "Der Figuraufbau ist folgender:");
  PaintBox1 = Bild(this, s, "PaintBox1", 16, 140, 225, 225);
  PaintBox2 = Bild(this, s, "PaintBox2", 280, 140, 225, 225);
  Schrift(this, s, "Label12", 16, 368,
       "Die 16 schwarzen Belagerer bilden zusammen die schwarze Partei, die 8 weißen Getreuen und der König die "
       "weiße Partei.",
       489, 33);
  Schrift(this, s, "Label4", 16, 399,
       "Das Ziel der weißen Partei  ist es, mit dem König ein Randfeld zu erreichen, damit er entkommen kann.");
  Schrift(this, s, "Label5", 16, 415,
       "Das Ziel der schwarzen Partei  ist es, den König zu fangen, indem er von 4 schwarzen Figuren umzingelt "
       "wird, oder von 3 schwarzen Figuren wenn er neben dem Thron steht:",
       513, 26);
  // The three outcome pictures are smaller than the 225 pixel boards above, so they show only a
  // section, chosen by the offsets in their paint handlers.
  PaintBox4 = Bild(this, s, "PaintBox4", 80, 446, 105, 97);
  PaintBox5 = Bild(this, s, "PaintBox5", 192, 446, 105, 97);
  PaintBox3 = Bild(this, s, "PaintBox3", 376, 446, 105, 97);
  Schrift(this, s, "Label6", 24, 478, "Schwarz gewinnt:", 56, 26);
  Schrift(this, s, "Label7", 320, 478, "Weiß gewinnt:", 56, 26);
  Schrift(this, s, "Label9", 16, 551, "Unentschieden ist, wenn im Spiel dreimal die gleiche Stellung auftritt.");
  Schrift(this, s, "Label8", 16, 571,
       "Um eine Figur zu bewegen, kann man sie und danach das Zielfeld an klicken, oder die Figur vom Startfeld mit "
       "gedrückter Maustaste zum Zielfeld ziehen.",
       573, 28);
  Schrift(this, s, "Label10", 16, 611, "Beim Ziehen gelten folgende Regeln:");
  Schrift(this, s, "Label11", 48, 627, "Keine Figur kann auf eine andere fahren");
  Schrift(this, s, "Label13", 48, 648, "Schräg fahren ist verboten");
  Schrift(this, s, "Label15", 48, 670, "Nur der König darf den Thron betreten");
  Schrift(this, s, "Label14", 48, 692, "Es darf keine Figur übersprungen werden, der Thron aber schon");
  Schrift(this, s, "Label16", 48, 713,
       "Kommt eine Figur durch einen gegnerischen Zug zwischen zwei Gegner, wird sie geschlagen und aus dem Spiel "
       "genommen. Fährt sie allerdings selber zwischen zwei Gegner, passiert nichts:",
       530, 26);
  PaintBox6 = Bild(this, s, "PaintBox6", 138, 764, 105, 105);
  PaintBox7 = Bild(this, s, "PaintBox7", 338, 764, 105, 105);
  // Right-aligned so that the text ends next to its picture: 66 + 69 = 135, and the box starts at
  // 138. The next label repeats this with 335 and 338.
  Schrift(this, s, "Label17", 66, 788, "Der Getreue wird nicht geschlagen:", 69, 43)->SetAlignment(taRightJustify);
  Schrift(this, s, "Label18", 266, 788, "Der Getreue wird geschlagen:", 69, 43)->SetAlignment(taRightJustify);
  Schrift(this, s, "Label19", 48, 885, "In der Spielumgebung gibt es folgende Anzeigen:", 521, 17);
  Schrift(this, s, "Label20", 68, 901,
       "Auf der rechten Seite werden alle bisherigen Züge angezeigt und folgende Informationen:");
  Schrift(this, s, "Label21", 92, 917, "Der aktuelle Spieler (schwarz oder weiß)");
  Schrift(this, s, "Label23", 92, 932, "Ein Stellungswert (negativ bedeutet gut für schwarz, positiv gut für weiß)");
  Schrift(this, s, "Label24", 92, 948, "Die für weiß/schwarz erreichbaren Felder");
  Schrift(this, s, "Label25", 92, 964, "Wie oft eine Stellung schon während dem Spiel aufgetreten ist");
  Schrift(this, s, "Label22", 69, 982,
       "Am unteren Rand der Spielumgebung wird immer die aktuelle Meldung (gewonnen, verloren, ungültiger Zug...) "
       "angezeigt.",
       531, 27);
  Schrift(this, s, "Label26", 70, 1012,
       "Zusätzlich können sämtliche möglichen Züge angezeigt werden. Während ihrer Berechnung  erscheint ein "
       "blau-weißer Fortschrittsbalken.",
       493, 25);
  // The sentence ends in the separate Label36, and both are kept as members so that
  // SatzendeAnschliessen can join them for the font actually in use.
  Label38 = Schrift(this, s, "Label38", 48, 1045,
       "Im Einstellungsdialog, lässt sich ein Computerspieler einstellen, der automatisch zieht. Will man das Ziehen "
       "abbrechen, muss man Escape drücken und halten, bis der blauen Fortschrittsbalken, der auch beim Überlegen "
       "des Computergegners eingeblendet ist, ",
       521, 41);
  Label36 = Schrift(this, s, "Label36", 234, 1071, "verschwunden ist");

  // Heights of the bullets beside the rule labels at x 48. The arrays and the loop count belong
  // together, and a moved label needs its bullet moved too.
  const int regeln[] = {628, 649, 670, 692, 714};
  const char* regelNamen[] = {"Label27", "Label28", "Label29", "Label30", "Label31"};
  for (int i = 0; i < 5; ++i) Punkt(this, s, regelNamen[i], 38, regeln[i]);
  const int anzeigen[] = {918, 933, 949, 965};
  const char* anzeigeNamen[] = {"Label32", "Label34", "Label35", "Label37"};
  for (int i = 0; i < 4; ++i) Punkt(this, s, anzeigeNamen[i], 83, anzeigen[i]);

  // The lambdas look up the board members when painting, so they find the boards that FormShow
  // creates later. Negative offsets shift the board left and up, bringing the fields that matter
  // into the small boxes.
  PaintBox1->OnPaint = [this](TObject*) { Beispiel(PaintBox1, BeispielLeer, 0, 0); };
  PaintBox2->OnPaint = [this](TObject*) { Beispiel(PaintBox2, BeispielStart, 0, 0); };
  PaintBox3->OnPaint = [this](TObject*) { Beispiel(PaintBox3, BeispielWeissGewinnt, -140, -80); };
  PaintBox4->OnPaint = [this](TObject*) { Beispiel(PaintBox4, BeispielSchwarzGewinnt, -140, -100); };
  PaintBox5->OnPaint = [this](TObject*) { Beispiel(PaintBox5, BeispielSchwarzGewinntThron, -70, -105); };
  PaintBox6->OnPaint = [this](TObject*) {
    Beispiel(PaintBox6, BeispielNichtGeschlagen, -130, -130);
    // Drawn after the board, which would otherwise cover the arrow. The heights 50 and 20 are one
    // field of 30 pixels apart, as the pieces that move stand on rows 6 and 5.
    Pfeil(PaintBox6, 50);
  };
  PaintBox7->OnPaint = [this](TObject*) {
    Beispiel(PaintBox7, BeispielGeschlagen, -130, -130);
    Pfeil(PaintBox7, 20);
  };
}

// Without the settings window the result is 254, the value at which PaintBox8Paint arrives at an
// offset of 0.
int TForm3::Helligkeit() {
  return Form2 ? Form2->CCScrollBar1->ScrollBarInformationen()->Position() : 254;
}

void TForm3::FormCreate(TObject*) {
  if (Form1) SetColor(Form1->CCDarstellungsSteuerung1->OberflaecheVon3DObjekten);
}

// Prepares everything the paint handlers need, then measures the page. The sentence end has to be
// placed before measuring, since that can move the page's lowest label.
void TForm3::FormShow(TObject*) {
  TControlScrollBar* vert = ScrollBox1->VertScrollBar();
  vert->SetSize(1);
  BeispielLeer = Stellung({}, {}, nullptr);
  BeispielStart = std::make_unique<TSpielFeldC>();
  BeispielStart->Grundstellung();
  BeispielWeissGewinnt = Stellung({}, {}, "G4");
  // The king on F5 has a besieger on each of its four sides. In the next example D5 needs only
  // three, because its fourth neighbour D4 is the centre field, the throne.
  BeispielSchwarzGewinnt = Stellung({"E5", "G5", "F4", "F6"}, {}, "F5");
  BeispielSchwarzGewinntThron = Stellung({"C5", "E5", "D6"}, {}, "D5");
  // The loyal piece on E6 moves between G5 and G7 by itself and stays. In the following board the
  // besieger on E5 moves to G5 and so encloses the piece on G6.
  BeispielNichtGeschlagen = Stellung({"G5", "G7"}, {"E6"}, nullptr);
  BeispielGeschlagen = Stellung({"E5", "G7"}, {"G6"}, nullptr);
  try {
    Renderer = std::make_unique<TMorbaskSpielfeldRenderer>(Form1 ? Form1->ProgrammOrdner : AnsiString());
  } catch (const Exception& e) {
    // The help still opens with its texts; with a null renderer the pictures are skipped.
    Renderer.reset();
    const AnsiString ordner = Form1 ? Form1->ProgrammOrdner : AnsiString();
    ShowMessage("Die Beispiele der Hilfe können nicht gezeigt werden.\r\n" + FigurenbildFehlerText(ordner, e));
  }

  // The page always opens at its top; the range is measured there.
  vert->SetPosition(0);
  SatzendeAnschliessen();
  int unten = 0;
  for (int i = 0; i < ScrollBox1->ControlCount(); ++i) {
    TControl* c = ScrollBox1->Controls(i);
    unten = std::max(unten, c->Top() + c->Height());
  }
  // If Label38 reaches lowest, at 1045 + 41 = 1086, the range is 1106 with the 20 pixel margin.
  const int bereich = unten + 20;
  vert->SetRange(bereich);
  TCCVirtualScrollBar* info = CCScrollBar1->ScrollBarInformationen();
  const int hoehe = ClientHeight();
  // The page size is the visible share of the page in scroll bar pixels: with a height of 453 and
  // a range of 1106, 453 * 453 / 1106 = 185.
  info->SetPageSize(CCScrollBar1->Height() * hoehe / bereich);
  // The last useful offset, here 1106 - 453 = 653. A page that fits the window gives 0 instead of
  // a negative maximum.
  info->SetMaxValue(std::max(bereich - hoehe, 0));
  info->SetPosition(0);
}

void TForm3::SatzendeAnschliessen() {
  // Wrapped as the label wraps: whole words while they fit its width.
  TCanvas* c = Canvas();
  c->Font()->Assign(*Label38->Font());
  AnsiString zeile, wort;
  int zeilen = 1;
  const AnsiString text = Label38->Caption();
  // Runs one step past the end so that the last word is also handled; the size test comes first
  // and keeps text[i] from being read there.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ') {
      wort += text[i];
      continue;
    }
    // Skips the empty words produced by double spaces and by the blank at the end of the text.
    if (wort.empty()) continue;
    const AnsiString probe = zeile.empty() ? wort : zeile + " " + wort;
    // A word that starts a line is accepted whatever its width, so an overlong word does not count
    // an empty line before it.
    if (!zeile.empty() && c->TextWidth(probe) > Label38->Width()) {
      ++zeilen;
      zeile = wort;
    } else {
      zeile = probe;
    }
    wort.clear();
  }
  // The blank is measured along with the line because the word splitting dropped it. With three
  // lines of 13 pixels the top is 1045 + 2 * 13 = 1071, the position given when the label was
  // created.
  Label36->SetLeft(Label38->Left() + c->TextWidth(zeile + " "));
  Label36->SetTop(Label38->Top() + (zeilen - 1) * c->TextHeight("Ag"));
}

// A paint message arriving after this finds null pointers and returns. The next FormShow builds
// everything again, reading the program folder afresh.
void TForm3::FormHide(TObject*) {
  Renderer.reset();
  for (auto* p : {&BeispielLeer, &BeispielStart, &BeispielWeissGewinnt, &BeispielSchwarzGewinnt,
                  &BeispielSchwarzGewinntThron, &BeispielNichtGeschlagen, &BeispielGeschlagen})
    p->reset();
}

// Positions carry over one to one, as FormShow sets the bar's maximum in page pixels.
void TForm3::CCScrollBar1Change(TObject*) {
  ScrollBox1->VertScrollBar()->SetPosition(CCScrollBar1->ScrollBarInformationen()->Position());
}

void TForm3::Beispiel(TPaintBox* Box, const std::unique_ptr<TSpielFeldC>& Stellung, int RandX, int RandY) {
  // A paint can come when the boards do not exist or the pictures failed to load. The parameter
  // hides the helper function of the same name.
  if (!Renderer || !Stellung) return;
  // The renderer gets the brightness as it is, whereas PaintBox8Paint passes the picture list a
  // difference from 254.
  Renderer->Zeichnen(*Stellung, Box, -1, -1, RandX, RandY, 30, static_cast<std::int16_t>(Helligkeit()), true, false,
                     nullptr, -1, -1);
}

// A shaft from x 30 to 80 with two strokes running back 10 pixels from the tip. It is left out
// along with the board when there is no renderer.
void TForm3::Pfeil(TPaintBox* Box, int Y) {
  if (!Renderer) return;
  TCanvas* c = Box->Canvas();
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(2);
  // The adjustment is relative to 225: a brightness of 254 gives 29, one of 200 gives -25.
  c->Pen()->SetColor(HelligkeitAnpassen(32768, static_cast<std::int16_t>(Helligkeit() - 225)));
  c->MoveTo(30, Y);
  c->LineTo(80, Y);
  c->MoveTo(80, Y);
  c->LineTo(70, Y - 10);
  c->MoveTo(80, Y);
  c->LineTo(70, Y + 10);
}

void TForm3::PaintBox8Paint(TObject*) {
  if (!Renderer) return;
  TCanvas* c = PaintBox8->Canvas();
  const auto h = static_cast<std::int16_t>(Helligkeit() - 254);
  const int xs[] = {52, 132, 212, 292};
  // Codes 1 to 4 stand 80 pixels apart and must match the order of the captions below. Code 5
  // follows after 120 pixels, leaving room for its longer caption.
  for (int code = 1; code <= 4; ++code) Renderer->Bilder->Zeichnen(code, c, xs[code - 1], 4, 30, 30, h);
  Renderer->Bilder->Zeichnen(5, c, 412, 4, 30, 30, h);
  // Keeps TextOut from filling a box behind each caption, so the window colour shows through.
  c->Brush()->SetStyle(bsClear);
  c->TextOut(46, 40, "Belagerer:");
  c->TextOut(127, 40, "Getreuer:");
  c->TextOut(209, 40, "König:");
  c->TextOut(294, 40, "Thron:");
  c->TextOut(400, 40, "König & Thron:");
}
