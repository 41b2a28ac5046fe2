#pragma once
// The pixels of a TRegion (internal to this layer): a Qt region, which a
// window takes as its mask.

#include <QRegion>

struct RegionData {
  QRegion region;
};
