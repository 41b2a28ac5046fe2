// Coverage for libFuzzer from g++'s basic-block hook.
//
// g++ -fsanitize-coverage=trace-pc calls __sanitizer_cov_trace_pc at the
// start of every basic block. libFuzzer learns what an input reached from
// counters that it reads after each run; here every pair of consecutive
// blocks (an edge, as the engine counts them) bumps one such counter, found
// by hashing the two return addresses. 64 Ki counters keep collisions rare
// for the few ten thousand blocks of our code and keep the engine's scan
// after every run cheap.

#include <cstddef>
#include <cstdint>

extern "C" void __sanitizer_cov_8bit_counters_init(std::uint8_t* Start, std::uint8_t* Stop);

namespace {

constexpr std::size_t AnzahlZaehler = std::size_t{1} << 16;
alignas(64) std::uint8_t Zaehler[AnzahlZaehler];
thread_local std::uintptr_t VorigerBlock = 0;

// Registered before main, so the engine knows the counters when it starts.
struct Anmeldung {
  Anmeldung() { __sanitizer_cov_8bit_counters_init(Zaehler, Zaehler + AnzahlZaehler); }
} anmeldung;

}  // namespace

// The hook itself must not be instrumented, or it would call itself.
extern "C" __attribute__((no_sanitize_coverage, no_sanitize_address, no_sanitize_undefined)) void
__sanitizer_cov_trace_pc() {
  const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  // Fibonacci hashing spreads neighbouring addresses over all counters.
  const std::uintptr_t block = (static_cast<std::uint64_t>(pc) * 0x9E3779B97F4A7C15ull) >> 48;
  ++Zaehler[(block ^ VorigerBlock) & (AnzahlZaehler - 1)];
  // Shifted, so that A->B and B->A, and a block that repeats itself, count apart.
  VorigerBlock = block >> 1;
}

// g++ also reports floating-point comparisons, which libFuzzer has no use
// for; the engine learns nothing from them.
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
