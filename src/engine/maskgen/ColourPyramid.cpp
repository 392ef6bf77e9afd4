/*
 * Collects the colours along the edge of a class into sparse grids of sums, each with cells twice
 * as wide as the one before, and samples them around a pixel. buildColourPyramid finds the edge
 * pixels row by row, adds them to the finest level and halves that until one cell is left.
 * sampleColourPyramid then walks from fine to coarse and stops once it has gathered enough weight.
 * It relies on that order and on the first level having cells of two by two pixels.
 */
#include "engine/maskgen/ColourPyramid.h"

#include <algorithm>
#include <cstring>

namespace classification {
namespace {

/// Sets `edges` to other than 0 where a row has a pixel of the class beside one that is not.
void findEdges(const BytePlane& status, int row, std::uint8_t classBit,
               std::vector<std::uint8_t>& edges)
{
    // At the border a pixel stands in for its missing neighbour.
    const IndexRect area = status.rect();
    const std::uint8_t* above = status.row(std::max(row - 1, area.row0)) + area.col0;
    const std::uint8_t* here = status.row(row) + area.col0;
    const std::uint8_t* below = status.row(std::min(row + 1, area.row1)) + area.col0;
    std::uint8_t* result = edges.data();
    const auto examine = [=](int left, int col, int right) {
        // A pixel counts when it has the class bit and at least one of its four direct neighbours
        // lacks it. Diagonal neighbours are not looked at.
        const bool isEdge =
            (here[col] & ~(above[col] & below[col] & here[left] & here[right]) & classBit) != 0;
        // This has to be exactly 0 or 1, because buildColourPyramid searches the row for bytes
        // equal to 1.
        result[col] = isEdge;
    };

    const int last = area.cols() - 1;
    // The outer columns are done apart so that the loop needs no clamping. In a row of one pixel,
    // both calls examine column 0 with itself as neighbour.
    examine(0, 0, std::min(1, last));
    for (int col = 1; col < last; ++col)
        examine(col - 1, col, col + 1);
    examine(std::max(last - 1, 0), last, last);
}

/// The two cells of one level between whose centres a pixel lies.
struct CellSpan {
    int low;
    int high;
    float highWeight;

    CellSpan(int pixel, int shift, float perCell, int first, int last)
    {
        // Adding half a cell makes the shift find the cell centres on both sides. For pixel 5 and
        // shift 2, `shifted` is 7, so the cells are 0 and 1 and the high weight is 3 / 4: the
        // centres lie at 2 and 6. `perCell` must be 1 / 2^shift. Beyond the outermost centres both
        // cells become the same one, which then gets the full weight.
        const int shifted = pixel + (1 << (shift - 1));
        low = std::clamp((shifted >> shift) - 1, first, last);
        high = std::clamp(shifted >> shift, first, last);
        highWeight = static_cast<float>(shifted & ((1 << shift) - 1)) * perCell;
    }
};

} // namespace

ColourLevel::ColourLevel(const IndexRect& cells)
    : m_slots(cells, 0)
{}

void ColourLevel::add(IndexPoint cell, Float4 sum)
{
    std::uint32_t& slot = m_slots(cell);
    if (slot != 0) {
        m_sums[slot] += sum;
        return;
    }
    m_occupied.push_back(cell);
    m_sums.push_back(sum);
    // Taken after the push, the size is the index of the new sum, since `m_sums` starts with one
    // extra zero entry. The first cell gets slot 1, and slot 0 keeps meaning an empty cell.
    slot = static_cast<std::uint32_t>(m_occupied.size());
}

ColourLevel ColourLevel::reduceSparseHalf() const
{
    ColourLevel coarse(divideRect(cells(), 2));
    // Only occupied cells are visited, so the cost follows the length of the edge and not the
    // area. Cells (4, 6) and (5, 7) both add to (2, 3).
    for (const auto [row, col] : m_occupied)
        coarse.add({row / 2, col / 2}, (*this)(row, col));
    return coarse;
}

template <typename Channel>
ColourPyramid buildColourPyramid(const BytePlane& status, std::uint8_t classBit,
                                 const Plane<orvane::utility::Colour<Channel>>& colours,
                                 float widening, SubProgress progress)
{
    const IndexRect area = status.rect();
    if (area.isEmpty())
        return {};

    const auto widened = [widening](Channel value) {
        return static_cast<float>(static_cast<int>(value * widening));
    };
    ColourLevel finest(divideRect(area, 2));
    std::vector<std::uint8_t> edges(area.cols());
    for (int row = area.row0; row <= area.row1; ++row) {
        findEdges(status, row, classBit, edges);
        const std::uint8_t* next = edges.data();
        const std::uint8_t* end = next + edges.size();
        // Stepping `next` past each hit lets the search go on behind it; after a hit in the last
        // column the length is 0 and the search ends.
        while ((next = static_cast<const std::uint8_t*>(std::memchr(next, 1, end - next)))) {
            const int col = area.col0 + static_cast<int>(next++ - edges.data());
            const orvane::utility::Colour<Channel>& pixel = colours(row, col);
            finest.add({row / 2, col / 2},
                       Float4{widened(pixel[0]), widened(pixel[1]), widened(pixel[2]), 1});
        }
    }
    progress.report(0.25F);

    ColourPyramid pyramid;
    if (!finest.holdsNothing()) {
        pyramid.push_back(std::move(finest));
        // Going on down to a single cell ensures that a sample finds some weight however far the
        // pixel is from the edge.
        while (pyramid.back().cells().area() > 1)
            pyramid.push_back(pyramid.back().reduceSparseHalf());
    }
    progress.report(1);
    return pyramid;
}

template ColourPyramid buildColourPyramid(const BytePlane&, std::uint8_t, const Plane<Colour8>&,
                                          float, SubProgress);
template ColourPyramid buildColourPyramid(const BytePlane&, std::uint8_t, const Plane<Colour16>&,
                                          float, SubProgress);

Float4 sampleColourPyramid(IndexPoint pixel, const ColourPyramid& pyramid)
{
    constexpr float EnoughWeight = 2;

    Float4 total{};
    int shift = 1;
    float perCell = 0.5F;
    for (const ColourLevel& level : pyramid) {
        const IndexRect& cells = level.cells();
        const CellSpan rows(pixel.row, shift, perCell, cells.row0, cells.row1);
        const CellSpan cols(pixel.col, shift, perCell, cells.col0, cells.col1);
        const Float4 sample =
            (1 - rows.highWeight) * (1 - cols.highWeight) * level(rows.low, cols.low)
            + rows.highWeight * (1 - cols.highWeight) * level(rows.high, cols.low)
            + (1 - rows.highWeight) * cols.highWeight * level(rows.low, cols.high)
            + rows.highWeight * cols.highWeight * level(rows.high, cols.high);

        // Each level weighs a sixteenth of the one before, while the threshold falls only to an
        // eighth. On the first level a full cell of 4 pixels gives 4 / 16 = 0.25, which is not
        // above 2 / 8, so the second level is read too wherever there is one.
        const float perCellCubed = perCell * perCell * perCell;
        total += sample * (perCellCubed * perCell);
        if (total[3] > EnoughWeight * perCellCubed)
            break;
        ++shift;
        perCell /= 2;
    }
    return total;
}

} // namespace classification
