#pragma once
// The open and save dialogs.
//
// The filter is the classic text of name and pattern pairs separated by
// vertical bars, "T-Sprache|*.t|Alle Dateien|*.*"; a pattern may list several
// masks separated by semicolons ("*.t;*.s"). FilterIndex counts the pairs from
// 1. Execute shows the dialog and answers true when the user chose a file,
// whose full name is then in FileName; on false nothing changes.
//
// The dialogs are shown through one presenter, which tests replace with
// their own (SetFileDialogPresenter) to choose or cancel without a window.
// The standard presenter shows Qt's file dialog: the open dialog accepts only
// existing files, the save dialog asks nothing before overwriting.

#include "AnsiString.h"
#include "Components.h"

#include <functional>
#include <vector>

struct TFileFilter {
  AnsiString Name;
  std::vector<AnsiString> Masks;  // "*.t", "*.s"
  friend bool operator==(const TFileFilter&, const TFileFilter&) = default;
};

// Splits the classic filter text; a name without its pattern is dropped.
std::vector<TFileFilter> ParseFileFilter(const AnsiString& filter);

// What a dialog asks the presenter to do.
struct TFileDialogRequest {
  enum TKind { Open, Save } Kind = Open;
  AnsiString Title;                 // empty: the presenter's own title
  std::vector<TFileFilter> Filters;
  int FilterIndex = 1;              // in and out, counted from 1
  AnsiString InitialDir;
  AnsiString FileName;              // in: the name offered; out: the name chosen
};

// Answers true with the chosen file in request.FileName, false on cancel.
using FileDialogPresenter = std::function<bool(TFileDialogRequest& request)>;

// Installs a presenter and returns the one it replaces; an empty presenter
// restores the standard one.
FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter);

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* owner);

  const AnsiString& Filter() const { return filter_; }
  void SetFilter(const AnsiString& filter) { filter_ = filter; }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }
  const AnsiString& FileName() const { return fileName_; }
  void SetFileName(const AnsiString& name) { fileName_ = name; }
  const AnsiString& InitialDir() const { return initialDir_; }
  void SetInitialDir(const AnsiString& dir) { initialDir_ = dir; }
  const AnsiString& Title() const { return title_; }
  void SetTitle(const AnsiString& title) { title_ = title; }
  // Added (with a dot) to a chosen name that has no extension; empty: none.
  const AnsiString& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const AnsiString& ext) { defaultExt_ = ext; }

  bool Execute();

 protected:
  TOpenDialog(TComponent* owner, TFileDialogRequest::TKind kind);

 private:
  TFileDialogRequest::TKind kind_;
  AnsiString filter_;
  int filterIndex_ = 1;
  AnsiString fileName_;
  AnsiString initialDir_;
  AnsiString title_;
  AnsiString defaultExt_;
};

class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* owner);
};
