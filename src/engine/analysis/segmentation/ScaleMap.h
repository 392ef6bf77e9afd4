#pragma once

#include "engine/base/Plane.h"
#include "engine/base/Progress.h"
#include "engine/classification/SegmentationParams.h"

namespace classification {

/// The width of the edges around each pixel, in pixels, from the scales of the cells.
///
/// It lies between one and four times `inFocusEdgeWidth`, and grows by no more than about half a
/// pixel for each pixel away from a sharper place.
BytePlane makeScaleMap(const Plane<float>& cellScales, const IndexRect& imageRect,
                       const SegmentationParams& params, SubProgress progress);

} // namespace classification
