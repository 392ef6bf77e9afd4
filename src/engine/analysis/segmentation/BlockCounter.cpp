#include "engine/analysis/segmentation/BlockCounter.h"

#include <algorithm>
#include <array>

namespace classification {

namespace {

/// What one block adds to a histogram, roughly.
constexpr int BlockWeight = 1024;

/// Spreads a weight over an interval of values. The bins at its ends get the part that they cover.
void spreadFinely(const Histogram1D& histogram, int low, int high, int weight)
{
    const int shift = histogram.binShift;
    const int perBin = (weight << shift) / std::max(high - low, 1);
    const int lowBin = low >> shift;
    const int highBin = high >> shift;
    int* count = &histogram[lowBin];
    if (lowBin == highBin) {
        *count += (perBin * (high - low + 1)) >> shift;
        return;
    }
    *count++ += (perBin * (((lowBin + 1) << shift) - low)) >> shift;
    for (int bin = lowBin + 1; bin < highBin; ++bin)
        *count++ += perBin;
    *count += (perBin * (high - (highBin << shift) + 1)) >> shift;
}

void spreadCoarsely(const Histogram1D& histogram, int lowBin, int highBin, int weight)
{
    const int perBin = weight / std::max(highBin - lowBin, 1);
    for (int bin = lowBin; bin <= highBin; ++bin)
        histogram[bin] += perBin;
}

template <typename Spread>
void spreadAboutMedian(const Histogram1D& histogram, int low, int high, int sum, Spread spread)
{
    const int middleTwo = sum - low - high;
    spread(histogram, low, middleTwo >> 1, BlockWeight / 2);
    spread(histogram, (middleTwo + 1) >> 1, high, BlockWeight / 2);
}

} // namespace

BlockCounter::BlockCounter(const Plane<FeaturePixel>& features, const SegmentationParams& params)
    : m_features(features)
    , m_grid{features.rect(), params.resolution}
    , m_bits(params.colourBits)
    , m_interpolation(static_cast<Interpolation>(params.interpolation))
    , m_ranges(features)
{}

void BlockCounter::count(int cellRow, HistogramRow& histograms)
{
    const IndexRect cells = m_grid.cells();
    const IndexRect firstCell = m_grid.pixelsOf(cellRow, cells.col0);
    m_ranges.load(firstCell.row0, firstCell.row1);

    histograms.clearCounts();
    for (int cellCol = cells.col0; cellCol <= cells.col1; ++cellCol) {
        const IndexRect pixels = m_grid.pixelsOf(cellRow, cellCol);
        Histogram1D* channels = &histograms[(cellCol - cells.col0) * ChannelCount];
        setRanges(pixels, channels);
        spreadBlocks(intersectRects(pixels, m_grid.blocks()), channels);
    }
}

void BlockCounter::setRanges(const IndexRect& pixels, Histogram1D* channels) const
{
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

void BlockCounter::spreadBlocks(const IndexRect& blocks, const Histogram1D* channels) const
{
    const auto forEachBlock = [&](auto spread) {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            const Histogram1D histogram = channels[channel];
            for (int row = blocks.row0; row <= blocks.row1; ++row) {
                const FeaturePixel* low = &m_ranges.low(row, blocks.col0);
                const FeaturePixel* high = &m_ranges.high(row, blocks.col0);
                for (int col = blocks.col0; col <= blocks.col1; ++col) {
                    const auto sumOfValues = [&](int shift) {
                        const FeaturePixel* upper = m_features.row(row) + col;
                        const FeaturePixel* lower = m_features.row(row + 1) + col;
                        return (upper[0][channel] >> shift) + (upper[1][channel] >> shift)
                            + (lower[0][channel] >> shift) + (lower[1][channel] >> shift);
                    };
                    spread(histogram, (*low++)[channel], (*high++)[channel], sumOfValues);
                }
            }
        }
    };

    switch (m_interpolation) {
    case Interpolation::Range:
        return forEachBlock([](const Histogram1D& histogram, int low, int high, auto) {
            spreadFinely(histogram, low, high, BlockWeight);
        });
    case Interpolation::RangeFast:
        return forEachBlock([](const Histogram1D& histogram, int low, int high, auto) {
            const int shift = histogram.binShift;
            spreadCoarsely(histogram, low >> shift, high >> shift, BlockWeight);
        });
    case Interpolation::Median:
        return forEachBlock([](const Histogram1D& histogram, int low, int high, auto sum) {
            spreadAboutMedian(histogram, low, high, sum(0), spreadFinely);
        });
    case Interpolation::MedianFast:
        return forEachBlock([](const Histogram1D& histogram, int low, int high, auto sum) {
            const int shift = histogram.binShift;
            spreadAboutMedian(histogram, low >> shift, high >> shift, sum(shift), spreadCoarsely);
        });
    }
}

} // namespace classification
