#pragma once
// TStringList: an ordered list of Windows-1252 lines.
//
// Text model: the whole text is every line followed by CR LF. Reading a text
// splits it at CR LF, a lone CR or a lone LF; a break at the very end adds no
// empty line. Files are read and written byte for byte.
//
// A sorted list keeps its lines in the order of AnsiCompareText (letter case
// of Windows-1252 ignored, umlauts included) and finds a line by halving
// (Find, IndexOf). Adding to it - also by SetText, LoadFromFile and Assign,
// which add line by line - puts each line in its place; Duplicates says what
// happens to a line that compares equal to one already there. Insert,
// SetString and Exchange would break the order and raise EStringListError.
// An unsorted list compares lines exactly in IndexOf.

#include "AnsiString.h"

#include <functional>
#include <vector>

enum TDuplicates {
  dupIgnore,  // the line is not added again
  dupAccept,  // the line is added beside the equal one
  dupError,   // EStringListError
};

class TStringList {
 public:
  TStringList() = default;
  TStringList(const TStringList&) = default;
  TStringList& operator=(const TStringList&) = default;
  virtual ~TStringList() = default;

  int Count() const { return static_cast<int>(lines_.size()); }
  const AnsiString& Strings(int index) const;
  const AnsiString& operator[](int index) const { return Strings(index); }
  void SetString(int index, const AnsiString& line);

  int Add(const AnsiString& line);
  void Insert(int index, const AnsiString& line);
  void Delete(int index);
  void Clear();
  void Exchange(int a, int b);
  int IndexOf(const AnsiString& line) const;
  // Copies the lines of the other list (through Add when this list is
  // sorted); the settings of this list stay.
  void Assign(const TStringList& other);

  bool Sorted() const { return sorted_; }
  // Switching on sorts the lines that are there (equal lines all stay).
  void SetSorted(bool value);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates value) { duplicates_ = value; }
  // In a sorted list: true and the index of a line equal to `line` (ignoring
  // case), or false and the index where it would be inserted. In an
  // unsorted list the answer means nothing (as in the class library).
  bool Find(const AnsiString& line, int& index) const;
  void Sort();

  AnsiString Text() const;
  void SetText(const AnsiString& text);

  // Raises EFOpenError when the file cannot be read, EFCreateError when it
  // cannot be written.
  void LoadFromFile(const AnsiString& fileName);
  void SaveToFile(const AnsiString& fileName) const;

  // Batches of changes report one change at the end.
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();

  const std::vector<AnsiString>& Lines() const { return lines_; }

  // Called after every change (not while an update is open).
  std::function<void()> OnChange;

 private:
  void Changed();
  void CheckIndex(int index, bool allowEnd) const;

  void CheckUnsorted() const;

  std::vector<AnsiString> lines_;
  bool sorted_ = false;
  TDuplicates duplicates_ = dupIgnore;
  int updateCount_ = 0;
  bool changedDuringUpdate_ = false;
};

using TStrings = TStringList;

// Splits a text at CR LF, lone CR and lone LF; a break at the very end adds no
// empty line.
std::vector<AnsiString> SplitLines(const AnsiString& text);

// Reads / writes a whole file byte for byte; the same errors as the list.
AnsiString ReadFileBytes(const AnsiString& fileName);
void WriteFileBytes(const AnsiString& fileName, const AnsiString& bytes);
