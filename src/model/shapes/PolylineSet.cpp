/*
 * Copies the engine's polylines into image coordinates, so that drawing and hit-testing work
 * without the session. rebuild() also stores a rectangle for each line and one around them all,
 * which lets draw() and hitTest() pass over lines out of reach before they look at points.
 */
#include "model/shapes/PolylineSet.h"

#include "model/ZoModel.h"
#include "model/shapes/RectangleMaths.h"

#include <QPainter>
#include <kestrix/kestrix.h>

#include <span>

namespace {

QPolygonF inImageCoords(const KxPolyline& line, float divisor)
{
    QPolygonF points;
    points.reserve(line.numPoints);
    // Coordinates lie in x, y pairs: with a divisor of 2, line point (7, 3) becomes (14, 6).
    for (int i = 0; i < line.numPoints; ++i)
        points.append({divisor * line.points[2 * i], divisor * line.points[2 * i + 1]});
    return points;
}

bool isNearSegment(const QPolygonF& points, QPointF point, double tolerance)
{
    // Starting from the last point adds the closing segment. The list must not be empty, which
    // hitTest() ensures, as an empty rectangle contains no point.
    QPointF previous = points.last();
    for (const QPointF& vertex : points) {
        if ((squareAround(previous, tolerance) | squareAround(vertex, tolerance)).contains(point))
            return true;
        previous = vertex;
    }
    return false;
}

} // namespace

void PolylineSet::rebuild(const KxSession* session)
{
    m_entries.clear();
    m_bounds = NoRectangle;
    if (!session)
        return;

    const auto divisor = float(ZoModel::instance()->resolutionDivisor());
    for (const KxPolyline& line : std::span(session->polylines, session->numPolylines)) {
        const QPolygonF points = inImageCoords(line, divisor);
        const QRectF bounds = points.boundingRect();
        m_entries.append({bounds, points});
        // NoRectangle is not null to Qt, so a union with it would stretch the bounds to the
        // origin.
        m_bounds = m_bounds.isEmpty() ? bounds : m_bounds | bounds;
    }
}

void PolylineSet::draw(QPainter* painter, const QRectF& clip) const
{
    const QPainter::RenderHints hints = painter->renderHints();
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (const Entry& entry : m_entries) {
        if (overlapOrTouch(entry.bounds, clip))
            painter->drawPolyline(entry.points);
    }
    painter->setRenderHints(hints);
}

ShapeHit PolylineSet::hitTest(QPointF point, double tolerance) const
{
    if (!grownBy(m_bounds, tolerance).contains(point))
        return {};
    for (const Entry& entry : m_entries) {
        if (entry.bounds.contains(point) && isNearSegment(entry.points, point, tolerance))
            return {.kind = ShapeHit::Edge, .pressPoint = point, .cursor = Qt::ArrowCursor};
    }
    return {};
}
