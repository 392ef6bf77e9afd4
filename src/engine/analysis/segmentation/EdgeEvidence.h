#pragma once

#include "engine/base/Progress.h"
#include "engine/classification/EvClassification.h"

namespace classification {

/// The logarithm of how common a block's values are around it. Inside a region the two figures
/// agree; across an edge the second falls below the first.
struct BlockEvidence {
    float saddle;
    float valley;
};

/// What the cell histograms tell about a picture.
struct EdgeEvidence {
    Plane<BlockEvidence> blocks; ///< Empty for a picture one pixel thick.

    /// For each cell, the distance between the peaks of its best splits times the count between
    /// them, which grows with the width of its edges. Infinite for a cell without a split.
    Plane<float> cellScales;
};

/// Rates every block against the histograms of the four cells around it.
///
/// Each worker goes down a band of cells and holds only the few rows of histograms that it is at.
EdgeEvidence gatherEdgeEvidence(const Plane<FeaturePixel>& features,
                                const SegmentationParams& params, SubProgress progress);

} // namespace classification
