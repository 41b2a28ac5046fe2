/*
 * Turns a dialog's properties into a request, has it answered, and copies the result back. Execute
 * builds the request, with ParseFileFilter splitting the filter string, and hands it to the
 * installed presenter or, if there is none, to the Qt dialog. A cancelled dialog leaves the
 * properties as they were.
 */
#include "FileDialogs.h"

#include "ControlWidget.h"
#include "Forms.h"
#include "QtConvert.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

// Qt takes name and masks as one string: Text with *.txt and *.log becomes "Text (*.txt *.log)".
QString QtFilterText(const TFileFilter& f) {
  QStringList masks;
  for (const AnsiString& m : f.Masks) masks << ToQString(m);
  return ToQString(f.Name) + QStringLiteral(" (") + masks.join(u' ') + u')';
}

bool ShowQtFileDialog(TFileDialogRequest& request) {
  Application->CancelHint();
  QFileDialog dialog(QApplication::activeWindow());
  if (!request.Title.empty()) dialog.setWindowTitle(ToQString(request.Title));
  const bool open = request.Kind == TFileDialogRequest::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!open) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  QStringList filters;
  for (const TFileFilter& f : request.Filters) filters << QtFilterText(f);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1; a value out of range leaves Qt's own selection.
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
      dialog.selectNameFilter(filters.at(request.FilterIndex - 1));
  }
  const QString name = ToQString(request.FileName);
  if (!request.InitialDir.empty()) dialog.setDirectory(ToQString(request.InitialDir));
  else if (!name.isEmpty() && !QFileInfo(name).path().isEmpty()) dialog.setDirectory(QFileInfo(name).absolutePath());
  if (!name.isEmpty()) dialog.selectFile(QFileInfo(name).fileName());
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  request.FileName = FromQString(dialog.selectedFiles().first());
  // The filter is found again by its text, so of two identical entries the first is reported;
  // without a match the index stays.
  const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  if (chosen >= 0) request.FilterIndex = static_cast<int>(chosen) + 1;
  return true;
}

FileDialogPresenter& Presenter() {
  static FileDialogPresenter presenter;
  return presenter;
}

// Whether the last part of a path has an extension.
bool HasExtension(const AnsiString& name) {
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t dot = name.find_last_of('.');
  // The dot must follow the last separator: "dir.d/readme" has no extension, "dir/readme.txt" has
  // one.
  return dot != AnsiString::npos && (slash == AnsiString::npos || dot > slash);
}

}  // namespace

std::vector<TFileFilter> ParseFileFilter(const AnsiString& filter) {
  std::vector<AnsiString> parts;
  std::size_t start = 0;
  // Allowing start to equal the size lets a trailing bar yield an empty last part, so "A|" still
  // makes a pair.
  while (start <= filter.size() && !filter.empty()) {
    const std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == AnsiString::npos ? AnsiString::npos : bar - start));
    if (bar == AnsiString::npos) break;
    start = bar + 1;
  }
  std::vector<TFileFilter> filters;
  // Parts go in pairs of name and masks; a last name without masks is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    TFileFilter f;
    f.Name = parts[i];
    std::size_t s = 0;
    const AnsiString& pattern = parts[i + 1];
    while (s <= pattern.size()) {
      const std::size_t semi = pattern.find(';', s);
      const AnsiString mask = pattern.substr(s, semi == AnsiString::npos ? AnsiString::npos : semi - s);
      if (!mask.empty()) f.Masks.push_back(mask);
      if (semi == AnsiString::npos) break;
      s = semi + 1;
    }
    filters.push_back(f);
  }
  return filters;
}

// Answers the previous presenter so that it can be put back; an empty one brings back the Qt
// dialog.
FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter) {
  FileDialogPresenter old = std::move(Presenter());
  Presenter() = std::move(presenter);
  return old;
}

TOpenDialog::TOpenDialog(TComponent* owner) : TOpenDialog(owner, TFileDialogRequest::Open) {}

TOpenDialog::TOpenDialog(TComponent* owner, TFileDialogRequest::TKind kind) : TComponent(owner), kind_(kind) {}

TSaveDialog::TSaveDialog(TComponent* owner) : TOpenDialog(owner, TFileDialogRequest::Save) {}

bool TOpenDialog::Execute() {
  TFileDialogRequest request;
  request.Kind = kind_;
  request.Title = title_;
  request.Filters = ParseFileFilter(filter_);
  request.FilterIndex = filterIndex_;
  request.InitialDir = initialDir_;
  request.FileName = fileName_;
  // Calls a copy, so a presenter that is replaced while it runs is not destroyed under its own
  // call.
  const FileDialogPresenter presenter = Presenter();
  const bool chosen = presenter ? presenter(request) : (EnsureQtApplication(), ShowQtFileDialog(request));
  if (!chosen) return false;
  fileName_ = request.FileName;
  // With "txt" as default, "report" becomes "report.txt" while "report.v2" stays as it is.
  if (!defaultExt_.empty() && !fileName_.empty() && !HasExtension(fileName_)) fileName_ += "." + defaultExt_;
  filterIndex_ = request.FilterIndex;
  return true;
}
