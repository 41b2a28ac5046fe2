#include "Uebersetzer.h"

#include "Dialogs.h"
#include "NamensVerzeichnis.h"
#include "SDatei.h"
#include "SSchreiber.h"

#include <limits>
#include <string_view>

namespace {

const AnsiString kZustandsDeklaration = "#ZUSTANDSDEKLARATION ";
const AnsiString kEreignisdeklaration = "#EREIGNISDEKLARATION ";
const AnsiString kEreignis = "#EREIGNIS ";
const AnsiString kCountdown = "#COUNTDOWN ";
const AnsiString kEin = "#EIN ";
const AnsiString kAus = "#AUS ";
const AnsiString kUeberGang = "#ÜBERGANGSDEKLARATION ";
const AnsiString kGruppe = "#GruppenDEKLARATION ";
const AnsiString kGruppenZustand = "#GruppenZUSTANDSDEKLARATION ";
const AnsiString kGruppenUeberGang = "#GruppenÜBERGANGSDEKLARATION ";

// Only these three are blanks; a tab is an ordinary character.
bool IstBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }
bool IstTrenner(char c) { return IstBlank(c) || c == ')'; }

// A countdown is a signed decimal number from 0 to 255. The platform's
// conversion would also take hexadecimal forms ("$FF", "0x10"); those are
// refused here with the same conversion error.
std::uint8_t CountdownWert(const AnsiString& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') throw EConvertError("'" + text + "' ist kein gültiger Integerwert");
  return RangeChecked<std::uint8_t>(StrToInt(text));
}

// A group element: sign, group name, apostrophe, state name. Without an
// apostrophe the group name is empty and the state name is the whole word,
// sign included. Any other first character makes a plain element.
TGruppenZustandsDeklaration GruppenElement(std::string_view wort) {
  TGruppenZustandsDeklaration e;
  if (!wort.empty() && (wort[0] == '+' || wort[0] == '-')) {
    e.Art = wort[0] == '+' ? 1 : 2;
    const std::size_t p = wort.find('\'');
    if (p == std::string_view::npos) {
      e.Name = AnsiString(wort);
    } else {
      e.Gruppe.Name = AnsiString(wort.substr(1, p - 1));
      e.Name = AnsiString(wort.substr(p + 1));
    }
  } else {
    e.Name = AnsiString(wort);
  }
  return e;
}

// What the text gathered since the last "(" is being read as.
enum class TModus {
  SchluesselwortSuchen,
  ZustandsDeklaration,
  Ereignisdeklaration,
  EreignisVerweis,
  Countdown,
  SteuerungsBefehl,
  UebergangsKoerper,  // read by UebergangsSchritt
  GruppenDeklaration,
  GruppenZustandsDeklaration,
  GruppenUebergangsKoerper,  // read by GruppenUebergangsSchritt
};

// One pass over the T text, character by character, building the machine's
// lists and the group lists.
class TScanner {
 public:
  TScanner(TMaschine& M, TGruppenListen& Gr) : M_(M), Gr_(Gr) {}
  void Lesen(std::string_view Text);

 private:
  void Schluesselwort();
  void ModusAktion();
  void UebergangsSchritt(char x);
  void GruppenUebergangsSchritt(char x);
  void Schliessen();
  void ZustandEintragen(std::int32_t Gruppe, std::int32_t Stelle);

  // Adds a command to the current transition, else the current group
  // transition; false when neither is open (the caller then adds a
  // free-standing item).
  bool BefehlAnhaengen(const TBefehl& B);
  TBefehl* LetzterBefehl();
  TEreignis& LetztesEreignis();
  std::uint8_t& LetzterCountdown();
  TSteuerungsBefehl& LetzterSteuerungsBefehl();

  const TZustandsDeklaration& ZustandNamens(const AnsiString& Name);
  const TEreignisdeklaration& EreignisdeklarationNamens(const AnsiString& Name);
  [[noreturn]] void Fehler(const AnsiString& Meldung) const { throw ESprachFehler(Meldung, Zeile_); }

  // A name that is read up to the ")" is set again at every separator to the
  // text gathered so far. Copying it each time would cost the square of its
  // length; instead the place and the length are noted, and the name is
  // taken from G before G is cleared. No list grows while a name is pending:
  // every list grows at a keyword, and a keyword is only read after G was
  // cleared by a "(".
  void NameVormerken(AnsiString* Ziel, std::size_t Laenge) {
    VorgemerkterName_ = Ziel;
    VorgemerkteLaenge_ = Laenge;
  }
  void Uebernehmen() {
    if (VorgemerkterName_) VorgemerkterName_->assign(G_, 0, VorgemerkteLaenge_);
    VorgemerkterName_ = nullptr;
    if (VorgemerktesEreignis_) VorgemerktesEreignis_->Deklaration = M_.Ereignisdeklarationen[VorgemerkteDeklaration_];
    VorgemerktesEreignis_ = nullptr;
  }
  void GLeeren() {
    Uebernehmen();
    G_.clear();
  }

  TMaschine& M_;
  TGruppenListen& Gr_;

  AnsiString G_;
  TModus Modus_ = TModus::SchluesselwortSuchen;
  bool Klammer_ = false;
  bool Uebergang_ = false;
  bool GruppenUebergang_ = false;
  bool VonGelesen_ = false;
  bool EreignisGelesen_ = false;
  bool VonBegonnen_ = false;
  bool Blockkommentar_ = false;
  bool Zeilenkommentar_ = false;
  char Vorher_ = 0;
  std::int32_t Zeile_ = 1;
  bool GruppeUnbekannt_ = false;  // of the last group state: its first word is still to come

  AnsiString* VorgemerkterName_ = nullptr;
  std::size_t VorgemerkteLaenge_ = 0;
  TEreignis* VorgemerktesEreignis_ = nullptr;
  std::size_t VorgemerkteDeklaration_ = 0;

  TNamensVerzeichnis ZustandsIndex_;
  TNamensVerzeichnis EreignisIndex_;
  TNamensVerzeichnis GruppenIndex_;
  std::vector<std::int32_t> GleichnamigeGruppeVorher_;
  // While an event reference is read: the index node of the text gathered so far.
  TNamensVerzeichnis::TKnoten EreignisKnoten_ = TNamensVerzeichnis::Wurzel;
};

void TScanner::Lesen(std::string_view Text) {
  for (const char x : Text) {
    if (x == '\r') Zeile_ = CheckedAdd(Zeile_, 1);
    if (x == '\r' && Zeilenkommentar_) {
      Zeilenkommentar_ = false;
      Vorher_ = x;
      continue;
    }
    // A run of blanks acts as its first character.
    if (IstBlank(x) && IstBlank(Vorher_)) {
      Vorher_ = x;
      continue;
    }
    if (x == '{') Blockkommentar_ = true;
    if (x == '}' && Blockkommentar_) {
      Blockkommentar_ = false;
      Vorher_ = x;
      continue;
    }
    if (x == '/' && Vorher_ == '/') Zeilenkommentar_ = true;
    // A single "/" is dropped as well.
    if (Blockkommentar_ || Zeilenkommentar_ || x == '/') {
      Vorher_ = x;
      continue;
    }
    if (Klammer_ || Uebergang_ || GruppenUebergang_) {
      G_ += x;
      if (Modus_ == TModus::SchluesselwortSuchen) {
        Schluesselwort();
      } else {
        if (Modus_ == TModus::EreignisVerweis && !IstTrenner(x))
          EreignisKnoten_ = EreignisIndex_.Weiter(EreignisKnoten_, x);
        if (IstTrenner(x)) ModusAktion();
        UebergangsSchritt(x);
        GruppenUebergangsSchritt(x);
        if (x == ')') Schliessen();
      }
    }
    if (x == '(') {
      GLeeren();
      Modus_ = TModus::SchluesselwortSuchen;
      Klammer_ = true;
    }
    if (G_.size() == 1 && IstBlank(G_[0])) GLeeren();
    Vorher_ = x;
  }
  Uebernehmen();
}

// Only the text gathered since the last "(" is compared, so a keyword counts
// only at the start of a form, and only when a space follows it.
void TScanner::Schluesselwort() {
  if (G_.back() != ' ' || G_[0] != '#') return;
  TBefehl befehl;
  if (G_ == kZustandsDeklaration) {
    Modus_ = TModus::ZustandsDeklaration;
    M_.Zustaende.emplace_back();
  } else if (G_ == kEreignisdeklaration) {
    Modus_ = TModus::Ereignisdeklaration;
    M_.Ereignisdeklarationen.emplace_back();
  } else if (G_ == kEreignis) {
    Modus_ = TModus::EreignisVerweis;
    befehl.Art = 0;
    if (!BefehlAnhaengen(befehl)) M_.Ereignisse.emplace_back();
    EreignisIndex_.Nachtragen(M_.Ereignisdeklarationen);
    EreignisKnoten_ = TNamensVerzeichnis::Wurzel;
  } else if (G_ == kCountdown) {
    Modus_ = TModus::Countdown;
    befehl.Art = 1;
    if (!BefehlAnhaengen(befehl)) M_.Countdowns.push_back(0);
  } else if (G_ == kEin || G_ == kAus) {
    Modus_ = TModus::SteuerungsBefehl;
    befehl.Art = 2;
    befehl.Steuerung.Schalten = G_ == kAus ? 1 : 0;
    if (!BefehlAnhaengen(befehl)) M_.SteuerungsBefehle.push_back(befehl.Steuerung);
  } else if (G_ == kUeberGang) {
    Modus_ = TModus::UebergangsKoerper;
    M_.UeberGaenge.emplace_back();
    Klammer_ = false;
    Uebergang_ = true;
    VonGelesen_ = false;
    EreignisGelesen_ = false;
  } else if (G_ == kGruppe) {
    Modus_ = TModus::GruppenDeklaration;
    Gr_.Gruppen.emplace_back();
  } else if (G_ == kGruppenZustand) {
    Modus_ = TModus::GruppenZustandsDeklaration;
    Gr_.GruppenZustaende.emplace_back();
    GruppeUnbekannt_ = true;
  } else if (G_ == kGruppenUeberGang) {
    Modus_ = TModus::GruppenUebergangsKoerper;
    Gr_.GruppenUebergaenge.emplace_back();
    Klammer_ = false;
    GruppenUebergang_ = true;
    VonBegonnen_ = false;
    EreignisGelesen_ = false;
  } else {
    return;
  }
  GLeeren();
}

// Runs at a separator, which is the last character of G.
void TScanner::ModusAktion() {
  switch (Modus_) {
    case TModus::ZustandsDeklaration:  // the name runs to the ")", blanks and line breaks included
      NameVormerken(&M_.Zustaende.back().Name, G_.size() - 1);
      break;
    case TModus::Ereignisdeklaration:
      NameVormerken(&M_.Ereignisdeklarationen.back().Name, G_.size() - 1);
      break;
    case TModus::EreignisVerweis: {  // searched again at every separator with the words so far
      G_.pop_back();
      const std::int32_t p = EreignisIndex_.Position(EreignisKnoten_);
      if (p < 0) Fehler("Ereignisdeklaration >" + G_ + "< wurde nicht gefunden in Zeile " + IntToStr(Zeile_));
      VorgemerktesEreignis_ = &LetztesEreignis();
      VorgemerkteDeklaration_ = static_cast<std::size_t>(p);
      break;
    }
    case TModus::Countdown:  // converted again at every separator: a blank before ")" fails
      LetzterCountdown() = CountdownWert(G_.substr(0, G_.size() - 1));
      break;
    case TModus::SteuerungsBefehl: {
      G_.pop_back();
      TSteuerungsBefehl& s = LetzterSteuerungsBefehl();
      if (G_ == "#WO")
        s.Richtung = 1;
      else if (G_ == "#SN")
        s.Richtung = 0;
      else if (G_ == "#F")
        s.Ampel = 0;
      else if (G_ == "#A")
        s.Ampel = 1;
      else if (G_ == "#ROT")
        s.Farbe = 0;
      else if (G_ == "#GELB")
        s.Farbe = 1;
      else if (G_ == "#GRÜN")
        s.Farbe = 2;
      GLeeren();
      break;
    }
    case TModus::GruppenDeklaration:  // the words up to ")" run together
      G_.pop_back();
      Gr_.Gruppen.back().Zustaende.clear();
      NameVormerken(&Gr_.Gruppen.back().Name, G_.size());
      break;
    case TModus::GruppenZustandsDeklaration:
      G_.pop_back();
      if (GruppeUnbekannt_) {
        GruppenIndex_.Nachtragen(Gr_.Gruppen, &GleichnamigeGruppeVorher_);
        const std::int32_t g = GruppenIndex_.Suchen(G_);
        if (g < 0) Fehler("Gruppe namens " + G_ + " wurde nicht gefunden in Zeile " + IntToStr(Zeile_));
        ZustandEintragen(g, static_cast<std::int32_t>(Gr_.GruppenZustaende.size() - 1));
        // Only the group's name is used later; its list of states is not copied.
        Gr_.GruppenZustaende.back().Gruppe.Name = Gr_.Gruppen[static_cast<std::size_t>(g)].Name;
        GruppeUnbekannt_ = false;
        GLeeren();
      } else {
        NameVormerken(&Gr_.GruppenZustaende.back().Name, G_.size());
      }
      break;
    case TModus::SchluesselwortSuchen:
    case TModus::UebergangsKoerper:  // transition bodies are read by their own steps
    case TModus::GruppenUebergangsKoerper:
      break;
  }
}

// The words of a transition body: from-state, event, then to-state; every
// further word is looked up as to-state again, so the last one counts.
void TScanner::UebergangsSchritt(char x) {
  if (!Uebergang_ || Klammer_ || !IstTrenner(x) || G_.size() < 2) return;
  G_.pop_back();
  TUeberGang& u = M_.UeberGaenge.back();
  if (!VonGelesen_) {
    u.Von = ZustandNamens(G_);
    VonGelesen_ = true;
  } else if (!EreignisGelesen_) {
    u.Ereignis = EreignisdeklarationNamens(G_);
    EreignisGelesen_ = true;
  } else {
    u.Nach = ZustandNamens(G_);
  }
  GLeeren();
}

void TScanner::GruppenUebergangsSchritt(char x) {
  if (!GruppenUebergang_ || Klammer_) return;
  if (!G_.empty() && IstTrenner(G_[0])) {
    GLeeren();
    return;
  }
  if (!IstTrenner(x) || G_.size() < 2) return;
  const std::string_view wort(G_.data(), G_.size() - 1);
  TGruppenUeberGang& u = Gr_.GruppenUebergaenge.back();
  if (!EreignisGelesen_) {
    if (G_[0] == '*') {
      VonBegonnen_ = true;
    } else if (G_[0] == '+' || G_[0] == '-') {
      u.Von.push_back(GruppenElement(wort));
      VonBegonnen_ = true;
    } else if (VonBegonnen_) {
      // The event of a group transition is not looked up.
      u.Ereignis.Name = AnsiString(wort);
      EreignisGelesen_ = true;
    } else {
      u.Von.push_back(GruppenElement(wort));
      VonBegonnen_ = true;
    }
  } else {
    u.Nach.push_back(GruppenElement(wort));
  }
  GLeeren();
}

// Every group of that name gets the state: the first group of the name holds
// the list, and the groups declared after it share that list from where it
// stood at their declaration (see TGruppenDeklaration). They are tied to it
// here, at the first state of their name after their declaration; those
// tied before stop the walk, so each group is visited once.
void TScanner::ZustandEintragen(std::int32_t Gruppe, std::int32_t Stelle) {
  auto gruppe = [&](std::int32_t g) -> TGruppenDeklaration& { return Gr_.Gruppen[static_cast<std::size_t>(g)]; };
  auto vorher = [&](std::int32_t g) { return GleichnamigeGruppeVorher_[static_cast<std::size_t>(g)]; };
  std::int32_t h = Gruppe;
  while (vorher(h) >= 0 && gruppe(h).TeiltListeVon < 0) h = vorher(h);
  const std::int32_t erste = gruppe(h).TeiltListeVon < 0 ? h : gruppe(h).TeiltListeVon;
  for (std::int32_t g = Gruppe; g != h; g = vorher(g)) {
    gruppe(g).TeiltListeVon = erste;
    gruppe(g).TeiltAb = gruppe(erste).Zustaende.size();
  }
  gruppe(erste).Zustaende.push_back(Stelle);
}

void TScanner::Schliessen() {
  GLeeren();
  Modus_ = TModus::SchluesselwortSuchen;
  if (!Klammer_) {  // the ")" of a transition or group transition itself
    Uebergang_ = false;
    GruppenUebergang_ = false;
  }
  if (Uebergang_) Modus_ = TModus::UebergangsKoerper;
  if (GruppenUebergang_) Modus_ = TModus::GruppenUebergangsKoerper;
  Klammer_ = false;
}

bool TScanner::BefehlAnhaengen(const TBefehl& B) {
  if (Uebergang_)
    M_.UeberGaenge.back().Befehle.push_back(B);
  else if (GruppenUebergang_)
    Gr_.GruppenUebergaenge.back().Befehle.push_back(B);
  else
    return false;
  return true;
}

TBefehl* TScanner::LetzterBefehl() {
  if (Uebergang_) return &M_.UeberGaenge.back().Befehle.back();
  if (GruppenUebergang_) return &Gr_.GruppenUebergaenge.back().Befehle.back();
  return nullptr;
}

TEreignis& TScanner::LetztesEreignis() {
  TBefehl* b = LetzterBefehl();
  return b ? b->Ereignis : M_.Ereignisse.back();
}

std::uint8_t& TScanner::LetzterCountdown() {
  TBefehl* b = LetzterBefehl();
  return b ? b->Countdown : M_.Countdowns.back();
}

TSteuerungsBefehl& TScanner::LetzterSteuerungsBefehl() {
  TBefehl* b = LetzterBefehl();
  return b ? b->Steuerung : M_.SteuerungsBefehle.back();
}

const TZustandsDeklaration& TScanner::ZustandNamens(const AnsiString& Name) {
  ZustandsIndex_.Nachtragen(M_.Zustaende);
  const std::int32_t p = ZustandsIndex_.Suchen(Name);
  if (p < 0) Fehler("Zustandsdeklaration >" + Name + "< wurde nicht gefunden in Zeile " + IntToStr(Zeile_));
  return M_.Zustaende[static_cast<std::size_t>(p)];
}

const TEreignisdeklaration& TScanner::EreignisdeklarationNamens(const AnsiString& Name) {
  EreignisIndex_.Nachtragen(M_.Ereignisdeklarationen);
  const std::int32_t p = EreignisIndex_.Suchen(Name);
  if (p < 0) Fehler("Ereignisdeklaration >" + Name + "< wurde nicht gefunden in Zeile " + IntToStr(Zeile_));
  return M_.Ereignisdeklarationen[static_cast<std::size_t>(p)];
}

}  // namespace

void TTextEinlesen(const AnsiString& TText, TMaschine& Maschine, TGruppenListen& Gruppen) {
  TScanner(Maschine, Gruppen).Lesen(TText);
}

namespace {

AnsiString Megabyte(std::uint64_t Bytes) { return IntToStr(static_cast<long long>((Bytes >> 20) + ((Bytes & 0xFFFFF) != 0))); }

}  // namespace

EUebersetzungZuGross::EUebersetzungZuGross(std::uint64_t Groesse, std::uint64_t Grenze, std::int32_t Kombinationen)
    : Exception("Die S-Datei würde mindestens " + Megabyte(Groesse) + " MB groß werden (" + IntToStr(Kombinationen) +
                " kombinierte Zustände); erlaubt sind höchstens " + Megabyte(Grenze) +
                " MB. Es wurde nichts geschrieben."),
      Groesse_(Groesse) {}

TUebersetzung::TUebersetzung(const AnsiString& TText, std::uint64_t Grenze) {
  TTextEinlesen(TText, Maschine_, Gruppen_);
  Erzeugung_.emplace(Gruppen_);
  // Before anything of the expansion exists: a few lines of groups can
  // describe more combined states than any machine can hold.
  const std::uint64_t deklariert = SDateiTextLaenge(Maschine_);
  const std::uint64_t erzeugt = Erzeugung_->Groesse(Grenze > deklariert ? Grenze - deklariert : 0);
  if (__builtin_add_overflow(deklariert, erzeugt, &Groesse_)) Groesse_ = std::numeric_limits<std::uint64_t>::max();
  if (Groesse_ > Grenze) throw EUebersetzungZuGross(Groesse_, Grenze, Erzeugung_->AnzahlKombinationen());
}

void TUebersetzung::Schreiben(TSAusgabe& Ziel) {
  SSchreiber::DateiAnhaengen(
      Ziel, Maschine_, [&](TSAusgabe& z) { Erzeugung_->GruppenZustaendeErzeugen(z); },
      [&](TSAusgabe& z) { Erzeugung_->GruppenUebergaengeErzeugen(z); });
}

AnsiString TTextUebersetzen(const AnsiString& TText, std::uint64_t Grenze) {
  TUebersetzung uebersetzung(TText, Grenze);
  TSAusgabe ausgabe;
  ausgabe.Reservieren(uebersetzung.Groesse());
  uebersetzung.Schreiben(ausgabe);
  return std::move(ausgabe.Text());
}

AnsiString TTextUebersetzen(const TStringList& Lines, std::uint64_t Grenze) {
  return TTextUebersetzen(Lines.Text(), Grenze);
}

void Uebersetzen(const AnsiString& DateiName, const TStringList& Lines) { Uebersetzen(DateiName, Lines.Text()); }

std::int32_t Uebersetzen(const AnsiString& DateiName, const AnsiString& TText) {
  std::optional<TUebersetzung> uebersetzung;
  try {
    uebersetzung.emplace(TText);
  } catch (const ESprachFehler& e) {
    ShowMessage(e.Message());
    return e.Zeile();
  } catch (const EUebersetzungZuGross& e) {
    ShowMessage(e.Message());
    return 0;
  }
  SDateiSchreiben(SDateiName(DateiName), *uebersetzung);
  return 0;
}
