#pragma once

#include "model/shapes/Shape.h"

namespace vd {

/// Closed, the outline of a patch; open, the line of a forced edge.
class Polygon : public Shape {
public:
    explicit Polygon(const QVariant& saved);
    QVariant toVariant() const;

    const QPolygonF& vertices() const { return m_polygon; }

    QRectF boundingRect() const override;

    /// Takes the polygon as closed, whether it is or not.
    bool contains(QPointF point) const override;

    ShapeHit hitTest(QPointF point) const override;
    void beginDrag(ShapeHit& hit, QPointF point) override;
    void dragTo(ShapeHit& hit, QPointF point) override;
    bool endDrag() override { return m_modified; }

private:
    bool isClosed() const { return m_openness == 1; }
    void paint(QPainter* painter, const QRectF& clip, DrawMode mode, double scale) override;
    void paintUnfinished(QPainter* painter) const;
    void paintBody(QPainter* painter) const;
    QRectF edgesAround(int vertex) const;

    QPolygonF m_polygon;
    int m_openness; ///< 1 closed, 0 open.
    bool m_modified = false;
};

} // namespace vd
