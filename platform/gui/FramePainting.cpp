/*
 * Builds the whole frame from one helper that draws a one-pixel ring and then shrinks a shared
 * rectangle, so the order of the calls alone puts the border outside, the outer bevel next and the
 * inner bevel last.
 */
#include "FramePainting.h"

#include "Colors.h"
#include "QtConvert.h"

#include <QImage>
#include <QPainter>

void PaintWindowFrame(QImage& picture, TRect bounds, const WindowFrame& frame) {
  QPainter p(&picture);
  TRect r = bounds;
  // One ring of pixels, then the rectangle shrinks inside it.
  auto ring = [&](TColor topLeft, TColor bottomRight) {
    // Once the rectangle is used up, further rings draw nothing: 4 x 4 pixels hold two rings.
    if (r.Right - r.Left < 1 || r.Bottom - r.Top < 1) return;
    p.setPen(ToQColor(topLeft));
    // These two lines stop one pixel short, so the top-right and bottom-left corners take the
    // other colour.
    p.drawLine(r.Left, r.Top, r.Right - 2, r.Top);
    p.drawLine(r.Left, r.Top, r.Left, r.Bottom - 2);
    p.setPen(ToQColor(bottomRight));
    p.drawLine(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
    p.drawLine(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
    InflateRect(r, -1, -1);
  };
  if (frame.border == 1) {
    ring(clWindowFrame, clWindowFrame);
  } else if (frame.border == 2) {
    ring(clBtnShadow, clBtnHighlight);
    ring(cl3DDkShadow, cl3DLight);
  }
  if (frame.bevelKind == bkNone) return;
  for (int i = 0; i < frame.bevelWidth && frame.bevelOuter != bvNone; ++i) {
    if (frame.bevelOuter == bvLowered) ring(clBtnShadow, clBtnHighlight);
    else ring(cl3DLight, cl3DDkShadow);
  }
  for (int i = 0; i < frame.bevelWidth && frame.bevelInner != bvNone; ++i) {
    if (frame.bevelInner == bvLowered) ring(cl3DDkShadow, cl3DLight);
    else ring(clBtnHighlight, clBtnShadow);
  }
}
