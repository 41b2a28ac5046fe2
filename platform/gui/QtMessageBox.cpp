/*
 * Builds a modal Qt message box from the old flag word and blocks until it is answered. One list
 * of choices decides which buttons exist, what they say and which result each one returns.
 */
#include "QtMessageBox.h"

#include "Dialogs.h"
#include "QtConvert.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

int ShowQtMessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  QWidget* parent = QApplication::activeWindow();
  QMessageBox box(parent);
  box.setWindowTitle(ToQString(caption));
  box.setText(ToQString(text));
  // Without this, Qt could take a text containing tags for rich text.
  box.setTextFormat(Qt::PlainText);
  // Each hexadecimal digit of the flags is a choice of its own: this one is the icon, the lowest
  // one the button set. Other bits are ignored.
  switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  struct Choice {
    QMessageBox::StandardButton button;
    const char* label;
    int result;
  };
  std::vector<Choice> choices;
  switch (flags & 0x0F) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, "OK", IDOK}, {QMessageBox::Cancel, "Abbrechen", IDCANCEL}}; break;
    case MB_YESNOCANCEL:
      choices = {{QMessageBox::Yes, "&Ja", IDYES}, {QMessageBox::No, "&Nein", IDNO},
                 {QMessageBox::Cancel, "Abbrechen", IDCANCEL}};
      break;
    case MB_YESNO: choices = {{QMessageBox::Yes, "&Ja", IDYES}, {QMessageBox::No, "&Nein", IDNO}}; break;
    default: choices = {{QMessageBox::Ok, "OK", IDOK}}; break;
  }
  QMessageBox::StandardButtons buttons;
  for (const Choice& c : choices) buttons |= c.button;
  box.setStandardButtons(buttons);
  // The buttons exist only after setStandardButtons, so their labels can be replaced only here.
  for (const Choice& c : choices) box.button(c.button)->setText(ToQString(c.label));
  box.setWindowModality(Qt::ApplicationModal);
  const int answer = box.exec();
  for (const Choice& c : choices)
    if (answer == c.button) return c.result;
  // Reached when the answer is none of the listed buttons. It counts as cancelling where there was
  // a choice, even between Yes and No, and as OK otherwise.
  return choices.size() > 1 ? IDCANCEL : IDOK;
}
