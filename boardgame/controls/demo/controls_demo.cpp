// A form with every themed control in the game's colour scheme, and a
// speech-bubble hint over one of the buttons: for looking at them.
//
//   controls_demo [--hint]   --hint shows the bubble over "Neues Spiel"
//                            shortly after the start and keeps it up.

#include "CCButton.h"
#include "CCEdit.h"
#include "CCGeneral.h"
#include "CCPanel.h"
#include "CCScrollBar.h"
#include "Forms.h"
#include "SpielHint.h"

#include <QCursor>
#include <QTimer>

#include <cstring>

namespace {

// The constructor builds the whole form. Three controls stay reachable as members: the scheme for
// the helpers, the button and the edit for the timer in main.
class TDemoForm : public TForm {
 public:
  explicit TDemoForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Morbask - Steuerelemente");
    SetClientWidth(560);
    SetClientHeight(340);
    SetColor(clBtnFace);
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-11);
    SetShowHint(true);

    // The program's own scheme.
    Schema = new TCCDarstellungsSteuerung(this);
    Schema->DarstellungsMode = ccdmCustomColor;
    Schema->Editcolor = 15793407;
    Schema->OberflaecheVon3DObjekten = 16512;
    Schema->Licht = 14737632;
    Schema->Glanz = clWhite;
    Schema->Schatten = clGray;
    Schema->DunklerSchatten = clBlack;
    Schema->ButtonText = clBlack;
    Schema->ScrollBarFarbe1 = clSilver;
    Schema->ScrollBarFarbe2 = 15921906;
    Schema->ScrollBarScrollFarbe = clBlack;
    Schema->HighlightColor = clBlue;
    Schema->HighlightTextColor = 7321599;
    Schema->DisableTextColor1 = clGray;
    Schema->DisableTextColor2 = clWhite;
    Schema->EditTextColor = clBlack;

    // From here on the helpers hand Schema to each new control, so it has to be created above; an
    // earlier call would pass nullptr. The width of 0 does not matter, as alTop stretches the
    // panel across the form and keeps its height of 26.
    auto* menu = Panel(this, 0, 0, 0, 26, "");
    menu->SetAlign(alTop);
    menu->BevelOuter = ccpbmRaised;
    auto* spiel = Panel(menu, 5, 4, 36, 18, "Spiel");
    spiel->BevelOuter = ccpbmRaised;

    auto* meldung = Panel(this, 0, 0, 0, 25, "Weis gewinnt");
    meldung->SetAlign(alBottom);
    meldung->BevelOuter = ccpbmRaised;
    meldung->BevelInner = ccpbmRaised;

    auto* gruppe = Panel(this, 10, 36, 300, 170, "");
    gruppe->BorderStyle = bsSingle;
    gruppe->BorderWidth = 2;
    gruppe->BevelInner = ccpbmLower;

    auto* neu = Button(gruppe, 20, 20, 100, 25, "Neues Spiel");
    neu->SetHint("Startet ein neues Spiel");
    neu->SetShowHint(true);
    NeuesSpiel = neu;
    Button(gruppe, 130, 20, 100, 25, "...Zurück")->SetEnabled(false);
    auto* gedrueckt = Button(gruppe, 20, 55, 100, 25, "Gedrückt");
    gedrueckt->Gedrueckt = true;

    // In the Marlett font the characters 5 and 6 are drawn as an up and a down arrow. The second
    // button starts at y 32, directly below the first, which is 12 high.
    auto* hoch = Button(gruppe, 250, 20, 17, 12, "5");
    hoch->Font()->SetName("Marlett");
    auto* runter = Button(gruppe, 250, 32, 17, 12, "6");
    runter->Font()->SetName("Marlett");

    Tiefe = new TCCEdit(this);
    Tiefe->SetParent(gruppe);
    Tiefe->SetBounds(20, 120, 110, 21);
    Tiefe->SetDarstellungsOptionen(Schema);
    Tiefe->SetText("Suchtiefe 4");
    // "4" selected; moving the caret does not repaint by itself.
    Tiefe->Edit()->SetCaretX(10);
    Tiefe->Edit()->AnkerX = 11;
    Tiefe->Invalidate();

    // This edit gets no scheme on purpose: it shows the notice that a field paints when its
    // display options are missing.
    auto* ohne = new TCCEdit(this);
    ohne->SetParent(this);
    ohne->SetBounds(10, 260, 220, 21);

    auto* helligkeit = new TCCScrollBar(this);
    helligkeit->SetParent(this);
    helligkeit->SetBounds(10, 220, 385, 18);
    helligkeit->SetDarstellungsOptionen(Schema);
    helligkeit->ScrollBarInformationen()->SetMaxValue(512);
    helligkeit->ScrollBarInformationen()->SetPosition(254);

    auto* seite = new TCCScrollBar(this);
    seite->SetParent(this);
    seite->SetBounds(330, 36, 18, 170);
    seite->SetDarstellungsOptionen(Schema);
    seite->ScrollBarInformationen()->Orientierung = ccsboVertikal;
    seite->ScrollBarInformationen()->SetPosition(30);

    auto* leer = Panel(this, 370, 36, 170, 60, "ohne Schema");
    // The helper has already assigned Schema, so it is taken away again to show a panel without
    // one.
    leer->SetDarstellungsOptionen(nullptr);
    leer->BevelOuter = ccpbmRaised;
  }

  TCCDarstellungsSteuerung* Schema = nullptr;
  TCCButton* NeuesSpiel = nullptr;
  TCCEdit* Tiefe = nullptr;

 private:
  // The form owns the new panel whatever its parent is, and frees it. The parent decides where it
  // appears: x and y count from the parent's corner, so the menu entry at (5, 4) lies inside the
  // menu bar.
  TCCPanel* Panel(TWinControl* parent, int x, int y, int w, int h, const AnsiString& caption) {
    auto* p = new TCCPanel(this);
    p->SetParent(parent);
    p->SetBounds(x, y, w, h);
    p->SetDarstellungsOptionen(Schema);
    p->Setcaption(caption);
    return p;
  }
  TCCButton* Button(TWinControl* parent, int x, int y, int w, int h, const AnsiString& caption) {
    auto* b = new TCCButton(this);
    b->SetParent(parent);
    b->SetBounds(x, y, w, h);
    b->SetDarstellungsOptionen(Schema);
    b->Setcaption(caption);
    return b;
  }
};

// Filled by CreateForm. It lives at namespace scope so that the timer's lambda can reach the form
// without a capture.
TDemoForm* Form = nullptr;

}  // namespace

int main(int argc, char** argv) {
  bool hinweis = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--hint") == 0) hinweis = true;

  SetHintWindowClass<TSpielHint>();
  Application->Initialize(argc, argv);
  Application->CreateForm(Form);
  if (hinweis) {
    // The pause is in milliseconds: 600000 keeps the bubble up for ten minutes.
    Application->HintHidePause = 600000;
    // The timer can fire only once Run is processing events, so the form has 800 ms to appear
    // before its coordinates are used.
    QTimer::singleShot(800, [] {
      Form->Tiefe->SetFocus();
      const TPoint zeiger = Form->NeuesSpiel->ClientToScreen(Point(60, 14));
      // The real pointer has to move as well, because TSpielHint::ActivateHint reads the mouse
      // position to aim the tail. The point (60, 14) lies just right of the middle of the 100 x 25
      // button.
      QCursor::setPos(zeiger.x, zeiger.y);
      Application->ActivateHint(zeiger);
    });
  }
  Application->Run();
  return 0;
}
