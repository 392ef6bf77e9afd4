/*
 * Computes edge levels and edge widths of a feature image directly, pixel by pixel. The
 * constructor builds a histogram for each cell and channel from the window of cells around it and
 * finds its modes; edges() and scaleMap() then only read that grid. The first weighs the valley
 * between the values of each 2x2 block, the second turns valleys into widths, and both blend the
 * four nearest cells. The tests compare the results for equality, so the order and type of the
 * floating-point operations matter and must not be rearranged.
 */
#include "engine/analysis/PlainSegmentation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace classification;

namespace {

// Both ends are included, so a rectangle whose last row or column comes before its first is
// skipped.
template <typename Visit>
void forEachIn(const IndexRect& rect, Visit visit)
{
    for (int row = rect.row0; row <= rect.row1; ++row) {
        for (int col = rect.col0; col <= rect.col1; ++col)
            visit(row, col);
    }
}

float ratio(int a, int b)
{
    // An empty valley divides by zero and gives infinity, which beats each finite ratio in
    // split().
    return static_cast<float>(a) / static_cast<float>(b);
}

struct Mode {
    int peak = 0;
    int peakCount = 0;
    // Lies above the highest possible bin, 255. The last mode, which has no valley, is therefore
    // still found by lower_bound but never taken as a split.
    int valley = 256;
    int valleyCount = 0;
    // The lower of the highest peaks on the two sides of the valley.
    int saddleCount = 0;
    int distance = 0;
};

struct Histogram {
    // The range starts out reversed, so the first value covered sets both ends.
    int min = 255;
    int max = 0;
    int shift = 0;
    std::map<int, int> bins;
    std::vector<Mode> modes;

    void cover(int value, int bits)
    {
        min = std::min(min, value);
        max = std::max(max, value);
        // The bits that the range needs, less those allowed. A range of 100 needs 7, so with 4
        // bits the shift is 3 and a bin holds 8 values. The inner max keeps a range of 0 away from
        // ilogb.
        shift = std::max(std::ilogb(std::max(max - min, 1)) + 1 - bits, 0);
    }

    // With fine, x and y are values and are shifted into bins here; otherwise they are bins
    // already and each gets the same share.
    void spread(int x, int y, int unit, bool fine)
    {
        // From 5 to 14 with a unit of 1024 and a shift of 2, the share is 4096 / 9 = 455. Bins 1,
        // 2 and 3 cover 3, 4 and 3 of the values and get 1365 >> 2 = 341, 455 and 341.
        const int perBin = (fine ? unit << shift : unit) / std::max(y - x, 1);
        std::map<int, int> covered;
        for (int value = x; value <= y; ++value)
            ++covered[fine ? value >> shift : value];
        for (const auto& [bin, values] : covered)
            bins[bin] += fine ? (perBin * values) >> shift : perBin;
    }

    void findModes(float tolerance)
    {
        // The map's operator[] adds a missing bin with 0, so gaps between the bins count as empty.
        const auto below = [&](int a, int b) { return bins[a] * tolerance < 1.0F * bins[b]; };
        int peak = min >> shift;
        int valley = -1;
        for (int i = peak + 1; i <= max >> shift; ++i) {
            // While valley is negative the peak is still being sought. After a clear drop the
            // valley is, until a clear rise ends the mode. Of equal bins the first is kept.
            if (valley < 0) {
                if (bins[i] > bins[peak])
                    peak = i;
                else if (below(i, peak))
                    valley = i;
            } else if (bins[i] < bins[valley]) {
                valley = i;
            } else if (below(valley, i)) {
                modes.push_back({peak, bins[peak], valley, bins[valley]});
                peak = i;
                valley = -1;
            }
        }
        // A drop with no clear rise after it makes no valley, so the last mode keeps the default
        // one.
        modes.push_back({peak, bins[peak]});

        const int last = static_cast<int>(modes.size()) - 1;
        for (int i = 0; i < last; ++i) {
            Mode left = modes[i];
            // Looks past humps for the highest peak, as long as no deeper valley lies between.
            // With counts 90, 6, 20, 5, 80, 10, 90 and a tolerance of 2, the valley of 5 finds 90
            // on both sides instead of the hump of 20 on its left.
            for (int j = i - 1; j >= 0 && !(modes[j].valleyCount < modes[i].valleyCount); --j)
                left = modes[j].peakCount > left.peakCount ? modes[j] : left;
            Mode right = modes[i + 1];
            bool goOn = i + 2 <= last && right.peakCount < left.peakCount;
            for (int j = i + 2; goOn; ++j) {
                right = modes[j].peakCount > right.peakCount ? modes[j] : right;
                // Once the right peak is as high as the left, going on could not raise the lower
                // of the two.
                goOn = !(modes[j].valleyCount < modes[i].valleyCount || j == last
                         || right.peakCount >= left.peakCount);
            }
            modes[i].saddleCount = std::min(left.peakCount, right.peakCount);
            // Counted in bins; cellScale turns it back into values.
            modes[i].distance = right.peak - left.peak;
        }
    }

    /// The deepest valley between two bins, if there is one.
    const Mode* split(int lowBin, int highBin) const
    {
        const Mode* best = nullptr;
        for (const Mode& mode : modes) {
            // The strict comparison keeps the first of equally good valleys.
            if (mode.valley >= lowBin && mode.valley < highBin
                && (!best
                    || ratio(mode.saddleCount, mode.valleyCount)
                        > ratio(best->saddleCount, best->valleyCount)))
                best = &mode;
        }
        return best;
    }
};

class Plain {
public:
    Plain(const Plane<FeaturePixel>& features, const SegmentationParams& params)
        : m_features(features)
        , m_params(params)
        , m_rect(features.rect())
        , m_cells(divideRect(m_rect, params.resolution))
    {
        // Comes after the members are set, since windowHistogram reads the features, the
        // parameters and the cells.
        forEachIn(m_cells, [&](int row, int col) {
            for (int channel = 0; channel < 6; ++channel)
                m_grid[{row, col}][channel] = windowHistogram(row, col, channel);
        });
    }

    std::pair<Plane<EdgePixel>, float> edges() const
    {
        // One row and column fewer than the pixels, since (row, col) names the upper left pixel of
        // a 2x2 block.
        const IndexRect blocks = addRects(m_rect, {0, 0, -1, -1});
        const Plane<std::array<float, 2>> evidence(blocks);
        float low = INFINITY;
        float high = -INFINITY;
        forEachIn(blocks, [&](int row, int col) {
            for (const int part : {0, 1}) {
                const auto logSum = [&](int i, int j) {
                    return std::log(precisionSum(i, j, row, col, part));
                };
                // A sum of 1 / count² over the channels is governed by the smallest counts, and
                // for a single channel this would be just log(count). The offset of 0.5 leads from
                // the pixel's centre to that of the block.
                evidence(row, col)[part] = -0.5F * interpolate(row, col, 0.5F, logSum);
            }
            high = std::max(high, evidence(row, col)[0]);
            low = std::min(low, evidence(row, col)[1]);
        });

        // A picture one pixel wide or high has no blocks, so high stays below low and the scale is
        // 1.
        const float scale = high > low ? 255.99F / (high - low) : 1;
        const auto level = [&](float value) {
            return static_cast<std::uint8_t>(
                std::clamp((value - low) * scale + 0.005F, 0.F, 255.F));
        };
        const Plane<EdgePixel> image(m_rect, {0, 0});
        const IndexRect inner = growRect(m_rect, -1);
        // If no pixel has four blocks around it, the image keeps its zeros. Otherwise pixels on
        // the rim take the levels of the nearest inner pixel.
        forEachIn(inner.isEmpty() ? inner : m_rect, [&](int row, int col) {
            const int r = std::clamp(row, inner.row0, inner.row1);
            const int c = std::clamp(col, inner.col0, inner.col1);
            EdgePixel& pixel = image(row, col) = {0, 255};
            forEachIn({r - 1, c - 1, r, c}, [&](int i, int j) {
                pixel.seedLevel = std::max(pixel.seedLevel, level(evidence(i, j)[0]));
                pixel.floodLevel = std::min(pixel.floodLevel, level(evidence(i, j)[1]));
            });
        });
        return {image, scale};
    }

    BytePlane scaleMap() const
    {
        const int window = (2 * m_params.overlap + 1) * m_params.resolution;
        const int divisor = static_cast<int>(std::ceil(1024 * window * 0.0068709636F));
        const Plane<int> widths(m_rect);
        forEachIn(m_rect, [&](int row, int col) {
            const auto scale = [&](int i, int j) { return 1.0F * cellScale(i, j, window); };
            widths(row, col) = static_cast<int>(interpolate(row, col, 0, scale)) / divisor;
        });

        const BytePlane map(m_rect);
        forEachIn(m_rect, [&](int row, int col) {
            // A narrow place limits the widths around it, by its own width plus a cost for the
            // way. The cost of 99 for a diagonal step fits 70 for a straight one, as 70 * 1.414 =
            // 98.99.
            int least = widths(row, col);
            forEachIn(m_rect, [&](int r, int c) {
                const int diagonal = std::min(std::abs(r - row), std::abs(c - col));
                const int straight = std::max(std::abs(r - row), std::abs(c - col)) - diagonal;
                least = std::min(least, widths(r, c) + 99 * diagonal + 70 * straight);
            });
            // 145.54 is the reciprocal of the factor in divisor, so the two cancel. With a window
            // of 15 and an inFocusEdgeWidth of 3, a cell without valleys gives 184320 / 106 =
            // 1738, and 1738 / 145.54 rounds to 12, four times that width.
            map(row, col) = static_cast<std::uint8_t>(std::floor(least / 145.54F + 0.5F));
        });
        return map;
    }

private:
    std::array<int, 4> sortedBlock(int row, int col, int channel) const
    {
        std::array<int, 4> values{m_features(row, col)[channel], m_features(row, col + 1)[channel],
                                  m_features(row + 1, col)[channel],
                                  m_features(row + 1, col + 1)[channel]};
        std::ranges::sort(values);
        return values;
    }

    Histogram ownHistogram(int cellRow, int cellCol, int channel) const
    {
        const int side = m_params.resolution;
        // Reaches one pixel into the next cells, so the blocks that start in this cell are whole
        // and each block is counted by one cell.
        const IndexRect pixels = intersectRects(
            {cellRow * side, cellCol * side, (cellRow + 1) * side, (cellCol + 1) * side}, m_rect);
        Histogram histogram;
        // The range must be complete before the first block is spread, because the shift decides
        // the bins.
        forEachIn(pixels, [&](int row, int col) {
            histogram.cover(m_features(row, col)[channel], m_params.colourBits);
        });

        const bool fine = m_params.interpolation % 2 == 0;
        forEachIn(addRects(pixels, {0, 0, -1, -1}), [&](int row, int col) {
            std::array<int, 4> q = sortedBlock(row, col, channel);
            for (int& value : q)
                value >>= fine ? 0 : histogram.shift;
            if (m_params.interpolation < 2) {
                histogram.spread(q[0], q[3], 1024, fine);
            } else {
                // Half the weight goes below the median and half above. The values 10, 10, 20, 30
                // give 10 to 15 and 15 to 30.
                histogram.spread(q[0], (q[1] + q[2]) / 2, 512, fine);
                histogram.spread((q[1] + q[2] + 1) / 2, q[3], 512, fine);
            }
        });
        return histogram;
    }

    Histogram windowHistogram(int cellRow, int cellCol, int channel) const
    {
        const int reach = m_params.overlap;
        // Moves the window inwards at the rim. With cells 0 to 9 and a reach of 1, cell 0 uses the
        // window of cell 1. A grid smaller than the window is used whole.
        const auto inwards = [&](int cell, int first, int last) {
            return std::max(std::min(cell, last - reach), first + reach);
        };
        const int row = inwards(cellRow, m_cells.row0, m_cells.row1);
        const int col = inwards(cellCol, m_cells.col0, m_cells.col1);

        Histogram sum;
        std::vector<Histogram> parts;
        forEachIn(intersectRects(growRect({row, col, row, col}, reach), m_cells),
                  [&](int i, int j) {
                      parts.push_back(ownHistogram(i, j, channel));
                      sum.cover(parts.back().min, m_params.colourBits);
                      sum.cover(parts.back().max, m_params.colourBits);
                  });
        for (const Histogram& part : parts) {
            // The joint range contains that of each part, so its shift is at least as large and
            // bins are merged, never divided.
            for (const auto& [bin, count] : part.bins)
                sum.bins[bin >> (sum.shift - part.shift)] += count;
        }
        for (auto& [bin, count] : sum.bins)
            count >>= sum.shift;
        // Keeps the end bins occupied even if the shift above brought them to 0 or there were no
        // blocks. The first peak is then at least 1, and precisionSum does not divide by zero.
        for (const int end : {sum.min >> sum.shift, sum.max >> sum.shift})
            sum.bins[end] = std::max(sum.bins[end], 1);
        sum.findModes(m_params.featureTol);
        return sum;
    }

    float precisionSum(int cellRow, int cellCol, int row, int col, int part) const
    {
        float sum = 0;
        for (int channel = 0; channel < 6; ++channel) {
            const Histogram& histogram = m_grid.at({cellRow, cellCol})[channel];
            const std::array<int, 4> values = sortedBlock(row, col, channel);
            const int lowBin = values[0] >> histogram.shift;
            // The square of such a count can exceed an int, so it is taken in long double. The
            // mode found is the one whose stretch of bins holds the block's lowest value.
            long double count =
                std::ranges::lower_bound(histogram.modes, lowBin, {}, &Mode::valley)->peakCount;
            // Part 0 takes the height of the peaks around the valley and part 1 its floor, so they
            // differ only where a valley separates the block's lowest and highest values.
            if (const Mode* split = histogram.split(lowBin, values[3] >> histogram.shift))
                count = part == 0 ? split->saddleCount : std::max(split->valleyCount, 1);
            sum = static_cast<float>(sum + 1 / (count * count));
        }
        return sum;
    }

    int cellScale(int cellRow, int cellCol, int window) const
    {
        const int lowest = 1024 * window * m_params.inFocusEdgeWidth;
        const int highest = std::min(261120 * window, 4 * lowest);
        float sum = 0;
        float weight = 0;
        for (const Histogram& histogram : m_grid.at({cellRow, cellCol})) {
            if (const Mode* split = histogram.split(0, 256)) {
                // Twice the shift, because the distance is already squared; the result is in
                // values, comparable between channels.
                sum +=
                    static_cast<float>((split->distance * split->distance) << 2 * histogram.shift);
                weight += 1 / (1.0F * split->valleyCount * split->valleyCount);
            }
        }
        // For one valley this is the distance of its peaks times its count, so an emptier valley
        // means a narrower edge. A count of 0 makes the weight infinite and gives lowest; no
        // valley in the six channels gives highest.
        return sum == 0 ? highest
                        : std::clamp(static_cast<int>(std::sqrt(sum / weight)), lowest, highest);
    }

    /// Between the four cells around a point `offset` beyond the centre of a pixel.
    template <typename CellValue>
    float interpolate(int row, int col, float offset, CellValue value) const
    {
        const float step = 1.0F / m_params.resolution;
        const auto along = [&](int pixel, int first, int last, auto at) {
            const float position = (pixel + 0.5F) * step;
            const int before = static_cast<int>(std::floor(position - 0.5F));
            // With a resolution of 8, pixel 4 sits at 0.5625, just past the centre of cell 0 at
            // 0.5, and gives that cell 0.9375. Pixel 3 lies before the first centre: both cells
            // are then clamped to cell 0, whose weights add up to 1.
            const float weight = before + 1.5F - position - offset * step;
            return at(std::max(before, first)) * weight
                + at(std::min(before + 1, last)) * (1 - weight);
        };
        return along(row, m_cells.row0, m_cells.row1, [&](int i) {
            return along(col, m_cells.col0, m_cells.col1, [&](int j) { return value(i, j); });
        });
    }

    Plane<FeaturePixel> m_features;
    SegmentationParams m_params;
    IndexRect m_rect;
    IndexRect m_cells;
    std::map<std::pair<int, int>, std::array<Histogram, 6>> m_grid;
};

} // namespace

PlainSegmentation segmentPlainly(const Plane<FeaturePixel>& features,
                                 const SegmentationParams& params)
{
    const Plain plain(features, params);
    const auto [edgeImage, edgeScale] = plain.edges();
    return {edgeImage, edgeScale, plain.scaleMap()};
}
