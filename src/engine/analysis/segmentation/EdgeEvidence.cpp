/*
 * Turns cell histograms into evidence for each block and a scale for each cell. The grid is cut
 * into bands, each with its own GradientUpdater, which goes down the band holding two rows of
 * described cells. describe() reduces their histograms to tables and scales, and rateBlocks()
 * looks each block up in the cells around it and blends the logarithms by distance. A block row
 * belongs to the band that holds the upper of its two cell rows, so the bands write to separate
 * rows and need no lock.
 */
#include "engine/analysis/segmentation/EdgeEvidence.h"

#include "engine/analysis/segmentation/CellPrecisions.h"
#include "engine/analysis/segmentation/HistogramUpdater.h"
#include "engine/base/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace classification {

namespace {

/// Collects a cell's scale from the best split of each channel.
class CellScale {
public:
    void add(const ModeRecord* split, int binShift)
    {
        if (!split)
            return;
        // Peak distances are in bins. The shift turns them into values, so that channels with bins
        // of different widths can be added.
        const int distance = split->peakDistance << binShift;
        const auto valleyCount = static_cast<float>(split->valleyCount);
        m_squaredDistances += distance * distance;
        m_weight += 1 / (valleyCount * valleyCount);
    }

    float value() const
    {
        // One split with a distance of 8 and a valley count of 50 gives the root of 64 / 0.0004,
        // which is 8 * 50 = 400. The peaks of a split lie in different bins, so a sum of 0 means
        // that no channel had one.
        return m_squaredDistances == 0
            ? std::numeric_limits<float>::infinity()
            : std::sqrt(static_cast<float>(m_squaredDistances) / m_weight);
    }

private:
    int m_squaredDistances = 0;
    float m_weight = 0;
};

struct Cell {
    CellPrecisions precisions;
    float scale = 0;
};

using CellRow = std::vector<Cell>;

BlockEvidence logarithms(const PrecisionSums& sums)
{
    const float saddle = std::log(sums.saddle);
    // A block that stays within one mode in every channel has equal sums, and needs only one
    // logarithm.
    return {saddle, sums.valley == sums.saddle ? saddle : std::log(sums.valley)};
}

BlockEvidence mix(const BlockEvidence& first, const BlockEvidence& second, float weight)
{
    return {(1 - weight) * second.saddle + weight * first.saddle,
            (1 - weight) * second.valley + weight * first.valley};
}

/// Gathers the evidence of a band of cells, and of the blocks between their centres and those of
/// the next row.
class GradientUpdater {
public:
    GradientUpdater(const Plane<FeaturePixel>& features, const SegmentationParams& params,
                    const EdgeEvidence& evidence)
        : m_grid{features.rect(), params.resolution}
        , m_featureTol(params.featureTol)
        , m_evidence(evidence)
        , m_histograms(features, params)
        , m_ranges(features)
    {}

    void run(const IndexRect& band, SubProgress progress)
    {
        CellRow upper(band.cols());
        CellRow lower(band.cols());
        describe(band.row0, upper);
        for (int cellRow = band.row0; cellRow <= band.row1; ++cellRow) {
            std::ranges::transform(upper, &m_evidence.cellScales(cellRow, band.col0), &Cell::scale);
            if (cellRow < m_grid.cells().row1)
                describe(cellRow + 1, lower);
            // Blocks beyond the outermost cell centres have no second row to blend with. They
            // occur only in the first and last row of the grid.
            rateBlocks(blockRowsBetween(cellRow, cellRow), upper, upper);
            // In the grid's last row `lower` is out of date, but it is not read: blends stop at
            // the last cell, so no block row matches this pair.
            rateBlocks(blockRowsBetween(cellRow, cellRow + 1), upper, lower);
            // The lower cells are the upper ones of the next step, so a band describes each row
            // once. The other row is written over, and its tables keep their room where it
            // suffices. The arena would not get that room back before its end.
            std::swap(upper, lower);
            progress.report(static_cast<float>(cellRow - band.row0 + 1) / band.rows());
        }
    }

private:
    struct BlockRow {
        int row;
        float upperWeight;
    };

    void describe(int cellRow, CellRow& cells)
    {
        const Histogram1D* histogram = &m_histograms.row(cellRow)[0];
        for (Cell& cell : cells) {
            CellScale scale;
            for (int channel = 0; channel < ChannelCount; ++channel, ++histogram) {
                // m_modes is overwritten for each channel, so the tables and the split have to be
                // taken from it before the next one.
                findModes(*histogram, m_featureTol, m_modes);
                cell.precisions.setChannel(channel, m_modes, histogram->binShift, m_arena);
                scale.add(bestSplit(m_modes), histogram->binShift);
            }
            cell.scale = scale.value();
        }
    }

    /// The centre of a block lies half a pixel beyond that of its first pixel.
    float weightAtBlock(const CellBlend& atPixel) const
    {
        // At a resolution of 16, row 20 has its centre at 20.5 / 16 = 1.28125, which gives cell 0
        // a weight of 0.21875. The block's centre lies at 21 / 16, and the weight falls to 0.1875.
        return atPixel.weight - 0.5F * m_grid.cellsPerPixel();
    }

    std::vector<BlockRow> blockRowsBetween(int upperCells, int lowerCells) const
    {
        std::vector<BlockRow> rows;
        const IndexRect blocks = m_grid.blocks();
        const int last = std::min((lowerCells + 1) * m_grid.resolution, blocks.row1);
        // Tries every row that the cells cover and keeps those that blend exactly this pair.
        // Between cell rows 0 and 1 with a resolution of 16, these are rows 8 to 23.
        for (int row = std::max(upperCells * m_grid.resolution, blocks.row0); row <= last; ++row) {
            const CellBlend blend = m_grid.blendAtRow(row);
            if (blend.first == upperCells && blend.second == lowerCells)
                rows.push_back({row, weightAtBlock(blend)});
        }
        return rows;
    }

    /// Goes column by column, to be done with each cell while its tables are in the cache.
    void rateBlocks(const std::vector<BlockRow>& rows, const CellRow& upper, const CellRow& lower)
    {
        if (rows.empty())
            return;
        // The rows kept are consecutive, so the first and the last are enough to load them.
        m_ranges.load(rows.front().row, rows.back().row);

        const IndexRect blocks = m_grid.blocks();
        const int firstCell = m_grid.cells().col0;
        for (int col = blocks.col0; col <= blocks.col1; ++col) {
            const CellBlend blend = m_grid.blendAtCol(col);
            const float leftWeight = weightAtBlock(blend);
            for (const auto [row, upperWeight] : rows) {
                const FeaturePixel& low = m_ranges.low(row, col);
                const FeaturePixel& high = m_ranges.high(row, col);
                const auto rateIn = [&](const Cell& cell) {
                    return logarithms(cell.precisions.cellPrecisionSums(low, high));
                };
                const auto rateAlong = [&](const CellRow& cells) {
                    // Cells are counted from the grid's first column, so a band has to span the
                    // full width of the grid.
                    return mix(rateIn(cells[blend.first - firstCell]),
                               rateIn(cells[blend.second - firstCell]), leftWeight);
                };
                const BlockEvidence logs = mix(rateAlong(upper), rateAlong(lower), upperWeight);
                // The sums are of inverse squares, so minus half the logarithm leads back to a
                // count: 1 / (100 * 100) gives log 100. Blending logarithms means that counts of
                // 100 and 400 at equal weights come out as 200.
                m_evidence.blocks(row, col) = {-0.5F * logs.saddle, -0.5F * logs.valley};
            }
        }
    }

    CellGrid m_grid;
    float m_featureTol;
    const EdgeEvidence& m_evidence;
    HistogramUpdater m_histograms;
    BlockRanges m_ranges;
    std::vector<ModeRecord> m_modes;
    /// For the cells' thousands of small tables: workers would queue at the shared heap's lock.
    std::pmr::monotonic_buffer_resource m_arena;
};

} // namespace

EdgeEvidence gatherEdgeEvidence(const Plane<FeaturePixel>& features,
                                const SegmentationParams& params, SubProgress progress)
{
    const CellGrid grid{features.rect(), params.resolution};
    const EdgeEvidence evidence{Plane<BlockEvidence>(grid.blocks()), Plane<float>(grid.cells())};
    progress.report(0, checkpoint("After array creation"));

    // Every band repeats the histograms along its borders, so there are as few as keep all busy.
    const int bandHeight = (grid.cells().rows() - 1) / WorkerPool::workerCount() + 1;
    // Ten rows of cells for four workers make a height of 9 / 4 + 1 = 3, and so four bands.
    WorkerPool::runStrips(
        grid.cells(), bandHeight,
        [&](const IndexRect& band, SubProgress bandProgress) {
            GradientUpdater(features, params, evidence).run(band, bandProgress);
        },
        progress);
    return evidence;
}

} // namespace classification
