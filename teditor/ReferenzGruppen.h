#pragma once
// The group expansion as it was before the S text was written while the
// groups are expanded: every combined state and every generated transition
// is held as a record in the machine's lists, and the S text is written from
// them at the end. It needs memory of about two and a half times the S text
// and knows no size limit. Kept as the yardstick for the expansion the
// program uses: the tests and the benchmark demand the same S text from
// both, and the benchmark measures time and memory against it. Not part of
// the program.

#include "Gruppen.h"
#include "NamensVerzeichnis.h"
#include "SSprache.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

// The S text of a T text, translated with this expansion.
AnsiString ReferenzTTextUebersetzen(const AnsiString& TText);

// Combination i takes in group g the state number
// (i / Stellenwert[g]) mod (number of states of g), the last group fastest.
class TReferenzGruppenErzeugung {
 public:
  TReferenzGruppenErzeugung(const TGruppenListen& Listen, TMaschine& Maschine);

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
