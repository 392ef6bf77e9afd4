#pragma once

#include "compose/items/PicturePyramid.h"

/// A picture as the canvas and the navigator draw it: without grain when it is small, and with
/// sharp square pixels when it is much enlarged.
class ShownPicture {
public:
    /// May share the picture's memory, which must therefore not be the engine's to write.
    explicit ShownPicture(const QImage& picture = {});

    bool isNull() const { return m_picture.isNull(); }
    QSize size() const { return m_picture.size(); }
    /// Tells one picture from another.
    qint64 cacheKey() const { return m_picture.cacheKey(); }

    /// Fills the target with the whole picture.
    void draw(QPainter& painter, const QRectF& target) const;

private:
    QPixmap m_picture;
    mutable PicturePyramid m_pyramid;
};
