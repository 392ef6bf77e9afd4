/// How a caller's buffers and rectangles become the engine's: checked, clipped and never copied.
#pragma once

#include "engine/base/Plane.h"

#include <kestrix/kestrix.h>

#include <cstdint>
#include <optional>

namespace kestrix {

/// Whether a picture has pixels, and few enough for an int to count them with their margins.
constexpr bool isUsableSize(int width, int height)
{
    constexpr std::int64_t MaxPixels = 1 << 30;
    return width > 0 && height > 0 && std::int64_t{width} * height <= MaxPixels;
}

/// A view of a caller's buffer with its first pixel at (0, 0). Empty when the arguments describe no
/// picture. Only a buffer that the caller passed as writable may be written.
template <typename Pixel>
Plane<Pixel> clientPicture(int width, int height, int bytesPerLine, const std::uint8_t* pixels)
{
    const int stride = bytesPerLine / static_cast<int>(sizeof(Pixel));
    if (!pixels || !isUsableSize(width, height) || stride < width)
        return {};
    auto* first = reinterpret_cast<Pixel*>(const_cast<std::uint8_t*>(pixels));
    return Plane<Pixel>::over(first, {0, 0, height - 1, width - 1}, stride);
}

/// The part of a caller's rectangle, whatever its numbers, that lies inside `bounds`.
IndexRect clippedRect(const KxRect& rect, const IndexRect& bounds);

/// All 0 for an empty rectangle.
KxRect clientRect(const IndexRect& rect);

/// A rectangle, and optionally a caller's byte for each of its pixels.
struct RegionMask {
    /// The part of a descriptor that lies inside `clip`. Nothing when it is null or malformed.
    static std::optional<RegionMask> from(const KxImageDescriptor* descriptor,
                                          const IndexRect& clip);

    IndexRect bounds;
    BytePlane mask; ///< Empty when the region is all of `bounds`.
};

} // namespace kestrix
