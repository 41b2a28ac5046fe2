#include "SelbstspielKommando.h"

#include "BrettGeometrie.h"
#include "CCPanel.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KeyState.h"
#include "KommandoOptionen.h"
#include "SpielEndeTexte.h"
#include "StdCtrls.h"
#include "ZentralSpielVerwaltungMorbask.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr int StatusRegel = 1;
constexpr int StatusAufruf = 2;
constexpr int StatusEinrichtung = 3;
constexpr int MaxTiefe = 10;

const char* const Aufruf =
    "Aufruf: boardgame --selfplay [--moves \"A2-B2 D3-C3 ...\"] [--depth N] [--draw-if-black-has-none]";

// The controls the main window hands the controller, at the sizes its
// design gives them, on a form that is never shown.
struct TVerdeckteSteuerelemente {
  TVerdeckteSteuerelemente() {
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 685, 503);
    ZugListe = Neu<TListBox>(0, 377, 677, 99);
    ZugMerker = Neu<TListBox>(538, 146, 135, 179);
    for (TListBox* l : {ZugListe, ZugMerker}) {
      l->SetStyle(lbOwnerDrawFixed);
      l->SetItemHeight(13);
    }
    ZugMerker->Items()->Add(SpielStartZeile);
    Spielbox = Neu<TPaintBox>(0, 26, 530, 304);
    AktiverSpieler = Neu<TShape>(543, 34, 129, 23);
    Infos = Neu<TPaintBox>(542, 35, 128, 108);
    Fortschritt = Neu<TPaintBox>(1, 361, 675, 15);
    Meldung = Neu<TCCPanel>(0, 330, 677, 25);
  }
  ~TVerdeckteSteuerelemente() { TObject::Free(Form); }
  TVerdeckteSteuerelemente(const TVerdeckteSteuerelemente&) = delete;
  TVerdeckteSteuerelemente& operator=(const TVerdeckteSteuerelemente&) = delete;

  template <class T>
  T* Neu(int x, int y, int b, int h) {
    auto* c = new T(Form);
    c->SetParent(Form);
    c->SetBounds(x, y, b, h);
    return c;
  }

  TForm* Form;
  TListBox* ZugListe;
  TListBox* ZugMerker;
  TPaintBox* Spielbox;
  TShape* AktiverSpieler;
  TPaintBox* Infos;
  TPaintBox* Fortschritt;
  TCCPanel* Meldung;
};

// Message boxes are recorded, not shown; nobody presses a key. Both are put
// back when the game is over.
class TOhneBenutzer {
 public:
  explicit TOhneBenutzer(std::vector<AnsiString>& Meldungen)
      : presenter_(SetMessageBoxPresenter([&Meldungen](const AnsiString& text, const AnsiString&, unsigned) {
          Meldungen.push_back(text);
          return IDOK;
        })) {}
  ~TOhneBenutzer() {
    if (tastenGesetzt_) SetAsyncKeyStateProvider(std::move(tasten_));
    SetMessageBoxPresenter(std::move(presenter_));
  }
  TOhneBenutzer(const TOhneBenutzer&) = delete;
  TOhneBenutzer& operator=(const TOhneBenutzer&) = delete;

  // After the first control: the window system puts in its own keyboard
  // when it starts.
  void TastaturAbschalten() {
    tasten_ = SetAsyncKeyStateProvider([](int) -> short { return 0; });
    tastenGesetzt_ = true;
  }

 private:
  MessageBoxPresenter presenter_;
  AsyncKeyStateProvider tasten_;
  bool tastenGesetzt_ = false;
};

void Klick(TControl* c, TPoint p) {
  c->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  c->Perform(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

// A move as the user makes it: a click on the piece, a click on the empty
// target. What no click can say (a start off the board or without a piece,
// a target off the board or occupied) goes to the controller's move request
// directly, as its own message tells.
void Ziehen(TZentralSpielVerwaltungMorbask& v, TPaintBox* brett, const TZugAngabe& z) {
  const TBrettGeometrie g = TBrettGeometrie::Berechnen(brett->Width(), brett->Height());
  const bool klickbar = TBrettGeometrie::AufDemBrett(z.x1, z.y1) && TBrettGeometrie::AufDemBrett(z.x2, z.y2) &&
                        v.Stellung.Feld[z.x1][z.y1] != fiLeer && v.Stellung.Feld[z.x2][z.y2] == fiLeer;
  if (!klickbar) {
    v.ZugAusfuehren(z.x1, z.y1, z.x2, z.y2);
    return;
  }
  Klick(brett, g.Mitte(z.x1, z.y1));
  Klick(brett, g.Mitte(z.x2, z.y2));
}

// A click on the last line of the history: the controller takes up the
// current position again and hands the turn over.
void LetzteZeileKlicken(TListBox* liste) {
  const int k = liste->Count() - 1;
  liste->SetTopIndex(k);
  const TRect r = liste->ItemRect(k);
  Klick(liste, {5, r.Top + 3});
}

}  // namespace

int SelbstspielKommando(const std::vector<std::string>& Argumente, const AnsiString& ProgrammOrdner,
                        std::ostream& Ausgabe, std::ostream& Fehler) {
  int tiefe = 5;
  bool remis = false;
  std::vector<TZugAngabe> zuege;
  try {
    const auto o = OptionenLesen(Argumente, {"--selfplay", "--draw-if-black-has-none"}, {"--moves", "--depth"});
    if (o.count("--depth")) tiefe = TiefeLesen(o.at("--depth"), MaxTiefe);
    remis = o.count("--draw-if-black-has-none") != 0;
    if (o.count("--moves")) zuege = ZuegeLesen(o.at("--moves"));
  } catch (const TAufrufFehler& f) {
    Fehler << AnsiToUtf8(f.Text) << "\n" << AnsiToUtf8(Aufruf) << "\n";
    return StatusAufruf;
  }

  // Nothing is ever shown: the window system runs without a display. (When
  // it runs already, as in the tests, it stays as it is.)
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::vector<AnsiString> meldungen;
  TOhneBenutzer ohneBenutzer(meldungen);
  TVerdeckteSteuerelemente s;
  ohneBenutzer.TastaturAbschalten();

  std::unique_ptr<TZentralSpielVerwaltungMorbask> v;
  try {
    v = std::make_unique<TZentralSpielVerwaltungMorbask>(s.ZugListe, s.ZugMerker, s.Spielbox, s.AktiverSpieler,
                                                         s.Infos, s.Fortschritt, s.Meldung, ProgrammOrdner);
  } catch (const Exception& e) {
    Fehler << AnsiToUtf8("Die Figurenbilder fehlen: " + e.Message()) << "\n";
    return StatusEinrichtung;
  }

  TMorbaskConfig k;
  k.Standardwerte();
  k.AlleZuegeAnzeigen = false;  // the lists of the given moves are not read
  k.TiefeKI = tiefe;
  k.WeissGewinnt = !remis;
  v->EinstellungenUebernehmen(k);
  try {
    v->NeuesSpiel();
    for (std::size_t i = 0; i < zuege.size(); ++i) {
      const int vorher = v->Verlauf.Count;
      Ziehen(*v, s.Spielbox, zuege[i]);
      if (v->Verlauf.Count == vorher) {
        Fehler << AnsiToUtf8("Zug " + IntToStr(static_cast<long long>(i + 1)) + " (" + zuege[i].Text +
                             "): " + s.Meldung->Caption())
               << "\n";
        return StatusRegel;
      }
    }
    if (meldungen.empty()) {
      k.WeissMenschlich = false;
      k.SchwarzMenschlich = false;
      v->EinstellungenUebernehmen(k);
      LetzteZeileKlicken(s.ZugMerker);
    }
  } catch (const Exception& e) {
    Fehler << AnsiToUtf8(e.Message()) << "\n";
    return StatusEinrichtung;
  }
  if (meldungen.empty()) {
    Fehler << "Das Spiel ist nicht zu Ende gekommen\n";
    return StatusEinrichtung;
  }

  for (const AnsiString& zeile : s.ZugMerker->Items()->Lines()) Ausgabe << AnsiToUtf8(zeile) << "\n";
  Ausgabe << AnsiToUtf8(s.Meldung->Caption()) << "\n";
  Ausgabe.flush();
  return 0;
}
