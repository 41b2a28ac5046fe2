#pragma once
// The texts with which the controller ends a game, the start line of the
// move history, and the colours of the active-player shape.

#include "AnsiString.h"
#include "Colors.h"
#include "SpielTexte.h"

// The end rules, in the order they are tested after a move.
inline constexpr char TextWeissEntkommen[] = "Weiß hat gewonnen, da der König entkommen konnte";
inline constexpr char TextKoenigGefangen[] = "Schwarz hat gewonnen, da der König gefangen wurde";
inline constexpr char TextSchwarzOhneFiguren[] = "Weiß hat gewonnen, da Schwarz keine Figuren mehr hat";
inline constexpr char TextSchwarzKannNichtZiehen[] = "Unentschieden, da Schwarz nicht mehr ziehen kann";
inline constexpr char TextWiederholung[] = "Unentschieden, da die gleiche Stellung zum drittenmal aufgetreten ist";
inline constexpr char TextKeinZugMehr[] = "Unentschieden, da es keine Zugmöglichkeit mehr gibt";

// What the computer's list holds after a cancelled analysis.
inline constexpr char TextAbgebrochen[] = "Abgebrochen";

// Line 0 of the move history; it belongs to the start position.
inline const AnsiString SpielStartZeile = AnsiString("Spiel Start: ") + mkSchwarz + "   am Zug";

// The active-player shape, before the brightness change.
constexpr TColor FarbeWeissAmZug = RGB(238, 238, 238);
constexpr TColor FarbeSchwarzAmZug = RGB(16, 16, 16);
constexpr TColor FarbeSpielVorbei = RGB(128, 128, 128);
