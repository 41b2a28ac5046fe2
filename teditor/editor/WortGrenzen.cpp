/*
 * Finds word edges by stepping byte by byte along one line and testing each position against a
 * separator set.
 */
#include "WortGrenzen.h"

#include <algorithm>

namespace {

bool Trenner(std::string_view zeile, int q, const TByteSet& trenner) {
  if (q < 1 || q > static_cast<int>(zeile.size())) return true;
  return trenner.Contains(static_cast<unsigned char>(zeile[static_cast<std::size_t>(q - 1)]));
}

}  // namespace

// In "ab cd", column 1 gives S = 0, E = 3 (ab); column 3, just before the c, gives S = 3, E = 6,
// so E may reach n + 1.
TWortSpanne WortUm(std::string_view zeile, int spalte, const TByteSet& trenner) {
  const int n = static_cast<int>(zeile.size());
  const int c = std::clamp(spalte, 0, n);
  TWortSpanne w;
  bool gesehen = false;
  w.E = c;
  for (int q = c; q <= n; ++q) {
    if (gesehen && Trenner(zeile, q, trenner)) break;
    if (!Trenner(zeile, q, trenner)) gesehen = true;
    w.E = q + 1;
  }
  gesehen = false;
  w.S = w.E;
  for (int q = w.E; q >= 1; --q) {
    if (gesehen && Trenner(zeile, q, trenner)) break;
    if (!Trenner(zeile, q, trenner)) gesehen = true;
    w.S = q - 1;
  }
  return w;
}

int WortLinks(std::string_view zeile, int i, const TByteSet& trenner) {
  for (;;) {
    if (i <= 0) return 0;
    if (trenner.Contains(static_cast<unsigned char>(zeile[static_cast<std::size_t>(i - 1)]))) return i;
    --i;
  }
}

int WortRechts(std::string_view zeile, int i, const TByteSet& trenner) {
  const int n = static_cast<int>(zeile.size());
  for (;;) {
    // Testing i >= n first keeps an empty line from being indexed; otherwise i must be at least 1.
    // In "ab cd", 1 steps to 3, the start of cd.
    if (i >= n || trenner.Contains(static_cast<unsigned char>(zeile[static_cast<std::size_t>(i - 1)]))) return i;
    ++i;
  }
}
