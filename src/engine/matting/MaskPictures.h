#pragma once

#include "engine/base/PixelDepth.h"
#include "engine/base/Plane.h"

namespace orvane::matting {

/// The output pixels that a rectangle of statuses covers.
constexpr IndexRect scaleRect(const IndexRect& rect, int scale)
{
    return {rect.row0 * scale, rect.col0 * scale, (rect.row1 + 1) * scale - 1,
            (rect.col1 + 1) * scale - 1};
}

/// What every step of one mask generation reads and writes.
template <typename Depth>
struct MaskPictures {
    using Pixel = typename Depth::Pixel;

    Plane<Pixel> output;          ///< The rectangle being generated, at full resolution.
    Plane<Pixel> source;          ///< The photo over the same rectangle. Never written.
    BytePlane status;             ///< At working resolution.
    int scale = 1;                ///< Output pixels to a status pixel, along both axes.
    int opaqueAlpha = Depth::Max; ///< A source pixel with less alpha is left alone.

    bool isOpaque(const Pixel& pixel) const { return pixel.alpha() >= opaqueAlpha; }

    IndexRect outputRectOf(const IndexRect& statusRect) const
    {
        return intersectRects(scaleRect(statusRect, scale), output.rect());
    }
};

} // namespace orvane::matting
