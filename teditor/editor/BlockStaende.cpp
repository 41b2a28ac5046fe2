/*
 * Keeps two caches: what each line's scan found, and the running comment state built from that up
 * to bekannt_. An edit marks the replaced lines as unscanned and pulls bekannt_ back. The next
 * query scans only unscanned lines on its way and rebuilds the states as far as the line asked
 * for.
 */
#include "BlockStaende.h"

#include <algorithm>

void TBlockStaende::Vergessen() {
  wirkung_.clear();
  zustand_.clear();
  bekannt_ = 0;
}

void TBlockStaende::Ersetzt(int von, int bis, int neu) {
  if (von >= static_cast<int>(wirkung_.size())) {
    bekannt_ = std::min(bekannt_, von);
    return;
  }
  bis = std::min(bis, static_cast<int>(wirkung_.size()));
  wirkung_.erase(wirkung_.begin() + von, wirkung_.begin() + bis);
  wirkung_.insert(wirkung_.begin() + von, static_cast<std::size_t>(neu), TWert::Unbekannt);
  bekannt_ = std::min(bekannt_, von);
}

bool TBlockStaende::AmAnfang(const TZeilenStand& text, int zeile, const TTokenRegeln& r) {
  const AnsiString jetzt[4] = {r.GCom2Begin, r.GCom2End, r.GCom1Begin, r.GCom1End};
  if (!std::equal(jetzt, jetzt + 4, begrenzer_)) {
    std::copy(jetzt, jetzt + 4, begrenzer_);
    Vergessen();
  }
  const int n = text.Count();
  zeile = std::clamp(zeile, 0, n);
  // An edit may have left the list shorter or longer than the text only if
  // someone forgot to report it; then start afresh rather than guess.
  if (static_cast<int>(wirkung_.size()) != n) {
    Vergessen();
    wirkung_.assign(static_cast<std::size_t>(n), TWert::Unbekannt);
  }
  if (zustand_.size() < static_cast<std::size_t>(n) + 1) zustand_.resize(static_cast<std::size_t>(n) + 1);
  if (bekannt_ == 0) {
    zustand_[0] = false;
    bekannt_ = 1;
  }
  // Each state needs the one before it, so the walk resumes at the last known entry. With bekannt_
  // at 1 and zeile at 3 it fills entries 1 to 3 and leaves bekannt_ at 4.
  for (int i = bekannt_ - 1; i < zeile; ++i) {
    TWert& w = wirkung_[static_cast<std::size_t>(i)];
    if (w == TWert::Unbekannt) w = static_cast<TWert>(VerborgeneZeile(text.Zeile(i), r));
    zustand_[static_cast<std::size_t>(i) + 1] =
        w == TWert::Keine ? zustand_[static_cast<std::size_t>(i)] : w == TWert::Oeffnet;
    bekannt_ = i + 2;
  }
  return zustand_[static_cast<std::size_t>(zeile)];
}
