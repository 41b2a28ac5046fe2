#pragma once
// The two change searches of the machine in their plain one-step form: every
// failing pass is run again with the hold-back count raised by exactly one,
// pieces are taken one at a time. Far too slow for large stores; kept only to
// check the machine's searches against and to measure them by.

#include "FahrkartenAutomat.h"

#include <array>
#include <cstdint>
#include <vector>

struct TReferenzStueck {
  std::int32_t Typ = 0;
  bool IstMuenze = true;
  bool operator==(const TReferenzStueck&) const = default;
};

struct TReferenzWechselgeld {
  bool Exakt = false;                    // a pass came out exact
  std::vector<TReferenzStueck> Stuecke;  // the pieces of that pass, in order
  std::uint64_t Durchlaeufe = 0;         // passes run, the exact one included
};

// The change search over Rangfolge for Betrag out of the given stock.
TReferenzWechselgeld WechselgeldEinzelschritt(const TFahrkartenAutomat::TRangfolge& Rangfolge,
                                              const std::array<std::uint32_t, 100>& Muenzen,
                                              const std::array<std::uint32_t, 100>& Scheine,
                                              std::int32_t Betrag);

// The greedy third test for amount n, with A[t] the pieces of value t
// (coins and banknotes together; A[0] unused). Durchlaeufe, when given,
// receives the passes run.
bool BetragGierigZahlbarEinzelschritt(const std::array<std::uint64_t, 101>& A, int n,
                                      std::uint64_t* Durchlaeufe = nullptr);

// Whether every amount from 1 to 99 passes one of the three tests.
bool WechselgeldImmerMoeglichEinzelschritt(const std::array<std::uint64_t, 101>& A);
