// Translation time and memory of large T texts, the group expansion against
// the expansion as it was before (every combined state and generated
// transition held as a record, the S text written from them at the end).
//
//   translator_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
//
// Plain: n states, 10 events and n transitions (each with an event
// reference, a countdown and a switching command); run for several n so that
// the fitted complexity shows whether the time grows linearly.
// Groups: k groups of four states (4^k combined states) and ten group
// transitions that each fix three groups, plus one from a plain state; and
// the same with one more group transition from "*" (every combined state).
//
// Each group machine is translated three ways:
//   streamed   - as the program writes the S file: the text goes on in
//                pieces while the groups are expanded (here to /dev/null, so
//                that the disk is not measured);
//   in_memory  - the whole S text into one string of the counted size;
//   before     - the expansion as it was before.
// Before anything is timed, the streamed S text must equal the earlier
// version's byte for byte on every input. The run ends with a table of
// processor times, the ratio 4^10 / 4^9 of each way, and peak memory.
//
// Peak memory is measured in a fresh process (this program started again)
// that builds the text and translates it once (peak_MiB; the streamed way
// writes a real S file through the program's safe writing), next to one that
// only builds the text (text_only_MiB): the high-water mark of the process's
// resident set (VmHWM). getrusage's ru_maxrss is no use here, because Linux
// carries the parent's high-water mark over into a started child.

#include "ReferenzGruppen.h"
#include "SDatei.h"
#include "Uebersetzer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// The program's way: the S text goes on in pieces while it is written.
std::size_t Gestreamt(const AnsiString& text, int fd) {
  TUebersetzung uebersetzung(text);
  std::size_t laenge = 0;
  TSAusgabe ausgabe([&](std::string_view stueck) {
    laenge += stueck.size();
    if (::write(fd, stueck.data(), stueck.size()) < 0) std::abort();
  });
  uebersetzung.Schreiben(ausgabe);
  ausgabe.Abschliessen();
  return laenge;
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

// The child run of PeakMiB: builds the text, translates it one way, prints
// its peak resident memory in KiB.
int EinmalLaufen(const std::string& art, int n, const std::string& weise) {
  const AnsiString text = Text(art, n);
  if (weise == "streamed") {
    char name[] = "/tmp/translator-bench-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return 1;
    ::close(fd);
    TUebersetzung uebersetzung(text);
    SDateiSchreiben(name, uebersetzung);
    ::unlink(name);
  } else if (weise == "in_memory") {
    benchmark::DoNotOptimize(TTextUebersetzen(text).data());
  } else if (weise == "before") {
    benchmark::DoNotOptimize(ReferenzTTextUebersetzen(text).data());
  }
  benchmark::DoNotOptimize(text.data());
  std::printf("%ld\n", VmHWM());
  return 0;
}

// Peak resident memory, in MiB, of a fresh run of this program that builds
// one text and translates it one way ("text": not at all).
double PeakMiB(const std::string& art, long n, const std::string& weise) {
  int rohr[2];
  if (::pipe(rohr) != 0) return -1;
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
  posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
  const std::string nText = std::to_string(n);
  char* argv[] = {const_cast<char*>("translator_bench"), const_cast<char*>("--once"), const_cast<char*>(art.c_str()),
                  const_cast<char*>(nText.c_str()), const_cast<char*>(weise.c_str()), nullptr};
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

void Messen(benchmark::State& state, const std::string& art, int n, const std::string& weise) {
  const AnsiString text = Text(art, n);
  const int nichts = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::size_t ausgabe = 0;
  for (auto _ : state) {
    if (weise == "streamed") {
      ausgabe = Gestreamt(text, nichts);
    } else {
      const AnsiString s = weise == "before" ? ReferenzTTextUebersetzen(text) : TTextUebersetzen(text);
      ausgabe = s.size();
      benchmark::DoNotOptimize(s.data());
    }
  }
  ::close(nichts);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["input_MiB"] = static_cast<double>(text.size()) / (1 << 20);
  state.counters["output_MiB"] = static_cast<double>(ausgabe) / (1 << 20);
  state.counters["text_only_MiB"] = PeakMiB(art, n, "text");
  state.counters["peak_MiB"] = PeakMiB(art, n, weise);
}

struct TEingabe {
  std::string name;  // as in the table
  std::string art;
  int n;
};

const std::vector<TEingabe> kGruppenMaschinen = {
    {"4^7", "groups", 7}, {"4^8", "groups", 8}, {"4^9", "groups", 9}, {"4^10", "groups", 10}, {"4^10 *", "groups_star", 10},
};
const char* const kWeisen[] = {"before", "streamed", "in_memory"};

// Processor time per iteration and the counters of every finished
// benchmark, by name; with --benchmark_repetitions the best repetition.
class TSammler : public benchmark::ConsoleReporter {
 public:
  struct TErgebnis {
    double Sekunden = 0;
    double Peak = 0;
    double Ausgabe = 0;
  };
  std::map<std::string, TErgebnis> Ergebnisse;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        const double s = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::string name = run.run_name.function_name + "/" + run.run_name.args;
        auto [it, neu] = Ergebnisse.try_emplace(name);
        if (neu || s < it->second.Sekunden) it->second.Sekunden = s;
        it->second.Peak = run.counters.at("peak_MiB");
        it->second.Ausgabe = run.counters.at("output_MiB");
      }
    ConsoleReporter::ReportRuns(runs);
  }
};

std::string Name(const TEingabe& m, const std::string& weise) { return m.art + "_" + weise + "/" + std::to_string(m.n); }

}  // namespace

int main(int argc, char** argv) {
  // The child run of PeakMiB: --once plain|groups|groups_star N text|streamed|in_memory|before
  if (argc == 5 && std::strcmp(argv[1], "--once") == 0) return EinmalLaufen(argv[2], std::stoi(argv[3]), argv[4]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The same S text first, byte for byte, from the program's way and the
  // earlier version, on every group machine and the largest plain text.
  std::vector<TEingabe> pruefen = kGruppenMaschinen;
  pruefen.push_back({"plain 100000", "plain", 100000});
  for (const TEingabe& m : pruefen) {
    const AnsiString text = Text(m.art, m.n);
    const AnsiString vorher = ReferenzTTextUebersetzen(text);
    TUebersetzung uebersetzung(text);
    std::size_t stelle = 0;
    bool gleich = uebersetzung.Groesse() == vorher.size();
    TSAusgabe ausgabe([&](std::string_view stueck) {
      gleich = gleich && vorher.compare(stelle, stueck.size(), stueck) == 0;
      stelle += stueck.size();
    });
    uebersetzung.Schreiben(ausgabe);
    ausgabe.Abschliessen();
    if (!gleich || stelle != vorher.size()) {
      std::fprintf(stderr, "%s: the S text differs from the earlier version's\n", m.name.c_str());
      return 1;
    }
    std::printf("%-14s %8.2f MiB of S text, identical to the earlier version's\n", m.name.c_str(),
                static_cast<double>(vorher.size()) / (1 << 20));
  }

  for (const int n : {12500, 25000, 50000, 100000})
    benchmark::RegisterBenchmark("plain_in_memory", [n](benchmark::State& state) {
      Messen(state, "plain", n, "in_memory");
      state.SetComplexityN(n);
    })->Arg(n)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
  for (const char* weise : kWeisen)
    for (const TEingabe& m : kGruppenMaschinen)
      benchmark::RegisterBenchmark((m.art + "_" + weise).c_str(), [m, weise](benchmark::State& state) {
        Messen(state, m.art, m.n, weise);
        state.counters["combined_states"] = static_cast<double>(1 << (2 * m.n));
      })->Arg(m.n)->Unit(benchmark::kMillisecond);

  TSammler sammler;
  benchmark::RunSpecifiedBenchmarks(&sammler);
  benchmark::Shutdown();

  std::printf("\ngroup expansion: processor time per translation and peak memory (S text checked before timing)\n");
  std::printf("%-8s %9s |%10s %10s %10s |%10s %10s %10s\n", "machine", "S MiB", "before ms", "stream ms",
              "memory ms", "before MiB", "stream MiB", "memory MiB");
  for (const TEingabe& m : kGruppenMaschinen) {
    const auto b = sammler.Ergebnisse.find(Name(m, "before"));
    const auto s = sammler.Ergebnisse.find(Name(m, "streamed"));
    const auto i = sammler.Ergebnisse.find(Name(m, "in_memory"));
    if (b == sammler.Ergebnisse.end() || s == sammler.Ergebnisse.end() || i == sammler.Ergebnisse.end()) continue;
    std::printf("%-8s %9.2f |%10.1f %10.1f %10.1f |%10.1f %10.1f %10.1f\n", m.name.c_str(), b->second.Ausgabe,
                b->second.Sekunden * 1e3, s->second.Sekunden * 1e3, i->second.Sekunden * 1e3, b->second.Peak,
                s->second.Peak, i->second.Peak);
  }
  std::printf("time 4^10 / 4^9:");
  for (const char* weise : kWeisen) {
    const auto neun = sammler.Ergebnisse.find(Name(kGruppenMaschinen[2], weise));
    const auto zehn = sammler.Ergebnisse.find(Name(kGruppenMaschinen[3], weise));
    if (neun != sammler.Ergebnisse.end() && zehn != sammler.Ergebnisse.end())
      std::printf("  %s %.1fx", weise, zehn->second.Sekunden / neun->second.Sekunden);
  }
  std::printf("\n");
  return 0;
}
