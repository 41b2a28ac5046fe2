// Key strokes of the editor control on big files, side by side with the
// plain literal model on the same strokes.
//
//   editor_bench [--benchmark_filter=...]
//
// Every stroke is what the window system sends for one key: WM_KEYDOWN,
// the typed character if any, WM_KEYUP, through the control's window
// procedure (with its scroll bars and repaint request), timed as one.
// The texts have lines of 56 characters; 1,000,000 lines are 58 MB.
//
// Compare/<scenario>/<lines>: a short key sequence (short enough for the
//   literal model, which rebuilds the whole text per stroke) runs on both;
//   they must end in the same text and caret, else the run fails. Counters:
//   mean milliseconds per stroke of each.
// Strokes/<scenario>/<lines>: the control alone, many strokes: median, 99th
//   percentile and largest stroke in milliseconds of wall-clock time, and
//   median and 99th percentile of the stroke's CPU time (on a busy machine
//   the wall-clock tail shows the time other programs took meanwhile).
// UndoMemory/100000: 1,000 recorded undo steps on a 100,000-line file; the
//   heap they hold (MB), then 1,000 Ctrl+Z back to the loaded text, which
//   must come out exactly.
// Load/1000000: loading the 58 MB file into the control, and into the
//   platform's plain string list for comparison.

#include "Classes.h"
#include "Clipboard.h"
#include "Forms.h"
#include "MemoTreiber.h"
#include "NewColorMemo.h"
#include "ReferenzMemo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ctime>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

TForm* Formular() {
  static TForm* form = [] {
    auto* f = new TForm(nullptr);
    f->SetBounds(0, 0, 701, 484);
    return f;
  }();
  return form;
}

const AnsiString& Datei(int zeilen) {
  static std::map<int, AnsiString> texte;
  AnsiString& t = texte[zeilen];
  if (t.empty()) {
    t.reserve(static_cast<std::size_t>(zeilen) * 58);
    char nummer[16];
    for (int i = 0; i < zeilen; ++i) {
      std::snprintf(nummer, sizeof nummer, "%08d", i);
      t += "(#ZUSTANDSDEKLARATION Zustand";
      t += nummer;
      t += ") // Ampel West-Ost\r\n";  // 56 characters and the break
    }
  }
  return t;
}

// One editor under test: the control, or the literal model.
class TProband {
 public:
  virtual ~TProband() = default;
  virtual void Text(const AnsiString& text) = 0;
  virtual void Caret(int x, int y) = 0;
  virtual void Ablage(const AnsiString& text) = 0;
  virtual TTastenEmpfaenger& Tasten() = 0;
  virtual AnsiString GanzerText() = 0;
  virtual std::pair<int, int> CaretPos() = 0;
};

class TSteuerelement : public TProband {
 public:
  TSteuerelement() : memo_(new TNewColorMemo(Formular())), treiber_(*memo_) { memo_->SetParent(Formular()); }
  ~TSteuerelement() override { TObject::Free(memo_); }
  void Text(const AnsiString& text) override { memo_->Lines.SetText(text); }
  void Caret(int x, int y) override {
    memo_->CaretX = x;
    memo_->CaretY = y;
  }
  void Ablage(const AnsiString& text) override { Clipboard()->SetAsText(text); }
  TTastenEmpfaenger& Tasten() override { return treiber_; }
  AnsiString GanzerText() override { return memo_->Lines.Text(); }
  std::pair<int, int> CaretPos() override { return {memo_->CaretX, memo_->CaretY}; }
  TNewColorMemo& Memo() { return *memo_; }

 private:
  TNewColorMemo* memo_;
  TMemoTreiber treiber_;
};

class TWoertlich : public TProband {
 public:
  void Text(const AnsiString& text) override { r_.SetText(text); }
  void Caret(int x, int y) override {
    r_.CaretX = x;
    r_.CaretY = y;
  }
  void Ablage(const AnsiString& text) override { r_.Zwischenablage = text; }
  TTastenEmpfaenger& Tasten() override { return r_; }
  AnsiString GanzerText() override { return r_.Text(); }
  std::pair<int, int> CaretPos() override { return {r_.CaretX, r_.CaretY}; }

 private:
  TReferenzMemo r_;
};

enum class TSzenario { Tippen, Return, Backspace, Einfuegen100, Rueckgaengig };

const char* Name(TSzenario s) {
  switch (s) {
    case TSzenario::Tippen: return "typing";
    case TSzenario::Return: return "return";
    case TSzenario::Backspace: return "backspace_across_lines";
    case TSzenario::Einfuegen100: return "paste_100_lines";
    case TSzenario::Rueckgaengig: return "ctrl_z";
  }
  return "";
}

AnsiString HundertZeilen() {
  AnsiString t;
  for (int i = 0; i < 100; ++i) t += "(#EREIGNISDEKLARATION Taste" + IntToStr(i) + ")\r\n";
  return t;
}

// Prepares the editor for a scenario and gives its strokes: the untimed
// ones that set up each stroke, and the timed one.
struct TSchritt {
  std::vector<TTastenEreignis> vorher;
  std::vector<TTastenEreignis> gemessen;
};

void Vorbereiten(TProband& p, TSzenario s, int zeilen, int schritte) {
  p.Text(Datei(zeilen));
  p.Ablage(HundertZeilen());
  p.Caret(10, zeilen / 2);
  if (s == TSzenario::Rueckgaengig) {
    // States to go back through: a change on a line, then the next line.
    for (int i = 0; i < schritte; ++i) {
      p.Tasten().Senden(Tippen("x"));
      p.Tasten().Senden(Druck(VK_DOWN));
    }
  }
}

TSchritt Schritt(TSzenario s, int i) {
  const TModifikatoren strg{false, true, false};
  switch (s) {
    case TSzenario::Tippen: return {{}, Tippen(AnsiString(1, static_cast<char>('a' + i % 26)))};
    case TSzenario::Return: return {{}, Druck(VK_RETURN)};
    case TSzenario::Backspace: return {Druck(VK_HOME), Druck(VK_BACK)};
    case TSzenario::Einfuegen100: return {{}, Druck('V', strg)};
    case TSzenario::Rueckgaengig: return {{}, Druck('Z', strg)};
  }
  return {};
}

// CPU time of this thread in ms: what a stroke costs, without the time the
// machine gave to other programs meanwhile.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs `schritte` strokes and gives the wall-clock time of each timed one,
// in ms (and its CPU time in `cpu`).
std::vector<double> Ausfuehren(TProband& p, TSzenario s, int schritte, std::vector<double>* cpu = nullptr) {
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(schritte));
  for (int i = 0; i < schritte; ++i) {
    const TSchritt schritt = Schritt(s, i);
    p.Tasten().Senden(schritt.vorher);
    const double cpuStart = CpuMs();
    const auto start = Uhr::now();
    p.Tasten().Senden(schritt.gemessen);
    ms.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - start).count());
    if (cpu) cpu->push_back(CpuMs() - cpuStart);
  }
  return ms;
}

double Mittel(const std::vector<double>& v) {
  double summe = 0;
  for (double x : v) summe += x;
  return v.empty() ? 0 : summe / static_cast<double>(v.size());
}

double Perzentil(std::vector<double> v, double anteil) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(anteil * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

void Vergleich(benchmark::State& state, TSzenario s, int zeilen) {
  // Short enough that the literal model gets through it: it copies the
  // whole text for every stroke, and for every undo state.
  const bool gross = s == TSzenario::Einfuegen100 || s == TSzenario::Rueckgaengig;
  const int schritte = std::max(4, 1'000'000 / zeilen * (gross ? 1 : 6));
  for (auto _ : state) {
    state.PauseTiming();
    TWoertlich woertlich;
    TSteuerelement unser;
    Vorbereiten(woertlich, s, zeilen, schritte);
    Vorbereiten(unser, s, zeilen, schritte);
    state.ResumeTiming();
    const std::vector<double> w = Ausfuehren(woertlich, s, schritte);
    const std::vector<double> u = Ausfuehren(unser, s, schritte);
    state.PauseTiming();
    if (woertlich.GanzerText() != unser.GanzerText() || woertlich.CaretPos() != unser.CaretPos()) {
      state.SkipWithError("the control and the literal model end in different texts");
      return;
    }
    state.counters["strokes"] = schritte;
    state.counters["literal_ms"] = Mittel(w);
    state.counters["ours_ms"] = Mittel(u);
    state.counters["same_text"] = 1;
    state.ResumeTiming();
  }
}

void Anschlaege(benchmark::State& state, TSzenario s, int zeilen) {
  const int schritte = s == TSzenario::Einfuegen100 ? 300 : 2000;
  for (auto _ : state) {
    state.PauseTiming();
    TSteuerelement unser;
    Vorbereiten(unser, s, zeilen, schritte);
    state.ResumeTiming();
    std::vector<double> cpu;
    const std::vector<double> u = Ausfuehren(unser, s, schritte, &cpu);
    state.counters["strokes"] = schritte;
    state.counters["median_ms"] = Perzentil(u, 0.5);
    state.counters["p99_ms"] = Perzentil(u, 0.99);
    state.counters["max_ms"] = Perzentil(u, 1.0);
    state.counters["cpu_median_ms"] = Perzentil(cpu, 0.5);
    state.counters["cpu_p99_ms"] = Perzentil(cpu, 0.99);
    state.counters["lines_after"] = unser.Memo().Lines.Count();
  }
}

double HeapMB() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / 1e6;
}

void BM_UndoMemory(benchmark::State& state) {
  const int zeilen = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TSteuerelement unser;
    unser.Text(Datei(zeilen));
    unser.Caret(0, 1000);
    malloc_trim(0);
    const double vorher = HeapMB();
    for (int i = 0; i < 1000; ++i) {
      unser.Tasten().Senden(Tippen("x"));
      unser.Tasten().Senden(Druck(VK_DOWN));
    }
    const double nachher = HeapMB();
    const auto states = unser.Memo().UndoList.size();
    const auto start = Uhr::now();
    for (int i = 0; i < 1000; ++i) unser.Tasten().Senden(Druck('Z', TModifikatoren{false, true, false}));
    const double undoMs = std::chrono::duration<double, std::milli>(Uhr::now() - start).count() / 1000;
    if (states != 1001 || unser.GanzerText() != Datei(zeilen)) {
      state.SkipWithError("1,000 Ctrl+Z did not lead back to the loaded text");
      return;
    }
    state.counters["undo_states"] = static_cast<double>(states);
    state.counters["undo_MB"] = nachher - vorher;
    state.counters["text_MB"] = static_cast<double>(Datei(zeilen).size()) / 1e6;
    state.counters["ctrl_z_ms"] = undoMs;
  }
}

std::string LadeDatei() {
  const auto pfad = std::filesystem::temp_directory_path() / "editor_bench_58MB.t";
  if (!std::filesystem::exists(pfad) || std::filesystem::file_size(pfad) != Datei(1'000'000).size())
    WriteFileBytes(pfad.string(), Datei(1'000'000));
  return pfad.string();
}

void BM_Load(benchmark::State& state) {
  const std::string pfad = LadeDatei();
  TSteuerelement unser;
  for (auto _ : state) {
    unser.Memo().Lines.LoadFromFile(pfad);
    benchmark::DoNotOptimize(unser.Memo().Lines.Count());
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(pfad)) / 1e6;
  state.counters["lines"] = unser.Memo().Lines.Count();
}

void BM_LoadPlainStringList(benchmark::State& state) {
  const std::string pfad = LadeDatei();
  for (auto _ : state) {
    TStringList l;
    l.LoadFromFile(pfad);
    benchmark::DoNotOptimize(l.Count());
  }
}

void Anmelden() {
  const TSzenario szenarien[] = {TSzenario::Tippen, TSzenario::Return, TSzenario::Backspace,
                                 TSzenario::Einfuegen100, TSzenario::Rueckgaengig};
  for (int zeilen : {10'000, 100'000, 1'000'000}) {
    for (TSzenario s : szenarien) {
      const std::string name = std::string(Name(s)) + "/" + std::to_string(zeilen);
      benchmark::RegisterBenchmark(("Compare/" + name).c_str(), Vergleich, s, zeilen)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("Strokes/" + name).c_str(), Anschlaege, s, zeilen)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("UndoMemory", BM_UndoMemory)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Load/1000000", BM_Load)->Iterations(3)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadPlainStringList/1000000", BM_LoadPlainStringList)
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application->Initialize(argc, argv);
  benchmark::Initialize(&argc, argv);
  Anmelden();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
