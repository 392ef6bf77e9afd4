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
    ColourKey key;
    std::uint32_t count = 0;
    int label = NoLabel;
};

/// A six-dimensional histogram that stores only its occupied bins.
///
/// An open-addressed index finds them. Each of its slots has a tag of a few bits of the key's hash,
/// and the tags alone, which fit into the processor's cache, turn away nearly every absent key.
class ColourHistogram {
public:
    /// Sets address space aside for the bins, which costs no memory until they come.
    explicit ColourHistogram(std::size_t pixelCount);

    /// Counts one pixel for each key.
    void add(std::span<const ColourKey> keys);

    /// Null when nothing has been counted under the key.
    HistogramBin* find(ColourKey key)
    {
        const std::size_t slot = slotOf(key);
        return m_tags[slot] != Vacant ? &m_bins[m_binAt[slot]] : nullptr;
    }

    /// Looks up the labels of keys that have been counted.
    void findLabels(std::span<const ColourKey> keys, int* labels) const;

    /// Starts fetching a key's slot from memory, for a look-up soon after.
    void prefetch(ColourKey key) const
    {
        __builtin_prefetch(&m_tags[homeOf(key)]);
        __builtin_prefetch(&m_binAt[homeOf(key)]);
    }

    /// In the order in which their keys were first counted.
    std::span<HistogramBin> bins() { return m_bins; }

private:
    static constexpr std::uint8_t Vacant = 0;

    static std::uint64_t hashOf(ColourKey key)
    {
        constexpr std::uint64_t GoldenRatio = 0x9E37'79B9'7F4A'7C15;
        return (key ^ key >> 23) * GoldenRatio;
    }

    static std::uint8_t tagOf(ColourKey key) { return hashOf(key) >> 32 | 1; }
    std::size_t homeOf(ColourKey key) const { return hashOf(key) >> (64 - m_slotBits); }
    std::size_t slotAfter(std::size_t slot) const { return (slot + 1) & (m_tags.size() - 1); }

    /// The slot that holds a key, or the vacant one that would.
    std::size_t slotOf(ColourKey key) const
    {
        const std::uint8_t tag = tagOf(key);
        std::size_t slot = homeOf(key);
        while (m_tags[slot] != Vacant && (m_tags[slot] != tag || m_bins[m_binAt[slot]].key != key))
            slot = slotAfter(slot);
        return slot;
    }

    void occupy(std::size_t slot, std::size_t bin);
    void makeRoom(std::size_t binCount);

    std::vector<HistogramBin> m_bins;
    int m_slotBits = 0;
    std::vector<std::uint8_t> m_tags;
    std::vector<std::uint32_t> m_binAt;
};

} // namespace classification
