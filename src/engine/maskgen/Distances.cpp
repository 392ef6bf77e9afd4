/*
 * Measures how far each undecided pixel is from keep and from delete, along paths of axial and
 * diagonal steps that cross only undecided pixels. propagateDistances runs one DistanceFront per
 * class. Its constructor sorts the pixels into cells, seed() reaches those beside the class, and
 * spread() goes outwards from there, closing each cell as it is reached. A front is used up by one
 * call of spread().
 */
#include "engine/maskgen/Distances.h"

#include "engine/base/WorkerPool.h"

#include <kestrix/kestrix.h>

#include <array>
#include <cstring>
#include <vector>

namespace classification {
namespace {

/// Spreads the distance from one class.
///
/// There are only two step lengths, so no priority queue is needed: the list of reached pixels
/// stays sorted by itself, with one cursor on it for each kind of step.
class DistanceFront {
public:
    DistanceFront(const BytePlane& status, std::uint8_t classBit)
        : m_area(status.rect())
        , m_cells(growRect(m_area, 1))
        , m_distances(m_cells.rect())
        , m_firstCell(&m_cells(m_area.row0 - 1, m_area.col0 - 1))
        , m_firstDistance(&m_distances(m_area.row0 - 1, m_area.col0 - 1))
        , m_axial{-m_cells.stride(), -1, 1, m_cells.stride()}
        , m_diagonal{-m_cells.stride() - 1, -m_cells.stride() + 1, m_cells.stride() - 1,
                     m_cells.stride() + 1}
    {
        fillOutsideRect(m_cells, m_area, Closed);
        const IndexRect area = m_area;
        for (int row = area.row0; row <= area.row1; ++row) {
            const std::uint8_t* statuses = status.row(row);
            Cell* cells = m_cells.row(row);
            for (int col = area.col0; col <= area.col1; ++col) {
                const bool open = (statuses[col] & (KxStatusKeep | KxStatusDelete)) == 0;
                // Pixels of the other class become closed, so paths have to go around them.
                cells[col] = (statuses[col] & classBit) != 0 ? Origin : open ? Open : Closed;
            }
        }
    }

    Plane<float> spread(SubProgress progress)
    {
        constexpr std::size_t ReportInterval = 1 << 16;

        const auto openCount = static_cast<float>(seed());
        std::size_t axial = 0;
        // The list grows while it is being walked. The axial cursor never falls behind the
        // diagonal one, because an axial step is the shorter, so every entry gets both kinds of
        // step.
        for (std::size_t diagonal = 0; diagonal < m_reached.size(); ++diagonal) {
            const float distance = m_reached[diagonal].distance + DiagonalStep;
            // Axial steps that end no farther away than the coming diagonal one go first, which
            // keeps the list sorted. If the steps were 1 and 1.4, an entry at 1 would offer 2.4
            // diagonally, so the axial steps from 1 to 2 and from 1.4 to 2.4 would precede it.
            for (; axial < m_reached.size() && m_reached[axial].distance + AxialStep <= distance;
                 ++axial)
                stepFrom(m_reached[axial].index, m_axial, m_reached[axial].distance + AxialStep);
            stepFrom(m_reached[diagonal].index, m_diagonal, distance);

            if (diagonal % ReportInterval == 0)
                progress.report(static_cast<float>(diagonal) / openCount);
        }
        return m_distances.view(m_area);
    }

private:
    // Origin has a bit that Open lacks, so touchesOrigin can OR four cells and test once. One byte
    // per cell is what lets nextOpen use memchr.
    enum Cell : std::uint8_t { Closed, Open, Origin };

    using Offsets = std::array<std::ptrdiff_t, 4>;

    struct Reached {
        // With 32 bits, the index limits the grid, border included, to 2^32 cells.
        std::uint32_t index;
        float distance;
    };

    /// Reaches the pixels next to the class, and answers how many are open at all.
    std::size_t seed()
    {
        std::vector<std::ptrdiff_t> diagonalSeeds;
        std::size_t openCount = 0;
        const auto end = static_cast<std::ptrdiff_t>(m_cells.rect().area());
        for (std::ptrdiff_t index = nextOpen(0, end); index < end;
             index = nextOpen(index + 1, end)) {
            ++openCount;
            // Pixels that no path reaches keep this value, as all of them do when the class is
            // absent.
            m_firstDistance[index] = Unreached;
            if (touchesOrigin(index, m_axial))
                reach(index, AxialStep);
            else if (touchesOrigin(index, m_diagonal))
                diagonalSeeds.push_back(index);
        }
        // Each open pixel is reached at most once, so the list does not have to grow beyond this.
        m_reached.reserve(openCount);
        for (const std::ptrdiff_t index : diagonalSeeds)
            reach(index, DiagonalStep);
        return openCount;
    }

    /// The last cell belongs to the border, so `index` is always before `end`.
    std::ptrdiff_t nextOpen(std::ptrdiff_t index, std::ptrdiff_t end) const
    {
        // Tested first because open pixels tend to come in runs, where a call of memchr for each
        // would be wasted.
        if (m_firstCell[index] == Open)
            return index;
        const void* found = std::memchr(m_firstCell + index, Open, end - index);
        return found ? static_cast<const Cell*>(found) - m_firstCell : end;
    }

    bool touchesOrigin(std::ptrdiff_t index, const Offsets& offsets) const
    {
        const Cell* cell = m_firstCell + index;
        return ((cell[offsets[0]] | cell[offsets[1]] | cell[offsets[2]] | cell[offsets[3]])
                & Origin)
            != 0;
    }

    void stepFrom(std::ptrdiff_t index, const Offsets& offsets, float distance)
    {
        for (const std::ptrdiff_t offset : offsets) {
            if (m_firstCell[index + offset] == Open)
                reach(index + offset, distance);
        }
    }

    void reach(std::ptrdiff_t index, float distance)
    {
        // Closing the cell at once makes its first distance final. As distances are handed out in
        // rising order, the first is also the shortest.
        m_firstCell[index] = Closed;
        m_firstDistance[index] = distance;
        m_reached.push_back({static_cast<std::uint32_t>(index), distance});
    }

    // Members are initialised in the order of declaration, and the later ones are built from the
    // earlier, so this order must stay.
    IndexRect m_area;
    Plane<Cell> m_cells; ///< With a closed border, so that a step needs no bounds test.
    Plane<float> m_distances;
    Cell* m_firstCell;
    float* m_firstDistance;
    Offsets m_axial;
    Offsets m_diagonal;
    std::vector<Reached> m_reached;
};

} // namespace

DistanceMap propagateDistances(const BytePlane& status, SubProgress progress)
{
    DistanceMap map;
    if (status.isEmpty())
        return map;

    // The jobs only read the status, and each assigns its own half of the map.
    const auto spreadOne = [&](int job, SubProgress jobProgress) {
        const bool keep = job == 0;
        (keep ? map.toKeep : map.toDelete) =
            DistanceFront(status, keep ? KxStatusKeep : KxStatusDelete).spread(jobProgress);
    };
    WorkerPool::run(2, spreadOne, progress);
    return map;
}

} // namespace classification
