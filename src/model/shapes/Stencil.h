// One-bit pictures in which a set pixel is part of a shape.
#pragma once

#include <QImage>

/// With these colours, painting in Qt::color1 sets pixels.
inline QList<QRgb> stencilColours()
{
    return {QColor(Qt::color0).rgb(), QColor(Qt::color1).rgb()};
}

inline QImage emptyStencil(QSize size)
{
    QImage stencil(size, QImage::Format_Mono);
    stencil.setColorTable(stencilColours());
    stencil.fill(0);
    return stencil;
}

/// The same pixels as one byte each, with their top-left corner at `position`.
inline QImage placedMask(const QImage& stencil, QPoint position)
{
    QImage mask = stencil.convertToFormat(QImage::Format_Indexed8);
    mask.setOffset(position);
    return mask;
}
