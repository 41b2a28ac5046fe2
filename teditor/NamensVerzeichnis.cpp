/*
 * Grows and walks the character tree: a map entry leads from parent node and character to the
 * child, and a name's position is kept at the node its last character reaches.
 */
#include "NamensVerzeichnis.h"

std::int32_t TNamensVerzeichnis::Eintragen(std::string_view Name, std::int32_t Position) {
  TKnoten k = Wurzel;
  for (char c : Name) {
    // The size read here becomes a new node's number, so Position_ must grow right afterwards.
    const auto [it, neu] = Kinder_.try_emplace(Schluessel(k, c), static_cast<TKnoten>(Position_.size()));
    if (neu) Position_.push_back(-1);
    k = it->second;
  }
  auto& stelle = Position_[static_cast<std::size_t>(k)];
  const std::int32_t vorher = stelle;
  stelle = Position;
  return vorher;
}

std::int32_t TNamensVerzeichnis::Suchen(std::string_view Name) const {
  TKnoten k = Wurzel;
  for (char c : Name) {
    k = Weiter(k, c);
    if (k < 0) return -1;
  }
  return Position(k);
}

TNamensVerzeichnis::TKnoten TNamensVerzeichnis::Weiter(TKnoten Knoten, char c) const {
  if (Knoten < 0) return KeinKnoten;
  const auto it = Kinder_.find(Schluessel(Knoten, c));
  return it == Kinder_.end() ? KeinKnoten : it->second;
}
