#pragma once

#include <QImage>
#include <QVariant>
#include <kestrix/kestrix.h>

class Shape;
class ZoModel;
class ZoRegion;
struct BlendingOptions;

/// A shape's pixels at working resolution, as the engine takes them.
///
/// After a patch's preview the same pixels also hold the statuses that lay under them, so that a
/// later cut-out can tell that the patch has not changed. The engine keeps pointing at a patch's
/// pixels, so they are only ever changed in place.
class PixelState {
public:
    void build(Shape& shape, const QPen& pen, const QBrush& brush);

    /// Drops the pixels.
    void clear();

    /// Drops the claim that the pixels hold statuses.
    void forget() { m_saved = false; }

    /// Indexed, 0 outside the shape, placed by its offset. Null when nothing is built.
    const QImage* picture() const { return m_picture.isNull() ? nullptr : &m_picture; }
    const KxImageDescriptor* descriptor() const { return picture() ? &m_descriptor : nullptr; }

    bool optionsDiffer(const BlendingOptions& options) const;
    bool statusesDiffer(const QImage& statuses) const;

    /// Takes the other's values where both shapes cover a pixel.
    void mergeFrom(const PixelState& other);

    /// Captures a patch's statuses and options in its shape's state, and tells the other patches.
    static void takeRegionStatus(ZoModel& model, ZoRegion& region);

    /// Calls `visit(x, y, value)`, in working coordinates, for each pixel of the shape.
    template <typename Visit>
    void forEachPixel(Visit visit) const
    {
        const auto [left, top, width, height] = m_descriptor.rect;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = m_picture.constScanLine(y);
            for (int x = 0; x < width; ++x) {
                if (row[x] != 0)
                    visit(left + x, top + y, row[x]);
            }
        }
    }

private:
    bool covers(int x, int y) const;
    void setInPlace(int x, int y, std::uint8_t value);

    QImage m_picture;
    KxImageDescriptor m_descriptor{};
    bool m_saved = false;
    QVariant m_options;
};
