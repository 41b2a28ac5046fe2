#pragma once
// The frame a windowed control paints around its client area, in its own
// picture (internal to this layer): the border of its styles outside - one
// dark ring for WS_BORDER, two sunken rings for WS_EX_CLIENTEDGE - and its
// bevel rings inside that. Each ring is one pixel wide; its top and left
// edges take one colour, its bottom and right edges the other.

#include "Bevels.h"
#include "Types.h"

class QImage;

struct WindowFrame {
  int border = 0;  // 0 none, 1 WS_BORDER, 2 WS_EX_CLIENTEDGE
  TBevelKind bevelKind = bkNone;
  TBevelCut bevelOuter = bvNone;
  TBevelCut bevelInner = bvNone;
  int bevelWidth = 1;
};

// Paints the frame into `bounds` of the picture, from its outer edge inwards.
void PaintWindowFrame(QImage& picture, TRect bounds, const WindowFrame& frame);
