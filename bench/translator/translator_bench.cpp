// Translation time and memory of large T texts.
//
//   translator_bench [--benchmark_filter=...]
//
// Plain: n states, 10 events and n transitions (each with an event
// reference, a countdown and a switching command); run for several n so that
// the fitted complexity shows whether the time grows linearly.
// Groups: k groups of four states (4^k combined states) and ten group
// transitions that each fix three groups, plus one from a plain state; and
// the same with one more group transition from "*" (every combined state).
//
// Peak memory is measured in a fresh process (this program started again)
// that builds the text and translates it once (peak_MiB), next to one that
// only builds the text (text_only_MiB): the high-water mark of the process's
// resident set (VmHWM). getrusage's ru_maxrss is no use here, because Linux
// carries the parent's high-water mark over into a started child.

#include "Uebersetzer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

AnsiString ZustaendeUndUebergaenge(int n) {
  AnsiString t;
  t.reserve(static_cast<std::size_t>(n) * 160);
  t += "{ generated: states, events, transitions }\r\n";
  for (int i = 0; i < n; ++i) t += "(#ZUSTANDSDEKLARATION Zustand" + IntToStr(i) + ")\r\n";
  for (int e = 0; e < 10; ++e) t += "(#EREIGNISDEKLARATION Ereignis" + IntToStr(e) + ")\r\n";
  for (int i = 0; i < n; ++i) {
    t += "(#ÜBERGANGSDEKLARATION Zustand" + IntToStr(i) + " Ereignis" + IntToStr(i % 10) + " (#EREIGNIS Ereignis" +
         IntToStr((i + 1) % 10) + ") (#COUNTDOWN " + IntToStr(i % 256) + ") (#EIN #WO #A #GRÜN) Zustand" +
         IntToStr((i * 7 + 1) % n) + ")";
    t += (i % 1000 == 0) ? " // line comment\r\n" : "\r\n";
  }
  return t;
}

AnsiString GruppenText(int k, bool vonJedem = false) {
  static const char* const kZustaende[] = {"Rot", "Gelb", "Gruen", "Aus"};
  AnsiString t = "(#ZUSTANDSDEKLARATION Start)\r\n(#EREIGNISDEKLARATION Taste)\r\n";
  for (int g = 0; g < k; ++g) t += "(#GruppenDEKLARATION G" + IntToStr(g) + ")\r\n";
  for (int g = 0; g < k; ++g)
    for (const char* z : kZustaende) t += "(#GruppenZUSTANDSDEKLARATION G" + IntToStr(g) + " " + z + ")\r\n";
  for (int g = 0; g < 10; ++g) {
    const AnsiString a = "G" + IntToStr(g % k), b = "G" + IntToStr((g + 1) % k), c = "G" + IntToStr((g + 2) % k);
    t += "(#GruppenÜBERGANGSDEKLARATION +" + a + "'Rot +" + b + "'Gelb -" + c + "'Rot -" + c + "'Gelb -" + c +
         "'Aus Taste (#COUNTDOWN 3) (#AUS #A #ROT) +" + a + "'Gruen +" + b + "'Rot)\r\n";
  }
  t += "(#GruppenÜBERGANGSDEKLARATION Start Taste +G0'Rot +G1'Gruen)\r\n";
  if (vonJedem) t += "(#GruppenÜBERGANGSDEKLARATION * Taste (#COUNTDOWN 9) +G0'Aus)\r\n";
  return t;
}

AnsiString Text(const std::string& art, int n) {
  if (art == "groups") return GruppenText(n);
  if (art == "groups_star") return GruppenText(n, true);
  return ZustaendeUndUebergaenge(n);
}

// High-water mark of this process's resident set, in KiB.
long VmHWM() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char zeile[256];
  long kib = -1;
  while (std::fgets(zeile, sizeof zeile, f))
    if (std::strncmp(zeile, "VmHWM:", 6) == 0) kib = std::strtol(zeile + 6, nullptr, 10);
  std::fclose(f);
  return kib;
}

// Peak resident memory, in MiB, of a fresh run of this program that builds
// one text and, with "translate", translates it once.
double PeakMiB(const char* art, long n, const char* was) {
  int rohr[2];
  if (::pipe(rohr) != 0) return -1;
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
  posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
  const std::string nText = std::to_string(n);
  char* argv[] = {const_cast<char*>("translator_bench"), const_cast<char*>("--once"), const_cast<char*>(art),
                  const_cast<char*>(nText.c_str()), const_cast<char*>(was), nullptr};
  pid_t kind = 0;
  const int gestartet = ::posix_spawn(&kind, "/proc/self/exe", &aktionen, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&aktionen);
  ::close(rohr[1]);
  char antwort[64] = {};
  std::size_t gelesen = 0;
  ssize_t n1;
  while (gestartet == 0 && gelesen + 1 < sizeof antwort &&
         (n1 = ::read(rohr[0], antwort + gelesen, sizeof antwort - 1 - gelesen)) > 0)
    gelesen += static_cast<std::size_t>(n1);
  ::close(rohr[0]);
  if (gestartet != 0) return -1;
  int status = 0;
  if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(std::strtol(antwort, nullptr, 10)) / 1024.0;
}

void Messen(benchmark::State& state, const char* art) {
  const int n = static_cast<int>(state.range(0));
  const AnsiString text = Text(art, n);
  std::size_t ausgabe = 0;
  for (auto _ : state) {
    const AnsiString s = TTextUebersetzen(text);
    ausgabe = s.size();
    benchmark::DoNotOptimize(s.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["input_MiB"] = static_cast<double>(text.size()) / (1 << 20);
  state.counters["output_MiB"] = static_cast<double>(ausgabe) / (1 << 20);
  state.counters["text_only_MiB"] = PeakMiB(art, n, "text");
  state.counters["peak_MiB"] = PeakMiB(art, n, "translate");
}

void BM_StatesAndTransitions(benchmark::State& state) {
  Messen(state, "plain");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StatesAndTransitions)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_GroupExpansion(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  Messen(state, "groups");
  state.counters["combined_states"] = static_cast<double>(1 << (2 * k));
  state.SetComplexityN(std::int64_t{1} << (2 * k));
}
BENCHMARK(BM_GroupExpansion)->DenseRange(7, 10)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The same file with one more group transition from "*": a transition from
// every combined state, the largest output a group file of this size gives.
void BM_GroupExpansionFromEveryState(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  Messen(state, "groups_star");
  state.counters["combined_states"] = static_cast<double>(1 << (2 * k));
}
BENCHMARK(BM_GroupExpansionFromEveryState)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The child run of PeakMiB: --once plain|groups|groups_star N text|translate
  if (argc == 5 && std::strcmp(argv[1], "--once") == 0) {
    const AnsiString text = Text(argv[2], std::stoi(argv[3]));
    if (std::strcmp(argv[4], "translate") == 0) benchmark::DoNotOptimize(TTextUebersetzen(text).data());
    benchmark::DoNotOptimize(text.data());
    std::printf("%ld\n", VmHWM());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
