/*
 * Greedy searches that start each pass from a fresh copy of the stock and, when a rest remains,
 * hold back one more piece of the entry the pass took first. One walks the ranking and records the
 * pieces it pays; the other goes down by value and only answers whether an amount can be made. The
 * check over 1 to 99 asks the latter last, after two cheaper tests.
 */
#include "WechselgeldReferenz.h"

TReferenzWechselgeld WechselgeldEinzelschritt(const TFahrkartenAutomat::TRangfolge& Rangfolge,
                                              const std::array<std::uint32_t, 100>& Muenzen,
                                              const std::array<std::uint32_t, 100>& Scheine,
                                              std::int32_t Betrag) {
  std::array<std::uint64_t, TFahrkartenAutomat::AnzahlRangfolge> Reserve{};
  TReferenzWechselgeld Ergebnis;
  for (;;) {
    ++Ergebnis.Durchlaeufe;
    std::array<std::uint32_t, 100> M = Muenzen;
    std::array<std::uint32_t, 100> S = Scheine;
    Ergebnis.Stuecke.clear();
    std::int32_t Rest = Betrag;
    int Erster = -1;
    for (int i = 0; i < TFahrkartenAutomat::AnzahlRangfolge; ++i) {
      const int Wert = Rangfolge[i].Wert;
      std::uint32_t& Bestand = Rangfolge[i].IstMuenze ? M[Wert - 1] : S[Wert - 1];
      while (Rest >= Wert && Bestand > Reserve[i]) {
        --Bestand;
        Rest -= Wert;
        Ergebnis.Stuecke.push_back(TReferenzStueck{Wert, Rangfolge[i].IstMuenze});
        if (Erster < 0) Erster = i;
      }
    }
    if (Rest == 0) {
      Ergebnis.Exakt = true;
      return Ergebnis;
    }
    // A pass that took nothing leaves no count to raise. The search does get here, since each
    // retry raises a count that was still below its stock.
    if (Erster < 0) {
      Ergebnis.Stuecke.clear();
      return Ergebnis;
    }
    // With one coin 25, three coins 10 and Betrag 30, the first pass takes 25 and is stuck at 5;
    // holding that coin back, the next pays 10 10 10.
    ++Reserve[Erster];
  }
}

bool BetragGierigZahlbarEinzelschritt(const std::array<std::uint64_t, 101>& A, int n,
                                      std::uint64_t* Durchlaeufe) {
  std::array<std::uint64_t, 101> R{};
  for (std::uint64_t Durchlauf = 1;; ++Durchlauf) {
    std::array<std::uint64_t, 101> B = A;
    std::int64_t Rest = n;
    int Erster = 0;
    // Pieces worth n itself are left to the caller's check of A[n], so n = 1 finds an empty loop
    // and yields false.
    for (int t = n - 1; t >= 1; --t) {
      while (t <= Rest && B[t] > R[t]) {
        --B[t];
        Rest -= t;
        if (Erster == 0) Erster = t;
      }
    }
    if (Rest == 0 || Erster == 0) {
      if (Durchlaeufe) *Durchlaeufe = Durchlauf;
      return Rest == 0;
    }
    ++R[Erster];
  }
}

bool WechselgeldImmerMoeglichEinzelschritt(const std::array<std::uint64_t, 101>& A) {
  for (int n = 1; n <= 99; ++n) {
    if (A[n] > 0) continue;
    // Stores hold at most two times 2^32 pieces: k * A[k] stays far below 2^64.
    bool Teilbar = false;
    for (int k = 1; k < n; ++k)
      if (n % k == 0 && static_cast<std::uint64_t>(k) * A[k] >= static_cast<std::uint64_t>(n)) Teilbar = true;
    if (Teilbar) continue;
    if (!BetragGierigZahlbarEinzelschritt(A, n)) return false;
  }
  return true;
}
