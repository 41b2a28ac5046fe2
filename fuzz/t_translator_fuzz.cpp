// The T translator on any bytes: the whole input is one T text. It either
// fails with one of its documented errors or yields an S text
//  - made of what the S writers produce, section by section,
//  - exactly as long as the translation said before writing it,
//  - equal to the S text of the plain expansion that keeps every record
//    (ReferenzGruppen), which also fails alike;
// and the lists it read hold only declared names and well-formed commands.

#include "Pruefen.h"
#include "ReferenzGruppen.h"
#include "SAusgabe.h"
#include "SSprache.h"
#include "SysUtils.h"
#include "Uebersetzer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_set>

using fuzz::BeginntMit;
using fuzz::EndetMit;
using fuzz::Pruefen;

namespace {

// The translator's own limit keeps a few lines of groups from asking for more
// memory than the machine has. A small one here keeps every run quick; the
// limit is exercised all the same.
constexpr std::uint64_t FuzzGrenze = std::uint64_t{1} << 20;

// The S text goes on in pieces, as it does into a file; small pieces put the
// seams everywhere.
constexpr std::size_t Stueckgroesse = 4096;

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

// Every name a plain transition or an event carries was looked up among the
// declarations read before it; empty means it was never read.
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

// The lists the scan read (groups not yet expanded), and the S text written
// from them with the expansion.
void UebersetzungPruefen(const TMaschine& m, const AnsiString& s) {
  for (const auto& st : m.SteuerungsBefehle) BefehlPruefen(TBefehl{2, {}, 0, st});
  for (const auto& u : m.UeberGaenge)
    for (const auto& b : u.Befehle) BefehlPruefen(b);
  // A plain transition cannot name a combined state: those come later.
  NamenSindDeklariert(m);

  const auto anzahl = TSTextLeser(s).Lesen();
  const auto abschnitt = [&](TAbschnitt a) { return anzahl[static_cast<std::size_t>(a)]; };
  Pruefen(abschnitt(TAbschnitt::Ereignisdeklarationen) == m.Ereignisdeklarationen.size() &&
              abschnitt(TAbschnitt::Ereignisse) == m.Ereignisse.size() &&
              abschnitt(TAbschnitt::Countdowns) == m.Countdowns.size() &&
              abschnitt(TAbschnitt::Steuerung) == m.SteuerungsBefehle.size(),
          "S-Text hat nicht so viele Items je Abschnitt wie die Liste Eintraege");
  // The expansion only adds states and transitions.
  Pruefen(abschnitt(TAbschnitt::Zustaende) >= m.Zustaende.size() &&
              abschnitt(TAbschnitt::Uebergaenge) >= m.UeberGaenge.size(),
          "S-Text hat weniger Zustaende oder Uebergaenge als deklariert");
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

// The outcome of one translation: the S text, or the kind and text of its
// error. Any other exception leaves the target and ends the run as a finding.
template <typename F>
std::string Ergebnis(std::string_view Text, F&& Uebersetzen) {
  try {
    return "S:" + Uebersetzen();
  } catch (const ESprachFehler& e) {
    SprachFehlerPruefen(Text, e);
    return "ESprachFehler(" + IntToStr(e.Zeile()) + "):" + e.Message();
  } catch (const EConvertError& e) {
    return "EConvertError:" + e.Message();
  } catch (const ERangeError& e) {
    return "ERangeError:" + e.Message();
  } catch (const EIntOverflow& e) {
    return "EIntOverflow:" + e.Message();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const AnsiString text(reinterpret_cast<const char*>(Daten), Groesse);
  bool zuGross = false;
  const std::string ergebnis = Ergebnis(text, [&] {
    try {
      TUebersetzung uebersetzung(text, FuzzGrenze);
      AnsiString s;
      TSAusgabe ausgabe([&](std::string_view stueck) { s += stueck; }, Stueckgroesse);
      uebersetzung.Schreiben(ausgabe);
      ausgabe.Abschliessen();
      Pruefen(s.size() == uebersetzung.Groesse() && s.size() <= FuzzGrenze,
              "S-Text nicht so lang wie vorher gezaehlt", IntToStr(static_cast<long long>(s.size())) + " statt " +
                                                               IntToStr(static_cast<long long>(uebersetzung.Groesse())));
      return s;
    } catch (const EUebersetzungZuGross& e) {
      Pruefen(e.Groesse() > FuzzGrenze, "zu gross bei einer Groesse unter der Grenze", e.Message());
      zuGross = true;
      return AnsiString();
    }
  });
  // The plain expansion knows no limit: it runs only where the S text is small.
  if (zuGross) return 0;

  if (BeginntMit(ergebnis, "S:")) {
    TMaschine m;
    TGruppenListen gruppen;
    TTextEinlesen(text, m, gruppen);
    UebersetzungPruefen(m, ergebnis.substr(2));
  }
  const std::string referenz = Ergebnis(text, [&] { return ReferenzTTextUebersetzen(text); });
  Pruefen(ergebnis == referenz, "anderes Ergebnis als die schlichte Erzeugung",
          "Uebersetzung: " + ergebnis.substr(0, 300) + "\nReferenz:    " + referenz.substr(0, 300));
  return 0;
}
