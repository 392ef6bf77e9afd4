/*
 * Draws the cut-out scaled into the widget with a frame around the canvas's visible area, and
 * turns a mouse position back into the image point for the canvas to centre on. Both directions
 * use imageToThumbnail(), which divides by the picture's size, so its callers check hasPicture()
 * first.
 */
#include "ui/canvas/NavigatorThumbnail.h"

#include "ui/canvas/ZoZoomWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

NavigatorThumbnail::NavigatorThumbnail(ZoZoomWidget* canvas)
    : m_canvas(canvas)
{
    setMinimumSize(220, 165);
    setCursor(Qt::OpenHandCursor);
    for (const auto change : {&ZoZoomWidget::viewChanged, &ZoZoomWidget::pictureChanged})
        connect(canvas, change, this, qOverload<>(&QWidget::update));
}

void NavigatorThumbnail::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().dark());
    if (!m_canvas->hasPicture())
        return;

    const QTransform transform = imageToThumbnail();
    const QRectF picture = transform.mapRect(QRectF(QPointF(), m_canvas->view().pictureSize()));
    painter.fillRect(picture, m_canvas->backgroundBrush());
    m_canvas->cutout().draw(painter, picture);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().link(), 2));
    // Drawn a pixel inside the area, so that the pen of width 2 is not cut off at the widget's
    // edge.
    painter.drawRect(transform.mapRect(m_canvas->view().visibleArea()).adjusted(1, 1, -1, -1));
}

void NavigatorThumbnail::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void NavigatorThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    if (m_canvas->hasPicture() && event->buttons().testFlag(Qt::LeftButton))
        m_canvas->centreOn(imageToThumbnail().inverted().map(event->position()));
}

QTransform NavigatorThumbnail::imageToThumbnail() const
{
    const QSizeF picture = m_canvas->view().pictureSize();
    // The tighter axis decides: a 4000 by 2000 picture in 220 by 165 gets 0.055 and becomes 220 by
    // 110, with 27.5 spare above and below.
    const double scale = std::min(width() / picture.width(), height() / picture.height());
    const QSizeF spare = QSizeF(size()) - picture * scale;
    return QTransform::fromTranslate(spare.width() / 2, spare.height() / 2).scale(scale, scale);
}
