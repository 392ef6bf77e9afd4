#pragma once

#include "engine/base/Plane.h"
#include "engine/base/Progress.h"

namespace classification {

struct EvClassification;

/// Finds a picture's edges, regions and colour classes, redoing only what its settings have touched
/// since the last run. Pixels where `regionMask` is 0 get no region; an empty mask excludes none.
///
/// The caller empties `featureImage` to have everything computed again. It must when a setting of
/// the feature image has changed, and after this has thrown.
void analyseImage(EvClassification& analysis, const BytePlane& regionMask, SubProgress progress);

} // namespace classification
