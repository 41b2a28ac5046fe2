/*
 * Turns whatever leaves an event handler into a message box: SafeCall catches it,
 * HandleEventException rethrows it to sort it by type, and ShowExceptionMessage picks the text.
 */
#include "EventGuard.h"

#include "Dialogs.h"
#include "SysUtils.h"

void SafeCall(TObject* sender, const std::function<void()>& code) {
  try {
    code();
  } catch (...) {
    HandleEventException(sender);
  }
}

void HandleEventException(TObject*) {
  // A bare throw with no exception being handled would end the program through std::terminate.
  if (!std::current_exception()) return;
  try {
    throw;
  } catch (const EAbort&) {
    // The silent abort: nobody is told.
  } catch (const std::exception& e) {
    ShowExceptionMessage(e);
  } catch (...) {
    MessageBox("Unbekannte Ausnahme", ApplicationTitle(), MB_OK | MB_ICONERROR);
  }
}

void ShowExceptionMessage(const std::exception& e) {
  const auto* ours = dynamic_cast<const Exception*>(&e);
  const AnsiString text = ours ? ours->Message() : AnsiString(e.what());
  MessageBox(text, ApplicationTitle(), MB_OK | MB_ICONERROR);
}
