/*
 * Builds a shape's mask for the engine and lets a patch's mask double as a record of the status
 * classes under it. build() makes the pixels; takeRegionStatus() later overwrites the non-zero
 * ones in place, notes the blending options and hands the values to overlapping patches.
 * optionsDiffer() and statusesDiffer() compare that record with the present.
 */
#include "model/shapes/PixelState.h"

#include "model/ZoModel.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/Shape.h"
#include "model/status/ZoStatusArray.h"
#include "picture/ImageDescriptor.h"

namespace {

std::uint8_t classAt(const QImage& statuses, int x, int y)
{
    return statuses.constScanLine(y)[x] & KxStatusClassMask;
}

} // namespace

void PixelState::build(Shape& shape, const QPen& pen, const QBrush& brush)
{
    m_picture = shape.rasterise(pen, brush);
    if (!m_picture.isNull())
        m_picture.setColorCount(KxStatusBlend + 1);
    // Comes last, since setColorCount() may detach the picture and so move its pixels.
    m_descriptor = imageDescriptor(m_picture);
}

void PixelState::clear()
{
    m_picture = {};
    m_descriptor = {};
}

bool PixelState::optionsDiffer(const BlendingOptions& options) const
{
    return m_options != options.toVariant();
}

bool PixelState::statusesDiffer(const QImage& statuses) const
{
    // Without a record there is nothing to compare with, which counts as a change.
    if (!m_saved || !picture())
        return true;
    bool differ = false;
    forEachPixel(
        [&](int x, int y, std::uint8_t saved) { differ |= classAt(statuses, x, y) != saved; });
    return differ;
}

void PixelState::mergeFrom(const PixelState& other)
{
    other.forEachPixel([this](int x, int y, std::uint8_t value) {
        if (covers(x, y))
            setInPlace(x, y, value);
    });
}

void PixelState::takeRegionStatus(ZoModel& model, ZoRegion& region)
{
    PixelState& state = *region.shape()->savedState();
    if (!state.picture())
        return;

    const QImage statuses = model.statusArray().liveImage();
    state.forEachPixel(
        [&](int x, int y, std::uint8_t) { state.setInPlace(x, y, classAt(statuses, x, y)); });
    state.m_saved = true;
    state.m_options = region.blendage().options().toVariant();

    // Overlapping patches take the new values too, or this patch's change could make
    // statusesDiffer() true for them.
    for (ZoRegion* other : model.targets().regions()) {
        if (other != &region)
            other->shape()->savedState()->mergeFrom(state);
    }
}

bool PixelState::covers(int x, int y) const
{
    // With an offset of (100, 50), working point (103, 52) is pixel (3, 2) of the picture.
    const QPoint pixel = QPoint(x, y) - m_picture.offset();
    return m_picture.valid(pixel) && m_picture.pixelIndex(pixel) != 0;
}

void PixelState::setInPlace(int x, int y, std::uint8_t value)
{
    // scanLine() would move the pixels from under the engine if anyone held a copy of the picture.
    const QPoint pixel = QPoint(x, y) - m_picture.offset();
    const_cast<std::uint8_t*>(m_picture.constScanLine(pixel.y()))[pixel.x()] = value;
}
