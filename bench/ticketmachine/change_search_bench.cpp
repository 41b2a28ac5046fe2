// How long the machine's change searches take when a failing pass would have
// to be repeated for nearly every piece of a large store, compared with the
// plain one-step search, which runs every one of those passes.
//
// The one-step search is measured on small stores only; its time grows in
// step with the store (one pass per held-back piece), so the figure for a
// full store of 4294967295 pieces is its time per pass times that number.

#include "Dialogs.h"
#include "FahrkartenAutomat.h"
#include "WechselgeldReferenz.h"

#include <benchmark/benchmark.h>

namespace {

class TBenchAutomat : public TFahrkartenAutomat {
 public:
  void MuenzenSetzen(int Typ, std::uint32_t Anzahl) { Muenzen[Typ - 1] = Anzahl; }
  void ScheineSetzen(int Typ, std::uint32_t Anzahl) { Scheine[Typ - 1] = Anzahl; }
  void Fuellen(std::uint32_t Anzahl) {
    Muenzen.fill(Anzahl);
    Scheine.fill(Anzahl);
  }
};

// Message boxes are counted, not shown.
struct TStilleMeldungen {
  int Anzahl = 0;
  MessageBoxPresenter vorher;
  TStilleMeldungen()
      : vorher(SetMessageBoxPresenter([this](const AnsiString&, const AnsiString&, unsigned) {
          ++Anzahl;
          return IDOK;
        })) {}
  ~TStilleMeldungen() { SetMessageBoxPresenter(std::move(vorher)); }
};

// Change 9 out of a store of coins 4 and three coins 3: every pass takes
// coins 4 first and fails until the coin-4 entry holds back all but one of
// them; the change is 3 + 3 + 3. The hold-back count ends at the store's size.
void BM_ChangePaymentLongHoldBack(benchmark::State& state) {
  const auto vierer = static_cast<std::uint32_t>(state.range(0));
  TStilleMeldungen meldungen;
  TBenchAutomat automat;
  for (auto _ : state) {
    automat.MuenzenSetzen(4, vierer);
    automat.MuenzenSetzen(3, 3);
    automat.ScheineSetzen(10, 0);
    automat.FahrkarteBestellen(1);
    automat.ScheinEinwerfen(10);
    if (automat.AnzahlMuenzen(3) != 0 || automat.Preis() != 0) {
      state.SkipWithError("change was not 3 + 3 + 3");
      return;
    }
  }
  state.counters["hold_back"] = static_cast<double>(vierer);
  state.counters["boxes_per_op"] = benchmark::Counter(meldungen.Anzahl, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChangePaymentLongHoldBack)->Arg(256)->Arg(5000000)->Arg(4294967295)->Unit(benchmark::kMicrosecond);

// The same search in its one-step form, on stores small enough to finish.
void BM_ChangePaymentLongHoldBackOneStep(benchmark::State& state) {
  const auto vierer = static_cast<std::uint32_t>(state.range(0));
  const TFahrkartenAutomat automat;
  std::array<std::uint32_t, 100> muenzen{}, scheine{};
  muenzen[4 - 1] = vierer;
  muenzen[3 - 1] = 3;
  scheine[10 - 1] = 1;
  std::uint64_t durchlaeufe = 0;
  for (auto _ : state) {
    const auto ergebnis = WechselgeldEinzelschritt(automat.Rangfolge(), muenzen, scheine, 9);
    if (!ergebnis.Exakt) {
      state.SkipWithError("change was not found");
      return;
    }
    durchlaeufe = ergebnis.Durchlaeufe;
  }
  state.counters["passes"] = static_cast<double>(durchlaeufe);
  state.counters["time_per_pass"] = benchmark::Counter(
      static_cast<double>(durchlaeufe),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChangePaymentLongHoldBackOneStep)->Arg(256)->Arg(65536)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// An ordinary change payment for comparison: change 20 from one piece of
// every kind and type.
void BM_ChangePaymentFilledStock(benchmark::State& state) {
  TStilleMeldungen meldungen;
  TBenchAutomat automat;
  for (auto _ : state) {
    automat.Fuellen(1);
    automat.FahrkarteBestellen(30);
    automat.ScheinEinwerfen(50);
  }
}
BENCHMARK(BM_ChangePaymentFilledStock)->Unit(benchmark::kMicrosecond);

// The change check on a filled stock (one piece of every kind and type,
// arg 1) and with every store full (arg 4294967295).
void BM_ChangeAlwaysPossible(benchmark::State& state) {
  TBenchAutomat automat;
  automat.Fuellen(static_cast<std::uint32_t>(state.range(0)));
  for (auto _ : state) {
    const bool moeglich = automat.WechselgeldImmerMoeglich();
    benchmark::DoNotOptimize(moeglich);
    if (!moeglich) {
      state.SkipWithError("a filled stock must pay every amount");
      return;
    }
  }
}
BENCHMARK(BM_ChangeAlwaysPossible)->Arg(1)->Arg(4294967295)->Unit(benchmark::kMicrosecond);

// A change check that has to search: only coins 1 (one) and full stores of
// 2, 3 and 4, so every odd amount above 1 goes through the greedy test.
void BM_ChangeAlwaysPossibleGreedy(benchmark::State& state) {
  TBenchAutomat automat;
  automat.MuenzenSetzen(1, 1);
  automat.ScheineSetzen(2, 4294967295u);
  automat.MuenzenSetzen(3, 4294967295u);
  automat.ScheineSetzen(4, 4294967295u);
  for (auto _ : state) {
    const bool moeglich = automat.WechselgeldImmerMoeglich();
    benchmark::DoNotOptimize(moeglich);
    if (!moeglich) {
      state.SkipWithError("1, 2, 3 and 4 pay every amount");
      return;
    }
  }
}
BENCHMARK(BM_ChangeAlwaysPossibleGreedy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
