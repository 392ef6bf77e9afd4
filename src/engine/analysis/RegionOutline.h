#pragma once

#include "engine/analysis/Outline.h"
#include "engine/base/Plane.h"

#include <vector>

namespace classification {

/// The borders between the different values of a mask, which counts as 0 outside its rectangle.
/// They follow the pixels' sides and have points only where they turn.
std::vector<Outline> regionOutline(const BytePlane& mask);

} // namespace classification
