#pragma once
// Groups of states. A machine described as several independent parts, each
// with its own small set of states, has as its states every combination of
// one state per group. After the scan the combined states are generated and
// every group transition is turned into plain transitions between them; the
// S file knows nothing of groups.

#include "NamensVerzeichnis.h"
#include "SAusgabe.h"
#include "SSprache.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct TGruppenDeklaration {
  TIntArray Zustaende;  // positions in the group-state list, in declaration order
  AnsiString Name;
  // Groups of one name get every state declared for that name after their
  // own declaration. A copy per group would take the square of the text's
  // length for a text of many groups of one name, so a group declared after
  // another of its name keeps no list of its own: its states are those of
  // group TeiltListeVon from position TeiltAb on. -1: the list above.
  std::int32_t TeiltListeVon = -1;
  std::size_t TeiltAb = 0;
};

// The positions of group g's states in the group-state list.
std::span<const std::int32_t> ZustaendeDerGruppe(const std::vector<TGruppenDeklaration>& Gruppen, std::size_t g);

// A declared group state, or an element of a group transition.
struct TGruppenZustandsDeklaration {
  TGruppenDeklaration Gruppe;  // only its Name is used
  std::uint8_t Art = 0;        // 0 plain, 1 "+", 2 "-"
  AnsiString Name;
};

using TArrayOfGruppenDeklaration = std::vector<TGruppenDeklaration>;
using TArrayOfGruppenZustandsDeklaration = std::vector<TGruppenZustandsDeklaration>;

struct TGruppenUeberGang {
  TArrayOfGruppenZustandsDeklaration Von;
  TEreignisdeklaration Ereignis;
  TArrayOfBefehl Befehle;
  TArrayOfGruppenZustandsDeklaration Nach;
};

using TArrayOfGruppenUeberGang = std::vector<TGruppenUeberGang>;

// One combined state: per group (in group order) the group's name and its
// state in this combination, and the combined state's name.
struct TDecodeGruppenZustand {
  TArrayOfGruppenZustandsDeklaration Zustaende;
  AnsiString Name;
};

using TArrayOfDecodeGruppenZustand = std::vector<TDecodeGruppenZustand>;

// What the scanner gathers for the expansion.
struct TGruppenListen {
  TArrayOfGruppenDeklaration Gruppen;
  TArrayOfGruppenZustandsDeklaration GruppenZustaende;
  TArrayOfGruppenUeberGang GruppenUebergaenge;
};

// The expansion of one translation. It keeps the combinations as numbers
// (combination i takes in group g the state number
// (i / Stellenwert[g]) mod (number of states of g), the last group varying
// fastest) and writes the combined states and the generated transitions
// straight into the S text as it goes: no record of them is kept, so the
// memory is that of the group lists and the S output.
class TGruppenErzeugung {
 public:
  // Counts the combinations: the product of the group sizes in declaration
  // order, a signed 32-bit number; beyond it EIntOverflow.
  explicit TGruppenErzeugung(const TGruppenListen& Listen);

  // The bytes the expansion adds to the S file (the lines of the combined
  // states and of the generated transitions, each with its line break),
  // worked out without generating anything, in time that follows the group
  // lists and, at most, the size counted. Counting stops once the sum passes
  // Grenze, so a result above Grenze only says that the expansion is larger.
  std::uint64_t Groesse(std::uint64_t Grenze = std::numeric_limits<std::uint64_t>::max());

  // Writes one state line per combination: groups in declaration order,
  // each group's states in declaration order, the last group varying
  // fastest. They belong right after the declared states.
  void GruppenZustaendeErzeugen(TSAusgabe& Ziel);

  // Writes the transition lines generated from the group transitions, in
  // their declaration order. They belong right after the declared
  // transitions.
  void GruppenUebergaengeErzeugen(TSAusgabe& Ziel);

  std::int32_t AnzahlKombinationen() const { return Anzahl_; }
  // The decode record of combination i, 0 <= i < AnzahlKombinationen().
  TDecodeGruppenZustand DecodeEintrag(std::int32_t i) const;

 private:
  // The combined states a group transition from "*" or from group
  // conditions starts from: per group the accepted state numbers.
  struct TAuswahl {
    // The groups the conditions name, with their accepted numbers ascending.
    std::vector<std::pair<std::size_t, std::vector<std::int32_t>>> Eingeschraenkt;
    // Per group: the accepted numbers (nullptr: all), how many, and the sum
    // of 1 + the length of their names.
    std::vector<const std::vector<std::int32_t>*> Liste;
    std::vector<std::int32_t> Laenge;
    std::vector<std::uint64_t> NamensSumme;
    std::uint64_t Anzahl = 0;  // transitions: the product of Laenge
  };
  // False when the conditions accept no combined state; then only the named
  // groups were looked at.
  bool Auswaehlen(const TGruppenUeberGang& U, TAuswahl& A);

  // The conditions on the groups of one name: "+" elements (any of these
  // states) and "-" elements (none of these).
  struct TBedingung {
    std::vector<std::string_view> Plus;
    std::unordered_set<std::string_view> Minus;
  };
  // The state numbers of group g that the condition accepts, ascending.
  std::vector<std::int32_t> Erlaubte(std::size_t g, const TBedingung& B);

  // The to-part of a transition from combined states, per group: the names
  // of all to-elements naming it run together (nullptr: the group keeps its
  // state).
  struct TNachTeile {
    std::unordered_map<std::string_view, AnsiString> Texte;
    std::vector<const AnsiString*> Teil;
  };
  void NachTeileSammeln(const TGruppenUeberGang& U, TNachTeile& T) const;

  // The to-name of a transition from one plain state whose first to-element
  // is a group element.
  AnsiString NachNameEinzeln(const TGruppenUeberGang& U) const;
  std::uint64_t NachNameEinzelnLaenge(const TGruppenUeberGang& U) const;
  std::uint64_t UebergaengeGroesse(const TGruppenUeberGang& U, TAuswahl& A);

  const AnsiString& ZustandsName(std::size_t g, std::int32_t k) const;
  // All groups whose name equals Name, from the last declared one back.
  template <typename F>
  void GruppenNamens(std::string_view Name, F&& f) const;
  // The state numbers of group g whose state is named Name, ascending.
  const std::vector<std::int32_t>* StellenNamens(std::size_t g, std::string_view Name);
  // Per group: the sum of 1 + the length of each state's name.
  const std::vector<std::uint64_t>& NamensSummen();

  void AusEinzelnemZustand(const TGruppenUeberGang& U, TSAusgabe& Ziel);
  void AusKombinationen(const TGruppenUeberGang& U, TAuswahl& A, TSAusgabe& Ziel);

  const TGruppenListen& L_;
  TNamensVerzeichnis GruppenIndex_;
  std::vector<std::int32_t> GleichnamigVorher_;  // per group: previous group of that name
  std::vector<std::int32_t> Gleichnamige_;       // per group: it and the groups of its name before it
  std::vector<std::span<const std::int32_t>> Zustaende_;  // per group
  std::vector<std::int32_t> Groesse_;            // per group: number of states
  std::vector<std::int32_t> Stellenwert_;        // per group
  std::vector<std::uint64_t> NamensSummen_;      // per group, once needed
  std::int32_t Anzahl_ = 0;

  using TNamensStellen = std::unordered_map<std::string_view, std::vector<std::int32_t>>;
  std::vector<std::unique_ptr<TNamensStellen>> NamensStellen_;  // per group, built when needed
};
