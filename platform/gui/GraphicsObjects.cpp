/*
 * Setters and notification for the pen, brush and font that a canvas or control carries. A plain
 * setter returns early when the value stays the same, so OnChange runs only for a real change.
 * Assign copies the whole state and reports it once, through Changed, and hands a source of
 * another type to the base class.
 */
#include "GraphicsObjects.h"

#include <cmath>

void TGraphicsObject::Changed() {
  // The handler is called through a copy, so it may replace or clear OnChange while it runs
  // without destroying the function being executed.
  if (auto handler = OnChange) handler(this);
}

void TPen::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void TPen::SetWidth(int width) {
  if (width_ == width) return;
  width_ = width;
  Changed();
}

void TPen::SetStyle(TPenStyle style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

void TPen::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TPen*>(&source);
  if (!other) return TPersistent::Assign(source);
  color_ = other->color_;
  width_ = other->width_;
  style_ = other->style_;
  Changed();
}

// As in the old library, giving a clear brush a colour makes it solid again:
// code written for it sets the colour and expects the fill.
void TBrush::SetColor(TColor color) {
  if (color_ == color && style_ != bsClear) return;
  color_ = color;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

void TBrush::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TBrush*>(&source);
  if (!other) return TPersistent::Assign(source);
  color_ = other->color_;
  style_ = other->style_;
  Changed();
}

namespace {
// Rounds a * b / c to the nearest whole number, halves away from zero.
int MulDiv(int a, int b, int c) {
  return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}
}  // namespace

void TFont::SetName(const AnsiString& name) {
  if (name_ == name) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height_ == height) return;
  height_ = height;
  Changed();
}

// The inverse of SetSize for character heights: 8 points give 8 * 96 / 72 = 10.67, stored as -11,
// and -11 gives back 8.25, rounded to 8. A positive cell height yields a negative size.
int TFont::Size() const { return -MulDiv(height_, 72, 96); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, 96, 72)); }

void TFont::SetStyle(TFontStyles style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void TFont::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TFont*>(&source);
  if (!other) return TPersistent::Assign(source);
  // Unlike the pen and brush, assigning an equal font sends no notification.
  if (SameAs(*other)) return;
  name_ = other->name_;
  height_ = other->height_;
  style_ = other->style_;
  color_ = other->color_;
  Changed();
}

bool TFont::SameAs(const TFont& o) const {
  return name_ == o.name_ && height_ == o.height_ && style_ == o.style_ && color_ == o.color_;
}
