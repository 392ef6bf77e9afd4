/*
 * Clips callers' rectangles to the engine's bounds and lays views over their mask buffers.
 */
#include "engine/api/ClientPicture.h"

namespace kestrix {
namespace {

/// The last index of a span, held between one before `low` and `high`.
int lastIndex(int first, int length, int low, int high)
{
    // Summed in 64 bits, as the caller's numbers may overflow an int. Within 0 to 99, a span of 20
    // from 90 ends at 99, and a negative length from 0 ends at -1, which is empty.
    return static_cast<int>(std::max<std::int64_t>(
        std::min<std::int64_t>(std::int64_t{first} + length - 1, high), low - 1));
}

} // namespace

IndexRect clippedRect(const KxRect& rect, const IndexRect& bounds)
{
    return intersectRects({rect.y, rect.x, lastIndex(rect.y, rect.height, bounds.row0, bounds.row1),
                           lastIndex(rect.x, rect.width, bounds.col0, bounds.col1)},
                          bounds);
}

KxRect clientRect(const IndexRect& rect)
{
    return rect.isEmpty() ? KxRect{} : KxRect{rect.col0, rect.row0, rect.cols(), rect.rows()};
}

std::optional<RegionMask> RegionMask::from(const KxImageDescriptor* descriptor,
                                           const IndexRect& clip)
{
    if (!descriptor)
        return std::nullopt;
    const auto& [rect, bytesPerLine, format, pixels] = *descriptor;
    // Null pixels are not malformed: they select the whole rectangle, and the line length then
    // goes unchecked.
    if (rect.width < 0 || rect.height < 0 || (pixels && bytesPerLine < rect.width))
        return std::nullopt;

    const IndexRect bounds = clippedRect(rect, clip);
    if (!pixels || bounds.isEmpty())
        return RegionMask{bounds, {}};

    const std::ptrdiff_t stride = bytesPerLine;
    // Skips what was clipped off: if row 10 became 12 and column 10 became 15, two lines and five
    // bytes.
    const std::uint8_t* first = pixels + (bounds.row0 - rect.y) * stride + (bounds.col0 - rect.x);
    return RegionMask{bounds, BytePlane::over(const_cast<std::uint8_t*>(first), bounds, stride)};
}

} // namespace kestrix
