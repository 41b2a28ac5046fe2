// The scanner keeps pending names, walks a name index character by character
// and expands groups by numbers. This test checks all of that against a
// scanner written the plain way: one step after the other, every lookup a
// search from the end of its list, every combination a record, on random
// texts built from the language's own pieces.

#include "Uebersetzer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// One word of a group transition. Art is 0 for a plain name, 1 for a '+' word and 2 for a '-'
// word; Gruppe stays empty unless the word has both a sign and an apostrophe, as in +G'x.
struct TElement {
  AnsiString Gruppe;
  int Art = 0;
  AnsiString Name;
};

// Zustaende holds positions in GruppenZustaende, not names, because a state is entered before its
// name has been read.
struct TGruppe {
  std::vector<int> Zustaende;
  AnsiString Name;
};

struct TGruppenZustand {
  AnsiString Gruppe;
  bool GruppeBekannt = false;
  AnsiString Name;
};

struct TGruppenUebergang {
  std::vector<TElement> Von;
  AnsiString Ereignis;
  TArrayOfBefehl Befehle;
  std::vector<TElement> Nach;
};

// One state for each group, in the order of the groups, with the joined name, such as AZ-x-y.
struct TKombination {
  std::vector<TElement> Zustaende;
  AnsiString Name;
};

enum class TModus { Suchen, Zustand, Ereignisdeklaration, Ereignis, Countdown, Schalten, Uebergang, Gruppe,
                    GruppenZustand, GruppenUebergang };

bool Blank(char c) { return c == ' ' || c == '\r' || c == '\n'; }
bool Trenner(char c) { return Blank(c) || c == ')'; }

// Reads the text character by character into G, fills the machine M and the group lists as words
// end, and expands the groups when the whole text has been read. One object serves one text, as
// nothing is reset between calls.
class TSchlichterUebersetzer {
 public:
  AnsiString Uebersetzen(const AnsiString& text) {
    for (const char x : text) {
      Zeichen(x);
      // Set here and not in Zeichen, whose early returns would otherwise skip it.
      Vorher = x;
    }
    // The states come first because the group transitions are matched against the combinations
    // they produce.
    ZustaendeErzeugen();
    UebergaengeErzeugen();
    return SDateiText(M);
  }

 private:
  TMaschine M;
  std::vector<TGruppe> Gruppen;
  std::vector<TGruppenZustand> GruppenZustaende;
  std::vector<TGruppenUebergang> GruppenUebergaenge;
  std::vector<TKombination> Kombinationen;
  AnsiString G;
  TModus Modus = TModus::Suchen;
  // Klammer marks an open form; the other two mark the body of a transition, which may hold inner
  // forms. Inside a body Klammer is true only while an inner form is open.
  bool Klammer = false, Uebergang = false, GruppenUebergang = false;
  bool VonGelesen = false, EreignisGelesen = false, VonBegonnen = false;
  bool Blockkommentar = false, Zeilenkommentar = false;
  char Vorher = 0;
  int Zeile = 1;

  [[noreturn]] void Fehler(const AnsiString& meldung) { throw ESprachFehler(meldung, Zeile); }
  AnsiString OhneTrenner() const { return G.substr(0, G.size() - 1); }

  // Null means that the command stands by itself and its data go into the lists of M. Otherwise
  // the command list must not be empty.
  TBefehl* LetzterBefehl() {
    if (Uebergang) return &M.UeberGaenge.back().Befehle.back();
    if (GruppenUebergang) return &GruppenUebergaenge.back().Befehle.back();
    return nullptr;
  }

  int LetzterZustand(const AnsiString& name) const {
    for (int i = static_cast<int>(M.Zustaende.size()) - 1; i >= 0; --i)
      if (M.Zustaende[static_cast<std::size_t>(i)].Name == name) return i;
    return -1;
  }

  int LetztesEreignis(const AnsiString& name) const {
    for (int i = static_cast<int>(M.Ereignisdeklarationen.size()) - 1; i >= 0; --i)
      if (M.Ereignisdeklarationen[static_cast<std::size_t>(i)].Name == name) return i;
    return -1;
  }

  const TZustandsDeklaration& Zustand(const AnsiString& name) {
    const int p = LetzterZustand(name);
    if (p < 0) Fehler("Zustandsdeklaration >" + name + "< wurde nicht gefunden in Zeile " + IntToStr(Zeile));
    return M.Zustaende[static_cast<std::size_t>(p)];
  }

  const TEreignisdeklaration& Ereignis(const AnsiString& name) {
    const int p = LetztesEreignis(name);
    if (p < 0) Fehler("Ereignisdeklaration >" + name + "< wurde nicht gefunden in Zeile " + IntToStr(Zeile));
    return M.Ereignisdeklarationen[static_cast<std::size_t>(p)];
  }

  // Returns whether the command went into a transition or group transition.
  bool Befehl(const TBefehl& b) {
    if (Uebergang)
      M.UeberGaenge.back().Befehle.push_back(b);
    else if (GruppenUebergang)
      GruppenUebergaenge.back().Befehle.push_back(b);
    else
      return false;
    return true;
  }

  void Zeichen(char x) {
    // Lines are counted by '\r' before any return, so those inside comments count too.
    if (x == '\r') ++Zeile;
    // The '\r' that ends a line comment is swallowed, but it still becomes Vorher, so a following
    // '\n' is skipped as a second blank.
    if (x == '\r' && Zeilenkommentar) {
      Zeilenkommentar = false;
      return;
    }
    if (Blank(x) && Blank(Vorher)) return;
    // The two comment flags are independent: a '{' within a line comment opens a block comment
    // that outlasts the line. A '}' with no open block comment is an ordinary character.
    if (x == '{') Blockkommentar = true;
    if (x == '}' && Blockkommentar) {
      Blockkommentar = false;
      return;
    }
    if (x == '/' && Vorher == '/') Zeilenkommentar = true;
    if (Blockkommentar || Zeilenkommentar) return;
    // A single '/' is dropped, because only the next character decides whether a comment starts:
    // "a/b" reads as "ab".
    if (x == '/') return;
    if (Klammer || Uebergang || GruppenUebergang) {
      G += x;
      // During the search ')' closes nothing, so an unknown form such as "(abc)" stays open until
      // the next '('.
      if (Modus == TModus::Suchen) {
        Schluesselwort();
      } else {
        // The order matters: ModusAktion and the two bodies still need the word in G, which
        // Schliessen clears.
        if (Trenner(x)) ModusAktion();
        UebergangsKoerper(x);
        GruppenUebergangsKoerper(x);
        if (x == ')') Schliessen();
      }
    }
    if (x == '(') {
      G.clear();
      Modus = TModus::Suchen;
      Klammer = true;
    }
    if (G.size() == 1 && Blank(G[0])) G.clear();
  }

  // Runs after each character while a keyword is sought. The blank at the end is part of the
  // match, so "#EREIGNIS " cannot fire inside "#EREIGNISDEKLARATION ". The new element is added
  // empty at once and later filled through back().
  void Schluesselwort() {
    TBefehl b;
    if (G == "#ZUSTANDSDEKLARATION ") {
      Modus = TModus::Zustand;
      M.Zustaende.emplace_back();
    } else if (G == "#EREIGNISDEKLARATION ") {
      Modus = TModus::Ereignisdeklaration;
      M.Ereignisdeklarationen.emplace_back();
    } else if (G == "#EREIGNIS ") {
      Modus = TModus::Ereignis;
      if (!Befehl(b)) M.Ereignisse.emplace_back();
    } else if (G == "#COUNTDOWN ") {
      Modus = TModus::Countdown;
      b.Art = 1;
      if (!Befehl(b)) M.Countdowns.push_back(0);
    } else if (G == "#EIN " || G == "#AUS ") {
      Modus = TModus::Schalten;
      b.Art = 2;
      b.Steuerung.Schalten = G == "#AUS " ? 1 : 0;
      if (!Befehl(b)) M.SteuerungsBefehle.push_back(b.Steuerung);
    } else if (G == "#ÜBERGANGSDEKLARATION ") {
      Modus = TModus::Uebergang;
      M.UeberGaenge.emplace_back();
      Klammer = false;
      Uebergang = true;
      VonGelesen = EreignisGelesen = false;
    } else if (G == "#GruppenDEKLARATION ") {
      Modus = TModus::Gruppe;
      Gruppen.emplace_back();
    } else if (G == "#GruppenZUSTANDSDEKLARATION ") {
      Modus = TModus::GruppenZustand;
      GruppenZustaende.emplace_back();
    } else if (G == "#GruppenÜBERGANGSDEKLARATION ") {
      Modus = TModus::GruppenUebergang;
      GruppenUebergaenge.emplace_back();
      Klammer = false;
      GruppenUebergang = true;
      VonBegonnen = EreignisGelesen = false;
    } else {
      return;
    }
    G.clear();
  }

  // Only the event, countdown and switching forms look at the last command:
  // their keyword has just added it. Other forms inside a transition may
  // meet an empty command list.
  void ModusAktion() {
    switch (Modus) {
      case TModus::Zustand:
        // G is not cleared, so the name grows with each separator: "e f)" first gives "e" and then
        // "e f".
        M.Zustaende.back().Name = OhneTrenner();
        break;
      case TModus::Ereignisdeklaration:
        M.Ereignisdeklarationen.back().Name = OhneTrenner();
        break;
      case TModus::Ereignis: {
        TBefehl* b = LetzterBefehl();
        // G loses its separator but keeps the word: "e f)" looks up "e" and then "ef". A blank
        // before ')' only repeats the same lookup.
        G = OhneTrenner();
        (b ? b->Ereignis : M.Ereignisse.back()).Deklaration = Ereignis(G);
        break;
      }
      case TModus::Countdown: {
        // G stays here too, with its blank: "7 )" stores 7 and then tries "7 ", which StrToInt
        // refuses.
        TBefehl* b = LetzterBefehl();
        (b ? b->Countdown : M.Countdowns.back()) = RangeChecked<std::uint8_t>(StrToInt(OhneTrenner()));
        break;
      }
      case TModus::Schalten: {
        TBefehl* b = LetzterBefehl();
        G = OhneTrenner();
        // Words come in any order, the last of a kind counts, and unknown ones are passed over.
        TSteuerungsBefehl& s = b ? b->Steuerung : M.SteuerungsBefehle.back();
        if (G == "#WO") s.Richtung = 1;
        if (G == "#SN") s.Richtung = 0;
        if (G == "#F") s.Ampel = 0;
        if (G == "#A") s.Ampel = 1;
        if (G == "#ROT") s.Farbe = 0;
        if (G == "#GELB") s.Farbe = 1;
        if (G == "#GRÜN") s.Farbe = 2;
        G.clear();
        break;
      }
      case TModus::Gruppe:
        G = OhneTrenner();
        Gruppen.back().Name = G;
        Gruppen.back().Zustaende.clear();
        break;
      case TModus::GruppenZustand: {
        G = OhneTrenner();
        TGruppenZustand& z = GruppenZustaende.back();
        if (z.GruppeBekannt) {
          z.Name = G;
          break;
        }
        bool gefunden = false;
        // Groups may share a name; the state then goes into each of them. Its number is stored
        // before its name is known, and the name follows with the next word.
        for (auto& gruppe : Gruppen)
          if (gruppe.Name == G) {
            gruppe.Zustaende.push_back(static_cast<int>(GruppenZustaende.size()) - 1);
            gefunden = true;
          }
        if (!gefunden) Fehler("Gruppe namens " + G + " wurde nicht gefunden in Zeile " + IntToStr(Zeile));
        z.Gruppe = G;
        z.GruppeBekannt = true;
        G.clear();
        break;
      }
      default:
        break;
    }
  }

  void UebergangsKoerper(char x) {
    // A size below 2 means a separator without a word. Words count as from-state, then event, then
    // to-state; each further word replaces the to-state.
    if (!Uebergang || Klammer || !Trenner(x) || G.size() < 2) return;
    G = OhneTrenner();
    TUeberGang& u = M.UeberGaenge.back();
    if (!VonGelesen) {
      // Combined states are made only after the whole text, so a name like AZ-x is found here only
      // if the text declares it.
      u.Von = Zustand(G);
      VonGelesen = true;
    } else if (!EreignisGelesen) {
      u.Ereignis = Ereignis(G);
      EreignisGelesen = true;
    } else {
      u.Nach = Zustand(G);
    }
    G.clear();
  }

  // "+G'x" gives Art 1, group G and name x. Without an apostrophe the whole word, sign included,
  // becomes the name and the group stays empty. The word must not be empty.
  static TElement Element(const AnsiString& wort) {
    TElement e;
    if (wort[0] != '+' && wort[0] != '-') {
      e.Name = wort;
      return e;
    }
    e.Art = wort[0] == '+' ? 1 : 2;
    const std::size_t apostroph = wort.find('\'');
    if (apostroph == AnsiString::npos) {
      e.Name = wort;
    } else {
      e.Gruppe = wort.substr(1, apostroph - 1);
      e.Name = wort.substr(apostroph + 1);
    }
    return e;
  }

  void GruppenUebergangsKoerper(char x) {
    if (!GruppenUebergang || Klammer) return;
    if (!G.empty() && Trenner(G[0])) {
      G.clear();
      return;
    }
    if (!Trenner(x) || G.size() < 2) return;
    const AnsiString wort = OhneTrenner();
    TGruppenUebergang& u = GruppenUebergaenge.back();
    if (EreignisGelesen) {
      u.Nach.push_back(Element(wort));
    } else if (G[0] == '*') {
      VonBegonnen = true;
    } else if (G[0] == '+' || G[0] == '-' || !VonBegonnen) {
      // The first word belongs to the from-part whatever it looks like; after that, a word without
      // a sign is the event: "+G'x -H'y e" has two from-words and the event e.
      u.Von.push_back(Element(wort));
      VonBegonnen = true;
    } else {
      // Unlike in a plain transition, the names are not looked up, so an undeclared event causes
      // no error.
      u.Ereignis = wort;
      EreignisGelesen = true;
    }
    G.clear();
  }

  void Schliessen() {
    G.clear();
    Modus = TModus::Suchen;
    // If Klammer is off, this ')' ended the transition; if it is on, it ended an inner form and
    // the mode of the surrounding body comes back.
    if (!Klammer) Uebergang = GruppenUebergang = false;
    if (Uebergang) Modus = TModus::Uebergang;
    if (GruppenUebergang) Modus = TModus::GruppenUebergang;
    Klammer = false;
  }

  void ZustaendeErzeugen() {
    if (Gruppen.empty()) return;
    std::int32_t n = 1;
    for (const auto& g : Gruppen) n = CheckedMul(n, static_cast<std::int32_t>(g.Zustaende.size()));
    std::vector<std::size_t> index(Gruppen.size(), 0);
    Tiefe(0, index);
  }

  // Needs t below the number of groups. The last group changes fastest: G and H with x and y each
  // give AZ-x-x, AZ-x-y, AZ-y-x, AZ-y-y. One group without states leaves no combination at all.
  void Tiefe(std::size_t t, std::vector<std::size_t>& index) {
    for (index[t] = 0; index[t] < Gruppen[t].Zustaende.size(); ++index[t]) {
      if (t + 1 < Gruppen.size()) {
        Tiefe(t + 1, index);
        continue;
      }
      TKombination k;
      k.Name = "AZ";
      for (std::size_t g = 0; g < Gruppen.size(); ++g) {
        const AnsiString& zustand =
            GruppenZustaende[static_cast<std::size_t>(Gruppen[g].Zustaende[index[g]])].Name;
        k.Name += "-" + zustand;
        k.Zustaende.push_back({Gruppen[g].Name, 0, zustand});
      }
      M.Zustaende.push_back({k.Name});
      Kombinationen.push_back(k);
    }
  }

  void UebergaengeErzeugen() {
    for (const auto& u : GruppenUebergaenge) {
      const bool nachFest = !u.Nach.empty() && u.Nach[0].Art == 0;
      if (!u.Von.empty() && u.Von[0].Art == 0) {
        AnsiString nach;
        if (u.Nach.empty()) {
          nach = u.Von[0].Name;  // without a to-part it stays where it is
        } else if (nachFest) {
          nach = u.Nach[0].Name;
        } else {
          // Only the groups named in the to-part appear, each with its first match: for G and H,
          // "+G'y" gives AZ-y.
          nach = "AZ";
          for (const auto& g : Gruppen)
            for (const auto& e : u.Nach)
              if (e.Gruppe == g.Name) {
                nach += "-" + e.Name;
                break;
              }
        }
        M.UeberGaenge.push_back({{u.Von[0].Name}, {u.Ereignis}, u.Befehle, {nach}});
        continue;
      }
      for (const auto& d : Kombinationen) {
        bool angenommen = true;
        for (const auto& z : d.Zustaende) {
          // Several '+' words for a group are alternatives, each '-' word excludes its state, and
          // a group not named accepts any state. With "+G'x -H'y", AZ-x-x is taken, AZ-x-y fails
          // on the minus and AZ-y-x on the plus.
          bool plusDa = false, plusPasst = false, minusPasst = false;
          for (const auto& e : u.Von) {
            if (e.Gruppe != z.Gruppe) continue;
            if (e.Art == 1) {
              plusDa = true;
              plusPasst = plusPasst || e.Name == z.Name;
            }
            if (e.Art == 2 && e.Name == z.Name) minusPasst = true;
          }
          if ((plusDa && !plusPasst) || minusPasst) angenommen = false;
        }
        if (!angenommen) continue;
        AnsiString nach;
        if (nachFest) {
          nach = u.Nach[0].Name;
        } else {
          // A named group takes all its to-names joined together, the others keep their state:
          // from AZ-x-x, "+G'y" leads to AZ-y-x, and "+G'x +G'y" to AZ-xy-x.
          nach = "AZ";
          for (const auto& z : d.Zustaende) {
            AnsiString teil;
            bool genannt = false;
            for (const auto& e : u.Nach)
              if (e.Gruppe == z.Gruppe) {
                teil += e.Name;
                genannt = true;
              }
            nach += "-" + (genannt ? teil : z.Name);
          }
        }
        M.UeberGaenge.push_back({{d.Name}, {u.Ereignis}, u.Befehle, {nach}});
      }
    }
  }
};

// The S text, or the kind and message of the error, of one translation.
template <typename F>
std::string Ergebnis(F&& uebersetzen) {
  try {
    return "S:" + uebersetzen();
  } catch (const ESprachFehler& e) {
    return "Sprachfehler(" + IntToStr(e.Zeile()) + "):" + e.Message();
  } catch (const EConvertError& e) {
    return "EConvertError:" + e.Message();
  } catch (const ERangeError&) {
    return "ERangeError";
  } catch (const EIntOverflow&) {
    return "EIntOverflow";
  }
}

}  // namespace

TEST(ScannerLiteralReading, RandomFormsTranslateAsTheStepsRead) {
  // Most texts declare some states, events and groups first, so that many
  // forms get past their lookups; the forms then mix keywords, words, group
  // elements, inner forms, comments, odd blanks and missing parentheses.
  const AnsiString vorspann =
      "(#ZUSTANDSDEKLARATION A)(#ZUSTANDSDEKLARATION B)\r\n(#EREIGNISDEKLARATION e)(#EREIGNISDEKLARATION f)"
      "(#GruppenDEKLARATION G)(#GruppenDEKLARATION H)(#GruppenZUSTANDSDEKLARATION G x)"
      "(#GruppenZUSTANDSDEKLARATION G y)(#GruppenZUSTANDSDEKLARATION H x)\r\n(#GruppenZUSTANDSDEKLARATION H y)"
      "(#ZUSTANDSDEKLARATION x)(#ZUSTANDSDEKLARATION G)(#EREIGNISDEKLARATION A)(#EREIGNISDEKLARATION e f)\r\n";
  const char* const schluessel[] = {
      "#ZUSTANDSDEKLARATION ", "#EREIGNISDEKLARATION ", "#EREIGNIS ", "#COUNTDOWN ", "#EIN ", "#AUS ",
      "#ÜBERGANGSDEKLARATION ", "#GruppenDEKLARATION ", "#GruppenZUSTANDSDEKLARATION ",
      "#GruppenÜBERGANGSDEKLARATION ", "#ZUSTANDSDEKLARATION\r\n", "#EIN\t"};
  const char* const woerter[] = {"A",   "B",    "e",    "f",     "x",     "y",     "G",   "H",    "+G'x",
                                 "-G'y", "+H'x", "-H'x", "+G'y",  "*",     "+G",    "-",   "7",    "255",
                                 "#WO", "#A",   "#GRÜN", "#GELB", "G x",   "H y",   "",    "AZ-x", "e f",
                                 "Gr\xFCn", "300", "COUNTDOWN-IST-NULL"};
  const char* const trenner[] = {" ", " ", " ", "\r\n", "  ", "\r", "\n", " {c} ", " // c\r\n", "/", "\t", "{"};
  std::mt19937 zufall(8);
  auto wahl = [&](std::size_t n) { return static_cast<std::size_t>(zufall() % n); };
  int uebersetzt = 0;
  for (int runde = 0; runde < 20000; ++runde) {
    AnsiString text = wahl(10) < 7 ? vorspann : AnsiString();
    for (std::size_t form = 1 + wahl(10); form > 0; --form) {
      if (wahl(6) == 0) text += trenner[wahl(std::size(trenner))];
      text += wahl(8) == 0 ? "( " : "(";
      text += schluessel[wahl(std::size(schluessel))];
      for (std::size_t w = 0, n = wahl(5); w < n; ++w) {
        if (w > 0) text += trenner[wahl(std::size(trenner))];
        if (wahl(6) == 0) {
          // Two thirds of the inner forms use entries 2 to 5 only, the ones that can be commands
          // of a transition; entry 3 is the countdown and gets a number so that it converts.
          const std::size_t k = wahl(3) == 0 ? wahl(std::size(schluessel)) : 2 + wahl(4);
          text += AnsiString("(") + schluessel[k] + (k == 3 ? (wahl(2) ? "7" : "255") : woerter[wahl(std::size(woerter))]) + ")";
        } else {
          text += woerter[wahl(std::size(woerter))];
        }
      }
      if (wahl(5) == 0) text += trenner[wahl(std::size(trenner))];
      if (wahl(15) != 0) text += ")";
      if (wahl(3) == 0) text += "\r\n";
    }
    const std::string soll = Ergebnis([&] { return TSchlichterUebersetzer().Uebersetzen(text); });
    const std::string ist = Ergebnis([&] { return TTextUebersetzen(text); });
    ASSERT_EQ(ist, soll) << AnsiToUtf8(text);
    // Counts a text only if it translated to something; "S:" alone is an empty result.
    uebersetzt += soll.rfind("S:", 0) == 0 && soll.size() > 2;
  }
  // Enough of the texts must get through for the comparison to mean anything.
  EXPECT_GT(uebersetzt, 2000);
}
