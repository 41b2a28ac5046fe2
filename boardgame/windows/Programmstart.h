#pragma once
// The start of the board game's window program: the shaped hint window for
// every tooltip, then the main, settings and help windows in this order,
// then the message loop until the main window closes.

// Sets the hint window class and creates the three windows. False when the
// game cannot be set up (the main window has shown why); the settings and
// help windows are then not created.
bool FensterErzeugen(int argc, char** argv);

// FensterErzeugen, then the message loop. The exit status: 0, or 1 when the
// game could not be set up.
int SpielStarten(int argc, char** argv);
