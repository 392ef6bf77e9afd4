#include "engine/analysis/ColourHistogram.h"

#include <utility>

namespace classification {
namespace {

/// How many keys ahead of the one in hand are on their way from memory.
constexpr std::size_t LookAhead = 16;

} // namespace

void ColourHistogram::add(std::span<const ColourKey> keys)
{
    while (4 * (m_binCount + keys.size()) > 3 * m_slots.size())
        grow();

    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i + LookAhead < keys.size())
            prefetch(keys[i + LookAhead]);
        HistogramBin& bin = m_slots[slotOf(keys[i])];
        m_binCount += bin.count == 0;
        bin.key = keys[i];
        ++bin.count;
    }
}

void ColourHistogram::findLabels(std::span<const ColourKey> keys, int* labels) const
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i + LookAhead < keys.size())
            prefetch(keys[i + LookAhead]);
        labels[i] = m_slots[slotOf(keys[i])].label;
    }
}

void ColourHistogram::grow()
{
    const auto old = std::exchange(m_slots, std::vector<HistogramBin>(2 * m_slots.size()));
    ++m_bits;
    for (const HistogramBin& bin : old) {
        if (bin.count != 0)
            m_slots[slotOf(bin.key)] = bin;
    }
}

} // namespace classification
