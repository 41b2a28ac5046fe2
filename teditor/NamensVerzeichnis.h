#pragma once
// Index of declared names: for every name the position of its last
// declaration, so that a lookup finds exactly what a search from the end of
// the declaration list would find, in time proportional to the name's length.
//
// The index is a character tree. An event reference of several words is
// searched again at every separator with the text gathered so far; walking
// the tree one character at a time keeps that linear as well.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

class TNamensVerzeichnis {
 public:
  using TKnoten = std::int32_t;
  static constexpr TKnoten Wurzel = 0;
  static constexpr TKnoten KeinKnoten = -1;

  TNamensVerzeichnis() { Position_.push_back(-1); }

  // Enters the declaration at Position (positions must grow from call to
  // call); returns the position of the previous declaration of the same
  // name, or -1.
  std::int32_t Eintragen(std::string_view Name, std::int32_t Position);

  // Position of the last declaration named Name, or -1.
  std::int32_t Suchen(std::string_view Name) const;

  // Character-wise walk: the node for the name so far plus c (KeinKnoten when
  // no declared name continues that way), and the position declared at a node.
  TKnoten Weiter(TKnoten Knoten, char c) const;
  std::int32_t Position(TKnoten Knoten) const {
    return Knoten < 0 ? -1 : Position_[static_cast<std::size_t>(Knoten)];
  }

  // Brings the index up to date with a declaration list that only grows at
  // its end and whose entered names no longer change. Vorgaenger, if given,
  // receives for each entered element the position of the previous
  // declaration of the same name (-1 if none).
  template <typename Liste>
  void Nachtragen(const Liste& L, std::vector<std::int32_t>* Vorgaenger = nullptr) {
    while (Eingetragen_ < L.size()) {
      const auto p = static_cast<std::int32_t>(Eingetragen_);
      const std::int32_t vorher = Eintragen(L[Eingetragen_].Name, p);
      if (Vorgaenger) Vorgaenger->push_back(vorher);
      ++Eingetragen_;
    }
  }

 private:
  static std::uint64_t Schluessel(TKnoten Knoten, char c) {
    return (static_cast<std::uint64_t>(Knoten) << 8) | static_cast<unsigned char>(c);
  }

  std::vector<std::int32_t> Position_;  // per node; -1 where no name ends
  std::unordered_map<std::uint64_t, TKnoten> Kinder_;
  std::size_t Eingetragen_ = 0;
};
