#pragma once

#include "engine/analysis/segmentation/BlockCounter.h"

#include <vector>

namespace classification {

/// Makes the normalised histograms of the window around each cell, one row of cells at a time.
///
/// A window takes in `overlap` cells on every side. Near the border it moves inwards rather than
/// shrinking. Only the rows under the latest window are kept, so going down the grid is cheapest.
class HistogramUpdater {
public:
    HistogramUpdater(const Plane<FeaturePixel>& features, const SegmentationParams& params);

    /// One histogram for each channel of each cell, cell after cell. Valid until the next call.
    const HistogramRow& row(int cellRow);

private:
    /// The histograms of a row of cells, each merged with its neighbours to the left and right.
    struct WideRow {
        HistogramRow histograms;
        int cellRow;
    };

    void loadWideRow(int cellRow);

    IndexRect m_cells;
    int m_bits;
    int m_windowRows;
    int m_windowCols;
    BlockCounter m_counter;
    HistogramRow m_ownRow;
    std::vector<WideRow> m_wideRows; ///< A ring.
    HistogramRow m_result;
};

} // namespace classification
