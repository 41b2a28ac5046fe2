#pragma once
// TZeilenStand: one state of the editor's text, as a list of lines.
//
// A state never changes. An edit (Ersetzt) gives a new state that shares
// every part it did not touch with the old one, so a copy is a pointer copy
// and keeping an old state (an undo step) costs only what the edits since
// then touched. Inside, the lines lie packed in small chunks (at most 64
// lines or 4 KB, a longer line alone) at the leaves of a balanced tree whose
// nodes know their number of lines, their length as whole text and their
// longest line. So every question below costs O(log lines), an edit
// O(log lines + the chunk it touches + the new lines), and the answers are
// exactly those of the plain list of lines.
//
// The whole text of a state is every line followed by CR LF, the last one
// included. Offsets count bytes of that whole text, in 64 bits, so no text
// that fits in memory overflows them. A single line is limited to
// 2147483647 bytes and a state to as many lines (EStringListError beyond).

#include "AnsiString.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The lines of a text, split at CR LF, a lone CR and a lone LF; a break at
// the very end adds no line. The views point into the text.
std::vector<std::string_view> ZeilenTeilen(std::string_view text);

class TZeilenStand {
 public:
  // No line at all.
  TZeilenStand() = default;
  // The lines of a text split at CR LF, a lone CR and a lone LF; a break at
  // the very end adds no line, so the empty text gives no line.
  static TZeilenStand AusText(std::string_view text);
  static TZeilenStand AusZeilen(const std::vector<std::string_view>& zeilen);

  int Count() const;
  // 0 <= index < Count(). The view stays valid while any state sharing the
  // line lives (this one, a copy, a later state that did not touch it).
  std::string_view Zeile(int index) const;
  // Length of the whole text: the sum of (line length + 2).
  std::int64_t Laenge() const;
  // Length of the longest line; 0 without lines.
  int LaengsteZeile() const;
  // Offset of the first character of a line; index is limited to
  // 0 .. Count(), where Count() gives Laenge().
  std::int64_t ZeilenAnfang(int index) const;
  // The line whose characters or break hold the offset, for
  // 0 <= offset < Laenge().
  int ZeileAmOffset(std::int64_t offset) const;

  AnsiString Text() const;
  // `count` characters of the whole text from `start`, cut at its ends.
  AnsiString Ausschnitt(std::int64_t start, std::int64_t count) const;

  // The state with the lines von .. bis-1 replaced by `neu` (limited to
  // 0 <= von <= bis <= Count()). The views may point into this state.
  TZeilenStand Ersetzt(int von, int bis, const std::vector<std::string_view>& neu) const;

  // Same lines. Parts both states share are not compared again, so this
  // costs what differs, not the whole text.
  friend bool operator==(const TZeilenStand& a, const TZeilenStand& b);
  // Whether both are the very same state (a copy of each other).
  bool Identisch(const TZeilenStand& other) const { return wurzel_ == other.wurzel_; }

  // For tests: every node balanced and its sums right.
  bool Ausgewogen() const;
  // For tests and measurements: the number of chunks.
  int Blaetter() const;

  struct Knoten;
  using Ref = std::shared_ptr<const Knoten>;

 private:
  explicit TZeilenStand(Ref wurzel) : wurzel_(std::move(wurzel)) {}
  Ref wurzel_;
};
