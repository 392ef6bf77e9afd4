#include "engine/matting/StatusGrid.h"

#include "engine/matting/MaskPictures.h"

#include <cmath>
#include <cstring>

namespace orvane::matting {
namespace {

using Kind = PixelRun::Kind;

/// One sample for each output index over the status indices `first` to `last`.
std::vector<AxisSample> sampleAxis(int first, int last, int scale)
{
    std::vector<AxisSample> samples;
    samples.reserve(static_cast<std::size_t>(last - first + 1) * scale);
    for (int index = first * scale; index < (last + 1) * scale; ++index) {
        const double position = (index + 0.5) / scale - 0.5;
        const int low = std::max(static_cast<int>(std::floor(position)), first);
        const int high = std::min(static_cast<int>(std::ceil(position)), last);
        samples.push_back(
            {low, high, index / scale, low == high ? 1.0F : static_cast<float>(high - position)});
    }
    return samples;
}

/// The last index of the run of equal kinds that `index` is in.
int endOfRun(const std::vector<Kind>& kinds, int index)
{
    constexpr int Stride = 16;
    const int last = static_cast<int>(kinds.size()) - 1;
    while (index + Stride <= last && std::memcmp(&kinds[index], &kinds[index + 1], Stride) == 0)
        index += Stride;
    while (index < last && kinds[index] == kinds[index + 1])
        ++index;
    return index;
}

} // namespace

StatusGrid::StatusGrid(const BytePlane& status, const IndexRect& rect, int scale)
    : m_status(status.view(rect))
    , m_scale(scale)
    , m_outputRect(scaleRect(rect, scale))
    , m_rows(sampleAxis(rect.row0, rect.row1, scale))
    , m_cols(sampleAxis(rect.col0, rect.col1, scale))
{}

StatusGrid::RunFinder::RunFinder(const StatusGrid& grid)
    : m_grid(grid)
    , m_kinds(grid.m_status.rect().cols())
{}

const std::vector<PixelRun>& StatusGrid::RunFinder::runsOf(int row, int firstCol, int lastCol)
{
    classifyColumns(m_grid.rowSample(row));
    const int origin = m_grid.m_status.rect().col0;
    const int scale = m_grid.m_scale;

    m_runs.clear();
    for (int col = firstCol; col <= lastCol; col = m_runs.back().lastCol + 1) {
        const AxisSample& sample = m_grid.colSample(col);
        const Kind kind = m_kinds[sample.low - origin];
        if (kind == m_kinds[sample.high - origin]) {
            // Beyond the centre of the run's last status, the next one has a say.
            const int centre =
                (origin + endOfRun(m_kinds, sample.high - origin)) * scale + (scale - 1) / 2;
            m_runs.push_back({kind, col, std::clamp(centre, col, lastCol)});
        } else {
            m_runs.push_back({Kind::Examine, col, col});
        }
    }
    return m_runs;
}

void StatusGrid::RunFinder::classifyColumns(const AxisSample& row)
{
    const BytePlane& status = m_grid.m_status;
    const int origin = status.rect().col0;
    const std::uint8_t* low = status.row(row.low) + origin;
    const std::uint8_t* high = status.row(row.high) + origin;
    const std::uint8_t* nearest = status.row(row.nearest) + origin;
    Kind* kinds = m_kinds.data();
    for (std::size_t col = 0, count = m_kinds.size(); col < count; ++col) {
        const std::uint8_t common = low[col] & high[col];
        const Kind unlessKept = (common & KxStatusDelete) != 0 ? Kind::Delete : Kind::Examine;
        const Kind ifPending = (common & KxStatusKeep) != 0 ? Kind::Keep : unlessKept;
        kinds[col] = isPending(nearest[col]) ? ifPending : Kind::Skip;
    }
}

} // namespace orvane::matting
