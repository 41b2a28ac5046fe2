#include "Clipboard.h"

#include "ControlWidget.h"
#include "QtConvert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
QClipboard* System() {
  EnsureQtApplication();
  return QGuiApplication::clipboard();
}
}  // namespace

bool TClipboard::HasFormat(unsigned format) const {
  if (format != CF_TEXT) return false;
  const QMimeData* data = System()->mimeData();
  return data && data->hasText();
}

AnsiString TClipboard::AsText() const { return FromQString(System()->text()); }

void TClipboard::SetAsText(const AnsiString& text) {
  const std::size_t end = text.find('\0');
  System()->setText(ToQString(end == AnsiString::npos ? text : text.substr(0, end)));
}

void TClipboard::Clear() { System()->clear(); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
