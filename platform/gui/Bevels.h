#pragma once
// Bevels: the cut of one ring, and how a windowed control frames its client
// area with them (TWinControl's BevelKind, BevelInner, BevelOuter).

enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
