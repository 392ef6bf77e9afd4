#pragma once

#include "engine/analysis/segmentation/BlockRanges.h"
#include "engine/analysis/segmentation/HistogramModes.h"

#include <array>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <vector>

namespace classification {

/// Sums of inverse squared counts over the channels. The rarer a block's values are in a cell, the
/// larger they get.
struct PrecisionSums {
    float saddle = 0; ///< Going by the peaks beside the deepest valley that the block spans.
    float valley = 0; ///< Going by that valley.
};

/// The modes of one cell's histograms, as tables that answer for any block without a search.
class CellPrecisions {
public:
    /// A table that has to grow takes its room from `arena`, which must outlive it.
    void setChannel(int channel, const std::vector<ModeRecord>& modes, int binShift,
                    std::pmr::monotonic_buffer_resource& arena);

    /// For a block with these lowest and highest values. A channel in which it stays within one
    /// mode adds that mode's peak to both sums.
    PrecisionSums cellPrecisionSums(const FeaturePixel& low, const FeaturePixel& high) const
    {
        PrecisionSums sums;
        for (int channel = 0; channel < ChannelCount; ++channel) {
            const Channel& table = m_channels[channel];
            const Terms& terms = table.terms[table.modeOf[low[channel]] * table.modeCount
                                             + table.modeOf[high[channel]]];
            sums.saddle = static_cast<float>(sums.saddle + terms.saddle);
            sums.valley = static_cast<float>(sums.valley + terms.valley);
        }
        return sums;
    }

private:
    struct Terms {
        double saddle;
        double valley;
    };

    struct Channel {
        std::span<Terms> terms; ///< By the modes of the lowest and of the highest value.
        std::size_t modeCount = 0;
        std::array<std::uint8_t, 256> modeOf{}; ///< By value.
    };

    std::array<Channel, ChannelCount> m_channels;
};

} // namespace classification
