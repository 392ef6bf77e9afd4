/*
 * Keeps a brush stroke as a one-bit picture in working pixels and makes screen paint, an engine
 * mask and saved data from it. beginStroke() sets the anchor, strokeTo() paints from there to a
 * new point and moves the anchor on, and moveLineEnd() shifts just the far end of a preview line,
 * which shows while the two ends differ. The bounds decide what is drawn, masked and hit. Painting
 * and display need different colour tables on the same picture, so each sets its own first.
 */
#include "model/shapes/Brushing.h"

#include "model/ModelFrontEnd.h"
#include "model/WorkingCoords.h"
#include "model/ZoModel.h"
#include "model/shapes/RectangleMaths.h"
#include "model/shapes/Stencil.h"

#include <QBitmap>
#include <QPainter>

namespace {

// The floor of half a working pixel keeps Qt from getting a width of 0, which it draws as one
// device pixel at every scale, and leaves reachOf() a margin.
double brushSize()
{
    return std::max(0.5, double(ZoModel::instance()->frontEnd().brushSize()));
}

QPen roundPen(const QColor& colour)
{
    return {colour, brushSize(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void repaint(const QRectF& workingRect)
{
    if (ZoModel* model = ZoModel::existingInstance(); model && !workingRect.isEmpty())
        model->dirtyRectSlot(fromWorkingCoords(workingRect));
}

/// A bitmap that has been through a pixmap or a file may have its two colours in either order.
QImage stencilOfWhitePixels(const QImage& bitmap)
{
    QImage stencil = bitmap.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // The rest of the class takes bit 1 for paint, so the bits are flipped when colour 0 is the
    // light one.
    if (stencil.colorCount() > 0 && qGray(stencil.color(0)) > 127)
        stencil.invertPixels();
    return stencil;
}

} // namespace

Brushing::Brushing(const QColor& colour)
    : m_picture(emptyStencil(ZoModel::instance()->workingSize()))
    , m_colour(colour)
{}

Brushing::Brushing(const QVariant& saved)
{
    const QVariantMap map = saved.toMap();
    m_picture = stencilOfWhitePixels(storedBitmap(map));
    m_path = map.value("path_").value<QPainterPath>();
    m_colour = map.value("color_").value<QColor>();
    m_bounds = map.value("boundingReducedRect_").toRectF();
}

Brushing::~Brushing()
{
    // reachOfLinePreview() may read the brush size through ZoModel::instance(), so the model is
    // tested before the argument is worked out; the test in repaint() would come too late.
    if (ZoModel::existingInstance())
        repaint(m_bounds | reachOfLinePreview());
}

QVariant Brushing::toVariant() const
{
    QImage inverted = m_picture;
    inverted.setColorTable(stencilColours());
    inverted.invertPixels();
    return QVariantMap{{"Bitmap", QBitmap::fromImage(inverted)},
                       {"path_", QVariant::fromValue(m_path)},
                       {"boundingReducedRect_", m_bounds},
                       {"color_", m_colour}};
}

QImage Brushing::storedBitmap(const QVariantMap& saved)
{
    const QVariant bitmap = saved.value("Bitmap");
    return bitmap.typeId() == QMetaType::QBitmap ? bitmap.value<QBitmap>().toImage()
                                                 : bitmap.value<QImage>();
}

// Expects an empty picture. The bounds start afresh but older pixels stay set, and paint() and
// rasterise() would pass over those outside the bounds.
void Brushing::beginStroke(QPointF imagePos)
{
    m_path = QPainterPath(imagePos);
    m_anchor = m_lineEnd = toWorkingCoords(imagePos);
    paintSegment(m_anchor, m_anchor);
    m_bounds = reachOf(m_anchor, m_anchor);
    repaint(m_bounds);
}

void Brushing::strokeTo(QPointF imagePos)
{
    m_path.lineTo(imagePos);
    const QPointF end = toWorkingCoords(imagePos);
    const QRectF painted = reachOf(m_anchor, end);
    // Taken before the anchor moves, because the old preview line has to be wiped too and its
    // place depends on both ends.
    const QRectF dirty = painted | reachOfLinePreview();

    paintSegment(m_anchor, end);
    if (!painted.isEmpty())
        m_bounds |= painted;
    m_anchor = m_lineEnd = end;
    repaint(dirty);
}

void Brushing::moveLineEnd(QPointF imagePos)
{
    const QRectF before = reachOf(m_anchor, m_lineEnd);
    m_lineEnd = toWorkingCoords(imagePos);
    ZoModel::instance()->dirtyRectSlot(fromWorkingCoords(before | reachOf(m_anchor, m_lineEnd)));
}

void Brushing::clear()
{
    const QRectF shown = m_bounds | reachOfLinePreview();
    m_picture.fill(0);
    m_bounds = {};
    m_lineEnd = m_anchor;
    repaint(shown);
}

void Brushing::paintSegment(QPointF from, QPointF to)
{
    if (m_picture.isNull())
        return;
    // paintPixels() leaves display colours in the table, and Qt goes by the table when it paints
    // on a one-bit image.
    m_picture.setColorTable(stencilColours());
    QPainter painter(&m_picture);
    painter.setPen(roundPen(Qt::color1));

    // Qt rounds a hairline's points to the nearest pixel corner, but centres wider pens as given.
    if (painter.pen().widthF() <= 1)
        painter.translate(-0.5, -0.5);
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
}

// Normalising lets a stroke run left or up. With a brush of 5, a line from (20, 10) to (10, 10)
// sweeps (7.5, 7.5) to (22.5, 12.5), which aligns outwards to (7, 7) to (23, 13) if the picture
// reaches that far.
QRectF Brushing::reachOf(QPointF from, QPointF to) const
{
    const QRectF swept = grownBy(QRectF(from, to).normalized(), brushSize() / 2);
    return (swept & QRectF(m_picture.rect())).toAlignedRect();
}

QRectF Brushing::reachOfLinePreview() const
{
    return m_anchor == m_lineEnd ? QRectF() : reachOf(m_anchor, m_lineEnd);
}

QRectF Brushing::boundingRect() const
{
    return fromWorkingCoords(m_bounds);
}

bool Brushing::contains(QPointF imagePos) const
{
    const QPoint pixel = toWorkingCoords(imagePos).toPoint();
    return m_picture.valid(pixel) && m_picture.pixelIndex(pixel) == 1;
}

void Brushing::paint(QPainter* painter, const QRectF& clip, DrawMode mode, double /*scale*/)
{
    const QRectF visible = clip & fromWorkingCoords(m_bounds | reachOfLinePreview());
    if (visible.isEmpty())
        return;

    // A fully transparent colour leaves the painter's pen as it is. With a pen of alpha 128, a
    // stroke colour of alpha 255 is drawn at 128 and one of alpha 100 stays at 100.
    if (m_colour.alpha() != 0) {
        QColor colour = m_colour;
        if (colour.alpha() == 255)
            colour.setAlpha(painter->pen().color().alpha());
        painter->setPen(QPen(colour, 0));
    }
    if (mode == DrawMode::Unfinished || mode == DrawMode::Filled)
        paintPixels(painter, visible);
    else
        outline().draw(painter, clip);
}

void Brushing::paintPixels(QPainter* painter, const QRectF& visible)
{
    const int divisor = ZoModel::instance()->resolutionDivisor();
    const QRect part = toWorkingCoords(visible).toAlignedRect();
    m_picture.setColorTable({qRgba(0, 0, 0, 0), painter->pen().color().rgba()});

    painter->save();
    painter->scale(divisor, divisor);
    painter->drawImage(part, m_picture, part);
    if (m_anchor != m_lineEnd) {
        painter->setPen(roundPen(m_colour));
        painter->drawLine(m_anchor, m_lineEnd);
    }
    painter->restore();
}

QImage Brushing::rasterise(const QPen& /*pen*/, const QBrush& /*brush*/)
{
    // With nothing painted, the bounds grow to (-1, -1) to (1, 1) and the clip leaves pixel (0,
    // 0), so the result is a blank mask instead of a null one.
    const QRect area = grownBy(m_bounds, 1).toAlignedRect() & m_picture.rect();
    return area.isEmpty() ? QImage() : placedMask(m_picture.copy(area), area.topLeft());
}

void Brushing::setOutline(const KxSession* session)
{
    Shape::setOutline(session);
    m_bounds = toWorkingCoords(outline().bounds());
}

ShapeHit Brushing::hitTest(QPointF imagePos) const
{
    if (!grownBy(boundingRect(), tolerance()).contains(imagePos))
        return {};
    // The outline goes first, so a point that is both near it and on paint counts as the edge.
    if (const ShapeHit hit = outline().hitTest(imagePos, tolerance()); hit.kind != ShapeHit::None)
        return hit;
    if (contains(imagePos))
        return {.kind = ShapeHit::Inside, .pressPoint = imagePos, .cursor = Qt::ArrowCursor};
    return {};
}
