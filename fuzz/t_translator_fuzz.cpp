// The T translator on any bytes: the whole input is one T text. It either
// fails with one of its documented errors or yields a machine whose S text is
// made of what the S writers produce, section by section, and whose names
// obey the scanner's rules.

#include "Pruefen.h"
#include "SSprache.h"
#include "SysUtils.h"
#include "Uebersetzer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_set>

using fuzz::BeginntMit;
using fuzz::EndetMit;
using fuzz::Pruefen;

namespace {

// --- How much the group expansion could produce --------------------------
//
// The combined states are every combination of one state per group, so a few
// hundred bytes of group forms can ask for more memory than the machine has.
// Until the translator limits such expansions itself, inputs that could
// expand beyond the bound below are skipped. When that limit exists, this
// check goes, and its error joins the accepted failures in Uebersetzen.
//
// Every group keyword contains "pp", and the scanner only ever gathers bytes
// of the input, so there are at most (number of "p") / 2 group forms. With s
// group states and g groups (the same name declared g times gives every
// group all s states) there are at most s^g combinations; every group
// transition yields at most one transition per combination, each with a copy
// of its commands, and there are fewer commands than "(" in the text.
constexpr double GroessteErzeugung = 64.0 * 1024 * 1024;  // bytes, roughly

double MeisteKombinationen(int gruppenFormen) {
  double meiste = 1;
  for (int g = 0; g <= gruppenFormen; ++g) meiste = std::max(meiste, std::pow(gruppenFormen - g, g));
  return meiste;
}

bool ErzeugungKoennteZuGrossWerden(std::string_view Text) {
  const auto gruppenFormen = static_cast<int>(std::count(Text.begin(), Text.end(), 'p') / 2);
  const auto klammern = static_cast<double>(std::count(Text.begin(), Text.end(), '('));
  const double kombinationen = MeisteKombinationen(gruppenFormen);
  const double elemente = kombinationen * (1 + gruppenFormen * (1 + klammern));
  return elemente * (64 + static_cast<double>(Text.size())) > GroessteErzeugung;
}

// --- The S text -------------------------------------------------------------

// The sections of an S file, in their order.
enum class TAbschnitt { Zustaende, Ereignisdeklarationen, Ereignisse, Countdowns, Steuerung, Uebergaenge };
constexpr std::size_t AnzahlAbschnitte = 6;

// The opening of an item, up to and including its first blank, as the
// writer makes it.
std::string Anfang(const AnsiString& Item) { return Item.substr(0, Item.find(' ') + 1); }

// What the writers make, learnt from the writers themselves.
struct TSchreiberTexte {
  std::string Zustand = Anfang(ZustandsDeklarationAlsText({}));
  std::string Ereignisdeklaration = Anfang(EreignisdeklarationAlsText({}));
  std::string Ereignis = Anfang(EreignisAlsText({}));
  std::string Uebergang = Anfang(UeberGangAlsText({}));
  std::unordered_set<std::string> Countdowns;  // every countdown item
  std::unordered_set<std::string> Steuerung;   // every switching command item
  std::string CountdownAnfang = Anfang(CountdownAlsText(0));
  std::set<std::string> SteuerungsAnfaenge;

  TSchreiberTexte() {
    for (int n = 0; n <= 255; ++n) Countdowns.insert(CountdownAlsText(static_cast<std::uint8_t>(n)));
    for (std::uint8_t schalten = 0; schalten < 2; ++schalten)
      for (std::uint8_t richtung = 0; richtung < 2; ++richtung)
        for (std::uint8_t ampel = 0; ampel < 2; ++ampel)
          for (std::uint8_t farbe = 0; farbe < 3; ++farbe) {
            const AnsiString s = SteuerungsBefehlAlsText({schalten, richtung, ampel, farbe});
            Steuerung.insert(s);
            SteuerungsAnfaenge.insert(Anfang(s));
          }
  }
};

const TSchreiberTexte& Schreiber() {
  static const TSchreiberTexte texte;
  return texte;
}

constexpr std::string_view ZeilenEnde = "\r\n";

// Reads an S text item by item and checks that each item is one the writers
// make, in the section order, and counts the items of each section.
class TSTextLeser {
 public:
  explicit TSTextLeser(std::string_view S) : s_(S) {}

  std::array<std::size_t, AnzahlAbschnitte> Lesen() {
    Pruefen(s_.find('/') == std::string_view::npos && s_.find('{') == std::string_view::npos,
            "S-Text enthaelt '/' oder '{', die der Scanner nie in einen Namen uebernimmt", s_);
    while (pos_ < s_.size()) {
      if (BeginntMit(s_.substr(pos_), ZeilenEnde)) {
        // An empty item: only the countdown event's declaration writes none.
        Abschnitt(TAbschnitt::Ereignisdeklarationen);
      } else {
        Item();
      }
      Pruefen(BeginntMit(s_.substr(pos_), ZeilenEnde), "Item nicht von CR LF gefolgt", Rest());
      pos_ += ZeilenEnde.size();
    }
    return anzahl_;
  }

 private:
  std::string_view Rest() const { return s_.substr(pos_, 200); }

  void Abschnitt(TAbschnitt a) {
    Pruefen(a >= abschnitt_, "Abschnitte nicht in der Reihenfolge der S-Datei", Rest());
    abschnitt_ = a;
    ++anzahl_[static_cast<std::size_t>(a)];
  }

  // One form from "(" to its ")": names hold no parentheses, so the first
  // ")" after the last inner form closes it.
  std::string_view Form(std::size_t von) const {
    Pruefen(von < s_.size() && s_[von] == '(', "Item beginnt nicht mit '('", s_.substr(von, 200));
    std::size_t tiefe = 0;
    for (std::size_t i = von; i < s_.size(); ++i) {
      if (s_[i] == '(') ++tiefe;
      if (s_[i] == ')' && --tiefe == 0) return s_.substr(von, i + 1 - von);
    }
    fuzz::Verletzt("Form ohne schliessende Klammer", s_.substr(von, 200));
  }

  static bool OhneKlammern(std::string_view t) { return t.find_first_of("()") == std::string_view::npos; }

  // A command inside a transition, or a free-standing one.
  static bool IstBefehl(std::string_view f) {
    const TSchreiberTexte& w = Schreiber();
    if (BeginntMit(f, w.Ereignis)) return OhneKlammern(f.substr(w.Ereignis.size(), f.size() - w.Ereignis.size() - 1));
    return w.Countdowns.count(std::string(f)) || w.Steuerung.count(std::string(f));
  }

  void Item() {
    const TSchreiberTexte& w = Schreiber();
    const std::string_view f = Form(pos_);
    pos_ += f.size();
    const auto innen = [&](std::size_t anfang) { return f.substr(anfang, f.size() - anfang - 1); };
    if (BeginntMit(f, w.Zustand)) {
      Abschnitt(TAbschnitt::Zustaende);
      Pruefen(OhneKlammern(innen(w.Zustand.size())), "Zustandsname mit Klammer", f);
    } else if (BeginntMit(f, w.Ereignisdeklaration)) {
      Abschnitt(TAbschnitt::Ereignisdeklarationen);
      const std::string_view name = innen(w.Ereignisdeklaration.size());
      Pruefen(OhneKlammern(name) && name != CountdownIstNull, "Ereignisdeklaration falsch geschrieben", f);
    } else if (BeginntMit(f, w.Ereignis)) {
      Abschnitt(TAbschnitt::Ereignisse);
      Pruefen(IstBefehl(f), "Ereignis falsch geschrieben", f);
    } else if (BeginntMit(f, w.CountdownAnfang)) {
      Abschnitt(TAbschnitt::Countdowns);
      Pruefen(IstBefehl(f), "Countdown falsch geschrieben", f);
    } else if (w.SteuerungsAnfaenge.count(Anfang(AnsiString(f)))) {
      Abschnitt(TAbschnitt::Steuerung);
      Pruefen(IstBefehl(f), "Schaltbefehl falsch geschrieben", f);
    } else if (BeginntMit(f, w.Uebergang)) {
      Abschnitt(TAbschnitt::Uebergaenge);
      Uebergang(innen(w.Uebergang.size()), f);
    } else {
      fuzz::Verletzt("Item, das kein Schreiber erzeugt", f);
    }
  }

  // From-state, event, the commands, to-state, joined by single blanks.
  void Uebergang(std::string_view t, std::string_view ganz) {
    std::size_t blanks = 0;
    std::size_t i = t.find('(');
    if (i == std::string_view::npos) {
      blanks = static_cast<std::size_t>(std::count(t.begin(), t.end(), ' '));
      Pruefen(blanks >= 3 && t.find("  ") != std::string_view::npos, "Uebergang ohne Befehle falsch gefuegt", ganz);
      return;
    }
    const std::string_view kopf = t.substr(0, i);
    Pruefen(EndetMit(kopf, " ") && std::count(kopf.begin(), kopf.end(), ' ') >= 2, "Uebergangskopf falsch", ganz);
    while (true) {
      const std::string_view befehl = Form(static_cast<std::size_t>(t.data() - s_.data()) + i);
      Pruefen(IstBefehl(befehl), "Befehl im Uebergang, den kein Schreiber erzeugt", ganz);
      i += befehl.size();
      Pruefen(i < t.size() && t[i] == ' ', "Befehl im Uebergang nicht von einem Blank gefolgt", ganz);
      ++i;
      if (i >= t.size() || t[i] != '(') break;
    }
    Pruefen(OhneKlammern(t.substr(i)), "nach den Befehlen mehr als ein Zielzustand", ganz);
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  TAbschnitt abschnitt_ = TAbschnitt::Zustaende;
  std::array<std::size_t, AnzahlAbschnitte> anzahl_{};
};

// --- The machine -------------------------------------------------------------

// Only the field that Art names carries a value; the others stay zero or empty.
void BefehlPruefen(const TBefehl& b) {
  const TSteuerungsBefehl& s = b.Steuerung;
  Pruefen(b.Art <= 2, "Befehl mit unbekannter Art");
  Pruefen(s.Schalten <= 1 && s.Richtung <= 1 && s.Ampel <= 1 && s.Farbe <= 2, "Schaltbefehl ausserhalb der Werte");
  if (b.Art != 0) Pruefen(b.Ereignis.Deklaration.Name.empty(), "Ereignis in einem Befehl anderer Art");
  if (b.Art != 1) Pruefen(b.Countdown == 0, "Countdown in einem Befehl anderer Art");
  if (b.Art != 2)
    Pruefen(s.Schalten == 0 && s.Richtung == 0 && s.Ampel == 0 && s.Farbe == 0, "Schaltbefehl in einem Befehl anderer Art");
}

// Without groups every name a transition or an event carries was looked up
// among the declarations; empty means it was never read.
void NamenSindDeklariert(const TMaschine& m) {
  std::unordered_set<std::string> zustaende{""}, ereignisse{""};
  for (const auto& z : m.Zustaende) zustaende.insert(z.Name);
  for (const auto& e : m.Ereignisdeklarationen) ereignisse.insert(e.Name);
  for (const auto& e : m.Ereignisse) Pruefen(ereignisse.count(e.Deklaration.Name), "freies Ereignis nicht deklariert", e.Deklaration.Name);
  for (const auto& u : m.UeberGaenge) {
    Pruefen(zustaende.count(u.Von.Name) && zustaende.count(u.Nach.Name), "Uebergang mit undeklariertem Zustand",
            UeberGangAlsText(u));
    Pruefen(ereignisse.count(u.Ereignis.Name), "Uebergang mit undeklariertem Ereignis", UeberGangAlsText(u));
    for (const auto& b : u.Befehle)
      if (b.Art == 0) Pruefen(ereignisse.count(b.Ereignis.Deklaration.Name), "Befehl mit undeklariertem Ereignis");
  }
}

void MaschinePruefen(std::string_view Text, const TMaschine& m) {
  for (const auto& s : m.SteuerungsBefehle) BefehlPruefen(TBefehl{2, {}, 0, s});
  for (const auto& u : m.UeberGaenge)
    for (const auto& b : u.Befehle) BefehlPruefen(b);
  if (std::count(Text.begin(), Text.end(), 'p') < 2) NamenSindDeklariert(m);

  const AnsiString s = SDateiText(m);
  const auto anzahl = TSTextLeser(s).Lesen();
  const std::array<std::size_t, AnzahlAbschnitte> erwartet{m.Zustaende.size(), m.Ereignisdeklarationen.size(),
                                                           m.Ereignisse.size(), m.Countdowns.size(),
                                                           m.SteuerungsBefehle.size(), m.UeberGaenge.size()};
  Pruefen(anzahl == erwartet, "S-Text hat nicht so viele Items je Abschnitt wie die Maschine Eintraege");
}

// --- Language errors -----------------------------------------------------------

void SprachFehlerPruefen(std::string_view Text, const ESprachFehler& e) {
  const AnsiString& meldung = e.Message();
  const auto zeilen = 1 + std::count(Text.begin(), Text.end(), '\r');
  Pruefen(e.Zeile() >= 1 && e.Zeile() <= zeilen, "Zeile der Meldung ausserhalb des Textes", meldung);
  Pruefen(EndetMit(meldung, " wurde nicht gefunden in Zeile " + IntToStr(e.Zeile())), "Meldung endet falsch", meldung);
  const bool name = (BeginntMit(meldung, "Zustandsdeklaration >") || BeginntMit(meldung, "Ereignisdeklaration >")) &&
                    meldung.find("< wurde nicht gefunden in Zeile ") != std::string::npos;
  Pruefen(name || BeginntMit(meldung, "Gruppe namens "), "Meldung beginnt falsch", meldung);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string_view text(reinterpret_cast<const char*>(Daten), Groesse);
  if (ErzeugungKoennteZuGrossWerden(text)) return -1;  // not kept in the corpus
  TMaschine maschine;
  try {
    maschine = TTextEinlesen(AnsiString(text));
  } catch (const ESprachFehler& e) {
    SprachFehlerPruefen(text, e);
    return 0;
  } catch (const EConvertError&) {
    return 0;
  } catch (const ERangeError&) {
    return 0;
  } catch (const EIntOverflow&) {
    return 0;
  }
  // Any other exception leaves this function and ends the run as a finding.
  MaschinePruefen(text, maschine);
  return 0;
}
