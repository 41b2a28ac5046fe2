#pragma once
// TStringList: an ordered list of Windows-1252 lines.
//
// Text model: the whole text is every line followed by CR LF. Reading a text
// splits it at CR LF, a lone CR or a lone LF; a break at the very end adds no
// empty line. Files are read and written byte for byte.

#include "AnsiString.h"

#include <functional>
#include <vector>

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
  void Assign(const TStringList& other);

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

  std::vector<AnsiString> lines_;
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
