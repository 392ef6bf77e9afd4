/*
 * Stretches, draws, hit-tests and drags an upright rectangle in image coordinates, on whole
 * working pixels if snapping is on. setSecondCorner() pulls it out from the fixed first corner and
 * clips it to the picture. Later changes run from hitTest() through beginDrag() and dragTo() to
 * endDrag(), with the hit's index and offset telling which corner is held and where.
 */
#include "model/shapes/Rectangle.h"

#include "model/WorkingCoords.h"
#include "model/ZoModel.h"
#include "model/shapes/RectangleMaths.h"

#include <QPainter>

#include <cmath>

Rectangle::Rectangle(QPointF corner, Snap snap)
    : m_snap(snap)
    , m_corner1(snapped(corner))
    , m_rect(m_corner1, m_corner1)
{}

Rectangle::Rectangle(const QVariant& saved, Snap snap)
    : m_snap(snap)
    , m_corner1(saved.toMap().value("corner1_").toPointF())
    , m_rect(saved.toMap().value("rect_").toRectF())
{}

QVariant Rectangle::toVariant() const
{
    return QVariantMap{{"rect_", m_rect}, {"corner1_", m_corner1}, {"snap_", int(m_snap)}};
}

QPointF Rectangle::snapped(QPointF point) const
{
    if (m_snap == Snap::Off)
        return point;

    // Halves go up on both sides of the origin, so that a drag across it takes even steps.
    const QPointF working = toWorkingCoords(point);
    // 2.5 goes to 3 and -2.5 to -2, where std::round() would give -3.
    return fromWorkingCoords(QPointF(std::floor(working.x() + 0.5), std::floor(working.y() + 0.5)));
}

std::array<QPointF, 4> Rectangle::corners() const
{
    return {m_rect.topLeft(), m_rect.topRight(), m_rect.bottomRight(), m_rect.bottomLeft()};
}

void Rectangle::setSecondCorner(QPointF point)
{
    ZoModel* model = ZoModel::instance();
    const QRectF picture = model->imageRect();
    const QRectF stretched = QRectF(m_corner1, snapped(point)).normalized();

    QRectF dirty = m_rect;
    // A rectangle without size intersects nothing in Qt, so a single point on the picture has a
    // case of its own. A stretch with width but no height ends up in the last case.
    if (stretched.isNull() && picture.contains(stretched.topLeft())) {
        m_rect = stretched;
    } else if (stretched.intersects(picture)) {
        m_rect = stretched & picture;
        dirty = dirty.isEmpty() ? m_rect : dirty | m_rect;
    } else {
        m_rect = NoRectangle;
    }
    if (!dirty.isEmpty())
        emit model->rectDirty(dirty, DirtyHint::OutlineRedrawn);
}

void Rectangle::paint(QPainter* painter, const QRectF& clip, DrawMode mode, double /*scale*/)
{
    if (mode == DrawMode::EngineOutline && !outline().bounds().isEmpty())
        outline().draw(painter, clip);
    else
        painter->drawRect(m_rect);

    if (mode == DrawMode::WithHandles) {
        for (const QPointF& corner : corners())
            painter->drawRect(squareAround(corner, tolerance()));
    }
}

ShapeHit Rectangle::hitTest(QPointF point) const
{
    if (!grownBy(m_rect, tolerance()).contains(point))
        return {};
    // Shrinking by the tolerance leaves a frame for the tests below, where corners go before
    // edges.
    if (grownBy(m_rect, -tolerance()).contains(point))
        return {ShapeHit::Inside, 0, point, {}, Qt::OpenHandCursor};

    const auto all = corners();
    for (int i = 0; i < int(all.size()); ++i) {
        if (squareAround(all[i], tolerance()).contains(point))
            return {
                ShapeHit::Vertex, i, point, {}, i % 2 ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor};
    }
    return {ShapeHit::Edge, 0, point, {}, Qt::OpenHandCursor};
}

void Rectangle::beginDrag(ShapeHit& hit, QPointF point)
{
    m_modified = false;
    // Keeps the grabbed spot under the pointer: without snapping, corner (10, 10) pressed at (12,
    // 11) gives offset (2, 1), so a drag to (22, 21) puts it at (20, 20).
    hit.offset = point - corners()[hit.kind == ShapeHit::Vertex ? hit.index : 0];
}

void Rectangle::dragTo(ShapeHit& hit, QPointF point)
{
    // In the order of corners(), since hit.index counts through both.
    static constexpr std::array setCorner{&QRectF::setTopLeft, &QRectF::setTopRight,
                                          &QRectF::setBottomRight, &QRectF::setBottomLeft};
    m_modified = true;
    const QRectF before = m_rect;
    const QPointF target = snapped(point - hit.offset);
    // A corner pulled past its opposite makes the width or height negative. That stays until
    // endDrag(), so that hit.index goes on naming the same corner.
    if (hit.kind == ShapeHit::Vertex)
        (m_rect.*setCorner[hit.index])(target);
    else if (hit.kind != ShapeHit::None)
        m_rect.moveTopLeft(target);

    const QRectF dirty = before | m_rect.normalized();
    emit ZoModel::instance()->rectDirty(dirty, DirtyHint::OutlineAppearedOrGone);
}

bool Rectangle::endDrag()
{
    m_rect = m_rect.normalized();
    return m_modified;
}
