#pragma once

#include <QRectF>

#include <algorithm>

/// Stands for no area at all, where a null rectangle would still have a place.
inline constexpr QRectF NoRectangle(0, 0, -1, -1);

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
