#pragma once
// What the fuzz targets share: a broken promise ends the run with a message,
// so that libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Verletzt(std::string_view Was, std::string_view Einzelheiten = {}) {
  std::fprintf(stderr, "\nVERLETZT: %.*s\n%.*s\n", static_cast<int>(Was.size()), Was.data(),
               static_cast<int>(Einzelheiten.size()), Einzelheiten.data());
  std::abort();
}

inline void Pruefen(bool Gilt, std::string_view Was, std::string_view Einzelheiten = {}) {
  if (!Gilt) Verletzt(Was, Einzelheiten);
}

inline bool BeginntMit(std::string_view Text, std::string_view Anfang) {
  return Text.substr(0, Anfang.size()) == Anfang;
}

inline bool EndetMit(std::string_view Text, std::string_view Ende) {
  return Text.size() >= Ende.size() && Text.substr(Text.size() - Ende.size()) == Ende;
}

}  // namespace fuzz
