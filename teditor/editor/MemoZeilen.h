#pragma once
// TMemoZeilen: the editor's text as its host sees it, the line list `Lines`.
//
// It always holds at least one line; an empty text is one empty line. The
// host reads lines, the count and the whole text (every line followed by
// CR LF), loads and saves files byte for byte, and replaces the whole text
// (SetText, LoadFromFile, Clear), which the editor that made the list hears
// of through the call it gave the list, and answers by starting afresh with
// that text. The editor itself changes the lines through Ersetzen and
// StandSetzen, which tell nobody but OnChange.
//
// Reading a line or the count costs O(log lines), an edit what it touches
// (see TZeilenStand), loading the splitting of the file once.

#include "ZeilenStand.h"

#include <functional>
#include <string_view>
#include <vector>

class TMemoZeilen {
 public:
  // `neuerText` runs after the host replaced the whole text.
  explicit TMemoZeilen(std::function<void()> neuerText = {});
  TMemoZeilen(const TMemoZeilen&) = delete;
  TMemoZeilen& operator=(const TMemoZeilen&) = delete;

  int Count() const { return stand_.Count(); }
  // EStringListError outside 0 .. Count() - 1.
  AnsiString Strings(int index) const { return AnsiString(Zeile(index)); }
  AnsiString operator[](int index) const { return Strings(index); }
  // The same without a copy; the view lives until the line changes.
  std::string_view Zeile(int index) const;
  int Length(int index) const { return static_cast<int>(Zeile(index).size()); }

  AnsiString Text() const { return stand_.Text(); }
  // The text is split at CR LF, lone CR and lone LF; a break at the very end
  // adds no line.
  void SetText(const AnsiString& text);
  void Clear() { SetText(AnsiString()); }
  // Raises EFOpenError / EFCreateError as the platform's line list does;
  // a failed load leaves the text as it was.
  void LoadFromFile(const AnsiString& fileName);
  void SaveToFile(const AnsiString& fileName) const;

  // --- the editor's side ------------------------------------------------
  const TZeilenStand& Stand() const { return stand_; }
  // Lines von .. bis-1 replaced by `neu` (views may point into this text).
  void Ersetzen(int von, int bis, const std::vector<std::string_view>& neu);
  // Takes an earlier state again (undo and redo).
  void StandSetzen(const TZeilenStand& stand);

  // After every change, the editor's own included.
  std::function<void()> OnChange;

 private:
  void Uebernehmen(TZeilenStand stand);
  TZeilenStand stand_;
  std::function<void()> neuerText_;
};
