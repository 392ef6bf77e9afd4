#pragma once

#include "engine/analysis/segmentation/Histogram1D.h"

#include <vector>

namespace classification {

/// A hill of a histogram, and the valley between it and the next.
struct ModeRecord {
    /// The `valleyBin` of the last mode, which has no valley.
    static constexpr int NoValley = 256;

    int peakBin;
    int peakCount;
    int valleyBin = NoValley; ///< The last bin of this mode.
    int valleyCount = 0;
    int saddleCount = 0;  ///< The lower of the two peaks that the valley separates...
    int peakDistance = 0; ///< ...and the bins between them.

    /// How clearly the valley splits the histogram. Infinite for an empty one.
    float depth() const
    {
        return static_cast<float>(saddleCount) / static_cast<float>(valleyCount);
    }
};

/// Replaces `modes` by those of a normalised histogram, from the lowest bin up. A valley counts
/// only when the counts on both sides of it are more than `featureTol` times its own.
void findModes(const Histogram1D& histogram, float featureTol, std::vector<ModeRecord>& modes);

/// The first of the modes with the deepest valley; null when there is only one mode.
const ModeRecord* bestSplit(const std::vector<ModeRecord>& modes);

} // namespace classification
