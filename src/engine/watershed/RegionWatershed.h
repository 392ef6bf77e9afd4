#pragma once

#include "engine/base/Plane.h"
#include "engine/base/Progress.h"
#include "engine/watershed/LevelView.h"

namespace orvane::utility {

struct WatershedRegions {
    LabelPlane labels; ///< From 1, in the order in which the regions began.
    int count;         ///< One more than the highest label.
};

/// Divides a landscape into 8-connected regions.
///
/// Regions begin at the highest seed levels, in raster order among equals. A step between two
/// neighbours is open once the flood is down to the higher of their flood levels plus `bias`, which
/// is not negative; open steps are taken first in, first out. Reports up to 0.95.
WatershedRegions watershedRegions(const LevelView& seedLevels, const LevelView& floodLevels,
                                  int bias, SubProgress progress);

} // namespace orvane::utility
