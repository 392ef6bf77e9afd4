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

    /// Indexed, 0 outside the shape, placed by its offset. Null when nothing is built, or when it
    /// was built at another resolution than the model's.
    const QImage* picture() const;
    const KxImageDescriptor* descriptor() const { return picture() ? &m_descriptor : nullptr; }

    bool optionsDiffer(const BlendingOptions& options) const;
    bool statusesDiffer(const QImage& statuses) const;

    /// Takes the other's values where both shapes cover a pixel.
    void mergeFrom(const PixelState& other);

    /// Captures a patch's statuses and options in its shape's state, and tells the other patches.
    static void takeRegionStatus(ZoModel& model, ZoRegion& region);

private:
    QImage m_picture;
    KxImageDescriptor m_descriptor{};
    int m_divisor = 0;
    bool m_saved = false;
    QVariant m_options;
};
