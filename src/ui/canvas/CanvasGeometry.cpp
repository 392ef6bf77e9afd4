/*
 * Keeps the zoom and scroll position that map image coordinates to view coordinates. Zooming and
 * centring go through place(), which finds the scroll that puts an image point at a view point,
 * and scrollTo() clamps it. The zoom must be set before that, because the scroll range depends on
 * it.
 */
#include "ui/canvas/CanvasGeometry.h"

#include <algorithm>

namespace {

constexpr int Margin = 24;
constexpr QSize BothMargins(2 * Margin, 2 * Margin);

} // namespace

void CanvasGeometry::setPictureSize(QSize size)
{
    m_pictureSize = size;
    fit();
}

void CanvasGeometry::setViewSize(QSize size)
{
    // Taken before m_viewSize changes, since toImage() works with the old size.
    const QPointF middle = toImage(viewCentre());
    m_viewSize = size;
    if (m_fitted)
        fit();
    else
        centreOn(middle);
}

void CanvasGeometry::fit()
{
    m_fitted = true;
    m_scroll = {};
    if (m_pictureSize.isEmpty()) {
        m_zoom = 1;
        return;
    }
    const QSizeF room = m_viewSize - BothMargins;
    // A view of 448 by 348 leaves room for 400 by 300, so an 800 by 600 picture gets zoom 0.5. A
    // view smaller than the margins gives a negative ratio, which the clamp lifts to LowestZoom.
    m_zoom = std::clamp(
        std::min(room.width() / m_pictureSize.width(), room.height() / m_pictureSize.height()),
        LowestZoom, HighestZoom);
}

void CanvasGeometry::zoomAbout(double zoom, QPointF viewPos)
{
    const QPointF imagePos = toImage(viewPos);
    m_fitted = false;
    m_zoom = std::clamp(zoom, LowestZoom, HighestZoom);
    place(imagePos, viewPos);
}

void CanvasGeometry::centreOn(QPointF imagePos)
{
    place(imagePos, viewCentre());
}

void CanvasGeometry::scrollTo(QPoint position)
{
    const QPoint range = scrollRange();
    m_scroll = {std::clamp(position.x(), 0, range.x()), std::clamp(position.y(), 0, range.y())};
}

QPoint CanvasGeometry::scrollRange() const
{
    // With 1000 scaled pixels in a view of 400 the range is 648: the picture starts at 24 when
    // scrolled to 0, and ends at 376 when scrolled to 648.
    const QSize overflow = (scaledSize() + BothMargins - m_viewSize).expandedTo({0, 0});
    return {overflow.width(), overflow.height()};
}

QTransform CanvasGeometry::imageToView() const
{
    const QPoint corner = origin();
    return QTransform::fromTranslate(corner.x(), corner.y()).scale(m_zoom, m_zoom);
}

QRectF CanvasGeometry::toImage(const QRectF& viewArea) const
{
    return {toImage(viewArea.topLeft()), viewArea.size() / m_zoom};
}

QPoint CanvasGeometry::origin() const
{
    const QSize spare = m_viewSize - scaledSize();
    return QPoint(std::max(spare.width() / 2, Margin), std::max(spare.height() / 2, Margin))
        - m_scroll;
}

void CanvasGeometry::place(QPointF imagePos, QPointF viewPos)
{
    scrollTo((imagePos * m_zoom + QPointF(Margin, Margin) - viewPos).toPoint());
}
