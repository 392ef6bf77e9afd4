#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <vector>

namespace classification {

/// Counts of the values of one channel, in bins just wide enough to span them with a given number
/// of bits. A value falls into the bin `value >> binShift`.
struct Histogram1D {
    int min = 0;
    int max = 0;
    int binShift = 0;
    int* counts = nullptr; ///< From firstBin() on. Not owned.

    /// The most bins that a histogram can have: an unaligned range needs one extra.
    static constexpr int capacity(int bits) { return (1 << bits) + 1; }

    int firstBin() const { return min >> binShift; }
    int lastBin() const { return max >> binShift; }
    int binCount() const { return lastBin() - firstBin() + 1; }

    /// Chooses the bins, and leaves the counts as they are.
    void setRange(int lowest, int highest, int bits)
    {
        min = lowest;
        max = highest;
        const auto spanBits =
            static_cast<int>(std::bit_width(static_cast<unsigned>(max - min) | 1));
        binShift = std::max(spanBits - bits, 0);
    }

    /// Adds the counts of a histogram whose range lies within this one's.
    void add(const Histogram1D& other) const
    {
        const int coarsening = binShift - other.binShift;
        const int first = firstBin();
        const int* count = other.counts;
        for (int bin = other.firstBin(), last = other.lastBin(); bin <= last; ++bin)
            counts[(bin >> coarsening) - first] += *count++;
    }

    /// Turns the counts into densities. Both ends of the range occur, so neither may end up empty.
    void normalise() const
    {
        const std::span bins(counts, binCount());
        for (int shift = binShift; int& count : bins)
            count >>= shift;
        bins.front() = std::max(bins.front(), 1);
        bins.back() = std::max(bins.back(), 1);
    }
};

/// Many histograms with their counts in one piece of memory.
class HistogramRow {
public:
    HistogramRow(int size, int bits)
        : m_histograms(size)
        , m_counts(m_histograms.size() * Histogram1D::capacity(bits))
    {
        for (std::size_t i = 0; i < m_histograms.size(); ++i)
            m_histograms[i].counts = &m_counts[i * Histogram1D::capacity(bits)];
    }

    HistogramRow(HistogramRow&&) = default;

    int size() const { return static_cast<int>(m_histograms.size()); }
    Histogram1D& operator[](int index) { return m_histograms[index]; }
    const Histogram1D& operator[](int index) const { return m_histograms[index]; }

    void clearCounts() { std::ranges::fill(m_counts, 0); }

private:
    std::vector<Histogram1D> m_histograms;
    std::vector<int> m_counts;
};

} // namespace classification
