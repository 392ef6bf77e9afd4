#pragma once

#include "engine/classification/EvClassification.h"

#include <cstddef>
#include <vector>

namespace classification {

/// The lowest and highest value of each channel in every block of a few rows.
///
/// The picture's last row and column count as blocks too, one pixel thick.
class BlockRanges {
public:
    explicit BlockRanges(const Plane<FeaturePixel>& features);

    /// Forgets the rows loaded before.
    void load(int firstRow, int lastRow);

    const FeaturePixel& low(int row, int col) const { return m_lows[indexOf(row, col)]; }
    const FeaturePixel& high(int row, int col) const { return m_highs[indexOf(row, col)]; }

private:
    std::size_t indexOf(int row, int col) const
    {
        return static_cast<std::size_t>(row - m_loaded.row0) * m_loaded.cols() + col
            - m_loaded.col0;
    }

    Plane<FeaturePixel> m_features;
    IndexRect m_loaded;
    std::vector<FeaturePixel> m_lows;
    std::vector<FeaturePixel> m_highs;
};

} // namespace classification
