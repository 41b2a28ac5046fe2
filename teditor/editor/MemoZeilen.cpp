/*
 * Every change of the text ends in one step that swaps in a complete new state and then calls
 * OnChange. A replacement of the whole text runs the editor's callback after that, so OnChange
 * listeners still see the old caret, selection and undo lists.
 */
#include "MemoZeilen.h"

#include "Classes.h"
#include "SysUtils.h"

namespace {
const TZeilenStand& EineLeereZeile() {
  static const TZeilenStand leer = TZeilenStand::AusZeilen({std::string_view()});
  return leer;
}
}  // namespace

TMemoZeilen::TMemoZeilen(std::function<void()> neuerText)
    : stand_(EineLeereZeile()), neuerText_(std::move(neuerText)) {}

std::string_view TMemoZeilen::Zeile(int index) const {
  if (index < 0 || index >= Count())
    throw EStringListError("Listenindex überschreitet das Maximum (" + IntToStr(index) + ")");
  return stand_.Zeile(index);
}

void TMemoZeilen::Uebernehmen(TZeilenStand stand) {
  // A state without lines becomes one empty line, so index 0 is valid after every change.
  stand_ = stand.Count() == 0 ? EineLeereZeile() : std::move(stand);
  if (OnChange) OnChange();
}

void TMemoZeilen::SetText(const AnsiString& text) {
  Uebernehmen(TZeilenStand::AusText(text));
  if (neuerText_) neuerText_();
}

void TMemoZeilen::LoadFromFile(const AnsiString& fileName) {
  // Reading and splitting finish before the list is touched.
  TZeilenStand neu = TZeilenStand::AusText(ReadFileBytes(fileName));
  Uebernehmen(std::move(neu));
  if (neuerText_) neuerText_();
}

void TMemoZeilen::SaveToFile(const AnsiString& fileName) const { WriteFileBytes(fileName, Text()); }

void TMemoZeilen::Ersetzen(int von, int bis, const std::vector<std::string_view>& neu) {
  Uebernehmen(stand_.Ersetzt(von, bis, neu));
}

void TMemoZeilen::StandSetzen(const TZeilenStand& stand) { Uebernehmen(stand); }
