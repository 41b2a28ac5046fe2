#pragma once
// The controller on hidden controls, laid out as the main window does, with
// piece pictures that tell themselves apart by colour, a scripted keyboard
// and a message box that records instead of showing.
//
// The board box is 430 x 400 pixels: fields of 55 pixels, the fields start
// 30 pixels from the left (15 of margin and the 15-pixel coordinate strip)
// and 15 pixels from the top.

#include "../../computer/tests/Hilfen.h"
#include "../../display/tests/BildDateien.h"
#include "CCPanel.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "ZentralSpielVerwaltungMorbask.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace spieltisch {

// Each picture a square over the middle half of its rectangle.
constexpr TColor BelagererFarbe = RGB(220, 30, 30);
constexpr TColor GetreuerFarbe = RGB(30, 220, 220);
constexpr TColor KoenigFarbe = RGB(240, 240, 60);
constexpr TColor ThronFarbe = RGB(200, 30, 200);
constexpr TColor ThronKoenigFarbe = RGB(255, 128, 0);

// A program folder with the five test pictures in images/.
class TProgrammOrdner {
 public:
  TProgrammOrdner() {
    std::filesystem::create_directory(ordner_.Pfad() + "images");
    Bild("belagerer", BelagererFarbe);
    Bild("getreuer", GetreuerFarbe);
    Bild("koenig", KoenigFarbe);
    Bild("thronkoenig", ThronKoenigFarbe);
    Bild("thron", ThronFarbe);
  }
  std::string Pfad() const { return ordner_.Pfad(); }
  void Entfernen(const std::string& name) const { std::filesystem::remove(ordner_.Pfad() + "images/" + name); }

 private:
  void Bild(const std::string& name, TColor farbe) {
    ordner_.Schreiben("images/" + name + ".bvf", bildtest::Datei({bildtest::Quadrat(farbe)}));
  }
  bildtest::TempOrdner ordner_;
};

// The seven controls on a hidden form.
struct TSteuerelemente {
  TSteuerelemente() {
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 900, 700);
    ZugListe = Neu<TListBox>(0, 420, 600, 116);
    ZugMerker = Neu<TListBox>(440, 0, 300, 400);
    for (TListBox* l : {ZugListe, ZugMerker}) {
      l->SetStyle(lbOwnerDrawFixed);
      l->SetItemHeight(13);
    }
    ZugMerker->Items()->Add(AnsiString("Spiel Start: ") + mkSchwarz + "   am Zug");
    Spielbox = Neu<TPaintBox>(0, 0, 430, 400);
    AktiverSpieler = Neu<TShape>(750, 8, 129, 23);
    Infos = Neu<TPaintBox>(750, 40, 128, 108);
    Fortschritt = Neu<TPaintBox>(0, 540, 600, 17);
    Meldung = Neu<TCCPanel>(0, 600, 600, 25);
  }
  ~TSteuerelemente() { TObject::Free(Form); }
  TSteuerelemente(const TSteuerelemente&) = delete;
  TSteuerelemente& operator=(const TSteuerelemente&) = delete;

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

class TSpieltisch : public TSteuerelemente {
 public:
  static constexpr int D = 55;
  static constexpr int FelderX = 30, FelderY = 15;  // top-left pixel of A1

  // Both players human, lists at depth 1 so that every test stays quick.
  TSpieltisch()
      : tastatur_([this](int vk) -> short { return Tasten ? Tasten(vk) : 0; }),
        altePraesentation_(SetMessageBoxPresenter([this](const AnsiString& text, const AnsiString&, unsigned) {
          Meldungen.push_back(text);
          return IDOK;
        })) {
    V = std::make_unique<TZentralSpielVerwaltungMorbask>(ZugListe, ZugMerker, Spielbox, AktiverSpieler, Infos,
                                                        Fortschritt, Meldung, ordner_.Pfad());
    Einstellen([](TMorbaskConfig& k) {
      k.Helligkeit = 254;
      k.AlleZuegeAnzeigen = false;
    });
  }
  ~TSpieltisch() {
    V.reset();
    SetMessageBoxPresenter(std::move(altePraesentation_));
  }

  // Standard settings, changed by `aendern`, handed over as the wizard does.
  void Einstellen(const std::function<void(TMorbaskConfig&)>& aendern) {
    TMorbaskConfig k;
    k.Standardwerte();
    k.HighPriority = false;
    aendern(k);
    V->EinstellungenUebernehmen(k);
  }

  // --- input as messages -------------------------------------------------
  static TPoint Mitte(const char* feld) {
    const TFeld f = F(feld);
    return {FelderX + f.x * D + D / 2, FelderY + f.y * D + D / 2};
  }
  void Druecken(TPoint p, TMouseButton knopf = mbLeft) {
    Spielbox->Perform(knopf == mbLeft ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, knopf == mbLeft ? MK_LBUTTON : MK_RBUTTON,
                      MAKELPARAM(p.x, p.y));
  }
  void Bewegen(TPoint p, bool links = true) {
    Spielbox->Perform(WM_MOUSEMOVE, links ? WPARAM{MK_LBUTTON} : WPARAM{0}, MAKELPARAM(p.x, p.y));
  }
  void Loslassen(TPoint p, TMouseButton knopf = mbLeft) {
    Spielbox->Perform(knopf == mbLeft ? WM_LBUTTONUP : WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  }
  void Klick(TPoint p) {
    Druecken(p);
    Loslassen(p);
  }
  // Click on the piece, click on the target.
  void Ziehen(const char* von, const char* nach) {
    Klick(Mitte(von));
    Klick(Mitte(nach));
  }
  // Several moves written "A2-B2 D3-C3 ...".
  void Spielen(const std::string& zuege) {
    std::istringstream ein(zuege);
    for (std::string z; ein >> z;) Ziehen(z.substr(0, 2).c_str(), z.substr(3, 2).c_str());
  }
  // A click on line k of the history, as the user makes it.
  void Historie(int k) {
    ZugMerker->SetTopIndex(k);
    const TRect r = ZugMerker->ItemRect(k);
    ZugMerker->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, r.Top + 3));
    ZugMerker->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, r.Top + 3));
  }
  // A click on line k of the possible moves.
  void MoeglicherZug(int k) {
    ZugListe->SetTopIndex(k);
    const TRect r = ZugListe->ItemRect(k);
    ZugListe->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, r.Top + 3));
    ZugListe->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, r.Top + 3));
  }

  // --- what the user sees ------------------------------------------------
  std::vector<AnsiString> Historie() const { return ZugMerker->Items()->Lines(); }
  std::vector<AnsiString> Liste() const { return ZugListe->Items()->Lines(); }
  AnsiString Nachricht() const { return Meldung->Caption(); }
  TColor Spielerfarbe() const { return AktiverSpieler->Brush()->Color(); }
  TColor Brett(TPoint p) const { return Spielbox->Canvas()->Pixel(p.x, p.y); }
  // The pieces of Verlauf as position texts.
  std::vector<AnsiString> VerlaufTexte() const {
    std::vector<AnsiString> t;
    for (const TLLElement* e = V->Verlauf.First; e != nullptr; e = e->Next) t.push_back(StellungAlsText(*e->Data));
    return t;
  }

  // Starts a game from any position: the controller's own fields are set as
  // a new game would set them for the start position.
  void StellungSetzen(const AnsiString& text) {
    V->NeuesSpiel();
    V->Stellung = Stellung(text);
    V->Verlauf.Leeren();
    V->Verlauf.Add(new TSpielFeldC(V->Stellung));
  }

  std::unique_ptr<TZentralSpielVerwaltungMorbask> V;
  std::function<short(int)> Tasten;  // the keyboard; unset: every key up
  std::vector<AnsiString> Meldungen;  // message boxes, in order

 private:
  TProgrammOrdner ordner_;
  TTastatur tastatur_;
  MessageBoxPresenter altePraesentation_;
};

}  // namespace spieltisch
