#pragma once

#include "engine/base/IndexRect.h"

#include <algorithm>
#include <cmath>

namespace classification {

/// Where a pixel lies between the centres of two cells, along one axis. At the border of the grid
/// both are the same cell.
struct CellBlend {
    int first;
    int second;
    float weight; ///< Of the first.
};

/// The square cells into which the segmentation divides a picture.
///
/// It measures blocks of 2 x 2 pixels rather than pixels. A block goes by the indices of its top
/// left pixel, and belongs to that pixel's cell.
struct CellGrid {
    IndexRect pixels;
    int resolution; ///< The side of a cell.

    IndexRect cells() const { return pixels.isEmpty() ? pixels : divideRect(pixels, resolution); }
    IndexRect blocks() const { return addRects(pixels, {0, 0, -1, -1}); }

    IndexRect pixelsOf(int cellRow, int cellCol) const
    {
        const int row = cellRow * resolution;
        const int col = cellCol * resolution;
        return intersectRects({row, col, row + resolution - 1, col + resolution - 1}, pixels);
    }

    float cellsPerPixel() const { return 1 / static_cast<float>(resolution); }

    CellBlend blendAtRow(int row) const { return blendAt(row, pixels.row0, pixels.row1); }
    CellBlend blendAtCol(int col) const { return blendAt(col, pixels.col0, pixels.col1); }

private:
    CellBlend blendAt(int pixel, int firstPixel, int lastPixel) const
    {
        const float position = (static_cast<float>(pixel) + 0.5F) * cellsPerPixel();
        const int first = static_cast<int>(std::floor(position - 0.5F));
        return {std::max(first, firstPixel / resolution),
                std::min(first + 1, lastPixel / resolution),
                static_cast<float>(first) + 1.5F - position};
    }
};

} // namespace classification
