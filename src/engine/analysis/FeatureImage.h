#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Plane.h"
#include "engine/base/Progress.h"
#include "engine/classification/EvClassification.h"

namespace classification {

struct FeatureSettings {
    int radius;       ///< The filter's disc is one pixel more than this across.
    float percentile; ///< From 0, for a true opening and closing, to 0.5, for two medians.
    int bits;         ///< Kept of each colour byte.
};

/// What the analysis measures a picture by: the openings of red, green and blue, which drop bright
/// details smaller than the disc, then their closings, which drop dark ones. Fine texture thus
/// becomes two flat values, its dark level and its bright one.
///
/// A radius of 0 gives the colour bytes themselves, with all their bits.
Plane<FeaturePixel> computeFeatureImage(const Plane<Colour8>& source,
                                        const FeatureSettings& settings, SubProgress progress);

} // namespace classification
