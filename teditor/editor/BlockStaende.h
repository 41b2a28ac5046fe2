#pragma once
// TBlockStaende: whether a line starts inside a block comment opened in
// the lines above it, as the hidden-line scan of those lines decides,
// without scanning the whole text on every paint.
//
// It keeps, per line, what that line's scan found (nothing, an opener, a
// closer) and the state at the start of every line up to a known point.
// An edit of lines von .. bis-1 keeps the results of the other lines and
// moves the known point back to von; a new text or other delimiters drop
// everything. So a paint costs the lines between the known point and the
// view, and after that only what edits touched. The answers equal those of
// scanning lines 0 .. line-1 afresh (checked in the tests).

#include "ZeilenZerleger.h"
#include "ZeilenStand.h"

#include <vector>

class TBlockStaende {
 public:
  // The block state after the hidden-line scan of lines 0 .. zeile-1 of
  // `text` (zeile limited to 0 .. text.Count()).
  bool AmAnfang(const TZeilenStand& text, int zeile, const TTokenRegeln& regeln);
  // Lines von .. bis-1 were replaced by `neu` lines.
  void Ersetzt(int von, int bis, int neu);
  // Everything forgotten (a new text).
  void Vergessen();

 private:
  enum class TWert : std::int8_t { Unbekannt = -1, Keine, Oeffnet, Schliesst };
  std::vector<TWert> wirkung_;
  // zustand_[i]: the state at the start of line i, valid for i < bekannt_.
  std::vector<bool> zustand_;
  int bekannt_ = 0;
  AnsiString begrenzer_[4];
};
