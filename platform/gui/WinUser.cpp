/*
 * Runs the control's Perform inside SafeCall; a null control answers 0 without a call.
 */
#include "WinUser.h"

#include "EventGuard.h"

LRESULT SendMessage(TControl* control, unsigned msg, WPARAM wParam, LPARAM lParam) {
  if (!control) return 0;
  LRESULT result = 0;
  SafeCall(control, [&] { result = control->Perform(msg, wParam, lParam); });
  return result;
}
