#pragma once
// Groups of states. A machine described as several independent parts, each
// with its own small set of states, has as its states every combination of
// one state per group. After the scan the combined states are generated and
// every group transition is turned into plain transitions between them; the
// S file knows nothing of groups.

#include "NamensVerzeichnis.h"
#include "SSprache.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TGruppenDeklaration {
  TIntArray Zustaende;  // positions in the group-state list, in declaration order
  AnsiString Name;
};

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
// rather than as decode records (a million combined states of ten groups
// would otherwise hold twenty million strings): combination i takes in group
// g the state number (i / Stellenwert[g]) mod (number of states of g), the
// last group varying fastest.
class TGruppenErzeugung {
 public:
  TGruppenErzeugung(const TGruppenListen& Listen, TMaschine& Maschine);

  // Appends one state per combination to the machine's states, groups in
  // declaration order, each group's states in declaration order, the last
  // group varying fastest. The number of combinations is a signed 32-bit
  // product: beyond it EIntOverflow.
  void GruppenZustaendeErzeugen();

  // Appends the transitions generated from the group transitions, in their
  // declaration order. Needs GruppenZustaendeErzeugen first.
  void GruppenUebergaengeErzeugen();

  std::int32_t AnzahlKombinationen() const { return Anzahl_; }
  // The decode record of combination i, 0 <= i < AnzahlKombinationen().
  TDecodeGruppenZustand DecodeEintrag(std::int32_t i) const;

 private:
  using TStellen = std::vector<std::int32_t>;  // per group: a state number

  const AnsiString& ZustandsName(std::size_t g, std::int32_t k) const;
  std::int32_t Kombination(const TStellen& k) const;
  // All groups whose name equals Name, in any order.
  template <typename F>
  void GruppenNamens(std::string_view Name, F&& f) const;
  // The state numbers of group g whose state is named Name, ascending.
  const std::vector<std::int32_t>* StellenNamens(std::size_t g, std::string_view Name);

  void AusEinzelnemZustand(const TGruppenUeberGang& U);
  void AusKombinationen(const TGruppenUeberGang& U);

  const TGruppenListen& L_;
  TMaschine& M_;
  TNamensVerzeichnis GruppenIndex_;
  std::vector<std::int32_t> GleichnamigVorher_;  // per group: previous group of that name
  std::vector<std::int32_t> Groesse_;            // per group: number of states
  std::vector<std::int32_t> Stellenwert_;        // per group
  std::int32_t Anzahl_ = 0;
  std::size_t ErsterZustand_ = 0;  // position of combination 0 in the state list

  using TNamensStellen = std::unordered_map<std::string_view, std::vector<std::int32_t>>;
  std::vector<std::unique_ptr<TNamensStellen>> NamensStellen_;  // per group, built when needed
};
