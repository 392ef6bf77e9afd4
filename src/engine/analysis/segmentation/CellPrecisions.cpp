#include "engine/analysis/segmentation/CellPrecisions.h"

#include <algorithm>

namespace classification {

namespace {

/// A cell without blocks can have an empty valley. It counts as 1, since a single infinite term
/// would stretch the scale of the edge image until the whole of it was flat.
double precisionOf(int count)
{
    const double least = std::max(count, 1);
    return 1 / (least * least);
}

} // namespace

void CellPrecisions::setChannel(int channel, const std::vector<ModeRecord>& modes, int binShift,
                                std::pmr::monotonic_buffer_resource& arena)
{
    Channel& table = m_channels[channel];
    const std::size_t count = modes.size();
    table.modeCount = count;
    if (const std::size_t size = count * count; table.terms.size() < size)
        table.terms = {std::pmr::polymorphic_allocator<Terms>(&arena).allocate(size), size};

    auto* firstValue = table.modeOf.begin();
    for (std::size_t high = 0; high < count; ++high) {
        const ModeRecord& mode = modes[high];
        auto* endValue = high + 1 < count
            ? table.modeOf.begin() + ((mode.valleyBin + 1) << binShift)
            : table.modeOf.end();
        std::fill(firstValue, endValue, static_cast<std::uint8_t>(high));
        firstValue = endValue;

        const double peak = precisionOf(mode.peakCount);
        table.terms[high * count + high] = {peak, peak};

        Terms deepest{};
        float greatestDepth = 0;
        for (std::size_t low = high; low-- > 0;) {
            if (const float depth = modes[low].depth(); depth >= greatestDepth) {
                greatestDepth = depth;
                deepest = {precisionOf(modes[low].saddleCount),
                           precisionOf(modes[low].valleyCount)};
            }
            table.terms[low * count + high] = deepest;
        }
    }
}

} // namespace classification
