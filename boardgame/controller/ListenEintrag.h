#pragma once
// One line of the game's two lists, with its markup drawn: "\Be", "\Ge" and
// "\Kö" as the piece pictures, "\X" and "\x" as a bold white or black "x"
// (a piece of that party was captured), "\W" and "\S" as a small white or
// black square with a grey border (the party). The markup characters are
// blanked and the text is written over the pictures, which show through the
// blanks. A backslash followed by anything else is an ordinary character.

#include "Colors.h"
#include "Types.h"

#include <cstdint>

#include "AnsiString.h"

class TCanvas;
class TFigurenBilder;

// Rect is the line's rectangle; Hintergrund the list's colour (a selected
// line is drawn on blue); Helligkeit the brightness change (setting - 254).
void ListenTextZeichnen(TCanvas* Canvas, const TRect& Rect, const AnsiString& Text, bool Ausgewaehlt,
                        TColor Hintergrund, const TFigurenBilder& Bilder, std::int16_t Helligkeit);
