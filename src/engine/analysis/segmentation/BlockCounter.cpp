/*
 * Fills the histograms of one row of cells. For each cell it fixes the bins from the lowest and
 * highest values that BlockRanges holds, then one Spreader per channel gathers an interval for
 * every block and sums them up into the counts. The order matters, since begin() and finish() both
 * go by the range set before. That range takes in every block that is then spread, so no interval
 * leaves the entries that begin() has cleared.
 */
#include "engine/analysis/segmentation/BlockCounter.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace classification {

namespace {

/// What one block adds to a histogram, roughly.
constexpr int BlockWeight = 1024;

constexpr int ValueCount = 256;

/// Counts into a histogram as the rise from each bin to the next, so that an interval takes the
/// same few steps however many bins it covers.
class Spreader {
public:
    void begin(const Histogram1D& histogram)
    {
        m_shift = histogram.binShift;
        // One entry more than there are bins, because an interval that ends in the last bin writes
        // its fall just past it.
        std::fill_n(&m_rises[histogram.firstBin()], histogram.binCount() + 1, 0);
    }

    /// Takes the lowest and the highest value of a block, and all four.
    template <BlockCounter::Interpolation Mode>
    void spread(int low, int high, const std::array<int, 4>& values)
    {
        using enum BlockCounter::Interpolation;
        constexpr bool ByBins = Mode == RangeFast || Mode == MedianFast;
        constexpr auto spreadOver = ByBins ? &Spreader::spreadCoarsely : &Spreader::spreadFinely;
        const int shift = ByBins ? m_shift : 0;
        low >>= shift;
        high >>= shift;

        if constexpr (Mode == Range || Mode == RangeFast) {
            (this->*spreadOver)(low, high, BlockWeight);
        } else {
            // The four values less the lowest and the highest leave the sum of the middle two,
            // which is twice the median. For 10, 20, 31 and 40 that is 51, so half the weight goes
            // over 10 to 25 and half over 26 to 40. Shifting keeps the order of the values, so
            // this is exact for bins too.
            int middleTwo = -low - high;
            for (const int value : values)
                middleTwo += value >> shift;
            (this->*spreadOver)(low, middleTwo / 2, BlockWeight / 2);
            (this->*spreadOver)((middleTwo + 1) / 2, high, BlockWeight / 2);
        }
    }

    void finish(const Histogram1D& histogram) const
    {
        // Overwrites the counts, which therefore need no clearing beforehand.
        const int* first = &m_rises[histogram.firstBin()];
        std::partial_sum(first, first + histogram.binCount(), histogram.counts);
    }

private:
    /// Spreads a weight over an interval of values. The bins at its ends get the part they cover.
    void spreadFinely(int low, int high, int weight)
    {
        const int shift = m_shift;
        // What a fully covered bin gets. With a shift of 2, a weight of 1024 over 5 to 10 makes
        // 4096 / 5 = 819. Bins 1 and 2 each hold three of the values and get 819 * 3 >> 2 = 614.
        // The divisor is the distance, at least 1, so the total can exceed the weight.
        const int perBin = (weight << shift) / std::max(high - low, 1);
        const int lowBin = low >> shift;
        const int highBin = high >> shift;
        const int first = (perBin * (std::min((lowBin + 1) << shift, high + 1) - low)) >> shift;
        const int last = (perBin * (high - (highBin << shift) + 1)) >> shift;
        // Within one bin, `first` is already all there is.
        const int shortfall = (perBin - last) * (lowBin != highBin);
        // The four changes add up to 0, so the interval leaves no trace in the bins above it.
        m_rises[lowBin] += first;
        m_rises[lowBin + 1] += perBin - first;
        m_rises[highBin] -= shortfall;
        m_rises[highBin + 1] -= perBin - shortfall;
    }

    void spreadCoarsely(int lowBin, int highBin, int weight)
    {
        // Bins 3 to 7 get 1024 / 4 = 256 each, and a single bin gets the whole weight.
        const int perBin = weight / std::max(highBin - lowBin, 1);
        m_rises[lowBin] += perBin;
        m_rises[highBin + 1] -= perBin;
    }

    int m_shift;
    // Goes by absolute bin. The extra entry takes the fall after bin 255 when the shift is 0.
    std::array<int, ValueCount + 1> m_rises;
};

} // namespace

BlockCounter::BlockCounter(const Plane<FeaturePixel>& features, const SegmentationParams& params)
    : m_features(features)
    , m_grid{features.rect(), params.resolution}
    , m_bits(params.colourBits)
    , m_interpolation(params.interpolation)
    , m_ranges(features)
{}

void BlockCounter::count(int cellRow, HistogramRow& histograms)
{
    using enum Interpolation;
    // Has to keep the order of the enum, whose values index it. at() throws for a setting beyond
    // them.
    constexpr std::array spreadByMode{
        &BlockCounter::spreadBlocks<Range>, &BlockCounter::spreadBlocks<RangeFast>,
        &BlockCounter::spreadBlocks<Median>, &BlockCounter::spreadBlocks<MedianFast>};
    const auto spread = spreadByMode.at(m_interpolation);

    const IndexRect cells = m_grid.cells();
    const IndexRect firstCell = m_grid.pixelsOf(cellRow, cells.col0);
    m_ranges.load(firstCell.row0, firstCell.row1);

    for (int cellCol = cells.col0; cellCol <= cells.col1; ++cellCol) {
        const IndexRect pixels = m_grid.pixelsOf(cellRow, cellCol);
        Histogram1D* channels = &histograms[(cellCol - cells.col0) * ChannelCount];
        setRanges(pixels, channels);
        (this->*spread)(intersectRects(pixels, m_grid.blocks()), channels);
    }
}

void BlockCounter::setRanges(const IndexRect& pixels, Histogram1D* channels) const
{
    // This takes in the thin blocks on the picture's last row and column, which are not spread
    // later. A cell with no other blocks thus still gets a valid range.
    FeaturePixel lowest = m_ranges.low(pixels.row0, pixels.col0);
    FeaturePixel highest = lowest;
    for (int row = pixels.row0; row <= pixels.row1; ++row) {
        for (int col = pixels.col0; col <= pixels.col1; ++col) {
            const FeaturePixel& low = m_ranges.low(row, col);
            const FeaturePixel& high = m_ranges.high(row, col);
            for (int channel = 0; channel < ChannelCount; ++channel) {
                lowest[channel] = std::min(lowest[channel], low[channel]);
                highest[channel] = std::max(highest[channel], high[channel]);
            }
        }
    }
    for (int channel = 0; channel < ChannelCount; ++channel)
        channels[channel].setRange(lowest[channel], highest[channel], m_bits);
}

template <BlockCounter::Interpolation Mode>
void BlockCounter::spreadBlocks(const IndexRect& blocks, const Histogram1D* channels) const
{
    std::array<Spreader, ChannelCount> spreaders;
    for (int channel = 0; channel < ChannelCount; ++channel)
        spreaders[channel].begin(channels[channel]);

    for (int row = blocks.row0; row <= blocks.row1; ++row) {
        const FeaturePixel* low = &m_ranges.low(row, blocks.col0);
        const FeaturePixel* high = &m_ranges.high(row, blocks.col0);
        const FeaturePixel* upper = &m_features(row, blocks.col0);
        // The blocks end one row and one column before the picture does, so `row + 1` and `i + 1`
        // stay inside it.
        const FeaturePixel* lower = &m_features(row + 1, blocks.col0);
        for (int i = 0; i < blocks.cols(); ++i) {
            for (int channel = 0; channel < ChannelCount; ++channel) {
                spreaders[channel].spread<Mode>(low[i][channel], high[i][channel],
                                                {upper[i][channel], upper[i + 1][channel],
                                                 lower[i][channel], lower[i + 1][channel]});
            }
        }
    }

    for (int channel = 0; channel < ChannelCount; ++channel)
        spreaders[channel].finish(channels[channel]);
}

} // namespace classification
