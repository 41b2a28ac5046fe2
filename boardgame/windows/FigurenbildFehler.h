#pragma once
// The message the game shows when its piece pictures cannot be read at
// start: which picture file is at fault and what is wrong with it.

#include "AnsiString.h"
#include "SysUtils.h"

// Ordner is the program folder (ending with a separator); Fehler the
// failure the board renderer reported. The picture files are read again one
// by one to find the first that fails, since not every reason names its file.
AnsiString FigurenbildFehlerText(const AnsiString& Ordner, const Exception& Fehler);
