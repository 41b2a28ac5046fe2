#pragma once
// The exception handling every event handler runs inside (internal to this
// layer; programs reach it as Application->HandleException).
//
// An exception that leaves an event handler shows its message in a message
// box titled with the program's title; the silent abort (EAbort) shows
// nothing; the program goes on either way.

#include "Components.h"

#include <exception>
#include <functional>

// Runs code from a window-system event (a message, a timer, a Qt signal)
// inside the exception handling.
void SafeCall(TObject* sender, const std::function<void()>& code);

// Shows the exception being handled; call inside a catch block.
void HandleEventException(TObject* sender);

// The message box for one exception.
void ShowExceptionMessage(const std::exception& e);
