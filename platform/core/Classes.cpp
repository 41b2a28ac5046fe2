/*
 * Implements the string list, the splitting of text into lines and the reading and writing of
 * whole files. Loading passes file bytes through SplitLines into the list; saving joins the lines
 * again with CR LF. In a sorted list Add places each line by the binary search in Find, which
 * relies on the order that Sort and Add maintain. Modifying methods report through Changed, which
 * either calls OnChange at once or, inside an update, leaves a flag for the closing EndUpdate.
 */
#include "Classes.h"

#include "FileUtils.h"
#include "SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

// "a\r\n\nb" gives "a", "" and "b". Empty text gives no line at all, a single break one empty
// line.
std::vector<AnsiString> SplitLines(const AnsiString& text) {
  std::vector<AnsiString> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text, start, i - start);
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text, start, text.size() - start);
  return lines;
}

// The reference points into the list's own storage, so adding or removing lines can invalidate it.
const AnsiString& TStringList::Strings(int index) const {
  CheckIndex(index, false);
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::SetString(int index, const AnsiString& line) {
  CheckUnsorted();
  CheckIndex(index, false);
  lines_[static_cast<std::size_t>(index)] = line;
  Changed();
}

// Returns where the line now stands; with dupIgnore that is the index of the equal line already
// there, and no change is reported.
int TStringList::Add(const AnsiString& line) {
  if (!sorted_) {
    lines_.push_back(line);
    Changed();
    return Count() - 1;
  }
  int index = 0;
  // Find sets index even when it answers false, and that is then the place to insert.
  if (Find(line, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) throw EStringListError("Stringliste erlaubt keine Duplikate");
    // Behind every equal line, so equal lines keep the order they came in.
    while (index < Count() && AnsiCompareText(lines_[static_cast<std::size_t>(index)], line) == 0) ++index;
  }
  lines_.insert(lines_.begin() + index, line);
  Changed();
  return index;
}

void TStringList::Insert(int index, const AnsiString& line) {
  CheckUnsorted();
  CheckIndex(index, true);
  lines_.insert(lines_.begin() + index, line);
  Changed();
}

// Allowed in a sorted list too, since removing a line cannot disturb the order of the rest.
void TStringList::Delete(int index) {
  CheckIndex(index, false);
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

void TStringList::Exchange(int a, int b) {
  CheckUnsorted();
  CheckIndex(a, false);
  CheckIndex(b, false);
  std::swap(lines_[static_cast<std::size_t>(a)], lines_[static_cast<std::size_t>(b)]);
  Changed();
}

// Sorted lists ignore letter case here and give the first of several equal lines; unsorted ones
// need an exact match.
int TStringList::IndexOf(const AnsiString& line) const {
  if (sorted_) {
    int index = 0;
    return Find(line, index) ? index : -1;
  }
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i] == line) return static_cast<int>(i);
  return -1;
}

void TStringList::Assign(const TStringList& other) {
  // Without this, a sorted list assigned to itself would clear its own source before copying.
  if (&other == this) return;
  if (!sorted_) {
    lines_ = other.lines_;
    Changed();
    return;
  }
  BeginUpdate();
  Clear();
  for (const AnsiString& line : other.lines_) Add(line);
  // Set by hand so that the assignment is reported even when both lists were empty and neither
  // Clear nor Add noted a change.
  changedDuringUpdate_ = true;
  EndUpdate();
}

// Switching off keeps the lines as they stand and reports nothing.
void TStringList::SetSorted(bool value) {
  if (value == sorted_) return;
  sorted_ = value;
  if (sorted_) Sort();
}

// Also usable on an unsorted list, as a one-time ordering. The stable sort keeps lines that differ
// only in case in their previous sequence.
void TStringList::Sort() {
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const AnsiString& a, const AnsiString& b) { return AnsiCompareText(a, b) < 0; });
  Changed();
}

bool TStringList::Find(const AnsiString& line, int& index) const {
  // The first line that is not below `line`.
  int low = 0, high = Count();
  // The answer stays within low..high. Searching "c" in a, c, c, e moves high to 2 and 1, then low
  // to 1: the first "c". Searching "d" ends at 3, before "e", with false.
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (AnsiCompareText(lines_[static_cast<std::size_t>(mid)], line) < 0)
      low = mid + 1;
    else
      high = mid;
  }
  index = low;
  return low < Count() && AnsiCompareText(lines_[static_cast<std::size_t>(low)], line) == 0;
}

void TStringList::CheckUnsorted() const {
  if (sorted_) throw EStringListError("Operation bei sortierten Listen nicht erlaubt");
}

AnsiString TStringList::Text() const {
  // Two extra bytes per line for CR LF, so the text is allocated once.
  std::size_t size = 0;
  for (const auto& l : lines_) size += l.size() + 2;
  AnsiString text;
  text.reserve(size);
  for (const auto& l : lines_) {
    text += l;
    text += "\r\n";
  }
  return text;
}

void TStringList::SetText(const AnsiString& text) {
  if (!sorted_) {
    lines_ = SplitLines(text);
    Changed();
    return;
  }
  BeginUpdate();
  // Clears the vector directly, which records no change; the flag set after the loop makes up for
  // it.
  lines_.clear();
  for (const AnsiString& line : SplitLines(text)) Add(line);
  changedDuringUpdate_ = true;
  EndUpdate();
}

// The file is read completely before SetText runs, so a failed read leaves the list as it was.
void TStringList::LoadFromFile(const AnsiString& fileName) { SetText(ReadFileBytes(fileName)); }

void TStringList::SaveToFile(const AnsiString& fileName) const { WriteFileBytes(fileName, Text()); }

// Updates nest, and only the outermost end reports. A call without a matching BeginUpdate does
// nothing. The flag is reset before OnChange runs, so changes the handler makes in an update of
// its own are tracked afresh.
void TStringList::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0 && changedDuringUpdate_) {
    changedDuringUpdate_ = false;
    if (OnChange) OnChange();
  }
}

void TStringList::Changed() {
  if (updateCount_ > 0) {
    changedDuringUpdate_ = true;
    return;
  }
  if (OnChange) OnChange();
}

void TStringList::CheckIndex(int index, bool allowEnd) const {
  // With allowEnd the index just behind the last line passes, as Insert needs for appending. In an
  // empty list the limit is otherwise -1, so every index raises.
  const int limit = allowEnd ? Count() : Count() - 1;
  if (index < 0 || index > limit)
    throw EStringListError("Listenindex überschreitet das Maximum (" + IntToStr(index) + ")");
}


AnsiString ReadFileBytes(const AnsiString& fileName) {
  std::FILE* f = std::fopen(SystemFileName(fileName).c_str(), "rb");
  if (!f)
    throw EFOpenError("Datei " + fileName + " kann nicht geöffnet werden. " +
                      Utf8ToAnsi(std::strerror(errno)));
  AnsiString data;
  // Read straight into a string of the file's size (a large file is not
  // copied again and again while it grows); whatever the size said, read to
  // the end.
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long size = std::ftell(f);
    // If the size is unknown (-1) or 0, data stays empty and the loop below reads everything in
    // blocks.
    if (size > 0) data.resize(static_cast<std::size_t>(size));
    std::rewind(f);
  }
  std::size_t used = std::fread(data.data(), 1, data.size(), f);
  // Cuts off the unfilled rest when fewer bytes arrived than the size promised.
  data.resize(used);
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  // The error state has to be fetched before fclose, after which f may no longer be used.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) throw EInOutError("E/A-Fehler beim Lesen von " + fileName);
  return data;
}

// Opening with "wb" empties an existing file at once, so its old content is gone even if the write
// then fails.
void WriteFileBytes(const AnsiString& fileName, const AnsiString& bytes) {
  std::FILE* f = std::fopen(SystemFileName(fileName).c_str(), "wb");
  if (!f)
    throw EFCreateError("Datei " + fileName + " kann nicht erstellt werden. " +
                        Utf8ToAnsi(std::strerror(errno)));
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing flushes the buffered bytes, so a full disk may show up only here. It is done even
  // after a failed write, to release the file before raising.
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) throw EInOutError("E/A-Fehler beim Schreiben von " + fileName);
}
