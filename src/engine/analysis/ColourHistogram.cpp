#include "engine/analysis/ColourHistogram.h"

#include "engine/base/HugePages.h"

#include <bit>

namespace classification {
namespace {

/// How many keys ahead of the one in hand are on their way from memory.
constexpr std::size_t LookAhead = 16;

constexpr std::size_t InitialBins = 1024;

/// Look-ups land anywhere in the tables, and on small pages each would miss the processor's cache
/// of addresses too.
template <typename T>
std::vector<T> emptyTable(std::size_t capacity)
{
    std::vector<T> table;
    table.reserve(capacity);
    preferHugePages(table.data(), capacity * sizeof(T));
    return table;
}

} // namespace

ColourHistogram::ColourHistogram(std::size_t pixelCount)
    : m_bins(emptyTable<HistogramBin>(pixelCount))
{
    makeRoom(InitialBins);
}

void ColourHistogram::add(std::span<const ColourKey> keys)
{
    makeRoom(m_bins.size() + keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i + LookAhead < keys.size())
            prefetch(keys[i + LookAhead]);
        const std::size_t slot = slotOf(keys[i]);
        if (m_tags[slot] == Vacant) {
            m_bins.push_back({keys[i]});
            occupy(slot, m_bins.size() - 1);
        }
        ++m_bins[m_binAt[slot]].count;
    }
}

void ColourHistogram::findLabels(std::span<const ColourKey> keys, int* labels) const
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i + LookAhead < keys.size())
            prefetch(keys[i + LookAhead]);
        labels[i] = m_bins[m_binAt[slotOf(keys[i])]].label;
    }
}

void ColourHistogram::occupy(std::size_t slot, std::size_t bin)
{
    m_tags[slot] = tagOf(m_bins[bin].key);
    m_binAt[slot] = static_cast<std::uint32_t>(bin);
}

/// Keeps the index at most half full.
void ColourHistogram::makeRoom(std::size_t binCount)
{
    if (2 * binCount <= m_tags.size())
        return;

    const std::size_t slotCount = std::bit_ceil(2 * binCount);
    m_tags = emptyTable<std::uint8_t>(slotCount);
    m_tags.resize(slotCount, Vacant);
    m_binAt = emptyTable<std::uint32_t>(slotCount);
    m_binAt.resize(slotCount);
    m_slotBits = std::countr_zero(slotCount);
    for (std::size_t bin = 0; bin < m_bins.size(); ++bin) {
        if (bin + LookAhead < m_bins.size())
            prefetch(m_bins[bin + LookAhead].key);
        occupy(slotOf(m_bins[bin].key), bin);
    }
}

} // namespace classification
