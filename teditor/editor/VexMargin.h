#pragma once
// TVexMargin: the strip at the left edge of the editor, with its width, its
// colour and the ten bookmarks. Every text x position is offset by its
// width. A bookmark is a fixed line index (-1: unset); inserting or deleting
// lines does not move it.

#include "Colors.h"
#include "Components.h"

#include <array>
#include <cstdint>

class TMemoText;

class TVexMargin : public TPersistent {
 public:
  explicit TVexMargin(TMemoText* AMemo) : Memo(AMemo) { Bookmarks.fill(-1); }

  // -1 for a digit outside 0..9; a bookmark whose line is not below the
  // line count is forgotten first.
  std::int32_t GetBookmark(int n);
  // Nothing for a digit outside 0..9; a line not below the line count
  // unsets the bookmark.
  void SetBookmark(int n, std::int32_t line);

  std::int32_t Width = 50;
  TMemoText* Memo;  // not owned
  // clBtnFace is painted in the system button-face colour.
  TColor Color = clBtnFace;
  std::array<std::int32_t, 10> Bookmarks;
};
