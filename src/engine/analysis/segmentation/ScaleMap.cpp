/*
 * Turns one scale per cell into one edge width per pixel. The scales are limited and blended along
 * the rows, then blended down the columns and converted to chamfer units. Two passes in opposite
 * directions lower that plane in place until no width exceeds a neighbour's by more than the step
 * between them, and the result is rounded to whole pixels.
 */
#include "engine/analysis/segmentation/ScaleMap.h"

#include "engine/analysis/segmentation/CellGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace classification {

namespace {

// Widths are worked on in the units of a chamfer distance.
constexpr int StraightStep = 70;
// 99 / 70 is about 1.4143, close to the square root of two, so a diagonal step costs about its
// true length.
constexpr int DiagonalStep = 99;
// One straight step is worth 70 / 145.54, or about 0.48 of a pixel of width.
constexpr float UnitsPerPixel = 145.54F;
constexpr float PixelsPerUnit = 0.0068709636F;

// The result is stored in bytes. In chamfer units 255 pixels are about 37113, so a width plus a
// step still fits 16 bits.
constexpr int WidestEdge = 255;
constexpr int RowsPerReport = 512;

using WidthPlane = Plane<std::uint16_t>;

/// The scale of a cell that an edge one pixel wide runs through.
float scalePerPixel(const SegmentationParams& params)
{
    // An overlap of 2 and a resolution of 8 give 1024 * 5 * 8 = 40960.
    return 1024 * static_cast<float>((2 * params.overlap + 1) * params.resolution);
}

void reportRow(SubProgress& progress, int rowsDone, int rows)
{
    if (rowsDone % RowsPerReport == 0)
        progress.report(static_cast<float>(rowsDone) / rows);
}

/// The cell scales, held to the widths that the settings allow and interpolated along their rows.
Plane<float> spreadAcross(const Plane<float>& cellScales, const CellGrid& grid,
                          const SegmentationParams& params)
{
    const float highest = scalePerPixel(params) * std::min(4 * params.inFocusEdgeWidth, WidestEdge);
    // Keeps the bounds of the clamp in order: an `inFocusEdgeWidth` of 100 allows 100 to 255
    // pixels, and one of 300 makes both ends 255.
    const float lowest = std::min(scalePerPixel(params) * params.inFocusEdgeWidth, highest);
    const auto limited = [&](int cellRow, int cellCol) {
        return std::trunc(std::clamp(cellScales(cellRow, cellCol), lowest, highest));
    };

    // In this plane the rows still count cells while the columns already count pixels, which is
    // how `spreadDown()` reads it.
    const IndexRect cells = grid.cells();
    const Plane<float> rows({cells.row0, grid.pixels.col0, cells.row1, grid.pixels.col1});
    for (int cellRow = cells.row0; cellRow <= cells.row1; ++cellRow) {
        for (int col = grid.pixels.col0; col <= grid.pixels.col1; ++col) {
            const auto [left, right, weight] = grid.blendAtCol(col);
            rows(cellRow, col) =
                limited(cellRow, left) * weight + limited(cellRow, right) * (1 - weight);
        }
    }
    return rows;
}

WidthPlane spreadDown(const Plane<float>& cellRows, const CellGrid& grid,
                      const SegmentationParams& params, SubProgress progress)
{
    // Rounded up, so widths come out slightly low. For 40960 the divisor is 282 instead of 281.4,
    // and one pixel becomes 145 units, which `quantiseScale()` still rounds to 1.
    const double scalePerUnit = std::ceil(scalePerPixel(params) * PixelsPerUnit);
    const IndexRect rect = grid.pixels;
    const WidthPlane widths(rect);
    for (int row = rect.row0; row <= rect.row1; ++row) {
        reportRow(progress, row - rect.row0, rect.rows());
        const CellBlend blend = grid.blendAtRow(row);
        const float* upper = cellRows.row(blend.first);
        const float* lower = cellRows.row(blend.second);
        std::uint16_t* width = widths.row(row);
        for (int col = rect.col0; col <= rect.col1; ++col) {
            const float scale = upper[col] * blend.weight + lower[col] * (1 - blend.weight);
            width[col] = static_cast<std::uint16_t>(scale / scalePerUnit);
        }
    }
    return widths;
}

void relaxChamfer(std::uint16_t* widths, const std::uint16_t* neighbours, int count, int step)
{
    for (int i = 0; i < count; ++i)
        widths[i] = std::min(widths[i], static_cast<std::uint16_t>(neighbours[i] + step));
}

/// One pass of a chamfer transform: down and to the right for a `direction` of 1, back for -1.
void limitGrowth(const WidthPlane& widths, int direction, SubProgress progress)
{
    const IndexRect rect = widths.rect();
    const int cols = rect.cols();
    for (int done = 0; done < rect.rows(); ++done) {
        reportRow(progress, done, rect.rows());
        const int row = direction > 0 ? rect.row0 + done : rect.row1 - done;
        std::uint16_t* line = &widths(row, rect.col0);
        if (done > 0) {
            const std::uint16_t* previous = &widths(row - direction, rect.col0);
            // Straight across first, then the diagonals: moving `line` on by one pairs each pixel
            // with the neighbour to its left, moving `previous` on pairs it with the one to its
            // right.
            relaxChamfer(line, previous, cols, StraightStep);
            relaxChamfer(line + 1, previous, cols - 1, DiagonalStep);
            relaxChamfer(line, previous + 1, cols - 1, DiagonalStep);
        }

        int col = direction > 0 ? 0 : cols - 1;
        // Follows the step from the previous row, so that what was lowered there spreads along
        // this row too. Going right, 100, 500, 500 becomes 100, 170, 240.
        for (int limit = line[col]; col >= 0 && col < cols; col += direction) {
            limit = std::min<int>(line[col], limit + StraightStep);
            line[col] = static_cast<std::uint16_t>(limit);
        }
    }
}

BytePlane quantiseScale(const WidthPlane& widths)
{
    const IndexRect rect = widths.rect();
    const BytePlane pixels(rect);
    for (int row = rect.row0; row <= rect.row1; ++row) {
        const std::uint16_t* line = &widths(row, rect.col0);
        std::transform(line, line + rect.cols(), &pixels(row, rect.col0), [](std::uint16_t width) {
            // The cast drops the fraction, so the added half makes it round: 218 units give 1
            // pixel and 219 give 2.
            const float halfUp = width / UnitsPerPixel + 0.5F;
            return static_cast<std::uint8_t>(halfUp);
        });
    }
    return pixels;
}

} // namespace

BytePlane makeScaleMap(const Plane<float>& cellScales, const IndexRect& imageRect,
                       const SegmentationParams& params, SubProgress progress)
{
    const CellGrid grid{imageRect, params.resolution};
    const WidthPlane widths =
        spreadDown(spreadAcross(cellScales, grid, params), grid, params, progress.child(0.5F));
    limitGrowth(widths, 1, progress.child(0.75F));
    // The first pass carries a narrow width only onwards in its own direction. This one starts
    // from its result and carries it back the other way.
    limitGrowth(widths, -1, progress.child(1));
    return quantiseScale(widths);
}

} // namespace classification
