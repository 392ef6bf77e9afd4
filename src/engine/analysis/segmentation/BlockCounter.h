#pragma once

#include "engine/analysis/segmentation/BlockRanges.h"
#include "engine/analysis/segmentation/CellGrid.h"
#include "engine/analysis/segmentation/Histogram1D.h"

namespace classification {

/// Makes the histograms of each cell's own blocks.
///
/// A block is not counted at its four values but spread over the interval between them, as if the
/// picture were continuous. An edge thus leaves a shallow floor between the peaks of its two sides,
/// and the sharper it is, the lower that floor.
class BlockCounter {
public:
    /// The values of SegmentationParams::interpolation. The range modes spread a block evenly, the
    /// median modes half to each side of its median; the fast ones go by whole bins.
    enum class Interpolation { Range, RangeFast, Median, MedianFast };

    BlockCounter(const Plane<FeaturePixel>& features, const SegmentationParams& params);

    /// Fills one histogram for each channel of each cell of a row, cell after cell.
    void count(int cellRow, HistogramRow& histograms);

private:
    void setRanges(const IndexRect& pixels, Histogram1D* channels) const;

    template <Interpolation Mode>
    void spreadBlocks(const IndexRect& blocks, const Histogram1D* channels) const;

    Plane<FeaturePixel> m_features;
    CellGrid m_grid;
    int m_bits;
    int m_interpolation;
    BlockRanges m_ranges;
};

} // namespace classification
