// Saving and loading a game from the game menu.

#include "Unit1.h"

void TForm1::SpielSpeichernClick(TObject*) { CCPanel5->Hide(); }

void TForm1::SpielLadenClick(TObject*) { CCPanel5->Hide(); }
