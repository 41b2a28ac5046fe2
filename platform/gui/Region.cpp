// TRegion: a window region, kept as a Qt region.

#include "Forms.h"

#include "QtConvert.h"
#include "RegionData.h"

#include <QPolygon>

// data_ is filled here and in the copy constructor, since the methods below dereference it without
// a check.
TRegion::TRegion() : data_(std::make_unique<RegionData>()) {}
TRegion::~TRegion() = default;
// Copies the RegionData itself, not the pointer, so changing one region leaves the other alone.
TRegion::TRegion(const TRegion& other) : data_(std::make_unique<RegionData>(*other.data_)) {}
TRegion& TRegion::operator=(const TRegion& other) {
  *data_ = *other.data_;
  return *this;
}

TRegion TRegion::Rectangle(int x1, int y1, int x2, int y2) {
  TRegion r;
  // QRegion takes a width and height, so x2 and y2 lie just outside: (10, 10, 30, 20) covers x 10
  // to 29 and y 10 to 19.
  r.data_->region = QRegion(x1, y1, x2 - x1, y2 - y1);
  return r;
}

TRegion TRegion::Ellipse(int x1, int y1, int x2, int y2) {
  TRegion r;
  r.data_->region = QRegion(QRect(x1, y1, x2 - x1, y2 - y1), QRegion::Ellipse);
  return r;
}

TRegion TRegion::Polygon(std::span<const TPoint> points, TPolyFillMode mode) {
  QPolygon poly;
  for (const TPoint& p : points) poly << QPoint(p.x, p.y);
  TRegion r;
  // Any mode but WINDING fills by the odd-even rule.
  r.data_->region = QRegion(poly, mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  return r;
}

TRegion TRegion::United(const TRegion& other) const {
  TRegion r;
  r.data_->region = data_->region.united(other.data_->region);
  return r;
}

bool TRegion::Contains(int x, int y) const { return data_->region.contains(QPoint(x, y)); }
bool TRegion::Empty() const { return data_->region.isEmpty(); }
TRect TRegion::BoundingRect() const { return FromQRect(data_->region.boundingRect()); }
