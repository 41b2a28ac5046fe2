#pragma once
// Where and how the S file is written.

#include "AnsiString.h"

class TUebersetzung;

// The S file beside a T file: the extension of the file name (from its last
// "." on) is replaced by ".s"; a name without extension gets ".s" appended.
// Dots in folder names are left alone. An empty name gives ".s".
AnsiString SDateiName(const AnsiString& DateiName);

// Writes the S file safely (TSichereDatei): a failure never leaves a
// half-written file and never harms an existing one, which keeps its
// permissions. Raises EDateiSchreibFehler, an EFCreateError with the German
// reason, when the file cannot be written.
void SDateiSchreiben(const AnsiString& Name, const AnsiString& Text);

// The same for a translation: its S text goes into the file while it is
// written, so the memory stays that of a piece of it however large the file.
void SDateiSchreiben(const AnsiString& Name, TUebersetzung& Uebersetzung);
