#include "engine/morphology/PercentileFilter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace orvane::utility {
namespace {

/// A position this close to a whole rank is that rank.
constexpr double RankSnap = 0.001;

/// Up to here a count fits into a byte, and comparing many pixels at once beats a histogram.
constexpr std::size_t MaxBisectedWindow = 255;

/// Where a percentile lies among the sorted values of a window.
struct Rank {
    Rank(std::size_t windowSize, float percentile)
    {
        const double position = static_cast<double>(windowSize - 1) * percentile + 1;
        lower = static_cast<int>(std::floor(position + RankSnap));
        upper = static_cast<int>(std::ceil(position - RankSnap));
        fraction = static_cast<float>(position - lower);
    }

    /// The percentile, from the value at `lower` and the distance to the one at `upper`.
    int interpolate(int value, int gap) const
    {
        const float roundedUp = fraction * static_cast<float>(gap) + 0.5F;
        return value + static_cast<int>(roundedUp);
    }

    int lower; ///< 1 for the smallest value.
    int upper; ///< `lower` or the next.
    float fraction;
};

/// Distances in memory from the top left corner of a window's position to the values in it.
using Offsets = std::vector<std::ptrdiff_t>;

template <typename Predicate>
Offsets offsetsWhere(const FilterWindow& window, std::ptrdiff_t stride, Predicate isWanted)
{
    Offsets offsets;
    const IndexRect& rect = window.rect();
    for (int row = rect.row1; row >= rect.row0; --row) {
        for (int col = rect.col1; col >= rect.col0; --col) {
            if (window(row, col) != 0 && isWanted(row, col))
                offsets.push_back((rect.row1 - row) * stride + rect.col1 - col);
        }
    }
    return offsets;
}

Offsets allOffsets(const FilterWindow& window, std::ptrdiff_t stride)
{
    return offsetsWhere(window, stride, [](int, int) { return true; });
}

/// The members that have no neighbour `side` columns away.
Offsets rimOffsets(const FilterWindow& window, std::ptrdiff_t stride, int side)
{
    return offsetsWhere(window, stride, [&](int row, int col) {
        return !window.rect().contains(row, col + side) || window(row, col + side) == 0;
    });
}

/// Slides a histogram along a row, at a cost for each pixel that grows with the window's height.
template <typename T>
class SlidingHistogram {
public:
    SlidingHistogram(const Plane<T>& in, const FilterWindow& window, Rank rank, int maxValue)
        : m_in(in)
        , m_rank(rank)
        , m_all(allOffsets(window, in.stride()))
        , m_leading(rimOffsets(window, in.stride(), -1))
        , m_trailing(rimOffsets(window, in.stride(), 1))
        , m_counts(maxValue + 1)
    {}

    void filterRow(T* out, int topRow, int length)
    {
        const T* in = &m_in(topRow, m_in.rect().col0);
        int* counts = m_counts.data();
        std::ranges::fill(m_counts, 0);
        for (const std::ptrdiff_t offset : m_all)
            ++counts[in[offset]];

        int cursor = 0;
        int upToCursor = counts[0];
        for (int col = 0;; ++col) {
            while (upToCursor < m_rank.lower)
                upToCursor += counts[++cursor];
            while (upToCursor - counts[cursor] >= m_rank.lower)
                upToCursor -= counts[cursor--];

            int gap = 0;
            for (int reached = upToCursor; reached < m_rank.upper;)
                reached += counts[cursor + ++gap];
            out[col] = static_cast<T>(m_rank.interpolate(cursor, gap));
            if (col + 1 == length)
                return;

            for (std::size_t run = 0; run < m_leading.size(); ++run) {
                const int leaving = in[col + m_trailing[run]];
                const int entering = in[col + 1 + m_leading[run]];
                --counts[leaving];
                ++counts[entering];
                upToCursor += int{entering <= cursor} - int{leaving <= cursor};
            }
        }
    }

private:
    Plane<T> m_in;
    Rank m_rank;
    Offsets m_all;
    Offsets m_leading;
    Offsets m_trailing;
    std::vector<int> m_counts;
};

/// Finds the percentile of a block of neighbouring pixels at once, a bit at a time from the top, by
/// counting in vector registers how many values of each window reach the candidate.
template <typename T>
class BitBisection {
public:
    BitBisection(const Plane<T>& in, const FilterWindow& window, Rank rank, int maxValue)
        : m_biased(biasedCopy(in))
        , m_rank(rank)
        , m_offsets(allOffsets(window, m_biased.stride()))
        , m_topBit(std::bit_floor(static_cast<T>(maxValue)))
    {}

    void filterRow(T* out, int topRow, int length) const
    {
        const T* in = &m_biased(topRow, m_biased.rect().col0);
        for (int col = 0; col < length; col += BlockSize) {
            const Block lower = lowerValues(in + col);
            const Block gaps = m_rank.upper > m_rank.lower ? gapsAbove(in + col, lower) : Block{};

            auto results = std::bit_cast<Pixels>(lower);
            const auto gapOf = std::bit_cast<Pixels>(gaps);
            for (int i = 0; i < BlockSize; ++i)
                results[i] = static_cast<T>(m_rank.interpolate(results[i], gapOf[i]));
            std::copy_n(results.begin(), std::min(BlockSize, length - col), out + col);
        }
    }

private:
    using Lanes [[gnu::vector_size(16)]] = T;
    using SignedLanes [[gnu::vector_size(16)]] = std::make_signed_t<T>;

    static constexpr int LaneCount = sizeof(Lanes) / sizeof(T);
    static constexpr int Registers = 4;
    static constexpr int BlockSize = Registers * LaneCount;

    struct Block {
        Lanes lanes[Registers];
    };
    using Pixels = std::array<T, BlockSize>;

    /// Baseline processors compare only signed numbers, whose order is ours with this bit flipped.
    static constexpr T Bias = T{1} << (std::numeric_limits<T>::digits - 1);

    /// Has room on the right for the part of a block that overhangs the row.
    static Plane<T> biasedCopy(const Plane<T>& in)
    {
        const IndexRect rect = in.rect();
        const Plane<T> biased(addRects(rect, {0, 0, 0, BlockSize}));
        for (int row = rect.row0; row <= rect.row1; ++row) {
            const T* first = in.row(row) + rect.col0;
            T* end = std::transform(first, first + rect.cols(), biased.row(row) + rect.col0,
                                    [](T value) { return static_cast<T>(value ^ Bias); });
            std::fill_n(end, BlockSize, 0);
        }
        return biased;
    }

    static Lanes load(const T* first, int index)
    {
        Lanes lanes;
        std::memcpy(&lanes, first + index * LaneCount, sizeof lanes);
        return lanes;
    }

    /// All ones, which counts as -1, where one biased value exceeds the other.
    static Lanes exceeds(Lanes a, Lanes b) { return Lanes(SignedLanes(a) > SignedLanes(b)); }

    Block countAbove(const T* in, const Block& thresholds) const
    {
        Block counts{};
        for (const std::ptrdiff_t offset : m_offsets) {
            for (int i = 0; i < Registers; ++i)
                counts.lanes[i] -= exceeds(load(in + offset, i), thresholds.lanes[i] ^ Bias);
        }
        return counts;
    }

    Block lowerValues(const T* in) const
    {
        const auto ranksAbove = static_cast<T>(m_offsets.size() - m_rank.lower);
        Block values{};
        for (T bit = m_topBit; bit != 0; bit /= 2) {
            Block thresholds;
            for (int i = 0; i < Registers; ++i)
                thresholds.lanes[i] = values.lanes[i] | static_cast<T>(bit - 1);
            const Block counts = countAbove(in, thresholds);
            for (int i = 0; i < Registers; ++i)
                values.lanes[i] |= Lanes(counts.lanes[i] > ranksAbove) & bit;
        }
        return values;
    }

    /// The distances from the values at the lower rank to those at the upper one.
    Block gapsAbove(const T* in, const Block& lower) const
    {
        // Values that are not above wrap round to large distances.
        Block nearest;
        std::ranges::fill(nearest.lanes, ~Lanes{});
        for (const std::ptrdiff_t offset : m_offsets) {
            for (int i = 0; i < Registers; ++i) {
                const Lanes distance = load(in + offset, i) - ((lower.lanes[i] ^ Bias) + 1);
                nearest.lanes[i] = distance < nearest.lanes[i] ? distance : nearest.lanes[i];
            }
        }

        const auto ranksAbove = static_cast<T>(m_offsets.size() - m_rank.lower);
        const Block counts = countAbove(in, lower);
        Block gaps;
        for (int i = 0; i < Registers; ++i)
            gaps.lanes[i] = (nearest.lanes[i] + 1) & Lanes(counts.lanes[i] == ranksAbove);
        return gaps;
    }

    Plane<T> m_biased;
    Rank m_rank;
    Offsets m_offsets;
    T m_topBit;
};

} // namespace

FilterWindow discWindow(const IndexRect& square)
{
    // In half pixels, so that the test is exact.
    const FilterWindow window(square);
    for (int row = square.row0; row <= square.row1; ++row) {
        for (int col = square.col0; col <= square.col1; ++col) {
            const int down = 2 * row - square.row0 - square.row1;
            const int across = 2 * col - square.col0 - square.col1;
            window(row, col) = down * down + across * across <= square.rows() * square.rows();
        }
    }
    return window;
}

template <typename T>
IndexRect percentileFilter(const Plane<T>& out, const Plane<T>& in, const FilterWindow& window,
                           float percentile, int maxValue, SubProgress progress)
{
    const IndexRect rect = erodeRect(in.rect(), window.rect());
    if (rect.isEmpty())
        return {};

    const std::size_t windowSize = allOffsets(window, 0).size();
    if (windowSize == 0) {
        out.fill(rect, 0);
        return rect;
    }

    const auto filterRows = [&](auto method) {
        for (int i = 0; i < rect.rows(); ++i) {
            method.filterRow(&out(rect.row0 + i, rect.col0), in.rect().row0 + i, rect.cols());
            progress.report(static_cast<float>(i + 1) / static_cast<float>(rect.rows()));
        }
    };
    const Rank rank(windowSize, percentile);
    if (windowSize <= MaxBisectedWindow)
        filterRows(BitBisection(in, window, rank, maxValue));
    else
        filterRows(SlidingHistogram(in, window, rank, maxValue));
    return rect;
}

template IndexRect percentileFilter(const Plane<std::uint8_t>&, const Plane<std::uint8_t>&,
                                    const FilterWindow&, float, int, SubProgress);
template IndexRect percentileFilter(const Plane<std::uint16_t>&, const Plane<std::uint16_t>&,
                                    const FilterWindow&, float, int, SubProgress);

} // namespace orvane::utility
