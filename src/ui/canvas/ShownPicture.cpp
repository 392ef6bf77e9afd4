/*
 * Draws a picture stretched over a target rectangle, with a level of the pyramid made from the
 * same pixmap as the source.
 */
#include "ui/canvas/ShownPicture.h"

#include <QPainter>

namespace {

constexpr double SharpPixelsScale = 4;

} // namespace

ShownPicture::ShownPicture(const QImage& picture)
    : m_picture(QPixmap::fromImage(picture, Qt::NoOpaqueDetection))
    , m_pyramid(m_picture)
{}

void ShownPicture::draw(QPainter& painter, const QRectF& target) const
{
    if (isNull())
        return;
    const double scale = target.width() / size().width();

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < SharpPixelsScale);
    painter.translate(target.topLeft());
    painter.scale(scale, target.height() / size().height());
    // The painter is scaled beforehand, as levelFor() is given the painter; whatever level comes
    // back is stretched over the full picture's rectangle.
    painter.drawPixmap(m_picture.rect(), m_pyramid.levelFor(painter));
    painter.restore();
}
