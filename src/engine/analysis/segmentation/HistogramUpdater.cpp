/*
 * Builds the window histograms in two stages: the cells of a row are merged sideways into a wide
 * row, and the wide rows are then merged downwards. A wide row can thus serve all the windows that
 * overlap it. `row()` has `loadWideRow()` fill whatever its window lacks in the ring, so going
 * down by one row counts at most one new row.
 */
#include "engine/analysis/segmentation/HistogramUpdater.h"

#include <algorithm>

namespace classification {

namespace {

// With a length of 5 over cells 0 to 9, centre 4 starts at 2, centre 0 at 0 and centre 9 at 5. The
// length must not exceed the span, or the bounds of the clamp cross; the constructor's `std::min`
// sees to that.
int windowStart(int centre, int length, int first, int last)
{
    return std::clamp(centre - length / 2, first, last - length + 1);
}

/// Sums `count` histograms into an empty one, in the bins that their joint range calls for.
template <typename Parts>
void merge(Histogram1D& sum, int count, int bits, Parts part)
{
    int lowest = part(0).min;
    int highest = part(0).max;
    for (int i = 1; i < count; ++i) {
        lowest = std::min(lowest, part(i).min);
        highest = std::max(highest, part(i).max);
    }
    sum.setRange(lowest, highest, bits);
    for (int i = 0; i < count; ++i)
        sum.add(part(i));
}

} // namespace

HistogramUpdater::HistogramUpdater(const Plane<FeaturePixel>& features,
                                   const SegmentationParams& params)
    : m_cells(divideRect(features.rect(), params.resolution))
    , m_bits(params.colourBits)
    , m_windowRows(std::min(2 * params.overlap + 1, m_cells.rows()))
    , m_windowCols(std::min(2 * params.overlap + 1, m_cells.cols()))
    , m_counter(features, params)
    , m_ownRow(m_cells.cols() * ChannelCount, m_bits)
    , m_result(m_ownRow.size(), m_bits)
{
    // No window asks for the row above the grid, so each slot starts out as not loaded.
    for (int i = 0; i < m_windowRows; ++i)
        m_wideRows.push_back({HistogramRow(m_ownRow.size(), m_bits), m_cells.row0 - 1});
}

const HistogramRow& HistogramUpdater::row(int cellRow)
{
    const int firstRow = windowStart(cellRow, m_windowRows, m_cells.row0, m_cells.row1);
    for (int i = 0; i < m_windowRows; ++i)
        loadWideRow(firstRow + i);

    m_result.clearCounts();
    for (int index = 0; index < m_result.size(); ++index) {
        merge(m_result[index], m_windowRows, m_bits,
              [&](int i) -> const Histogram1D& { return m_wideRows[i].histograms[index]; });
        // Done after the last merge, while the wide rows stay unnormalised for the windows still
        // to come.
        m_result[index].normalise();
    }
    return m_result;
}

void HistogramUpdater::loadWideRow(int cellRow)
{
    // Successive rows of one window fall into different slots, so loading one never evicts another
    // that the same window needs.
    WideRow& wide = m_wideRows[(cellRow - m_cells.row0) % m_windowRows];
    if (wide.cellRow == cellRow)
        return;
    wide.cellRow = cellRow;

    m_counter.count(cellRow, m_ownRow);
    wide.histograms.clearCounts();
    for (int cell = 0; cell < m_cells.cols(); ++cell) {
        const int firstCell = windowStart(cell, m_windowCols, 0, m_cells.cols() - 1);
        for (int channel = 0; channel < ChannelCount; ++channel) {
            merge(wide.histograms[cell * ChannelCount + channel], m_windowCols, m_bits,
                  [&](int i) -> const Histogram1D& {
                      return m_ownRow[(firstCell + i) * ChannelCount + channel];
                  });
        }
    }
}

} // namespace classification
