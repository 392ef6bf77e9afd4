#pragma once

#include "engine/base/Plane.h"
#include "engine/base/Progress.h"

namespace classification {

/// The chamfer steps that come closest to straight-line distances.
inline constexpr float AxialStep = 0.9619349F;
inline constexpr float DiagonalStep = 1.3604507F;

/// The distance of a pixel that no path reaches. Two of them still have a finite sum.
inline constexpr float Unreached = 0x1.fffffep126F;

/// How far each pixel that is neither kept nor deleted lies from the nearest that is, along paths
/// through such pixels only. The elements of kept and deleted pixels are never initialised.
struct DistanceMap {
    Plane<float> toKeep;
    Plane<float> toDelete;
};

DistanceMap propagateDistances(const BytePlane& status, SubProgress progress = {});

} // namespace classification
