#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Plane.h"
#include "engine/base/Progress.h"
#include "engine/matting/Palette.h"

#include <vector>

namespace orvane::matting {

/// Which pixels feed a pyramid: those whose status has the class and is marked for the pass.
struct PaletteSampling {
    BytePlane status; ///< Pixels that it does not cover are not sampled.
    int scale;        ///< Picture pixels to a status pixel.
    std::uint8_t classMask;
};

/// One level of a pyramid: a palette for each of its cells.
struct PaletteLevel {
    IndexRect cells; ///< Those that may hold colours.
    std::vector<PaletteRow> rows;

    Palette at(int row, int col) const
    {
        return cells.contains(row, col) ? rows[row - cells.row0][col - cells.col0] : Palette{};
    }
};

/// The colours of one class around any pixel, for ever wider meanings of "around".
///
/// Cell (i, j) of level n covers the square of 2 << n pixels from (i, j) times that size. The last
/// level has one cell for the whole picture. A picture without pixels has no levels.
using PalettePyramid = std::vector<PaletteLevel>;

/// Colours that lie further apart than `splitDistance` end up in different clusters.
template <typename Channel>
PalettePyramid buildPalettePyramid(const Plane<utility::Colour<Channel>>& picture,
                                   const PaletteSampling& sampling, double splitDistance,
                                   SubProgress progress);

/// The palette around a pixel at `level`, which is raised until its cell has colours. Empty only
/// when the whole pyramid is.
Palette paletteAt(const PalettePyramid& pyramid, IndexPoint pixel, int& level);

} // namespace orvane::matting
