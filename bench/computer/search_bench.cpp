// The computer player against its plain field-by-field version, in one run:
// the listing after a human move (depth 4, start position), the computer's
// own move (depth 5, start position) and a middle-game position (depth 5).
// Before anything is timed both versions must produce the same list; the
// run ends with the speed ratio of every case and the leaves per second.

#include "ReferenzSuche.h"
#include "StellungsText.h"
#include "ZugAnalyser.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct TFall {
  std::string name;
  TSpielFeldC stellung;
  int tiefe;
  bool mitSchnitt;
  std::uint64_t blaetter = 0;  // leaves of one analysis (the same in both versions)
};

TSpielFeldC AusText(const char* text) {
  TSpielFeldC s;
  AnsiString fehler;
  if (!StellungAusText(text, s, fehler)) {
    std::fprintf(stderr, "bad position %s: %s\n", text, AnsiToUtf8(fehler).c_str());
    std::exit(2);
  }
  return s;
}

std::vector<TFall> Faelle() {
  TSpielFeldC start;
  start.Grundstellung();
  // After twelve moves of a game: both parties have lost pieces, the king
  // has left the throne.
  const TSpielFeldC mitte = AusText("..b.b../b..g..b/.b...../.gk..g./b.g...b/..bg.b./.b..b.. w");
  return {
      {"listing, start, depth 4", start, 4, false},
      {"computer move, start, depth 5", start, 5, true},
      {"computer move, middle game, depth 5", mitte, 5, true},
  };
}

// Processor time per iteration of every finished benchmark, by name; with
// --benchmark_repetitions the best repetition. Processor time, not wall
// time: the machine may be busy with other work, and the comparison is one
// core against one core.
class TSammler : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Sekunden;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        const double s = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::string name = run.run_name.function_name;
        const auto alt = Sekunden.find(name);
        if (alt == Sekunden.end() || s < alt->second) Sekunden[name] = s;
      }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<TFall> faelle = Faelle();

  // Identical results first: the whole list, line by line, and every entry.
  for (TFall& f : faelle) {
    TStringList listeRef, listeNeu;
    TReferenzAnalyser ref(&listeRef);
    TZugAnalyser neu(&listeNeu);
    ref.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
    neu.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
    bool gleich = listeRef.Lines() == listeNeu.Lines() && ref.Anzahl == neu.Anzahl;
    for (int i = 0; gleich && i < ref.Anzahl; ++i)
      gleich = std::memcmp(&ref.Zuege[i], &neu.Zuege[i], sizeof(TZugEintrag)) == 0;
    if (!gleich) {
      std::fprintf(stderr, "%s: the two versions produced different lists\n", f.name.c_str());
      return 1;
    }
    f.blaetter = ref.Blaetter;
    std::printf("%s: %s, %d moves, %llu leaves, first line %s\n", f.name.c_str(),
                AnsiToUtf8(StellungAlsText(f.stellung)).c_str(), ref.Anzahl,
                static_cast<unsigned long long>(f.blaetter),
                listeRef.Count() > 0 ? AnsiToUtf8(listeRef[0]).c_str() : "(none)");
  }

  for (const TFall& f : faelle) {
    benchmark::RegisterBenchmark(("literal/" + f.name).c_str(), [f](benchmark::State& state) {
      TStringList liste;
      TReferenzAnalyser a(&liste);
      for (auto _ : state) a.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
      state.counters["leaves/s"] =
          benchmark::Counter(static_cast<double>(f.blaetter), benchmark::Counter::kIsIterationInvariantRate);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("bitboard/" + f.name).c_str(), [f](benchmark::State& state) {
      TStringList liste;
      TZugAnalyser a(&liste);
      for (auto _ : state) a.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
      state.counters["leaves/s"] =
          benchmark::Counter(static_cast<double>(f.blaetter), benchmark::Counter::kIsIterationInvariantRate);
    })->Unit(benchmark::kMillisecond);
  }

  TSammler sammler;
  benchmark::RunSpecifiedBenchmarks(&sammler);
  benchmark::Shutdown();

  std::printf("\nprocessor time per analysis, same lists checked before timing\n");
  std::printf("%-40s %12s %12s %8s %16s %16s\n", "case", "literal ms", "bitboard ms", "ratio", "leaves/s literal",
              "leaves/s ours");
  for (const TFall& f : faelle) {
    const auto alt = sammler.Sekunden.find("literal/" + f.name);
    const auto neu = sammler.Sekunden.find("bitboard/" + f.name);
    if (alt == sammler.Sekunden.end() || neu == sammler.Sekunden.end()) continue;
    std::printf("%-40s %12.2f %12.3f %7.1fx %16.0f %16.0f\n", f.name.c_str(), alt->second * 1e3, neu->second * 1e3,
                alt->second / neu->second, static_cast<double>(f.blaetter) / alt->second,
                static_cast<double>(f.blaetter) / neu->second);
  }
  return 0;
}
