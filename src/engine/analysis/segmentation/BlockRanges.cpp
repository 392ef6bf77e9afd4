/*
 * Works out the lowest and highest values of whole rows of blocks at once, into buffers that each
 * load() overwrites. low() and high() then answer by position, for the loaded rows only.
 */
#include "engine/analysis/segmentation/BlockRanges.h"

#include "engine/morphology/Convolve.h"

#include <algorithm>
#include <cstdint>

namespace classification {

namespace {

/// Treats rows of pixels as rows of bytes, which the compiler vectorises.
template <typename Op>
void combineBlocks(FeaturePixel* blocks, const FeaturePixel* upperRow, const FeaturePixel* lowerRow,
                   int cols, Op op)
{
    // This needs a FeaturePixel to be exactly ChannelCount bytes, so that the same channel of the
    // next pixel lies ChannelCount further on.
    auto* out = reinterpret_cast<std::uint8_t*>(blocks);
    const auto* upper = reinterpret_cast<const std::uint8_t*>(upperRow);
    const auto* lower = reinterpret_cast<const std::uint8_t*>(lowerRow);

    const int lastPixel = (cols - 1) * ChannelCount;
    for (int i = 0; i < lastPixel; ++i)
        out[i] = op(op(upper[i], lower[i]), op(upper[i + ChannelCount], lower[i + ChannelCount]));
    // The last pixel has no right neighbour, so only the two rows are combined.
    for (int i = lastPixel; i < lastPixel + ChannelCount; ++i)
        out[i] = op(upper[i], lower[i]);
}

} // namespace

BlockRanges::BlockRanges(const Plane<FeaturePixel>& features)
    : m_features(features)
{}

void BlockRanges::load(int firstRow, int lastRow)
{
    const IndexRect& all = m_features.rect();
    // Has to come before indexOf(), which counts from the first loaded row.
    m_loaded = {firstRow, all.col0, lastRow, all.col1};
    m_lows.resize(m_loaded.area());
    m_highs.resize(m_loaded.area());

    for (int row = firstRow; row <= lastRow; ++row) {
        const FeaturePixel* upper = &m_features(row, all.col0);
        // Below the picture's last row there is nothing, so that row is paired with itself.
        const FeaturePixel* lower = &m_features(std::min(row + 1, all.row1), all.col0);
        const std::size_t first = indexOf(row, all.col0);
        combineBlocks(&m_lows[first], upper, lower, all.cols(), orvane::utility::MinOp());
        combineBlocks(&m_highs[first], upper, lower, all.cols(), orvane::utility::MaxOp());
    }
}

} // namespace classification
