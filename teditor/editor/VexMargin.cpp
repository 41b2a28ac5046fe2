/*
 * Reads and writes the bookmark slots against the current line count; a stale slot stays until it
 * is read or overwritten.
 */
#include "VexMargin.h"

#include "MemoText.h"

std::int32_t TVexMargin::GetBookmark(int n) {
  if (n < 0 || n > 9) return -1;
  std::int32_t& b = Bookmarks[static_cast<std::size_t>(n)];
  if (b >= Memo->Lines.Count()) b = -1;
  return b;
}

void TVexMargin::SetBookmark(int n, std::int32_t line) {
  if (n < 0 || n > 9) return;
  Bookmarks[static_cast<std::size_t>(n)] = line < Memo->Lines.Count() ? line : -1;
}
