/*
 * Gives plain-text access to Qt's clipboard: each call goes through one helper that starts the Qt
 * application before asking for the clipboard, and text is converted on its way in and out.
 */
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
  // Any other format is refused before Qt is asked at all.
  if (format != CF_TEXT) return false;
  const QMimeData* data = System()->mimeData();
  return data && data->hasText();
}

AnsiString TClipboard::AsText() const { return FromQString(System()->text()); }

void TClipboard::SetAsText(const AnsiString& text) { System()->setText(ToQString(text)); }

void TClipboard::Clear() { System()->clear(); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
