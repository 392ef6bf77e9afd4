#pragma once

#include "engine/base/Plane.h"

#include <kestrix/kestrix.h>

#include <cstdint>
#include <vector>

namespace orvane::matting {

/// Whether the pass under way is to write the output of a status.
constexpr bool isPending(std::uint8_t status)
{
    return (status & (KxStatusPass | KxStatusDone)) == KxStatusPass;
}

/// Where the centre of an output row or column lies between two status rows or columns.
struct AxisSample {
    int low;
    int high; ///< Equals `low` when that has all the weight.
    int nearest;
    float lowWeight;
};

/// The four status pixels around the centre of an output pixel.
struct Corners {
    AxisSample row;
    AxisSample col;
    float keepWeight = 0;
    float deleteWeight = 0;

    /// The bilinear mean of `valueAt(row, col)`.
    template <typename ValueAt>
    auto interpolate(const ValueAt& valueAt) const
    {
        if (row.low == row.high && col.low == col.high)
            return 1.0F * valueAt(row.low, col.low);

        const float rowHighWeight = 1 - row.lowWeight;
        const float colHighWeight = 1 - col.lowWeight;
        return row.lowWeight * col.lowWeight * valueAt(row.low, col.low)
            + rowHighWeight * col.lowWeight * valueAt(row.high, col.low)
            + row.lowWeight * colHighWeight * valueAt(row.low, col.high)
            + rowHighWeight * colHighWeight * valueAt(row.high, col.high);
    }
};

/// Output pixels of one row that a pass treats alike.
struct PixelRun {
    enum class Kind : std::uint8_t { Skip, Keep, Delete, Examine };

    Kind kind;
    int firstCol;
    int lastCol;
};

/// The statuses of one pass's rectangle, as the output pixels see them. No status outside the
/// rectangle is ever sampled.
class StatusGrid {
public:
    StatusGrid(const BytePlane& status, const IndexRect& rect, int scale);

    std::uint8_t nearestStatus(int row, int col) const
    {
        return m_status(rowSample(row).nearest, colSample(col).nearest);
    }

    Corners cornersAround(int row, int col) const
    {
        Corners corners{rowSample(row), colSample(col)};
        const auto weightOf = [&](std::uint8_t classBit) {
            return corners.interpolate(
                [&](int r, int c) { return (m_status(r, c) & classBit) != 0 ? 1.0F : 0.0F; });
        };
        corners.keepWeight = weightOf(KxStatusKeep);
        corners.deleteWeight = weightOf(KxStatusDelete);
        return corners;
    }

    /// Cuts output rows into runs. One thread at a time may use it.
    class RunFinder {
    public:
        explicit RunFinder(const StatusGrid& grid);

        /// Runs that cover the columns in order; valid until the next call.
        const std::vector<PixelRun>& runsOf(int row, int firstCol, int lastCol);

    private:
        void classifyColumns(const AxisSample& row);

        const StatusGrid& m_grid;
        std::vector<PixelRun::Kind> m_kinds; ///< Of each status column.
        std::vector<PixelRun> m_runs;
    };

private:
    const AxisSample& rowSample(int row) const { return m_rows[row - m_outputRect.row0]; }
    const AxisSample& colSample(int col) const { return m_cols[col - m_outputRect.col0]; }

    BytePlane m_status;
    int m_scale;
    IndexRect m_outputRect;
    std::vector<AxisSample> m_rows;
    std::vector<AxisSample> m_cols;
};

} // namespace orvane::matting
