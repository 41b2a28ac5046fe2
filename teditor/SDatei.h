#pragma once
// Where and how the S file is written.

#include "AnsiString.h"

// The S file beside a T file: the extension of the file name (from its last
// "." on) is replaced by ".s"; a name without extension gets ".s" appended.
// Dots in folder names are left alone. An empty name gives ".s".
AnsiString SDateiName(const AnsiString& DateiName);

// Writes the S text to a temporary file in the same folder and renames it
// into place only when it is complete, so a failure never leaves a
// half-written file and never harms an existing one. An existing file keeps
// its permissions. Raises EFCreateError (with the system's reason) when the
// file cannot be written.
void SDateiSchreiben(const AnsiString& Name, const AnsiString& Text);

// The same without an exception: 0 on success, else the system's error
// number (errno), for callers that word their own message.
int SDateiSchreibenFehler(const AnsiString& Name, const AnsiString& Text);
