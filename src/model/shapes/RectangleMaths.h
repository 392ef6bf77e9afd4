#pragma once

#include <QRectF>

#include <algorithm>

inline QRectF grownBy(const QRectF& rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

inline QRectF squareAround(QPointF centre, double halfSide)
{
    return grownBy(QRectF(centre, centre), halfSide);
}

/// Unlike QRectF::intersects(), also true of rectangles that only touch or have no area.
inline bool overlapOrTouch(const QRectF& a, const QRectF& b)
{
    return std::min({a.width(), a.height(), b.width(), b.height()}) >= 0
        && std::max(a.left(), b.left()) <= std::min(a.right(), b.right())
        && std::max(a.top(), b.top()) <= std::min(a.bottom(), b.bottom());
}
