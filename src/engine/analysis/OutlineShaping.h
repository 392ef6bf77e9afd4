/// Turns the staircase of a traced boundary into a line that is pleasant to look at.
#pragma once

#include "engine/analysis/Outline.h"
#include "engine/base/IndexRect.h"

#include <span>

namespace classification {

/// The first three cut every segment at fixed shares of its length. The kernels average every point
/// with its two neighbours, by weights that add up to their number. Any other value smooths
/// nothing.
enum class Smoothing { Midpoints, Thirds, Quarters, Kernel4, Kernel5, Kernel6, None };

/// Takes at least two corners. An open line keeps its ends.
Outline smoothPolyline(std::span<const IndexPoint> corners, Smoothing smoothing);

/// Drops the points that the line can do without and still pass within `tolerance` pixels of them
/// (Douglas and Peucker).
void simplifyPolyline(Outline& outline, float tolerance);

/// Replaces each corner by two points about `radius` pixels from it, but no further than a quarter
/// of their segments.
Outline roundCorners(const Outline& outline, float radius);

} // namespace classification
