#pragma once
// File and folder names: taking them apart, a separator at the end, a new
// extension, and whether a file or a folder exists.
//
// Names are Windows-1252 like all text of the programs; the file system gets
// them in its own encoding (UTF-8 on a Unix machine). The separator is '/'.
// A name's extension is the part from the last '.' after the last separator.

#include "AnsiString.h"

#include <string>

constexpr char PathDelim = '/';

// The name with a separator at its end (unchanged when it has one). An
// empty name stays empty: it names the current folder, not the root.
AnsiString IncludeTrailingPathDelimiter(const AnsiString& path);
// The folder part, up to and including the last separator ("" without one).
AnsiString ExtractFilePath(const AnsiString& fileName);
// The part after the last separator.
AnsiString ExtractFileName(const AnsiString& fileName);
// The name with its extension replaced by `extension` (which brings its own
// dot, as in ".bak"), or with `extension` added when it has none; an empty
// extension removes it.
AnsiString ChangeFileExt(const AnsiString& fileName, const AnsiString& extension);

// Whether the name is an existing file (anything but a folder).
bool FileExists(const AnsiString& fileName);
// Whether the name is an existing folder.
bool DirectoryExists(const AnsiString& directory);

// The name as the file system spells it.
std::string SystemFileName(const AnsiString& name);
