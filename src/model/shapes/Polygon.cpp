/*
 * Draws, hit-tests and drags a polygon in image coordinates, either closed or as an open line.
 * hitTest() looks for a vertex, then an edge, then the inside, and its result goes through
 * beginDrag() to dragTo(): a vertex hit moves that point, other hits move the whole polygon. A
 * drag step reports the area covered before and after it for repainting.
 */
#include "model/shapes/Polygon.h"

#include "model/ZoModel.h"
#include "model/shapes/RectangleMaths.h"

#include <QPainter>

namespace vd {
namespace {

bool isNearEdge(QPointF from, QPointF to, QPointF point, double tolerance)
{
    // The cross product is the distance from the line times the edge's length, so comparing
    // squares needs no root or division. For (0, 0) to (10, 0), point (4, 2) and tolerance 3 it is
    // -20, and 400 < 100 * 9. The rectangle test shuts out points well beyond the ends.
    const QPointF along = to - from;
    const double cross = along.y() * (point.x() - from.x()) - along.x() * (point.y() - from.y());
    return grownBy(QRectF(from, to).normalized(), tolerance).contains(point)
        && cross * cross < QPointF::dotProduct(along, along) * tolerance * tolerance;
}

} // namespace

Polygon::Polygon(const QVariant& saved)
    : m_polygon(saved.toMap().value("qpoly_").value<QPolygonF>())
    , m_openness(saved.toMap().value("openness_").toInt())
{}

QVariant Polygon::toVariant() const
{
    return QVariantMap{{"qpoly_", m_polygon}, {"openness_", m_openness}};
}

QRectF Polygon::boundingRect() const
{
    return m_polygon.boundingRect();
}

bool Polygon::contains(QPointF point) const
{
    return m_polygon.containsPoint(point, Qt::OddEvenFill);
}

void Polygon::paint(QPainter* painter, const QRectF& clip, DrawMode mode, double scale)
{
    if (!overlapOrTouch(boundingRect(), clip))
        return;

    if (mode == DrawMode::Unfinished)
        paintUnfinished(painter);
    else if (mode == DrawMode::EngineOutline && isClosed() && !outline().bounds().isEmpty())
        outline().draw(painter, clip);
    else
        paintBody(painter);

    if (mode == DrawMode::WithHandles) {
        // Half of the scale is also the tolerance that Shape::draw() sets, so a handle covers the
        // area in which hitTest() finds its vertex.
        for (const QPointF& vertex : std::as_const(m_polygon)) {
            if (const QRectF handle = squareAround(vertex, scale / 2); handle.intersects(clip))
                painter->drawRect(handle);
        }
    }
}

void Polygon::paintUnfinished(QPainter* painter) const
{
    painter->drawPolyline(m_polygon);
    // With two points, the closing edge would run back over the one just drawn.
    if (!isClosed() || m_polygon.size() < 3)
        return;

    const QPen solid = painter->pen();
    QPen dashed = solid;
    dashed.setStyle(Qt::DashLine);
    dashed.setCapStyle(Qt::FlatCap);
    painter->setPen(dashed);
    painter->drawLine(m_polygon.first(), m_polygon.last());
    painter->setPen(solid);
}

void Polygon::paintBody(QPainter* painter) const
{
    if (isClosed())
        painter->drawPolygon(m_polygon, Qt::OddEvenFill);
    else
        painter->drawPolyline(m_polygon);
}

ShapeHit Polygon::hitTest(QPointF point) const
{
    if (!grownBy(boundingRect(), tolerance()).contains(point))
        return {};

    const int vertices = int(m_polygon.size());
    for (int i = 0; i < vertices; ++i) {
        if (squareAround(m_polygon[i], tolerance()).contains(point))
            return {ShapeHit::Vertex, i, point, {}, Qt::SizeAllCursor};
    }
    // Four vertices make four edges when closed, the last from 3 back to 0 by way of the modulo,
    // and three when open.
    const int edges = m_openness != 0 ? vertices : vertices - 1;
    for (int i = 0; i < edges; ++i) {
        if (isNearEdge(m_polygon[i], m_polygon[(i + 1) % vertices], point, tolerance()))
            return {ShapeHit::Edge, i, point, {}, Qt::OpenHandCursor};
    }
    if (isClosed() && contains(point))
        return {ShapeHit::Inside, 0, point, {}, Qt::OpenHandCursor};
    return {};
}

void Polygon::beginDrag(ShapeHit& hit, QPointF point)
{
    m_modified = false;
    hit.pressPoint = point;
    if (hit.kind == ShapeHit::Vertex)
        hit.offset = point - m_polygon[hit.index];
}

void Polygon::dragTo(ShapeHit& hit, QPointF point)
{
    m_modified = true;
    QRectF dirty;
    if (hit.kind == ShapeHit::Vertex) {
        dirty = edgesAround(hit.index);
        m_polygon[hit.index] = point - hit.offset;
        dirty |= edgesAround(hit.index);
    } else {
        dirty = boundingRect();
        // The press point moves along, so a call shifts by the step since the last one.
        m_polygon.translate(point - std::exchange(hit.pressPoint, point));
        dirty |= boundingRect();
    }
    emit ZoModel::instance()->rectDirty(dirty, DirtyHint::OutlineAppearedOrGone);
}

QRectF Polygon::edgesAround(int vertex) const
{
    // Adding the count keeps the remainder from going negative: of 5 vertices, number 0 has (0 + 5
    // - 1) % 5 = 4 before it.
    const qsizetype count = m_polygon.size();
    return QPolygonF({m_polygon[(vertex + count - 1) % count], m_polygon[vertex],
                      m_polygon[(vertex + 1) % count]})
        .boundingRect();
}

} // namespace vd
