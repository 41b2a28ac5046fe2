#pragma once
// Where S text goes while it is written: into one string in memory, or on in
// pieces of about a megabyte to a file or stream while the groups are being
// expanded, so that an S file of hundreds of megabytes needs the memory of
// one piece.

#include "AnsiString.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

class TSAusgabe {
 public:
  using TWeitergabe = std::function<void(std::string_view Stueck)>;

  // The whole text stays in memory: Text().
  TSAusgabe() = default;

  // Every piece of at least Stueckgroesse bytes goes to Weitergabe as soon as
  // it is complete; Abschliessen hands on the rest. An exception of
  // Weitergabe ends the writing.
  explicit TSAusgabe(TWeitergabe Weitergabe, std::size_t Stueckgroesse = std::size_t{1} << 20)
      : Weitergabe_(std::move(Weitergabe)), Schwelle_(Stueckgroesse) {
    Puffer_.reserve(Stueckgroesse + 4096);
  }

  TSAusgabe& operator+=(std::string_view Text) {
    Puffer_.append(Text);
    if (Puffer_.size() >= Schwelle_) Weitergeben();
    return *this;
  }
  TSAusgabe& operator+=(char Zeichen) {
    Puffer_.push_back(Zeichen);
    if (Puffer_.size() >= Schwelle_) Weitergeben();
    return *this;
  }

  // For the text in memory, when its length is known beforehand.
  void Reservieren(std::size_t Laenge) { Puffer_.reserve(Laenge); }

  void Abschliessen() {
    if (Weitergabe_ && !Puffer_.empty()) Weitergeben();
  }

  // The text in memory (with Weitergabe: what has not been handed on yet).
  AnsiString& Text() { return Puffer_; }

 private:
  void Weitergeben() {
    Weitergabe_(Puffer_);
    Puffer_.clear();
  }

  AnsiString Puffer_;
  TWeitergabe Weitergabe_;
  std::size_t Schwelle_ = std::numeric_limits<std::size_t>::max();
};
