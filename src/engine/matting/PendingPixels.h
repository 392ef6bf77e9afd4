/// What the passes of mask generation have in common: they differ only in how they unmix a pixel.
#pragma once

#include "engine/base/Float4.h"
#include "engine/base/WorkerPool.h"
#include "engine/matting/MaskPictures.h"
#include "engine/matting/StatusGrid.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace orvane::matting {

/// The local foreground and background colours, of which a pixel is taken to be a mixture.
struct ColourEstimates {
    Float4 foreground;
    Float4 background;

    /// Where a corner is known to be kept or deleted, the pixel's own colour is the better
    /// estimate.
    ColourEstimates pulledTowards(Float4 colour, const Corners& corners) const
    {
        return {corners.keepWeight * colour + (1 - corners.keepWeight) * foreground,
                corners.deleteWeight * colour + (1 - corners.deleteWeight) * background};
    }

    Float4 difference() const { return background - foreground; }
};

/// Rises from 0 to 1 with neither slope nor curvature at its ends.
constexpr float smootherStep(float x)
{
    return x * x * x * (x * (6 * x - 15) + 10);
}

template <typename Depth>
typename Depth::Pixel bandPixel(Float4 colour, float transparency)
{
    return {Depth::toChannel(colour[0]), Depth::toChannel(colour[1]), Depth::toChannel(colour[2]),
            Depth::toChannel((1 - transparency) * Depth::BandAlphaFactor)};
}

/// Writes the opaque pixels of a run as wholly kept or wholly deleted.
template <typename Depth>
void writeSettledRun(const MaskPictures<Depth>& pictures, int row, PixelRun run)
{
    // As whole words, and without a branch, several pixels go at a time.
    using Pixel = typename Depth::Pixel;
    using Word = std::conditional_t<sizeof(Pixel) == 4, std::uint32_t, std::uint64_t>;
    static_assert(std::endian::native == std::endian::little);
    constexpr int AlphaShift = Pixel::Alpha * 8 * sizeof(typename Depth::Channel);

    const bool keep = run.kind == PixelRun::Kind::Keep;
    const Word colourBits = keep ? (Word{1} << AlphaShift) - 1 : 0;
    const Word alphaBits = keep ? Word{Depth::Max} << AlphaShift : 0;
    const int opaqueAlpha = pictures.opaqueAlpha;
    const Pixel* source = pictures.source.row(row);
    Pixel* output = pictures.output.row(row);
    for (int col = run.firstCol; col <= run.lastCol; ++col) {
        const auto photo = std::bit_cast<Word>(source[col]);
        const auto before = std::bit_cast<Word>(output[col]);
        const bool opaque = static_cast<int>(photo >> AlphaShift) >= opaqueAlpha;
        const Word after = opaque ? (photo & colourBits) | alphaBits : before;
        std::memcpy(&output[col], &after, sizeof after);
    }
}

template <typename Depth, typename OnMixed>
void examineRun(const MaskPictures<Depth>& pictures, const StatusGrid& grid, int row, PixelRun run,
                OnMixed& onMixed)
{
    constexpr double Certain = 0.99;

    for (int col = run.firstCol; col <= run.lastCol; ++col) {
        if (!isPending(grid.nearestStatus(row, col))
            || !pictures.isOpaque(pictures.source(row, col)))
            continue;

        const Corners corners = grid.cornersAround(row, col);
        if (corners.keepWeight > Certain)
            writeSettledRun(pictures, row, {PixelRun::Kind::Keep, col, col});
        else if (corners.deleteWeight > Certain)
            writeSettledRun(pictures, row, {PixelRun::Kind::Delete, col, col});
        else
            onMixed(row, col, corners);
    }
}

/// Goes through the opaque pixels of `area` whose nearest status is pending. Writes those that lie
/// on keep or on delete, and hands each of the others to `onMixed(row, col, corners)`.
///
/// Strips of rows run in parallel, each with a copy of `onMixed`.
template <typename Depth, typename OnMixed>
void writePendingPixels(const MaskPictures<Depth>& pictures, const StatusGrid& grid,
                        const IndexRect& area, const OnMixed& onMixed, SubProgress progress)
{
    constexpr int StripHeight = 16;

    const auto writeStrip = [&](const IndexRect& strip, SubProgress) {
        StatusGrid::RunFinder finder(grid);
        OnMixed onMixedInStrip = onMixed;
        for (int row = strip.row0; row <= strip.row1; ++row) {
            for (const PixelRun& run : finder.runsOf(row, strip.col0, strip.col1)) {
                if (run.kind == PixelRun::Kind::Examine)
                    examineRun(pictures, grid, row, run, onMixedInStrip);
                else if (run.kind != PixelRun::Kind::Skip)
                    writeSettledRun(pictures, row, run);
            }
        }
    };
    WorkerPool::runStrips(area, StripHeight, writeStrip, progress);
}

} // namespace orvane::matting
