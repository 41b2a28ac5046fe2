#pragma once
// Reading and writing the file the editor window works on.
//
// Only a regular file is read: a folder, a device or a pipe is refused at
// once (a device such as /dev/zero would be read forever), and so is a file
// beyond TextDateiGrenze, which the editor could not hold. Opening never
// waits (a pipe without a writer would block it). Refusals raise EFOpenError
// with a German message naming the file.
//
// Writing goes through the safe writer: the file is either completely the
// new text or still the old file; an existing file keeps its permissions.
// A read-only file (no write permission, or no write bit at all, which
// also holds for root) is refused, although a rename could replace it.
//
// Names are Windows-1252 as everywhere in the program; the file system gets
// them in its own spelling.

#include "AnsiString.h"

#include <cstdint>

// The largest file the editor opens: 64 MiB of text is far beyond any T
// or S file a person writes, and still fits the editor's memory easily.
constexpr std::uint64_t TextDateiGrenze = std::uint64_t{64} << 20;

// The file's bytes. Raises EFOpenError (missing, unreadable, not a regular
// file, too large) or EInOutError (a read error).
AnsiString TextDateiLesen(const AnsiString& Name, std::uint64_t Grenze = TextDateiGrenze);

// Replaces the file safely; raises EFCreateError (EDateiSchreibFehler from
// the safe writer) with the German reason.
void TextDateiSchreiben(const AnsiString& Name, const AnsiString& Text);

// Whether two names lead to the same existing file (the same name, or the
// same file reached through links).
bool DieselbeDatei(const AnsiString& A, const AnsiString& B);
