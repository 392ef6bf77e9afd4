#pragma once

#include "engine/analysis/Outline.h"
#include "engine/base/Progress.h"

#include <vector>

namespace classification {

struct EvClassification;

/// The found edges: the borders between regions from one junction to the next, smoothed, simplified
/// and rounded as the polyline settings ask. The rim of the picture and of its mask are left out.
std::vector<Outline> boundaryPolylines(const EvClassification& analysis, SubProgress progress = {});

} // namespace classification
