#include "ZentralSpielVerwaltungMorbask.h"

#include "CCPanel.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Helligkeit.h"
#include "KeyStateThrottle.h"
#include "SpielEndeTexte.h"
#include "ShowNow.h"
#include "SpielTexte.h"

namespace {

// The controls arrive as generic controls; the wrong class is refused.
template <class T>
T* Als(TControl* Control) {
  auto* t = dynamic_cast<T*>(Control);
  if (t == nullptr) throw EInvalidCast();
  return t;
}

bool AmZug(unsigned char Status) { return Status == stWeissAmZug || Status == stSchwarzAmZug; }

}  // namespace

TZentralSpielVerwaltungMorbask::TZentralSpielVerwaltungMorbask(TControl* ZugListe, TControl* ZugMerker,
                                                               TControl* Spielbox, TControl* AktiverSpieler,
                                                               TControl* Infos, TControl* Fortschritt,
                                                               TControl* Meldung, const AnsiString& Pfad)
    : Pfad(Pfad),
      ZugListe(Als<TListBox>(ZugListe)),
      ZugMerker(Als<TListBox>(ZugMerker)),
      Spielbox(Als<TPaintBox>(Spielbox)),
      AktiverSpieler(Als<TShape>(AktiverSpieler)),
      Infos(Als<TPaintBox>(Infos)),
      Fortschritt(Als<TPaintBox>(Fortschritt)),
      Meldung(Als<TCCPanel>(Meldung)),
      Renderer(Pfad),
      Analyser(this->ZugListe->Items()),
      fortschrittsAnzeige_(this->Fortschritt) {
  Analyser.Fortschritt = &fortschrittsAnzeige_;
  // Hooked last: a controller that failed to come into being leaves no
  // handler behind on the window's controls.
  this->ZugListe->OnClick = [this](TObject* s) { MoeglicheZuegeClick(s); };
  this->ZugListe->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    ListenEintragZeichnen(c, i, r, st);
  };
  this->ZugMerker->OnDrawItem = this->ZugListe->OnDrawItem;
  this->ZugMerker->OnClick = [this](TObject* s) { ZugMerkerClick(s); };
  this->Spielbox->OnPaint = [this](TObject* s) { SpielfeldPaint(s); };
  this->Spielbox->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    SpielfeldMouseDown(s, b, sh, x, y);
  };
  this->Spielbox->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { SpielfeldMouseMove(s, sh, x, y); };
  this->Spielbox->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    SpielfeldMouseUp(s, b, sh, x, y);
  };
  this->Infos->OnPaint = [this](TObject* s) { StellungsInfosPaint(s); };
}

TZentralSpielVerwaltungMorbask::~TZentralSpielVerwaltungMorbask() {
  ZugListe->OnClick = nullptr;
  ZugListe->OnDrawItem = nullptr;
  ZugMerker->OnDrawItem = nullptr;
  ZugMerker->OnClick = nullptr;
  Spielbox->OnPaint = nullptr;
  Spielbox->OnMouseDown = nullptr;
  Spielbox->OnMouseMove = nullptr;
  Spielbox->OnMouseUp = nullptr;
  Infos->OnPaint = nullptr;
  Analyser.Fortschritt = nullptr;
}

// --- settings and geometry ---------------------------------------------------

void TZentralSpielVerwaltungMorbask::EinstellungenUebernehmen(const TSpielConfig& Neu) { Config.Zuweisen(Neu); }

void TZentralSpielVerwaltungMorbask::FeldGeometrie(TPaintBox* Box) {
  const TBrettGeometrie g = TBrettGeometrie::Berechnen(Box->Width(), Box->Height());
  BrettPixel = g.BrettPixel;
  RandX = g.RandX;
  RandY = g.RandY;
  FeldGroesse = g.FeldGroesse;
}

void TZentralSpielVerwaltungMorbask::SpielfeldPaint(TObject*) {
  FeldGeometrie(Spielbox);
  if (!Geometrie().Nutzbar()) {
    // No field fits: the background only.
    TCanvas* c = Spielbox->Canvas();
    c->Pen()->SetStyle(psClear);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(HelligkeitAnpassen(BrettHintergrundFarbe, static_cast<std::int16_t>(Config.Helligkeit - 254)));
    c->Rectangle(0, 0, Spielbox->Width() + 1, Spielbox->Height() + 1);
    return;
  }
  Renderer.Zeichnen(Stellung, Spielbox, AuswahlX, AuswahlY, RandX, RandY, FeldGroesse, Config.Helligkeit, true,
                    Config.ErreichbareFelder, Analyser.Markierungen, ZiehX, ZiehY);
}

// --- board input ---------------------------------------------------------------

void TZentralSpielVerwaltungMorbask::SpielfeldMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  FeldGeometrie(Spielbox);
  const TBrettGeometrie g = Geometrie();
  if (!g.Nutzbar()) {
    SpielfeldPaint(Spielbox);
    return;
  }
  const int spalte = g.Spalte(X), zeile = g.Zeile(Y);
  try {
    if (TBrettGeometrie::AufDemBrett(spalte, zeile) && Stellung.Feld[spalte][zeile] != fiLeer) {
      AuswahlX = spalte;
      AuswahlY = zeile;
      GriffX = X - RandX - 15 - spalte * FeldGroesse;
      GriffY = Y - RandY - 15 - zeile * FeldGroesse;
    } else {
      ZugAusfuehren(AuswahlX, AuswahlY, spalte, zeile);
    }
  } catch (...) {
    // A cancelled reply still leaves the board showing the position.
    SpielfeldPaint(Spielbox);
    throw;
  }
  SpielfeldPaint(Spielbox);
}

void TZentralSpielVerwaltungMorbask::SpielfeldMouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (!Shift.Contains(ssLeft) || Stellung.Feld[AuswahlX][AuswahlY] == fiLeer) return;
  FeldGeometrie(Spielbox);
  if (!Geometrie().Nutzbar()) return;
  ZiehX = X - GriffX;
  ZiehY = Y - GriffY;
  SpielfeldPaint(Spielbox);
}

void TZentralSpielVerwaltungMorbask::SpielfeldMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  FeldGeometrie(Spielbox);
  const TBrettGeometrie g = Geometrie();
  const bool ablegen = ZiehX != -1 && Stellung.Feld[AuswahlX][AuswahlY] != fiLeer && g.Nutzbar();
  const int spalte = ablegen ? g.Spalte(ZiehX + GriffX) : 0;
  const int zeile = ablegen ? g.Zeile(ZiehY + GriffY) : 0;
  // The drag ends before the move: when the reply is cancelled, no dragged
  // piece is left behind to turn the next release into a drop.
  ZiehX = -1;
  try {
    if (ablegen) ZugAusfuehren(AuswahlX, AuswahlY, spalte, zeile);
  } catch (...) {
    SpielfeldPaint(Spielbox);
    throw;
  }
  SpielfeldPaint(Spielbox);
}

// --- moves -----------------------------------------------------------------------

void TZentralSpielVerwaltungMorbask::ZugAusfuehren(int x1, int y1, int x2, int y2) {
  if (ZugSpielen(x1, y1, x2, y2)) Spielerwechsel(true);
}

bool TZentralSpielVerwaltungMorbask::ZugSpielen(int x1, int y1, int x2, int y2) {
  try {
    MeldungLeeren();
    Stellung.ZugPruefen(x1, y1, x2, y2);
    VerlaufKuerzen();
    int w0, b0, wr, br;
    Stellung.FelderAnalysieren(w0, b0, wr, br, false);
    Stellung.ZugDurchfuehren(x1, y1, x2, y2);
    SpielfeldPaint(Spielbox);
    // On the screen before the reply is thought out: a computer game shows
    // each move while the message loop waits for the whole game.
    ShowOnScreenNow(Spielbox);
    Verlauf.Add(new TSpielFeldC(Stellung));
    int wert, w1, b1, frueher;
    StellungsInfosZeigen(wert, w1, b1, frueher);
    if (AmZug(Stellung.Status)) {
      // Black has just moved when white is to move: white pieces were lost.
      const AnsiString geschlagen = Stellung.Status == stWeissAmZug ? Wiederholen(mkWeissGeschlagen, w0 - w1)
                                                                     : Wiederholen(mkSchwarzGeschlagen, b0 - b1);
      ZugMerker->Items()->Add(FigurText(Stellung.Feld[x2][y2]) + " " + FeldName(x1, y1) + "->" + FeldName(x2, y2) +
                              " (" + IntToStr(wert) + " " + geschlagen + ")");
    }
    ZugMerker->SetItemIndex(ZugMerker->Count() - 1);
    if (Stellung.Status == stWeissAmZug) SpielerFarbeSetzen(FarbeWeissAmZug);
    if (Stellung.Status == stSchwarzAmZug) SpielerFarbeSetzen(FarbeSchwarzAmZug);
    if (Stellung.Status == stWeissGewonnen) throw ESpielVorbei(TextWeissEntkommen);
    if (Stellung.Status == stSchwarzGewonnen) throw ESpielVorbei(TextKoenigGefangen);
    if (b1 == 0) throw ESpielVorbei(Config.WeissGewinnt ? TextSchwarzOhneFiguren : TextSchwarzKannNichtZiehen);
    if (frueher >= 3) {
      Stellung.Status = stUnentschieden;
      throw ESpielVorbei(TextWiederholung);
    }
    return true;
  } catch (const EZugError& e) {
    Meldung->SetCaption(e.Message());
    return false;
  } catch (const ESpielVorbei& e) {
    SpielEnde(e.Message());
    return false;
  }
}

void TZentralSpielVerwaltungMorbask::Spielerwechsel(bool nachZug) {
  bool gezogen = nachZug;
  // A finished position (reached by a jump in the history) has nobody to
  // move: no search, no list, no marks.
  if (!AmZug(Stellung.Status)) {
    ZugListe->Items()->Clear();
    for (auto& spalte : Analyser.Markierungen)
      for (bool& feld : spalte) feld = false;
    return;
  }
  while (AmZug(Stellung.Status)) {
    if (Menschlich(Stellung.Status)) {
      Analysieren(Config.AlleZuegeAnzeigen ? Config.TiefeZuege : 1, false);
      break;
    }
    Analysieren(Config.TiefeKI, true);
    TStrings* liste = ZugListe->Items();
    if (liste->Count() == 0 || liste->Strings(0) == TextAbgebrochen) break;
    // Every line of the list begins with the two fields joined by "->".
    const AnsiString& zeile = liste->Strings(0);
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    FeldAusName(zeile.substr(0, 2), x1, y1);
    if (zeile.size() >= 6) FeldAusName(zeile.substr(4, 2), x2, y2);
    if (!ZugSpielen(x1, y1, x2, y2)) return;
    gezogen = true;
  }
  if (gezogen && ZugListe->Count() == 0) SpielEnde(TextKeinZugMehr);
}

void TZentralSpielVerwaltungMorbask::Analysieren(int Tiefe, bool MitSchnitt) {
  // The search asks for three keys at every node, and each question to the
  // window system's key state reads a clock: asked at every node, the
  // questions alone would slow the search by a third.
  TKeyStateThrottle drossel;
  Analyser.ZuegeAnalysieren(Stellung, Tiefe, MitSchnitt);
}

void TZentralSpielVerwaltungMorbask::SpielEnde(const AnsiString& Text) {
  SpielerFarbeSetzen(FarbeSpielVorbei);
  Meldung->SetCaption(Text);
  ShowMessage(Text);
}

void TZentralSpielVerwaltungMorbask::NeuesSpiel() {
  MeldungLeeren();
  SpielerFarbeSetzen(FarbeSchwarzAmZug);
  Stellung.Grundstellung();
  Verlauf.Leeren();
  Verlauf.Add(new TSpielFeldC(Stellung));
  ZeilenAbschneiden(0);
  ZugMerker->SetItemIndex(-1);
  // Shown before a black computer player thinks, so that a cancelled first
  // move leaves the new game on the board, not the old one.
  SpielfeldPaint(Spielbox);
  int wert, w, b, n;
  StellungsInfosZeigen(wert, w, b, n);
  Spielerwechsel(false);
}

void TZentralSpielVerwaltungMorbask::ZugMerkerClick(TObject*) {
  const int k = ZugMerker->ItemIndex();
  Stellung.Kopieren(*Verlauf.Get(k + 1));
  SpielerFarbeSetzen(FarbeDerStellung());
  SpielfeldPaint(Spielbox);
  int wert, w, b, n;
  StellungsInfosZeigen(wert, w, b, n);
  Spielerwechsel(false);
  SpielfeldPaint(Spielbox);
}

// --- helpers -------------------------------------------------------------------

void TZentralSpielVerwaltungMorbask::MeldungLeeren() {
  Meldung->SetCaption("");
  Meldung->SetHint("");
}

void TZentralSpielVerwaltungMorbask::SpielerFarbeSetzen(TColor Farbe) {
  AktiverSpieler->Brush()->SetColor(HelligkeitAnpassen(Farbe, static_cast<std::int16_t>(Config.Helligkeit - 254)));
}

TColor TZentralSpielVerwaltungMorbask::FarbeDerStellung() const {
  switch (Stellung.Status) {
    case stWeissAmZug: return FarbeWeissAmZug;
    case stSchwarzAmZug: return FarbeSchwarzAmZug;
    default: return FarbeSpielVorbei;
  }
}

bool TZentralSpielVerwaltungMorbask::Menschlich(unsigned char Status) const {
  return Status == stWeissAmZug ? Config.WeissMenschlich : Config.SchwarzMenschlich;
}

int TZentralSpielVerwaltungMorbask::SchnittZeile() const {
  const int k = ZugMerker->ItemIndex();
  return k < 0 ? 0 : k;
}

void TZentralSpielVerwaltungMorbask::VerlaufKuerzen() {
  // Cut by the selected line's position, also when it is the last line: a
  // game-ending move leaves a position without a line, which must go before
  // the next move is appended.
  const int k = SchnittZeile();
  Verlauf.AbschneidenNach(k + 1);
  ZeilenAbschneiden(k);
}

void TZentralSpielVerwaltungMorbask::ZeilenAbschneiden(int k) {
  TStrings* zeilen = ZugMerker->Items();
  zeilen->BeginUpdate();
  // The start line belongs to the window's design; a list without it gets
  // it back, or no line would belong to the start position.
  if (zeilen->Count() == 0) zeilen->Add(SpielStartZeile);
  while (zeilen->Count() > k + 1) zeilen->Delete(zeilen->Count() - 1);
  zeilen->EndUpdate();
}

int TZentralSpielVerwaltungMorbask::FruehereVorkommen() const {
  int n = 0;
  for (const TLLElement* e = Verlauf.First; e != nullptr && e != Verlauf.Last; e = e->Next)
    if (e->Data->GleicheStellung(Stellung)) ++n;
  return n;
}
