#pragma once

namespace classification {

/// The settings of the segmentation, as the session's variables give them.
struct SegmentationParams {
    int colourBits = 5;      ///< A cell's histogram has at most two to this power bins.
    float featureTol = 1.1F; ///< The ratio of peak to valley that separates two modes.
    float imageTol = 2.0F;   ///< How readily regions merge.
    float focus = 0.0F;
    int interpolation = 0; ///< How pixels are counted into the cell histograms.
    int resolution = 8;    ///< The side of a cell, in pixels.
    int overlap = 1;       ///< How many neighbouring cells a histogram takes in.
    int updateLevel = -1;
    int inFocusEdgeWidth = 2; ///< The width of a sharp edge, in pixels.
    int blendMode = 0;
    int fgSampling = 1;
    int bgSampling = 1;

    bool operator==(const SegmentationParams&) const = default;

    /// Whether the analysis finds regions at all.
    bool hasRegions() const { return imageTol > 1.0F; }
};

} // namespace classification
