#pragma once

#include "engine/classification/EvClassification.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace classification {

/// The six bytes of a feature pixel, the first one highest.
using ColourKey = std::uint64_t;

/// The key of a pixel's bin in a histogram whose bins are two to the power `level` values wide.
inline ColourKey colourKey(const FeaturePixel& pixel, int level)
{
    constexpr ColourKey EveryByte = 0x0101'0101'0101;
    ColourKey key = 0;
    for (const std::uint8_t value : pixel)
        key = key << 8 | value;
    return key >> level & EveryByte * (UINT8_MAX >> level);
}

struct HistogramBin {
    ColourKey key = 0;
    std::uint32_t count = 0; ///< 0 in a vacant slot.
    int label = NoLabel;
};

/// A six-dimensional histogram that stores only its occupied bins, in an open-addressed table.
class ColourHistogram {
public:
    /// Counts one pixel for each key. Moves the bins.
    void add(std::span<const ColourKey> keys);

    /// Null when nothing has been counted under the key.
    HistogramBin* find(ColourKey key)
    {
        HistogramBin& bin = m_slots[slotOf(key)];
        return bin.count != 0 ? &bin : nullptr;
    }

    /// Looks up the label of each key; NoLabel when it has no bin.
    void findLabels(std::span<const ColourKey> keys, int* labels) const;

    /// Starts fetching a key's bin from memory, for a look-up soon after.
    void prefetch(ColourKey key) const { __builtin_prefetch(&m_slots[homeOf(key)]); }

    /// The bins in no particular order, with vacant slots among them.
    std::span<HistogramBin> slots() { return m_slots; }

    std::size_t binCount() const { return m_binCount; }

private:
    static constexpr int InitialBits = 8;

    std::size_t homeOf(ColourKey key) const
    {
        constexpr ColourKey GoldenRatio = 0x9E37'79B9'7F4A'7C15;
        return key * GoldenRatio >> (64 - m_bits);
    }

    /// The slot that holds a key, or the vacant one that would.
    std::size_t slotOf(ColourKey key) const
    {
        std::size_t slot = homeOf(key);
        while (m_slots[slot].key != key && m_slots[slot].count != 0)
            slot = (slot + 1) & (m_slots.size() - 1);
        return slot;
    }

    void grow();

    int m_bits = InitialBits;
    std::vector<HistogramBin> m_slots = std::vector<HistogramBin>(std::size_t{1} << InitialBits);
    std::size_t m_binCount = 0;
};

} // namespace classification
