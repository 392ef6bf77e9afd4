#pragma once

#include "model/shapes/Shape.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>

/// The mark that a round brush leaves, held as one bit a working pixel. Its operations take image
/// coordinates, read the brush size afresh and ask the canvas to repaint what they change.
class Brushing : public Shape {
public:
    /// An empty stroke on the model's picture.
    explicit Brushing(const QColor& colour);
    explicit Brushing(const QVariant& saved);
    ~Brushing() override;

    QVariant toVariant() const;

    /// The picture in a saved stroke: white where it is painted, black elsewhere.
    static QImage storedBitmap(const QVariantMap& saved);

    /// Paints a dot.
    void beginStroke(QPointF imagePos);

    /// Paints a straight segment from the last painted point.
    void strokeTo(QPointF imagePos);

    /// Shows, without painting it, the segment that strokeTo() would paint.
    void moveLineEnd(QPointF imagePos);
    void clear();

    /// Empty while nothing is painted.
    QRectF boundingRect() const override;
    bool contains(QPointF imagePos) const override;

    /// Ignores the pen and the brush, and is never null on a picture.
    QImage rasterise(const QPen& pen, const QBrush& brush) override;

    /// The bounding rectangle becomes the outline's.
    void setOutline(const KxSession* session) override;

    ShapeHit hitTest(QPointF imagePos) const override;
    void beginDrag(ShapeHit&, QPointF) override {}
    void dragTo(ShapeHit&, QPointF) override {}
    bool endDrag() override { return false; }

private:
    /// An opaque stroke takes its alpha from the painter's pen.
    void paint(QPainter* painter, const QRectF& clip, DrawMode mode, double scale) override;
    void paintPixels(QPainter* painter, const QRectF& visible);
    void paintSegment(QPointF from, QPointF to);

    /// The whole pixels of the picture that the brush can reach on its way between two points.
    QRectF reachOf(QPointF from, QPointF to) const;

    /// Null while no straight line is being shown.
    QRectF reachOfLinePreview() const;

    QImage m_picture;
    QPainterPath m_path; ///< In image coordinates. Saved, never drawn.
    QColor m_colour;

    // In working coordinates
    QRectF m_bounds;
    QPointF m_anchor;
    QPointF m_lineEnd;
};
