// What the game window adds to the computer player's work, and what painting
// the board costs, on Qt's offscreen platform:
//
//   - the computer's own move at depth 5 and the human's list at depth 4
//     (start position and a middle game), once bare (no key state, nothing
//     painted) and once as the controller runs it in the window (the window
//     system's key-state poll, which also keeps its events flowing, asked
//     through the throttle the controller puts around every analysis, and
//     the progress bars painted on a real paint box); the run ends with the
//     ratio of the two, which must stay at or below 1.10. Two more cases show
//     the parts alone: the unthrottled poll, and the bars;
//   - the board painted by the controller into a 1200 x 1200 paint box
//     (start position; a middle game with the reachable-field marks), which
//     must stay under 8 ms.
//
// Processor time is compared for the searches (the machine may be busy with
// other work); the board is given in processor and wall time.

#include "CCPanel.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "FortschrittsBox.h"
#include "KeyState.h"
#include "KeyStateThrottle.h"
#include "SpielEndeTexte.h"
#include "StdCtrls.h"
#include "StellungsText.h"
#include "ZentralSpielVerwaltungMorbask.h"
#include "ZugAnalyser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TFall {
  std::string name;
  TSpielFeldC stellung;
  int tiefe;
  bool mitSchnitt;
};

TSpielFeldC AusText(const char* text) {
  TSpielFeldC s;
  AnsiString fehler;
  if (!StellungAusText(text, s, fehler)) {
    std::fprintf(stderr, "bad position %s\n", text);
    std::exit(2);
  }
  return s;
}

const char* const Mittelspiel = "..b.b../b..g..b/.b...../.gk..g./b.g...b/..bg.b./.b..b.. w";

// The controls of the main window on a hidden form; the board box 1200 x 1200.
struct TFenster {
  TFenster() {
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 1400, 1400);
    ZugListe = Neu<TListBox>(0, 1220, 677, 99);
    ZugMerker = Neu<TListBox>(1210, 200, 135, 179);
    for (TListBox* l : {ZugListe, ZugMerker}) {
      l->SetStyle(lbOwnerDrawFixed);
      l->SetItemHeight(13);
    }
    ZugMerker->Items()->Add(SpielStartZeile);
    Spielbox = Neu<TPaintBox>(0, 0, 1200, 1200);
    AktiverSpieler = Neu<TShape>(1210, 8, 129, 23);
    Infos = Neu<TPaintBox>(1210, 40, 128, 108);
    Fortschritt = Neu<TPaintBox>(0, 1205, 675, 15);
    Meldung = Neu<TCCPanel>(0, 1330, 677, 25);
  }
  ~TFenster() { TObject::Free(Form); }
  template <class T>
  T* Neu(int x, int y, int b, int h) {
    auto* c = new T(Form);
    c->SetParent(Form);
    c->SetBounds(x, y, b, h);
    return c;
  }
  TForm* Form;
  TListBox* ZugListe;
  TListBox* ZugMerker;
  TPaintBox* Spielbox;
  TShape* AktiverSpieler;
  TPaintBox* Infos;
  TPaintBox* Fortschritt;
  TCCPanel* Meldung;
};

class TSammler : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Prozessor, Wand;  // seconds per iteration, best run
  std::map<std::string, std::array<double, 3>> Paare;  // bare ms, window ms, ratio

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        const double teiler = benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::string name = run.run_name.function_name;
        const double p = run.GetAdjustedCPUTime() / teiler, w = run.GetAdjustedRealTime() / teiler;
        if (!Prozessor.count(name) || p < Prozessor[name]) Prozessor[name] = p;
        if (!Wand.count(name) || w < Wand[name]) Wand[name] = w;
        if (run.counters.count("ratio"))
          Paare[name] = {run.counters.at("bare_ms"), run.counters.at("window_ms"), run.counters.at("ratio")};
      }
    ConsoleReporter::ReportRuns(runs);
  }
};

double Prozessorzeit() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Uhr(clockid_t uhr) {
  timespec t;
  clock_gettime(uhr, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);

  TFenster fenster;  // starts the window system, which installs its key-state poll
  const AsyncKeyStateProvider fensterTasten = SetAsyncKeyStateProvider({});
  TPaintBoxFortschritt balken(fenster.Fortschritt);

  TSpielFeldC start;
  start.Grundstellung();
  const std::vector<TFall> faelle = {
      {"computer move, start, depth 5", start, 5, true},
      {"computer move, middle game, depth 5", AusText(Mittelspiel), 5, true},
      {"human list, start, depth 4", start, 4, false},
      {"human list, middle game, depth 4", AusText(Mittelspiel), 4, false},
  };
  // Both ways must list the same moves, before anything is timed.
  for (const TFall& f : faelle) {
    TStringList bar, fen;
    TZugAnalyser a(&bar), b(&fen);
    SetAsyncKeyStateProvider({});
    a.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
    SetAsyncKeyStateProvider(fensterTasten);
    b.Fortschritt = &balken;
    {
      TKeyStateThrottle drossel;
      b.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
    }
    SetAsyncKeyStateProvider({});
    if (bar.Lines() != fen.Lines() || bar.Count() == 0) {
      std::fprintf(stderr, "%s: the two ways listed different moves\n", f.name.c_str());
      return 1;
    }
  }
  for (const TFall& f : faelle) {
    benchmark::RegisterBenchmark(("bare/" + f.name).c_str(), [f](benchmark::State& state) {
      SetAsyncKeyStateProvider({});
      TStringList liste;
      TZugAnalyser a(&liste);
      for (auto _ : state) a.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
    })->Unit(benchmark::kMillisecond);
    // The two ways in turns, each first in every other pair, so that a
    // change in the load of a shared machine hits both alike; the ratio is
    // the median of the ratios of the pairs. "differ" counts window runs
    // whose list was not the bare one (it must stay 0).
    benchmark::RegisterBenchmark(("pair/" + f.name).c_str(), [f, &fensterTasten, &balken](benchmark::State& state) {
      TStringList liste;
      TZugAnalyser a(&liste);
      std::vector<double> bar, fen, verhaeltnis;
      std::vector<AnsiString> bareListe;
      int i = 0, anders = 0;
      for (auto _ : state) {
        double t[2] = {0, 0};
        for (int j = 0; j < 2; ++j, ++i) {
          const bool fenster = i % 4 == 1 || i % 4 == 2;
          SetAsyncKeyStateProvider(fenster ? fensterTasten : AsyncKeyStateProvider{});
          a.Fortschritt = fenster ? &balken : nullptr;
          const double t0 = Prozessorzeit();
          {
            std::unique_ptr<TKeyStateThrottle> drossel(fenster ? new TKeyStateThrottle : nullptr);
            a.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
          }
          t[fenster ? 1 : 0] = Prozessorzeit() - t0;
          if (fenster ? liste.Lines() != bareListe : (bareListe = liste.Lines(), false)) ++anders;
        }
        bar.push_back(t[0]);
        fen.push_back(t[1]);
        verhaeltnis.push_back(t[1] / t[0]);
      }
      SetAsyncKeyStateProvider({});
      state.counters["bare_ms"] = Median(bar) * 1e3;
      state.counters["window_ms"] = Median(fen) * 1e3;
      state.counters["ratio"] = Median(verhaeltnis);
      state.counters["differ"] = anders;
    })->Unit(benchmark::kMillisecond)->MinTime(3);
    benchmark::RegisterBenchmark(("poll only/" + f.name).c_str(), [f, &fensterTasten](benchmark::State& state) {
      SetAsyncKeyStateProvider(fensterTasten);
      TStringList liste;
      TZugAnalyser a(&liste);
      for (auto _ : state) a.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
      SetAsyncKeyStateProvider({});
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("bars only/" + f.name).c_str(), [f, &balken](benchmark::State& state) {
      SetAsyncKeyStateProvider({});
      TStringList liste;
      TZugAnalyser a(&liste);
      a.Fortschritt = &balken;
      for (auto _ : state) a.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("window/" + f.name).c_str(), [f, &fensterTasten, &balken](benchmark::State& state) {
      SetAsyncKeyStateProvider(fensterTasten);
      TStringList liste;
      TZugAnalyser a(&liste);
      a.Fortschritt = &balken;
      for (auto _ : state) {
        TKeyStateThrottle drossel;  // as the controller asks for every analysis
        a.ZuegeAnalysieren(f.stellung, f.tiefe, f.mitSchnitt);
      }
      SetAsyncKeyStateProvider({});
    })->Unit(benchmark::kMillisecond);
  }

  auto verwaltung = std::make_unique<TZentralSpielVerwaltungMorbask>(
      fenster.ZugListe, fenster.ZugMerker, fenster.Spielbox, fenster.AktiverSpieler, fenster.Infos,
      fenster.Fortschritt, fenster.Meldung, MORBASK_PROGRAMM_ORDNER);
  TMorbaskConfig k;
  k.Standardwerte();
  verwaltung->EinstellungenUebernehmen(k);
  verwaltung->NeuesSpiel();
  TZentralSpielVerwaltungMorbask* v = verwaltung.get();
  benchmark::RegisterBenchmark("board/1200 px, start", [v, &fenster](benchmark::State& state) {
    v->Stellung.Grundstellung();
    v->Config.ErreichbareFelder = false;
    for (auto _ : state) fenster.Spielbox->Repaint();
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("board/1200 px, middle game with marks", [v, &fenster](benchmark::State& state) {
    v->Stellung = AusText(Mittelspiel);
    v->Analyser.ZuegeAnalysieren(v->Stellung, 1, false);
    v->Config.ErreichbareFelder = true;
    for (auto _ : state) fenster.Spielbox->Repaint();
  })->Unit(benchmark::kMillisecond);

  TSammler sammler;
  benchmark::RunSpecifiedBenchmarks(&sammler);
  benchmark::Shutdown();

  std::printf("\nprocessor time per analysis, bare and as in the window, in turns (median of the pairs)\n");
  std::printf("%-40s %10s %10s %8s %s\n", "case", "bare ms", "window ms", "ratio", "(at most 1.10)");
  for (const TFall& f : faelle) {
    const auto e = sammler.Paare.find("pair/" + f.name);
    if (e == sammler.Paare.end()) continue;
    const double r = e->second[2];
    std::printf("%-40s %10.2f %10.2f %8.3f %s\n", f.name.c_str(), e->second[0], e->second[1], r,
                r <= 1.10 ? "ok" : "TOO SLOW");
  }
  // Qt hands parts of big fills to helper threads: the processor time of
  // the whole process counts them too. On a busy machine the wall time says
  // more about the machine than about the painting.
  std::printf("\nboard painting, 1200 x 1200 pixels (under 8 ms)\n");
  for (const bool marken : {false, true}) {
    v->Stellung = marken ? AusText(Mittelspiel) : start;
    v->Analyser.ZuegeAnalysieren(v->Stellung, 1, false);
    v->Config.ErreichbareFelder = marken;
    std::vector<double> faden, prozess, wand;
    for (int i = 0; i < 60; ++i) {
      const double f0 = Prozessorzeit(), p0 = Uhr(CLOCK_PROCESS_CPUTIME_ID), w0 = Uhr(CLOCK_MONOTONIC);
      fenster.Spielbox->Repaint();
      faden.push_back(Prozessorzeit() - f0);
      prozess.push_back(Uhr(CLOCK_PROCESS_CPUTIME_ID) - p0);
      wand.push_back(Uhr(CLOCK_MONOTONIC) - w0);
    }
    const double p = Median(prozess) * 1e3;
    std::printf("%-40s this thread %6.2f ms, all threads %6.2f ms, wall %6.2f ms (median of 60) %s\n",
                marken ? "middle game with marks" : "start position", Median(faden) * 1e3, p, Median(wand) * 1e3,
                p < 8 ? "ok" : "TOO SLOW");
  }
  verwaltung.reset();
  return 0;
}
