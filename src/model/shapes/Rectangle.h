#pragma once

#include "model/shapes/Shape.h"

#include <array>

/// An upright rectangle: a patch's outline or the preview rectangle.
class Rectangle : public Shape {
public:
    enum class Snap { Off = 0, ToWorkingPixels = 1 };

    /// Has no size until setSecondCorner().
    Rectangle(QPointF corner, Snap snap);
    Rectangle(const QVariant& saved, Snap snap);
    QVariant toVariant() const;

    /// Stretches the rectangle from its first corner, within the picture.
    void setSecondCorner(QPointF point);

    /// Its width or height may be negative during a drag.
    QRectF boundingRect() const override { return m_rect; }
    bool contains(QPointF point) const override { return m_rect.contains(point); }

    ShapeHit hitTest(QPointF point) const override;
    void beginDrag(ShapeHit& hit, QPointF point) override;
    void dragTo(ShapeHit& hit, QPointF point) override;
    bool endDrag() override;

private:
    void paint(QPainter* painter, const QRectF& clip, DrawMode mode, double scale) override;
    QPointF snapped(QPointF point) const;

    /// Clockwise from the top left.
    std::array<QPointF, 4> corners() const;

    Snap m_snap;
    QPointF m_corner1;
    QRectF m_rect;
    bool m_modified = false;
};
