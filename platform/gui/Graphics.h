#pragma once
// Drawing: the canvas (pens, brushes and fonts are in GraphicsObjects.h).
//
// A TCanvas draws into a picture (a control's backing image, see Controls.h)
// with the pixel conventions of the old graphics interface, so that code
// written for it puts every pixel in the same place:
//   - MoveTo/LineTo draws from the start pixel up to, but not including, the
//     end pixel; Polyline likewise; Polygon closes the figure.
//   - Rectangle(x1, y1, x2, y2) covers x1..x2-1, y1..y2-1: the outline in the
//     pen, the inside in the brush. With a clear pen the filled area is one
//     pixel smaller to the right and bottom (x1..x2-2, y1..y2-2).
//   - FillRect(r) fills r.Left..r.Right-1, r.Top..r.Bottom-1 with the brush.
//   - Ellipse fits into the same box as Rectangle.
//   - Lines, shapes and text are drawn without antialiasing.
//   - Text is drawn with its top-left corner at the given point. It is opaque
//     (its cell filled with the brush colour) while the brush is solid, and
//     transparent while the brush is clear or hatched.
//   - The forward-diagonal hatch draws one pixel of every eight along lines
//     running down to the right (pixels with x - y divisible by 8), in the
//     brush colour; the pixels between stay as they were.
//   - The symbol faces "Marlett" (the arrow triangles "3" left, "4" right,
//     "5" up, "6" down) and "Wingdings" (the bullet "l") are drawn by the
//     canvas itself; other faces are mapped to installed ones (FontEngine.h).
//
// Text is Windows-1252 (AnsiString).

#include "Colors.h"
#include "Components.h"
#include "GraphicsObjects.h"
#include "Sets.h"
#include "Types.h"

#include <functional>
#include <span>

class QImage;

// Flags of DrawText.
enum : unsigned {
  DT_LEFT = 0x0000,
  DT_CENTER = 0x0001,
  DT_RIGHT = 0x0002,
  DT_VCENTER = 0x0004,
  DT_BOTTOM = 0x0008,
  DT_WORDBREAK = 0x0010,
  DT_SINGLELINE = 0x0020,
  DT_EXPANDTABS = 0x0040,
  DT_NOCLIP = 0x0100,
  DT_CALCRECT = 0x0400,
  DT_NOPREFIX = 0x0800,
};

class TCanvas : public TPersistent {
 public:
  TCanvas();
  ~TCanvas() override;

  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }
  TFont* Font() { return &font_; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }

  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(const TRect& r);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void Polygon(std::span<const TPoint> points);
  void Polyline(std::span<const TPoint> points);
  // Dotted frame that inverts the pixels; drawing it twice restores them.
  void DrawFocusRect(const TRect& r);

  void TextOut(int x, int y, const AnsiString& text);
  // Text clipped to r; a solid brush fills all of r first.
  void TextRect(const TRect& r, int x, int y, const AnsiString& text);
  int TextWidth(const AnsiString& text);
  int TextHeight(const AnsiString& text);
  TSize TextExtent(const AnsiString& text);
  // Draws text formatted into r (DT_ flags); returns the height of the text.
  // With DT_CALCRECT nothing is drawn and r receives the size needed: its
  // right edge moves to the widest line, its bottom below the last line.
  // Without DT_NOPREFIX "&x" underlines x and "&&" shows one ampersand.
  int DrawText(const AnsiString& text, TRect& r, unsigned format);

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  // The area drawing reaches, in canvas coordinates.
  TRect ClipRect() const;

  // For controls and pictures that own the image: attach the picture drawn
  // into (null detaches), and place the canvas' origin and clipping inside
  // it (in picture coordinates).
  void Attach(QImage* image);
  QImage* Image() const { return image_; }
  void SetViewport(TPoint origin, const TRect& clip);
  // Where the canvas' (0, 0) lies in the picture.
  TPoint Origin() const { return origin_; }
  // Called after anything was drawn, so that the owner can show it.
  std::function<void()> OnDraw;

 private:
  struct Painter;
  friend struct Painter;

  void Plot(int x, int y, unsigned rgb);
  void Span(int x1, int x2, int y, unsigned rgb, bool hatch);
  void Line(int x1, int y1, int x2, int y2, bool includeEnd);
  bool PenVisible() const;
  bool BrushVisible() const;
  void Drawn();
  void DrawTextLine(int x, int y, const AnsiString& text, int underlineIndex, const TRect* clip);

  TPen pen_;
  TBrush brush_;
  TFont font_;
  TPoint penPos_;
  QImage* image_ = nullptr;
  TPoint origin_;
  TRect clip_;
  bool hasViewport_ = false;
};
