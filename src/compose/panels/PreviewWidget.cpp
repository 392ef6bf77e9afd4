/*
 * Draws the canvas as large as fits in the middle of the widget, with the picture stretched over
 * its colour.
 */
#include "compose/panels/PreviewWidget.h"

#include <QPainter>

PreviewWidget::PreviewWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(120, 120);
}

void PreviewWidget::setCanvas(QSize size, const QColor& colour, const QPixmap& picture)
{
    m_canvasSize = size;
    m_colour = colour;
    m_picture = picture;
    update();
}

void PreviewWidget::paintEvent(QPaintEvent* /*event*/)
{
    // Takes 2 pixels off each dimension, as the outline needs one more than its rectangle. At 120
    // × 120, a 2 : 1 canvas becomes 118 × 59.
    const QSizeF room = size().shrunkBy({1, 1, 1, 1});
    const QSize fitted = QSizeF(m_canvasSize).scaled(room, Qt::KeepAspectRatio).toSize();
    const QRect outline({(width() - fitted.width()) / 2, (height() - fitted.height()) / 2}, fitted);

    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(m_colour);
    painter.drawRect(outline);

    // Leaves the outline uncovered; a very thin canvas may have no inside at all.
    const QRect inside = outline.adjusted(1, 1, 0, 0);
    if (!m_picture.isNull() && !inside.isEmpty()) {
        // Scaled to device pixels, to stay sharp on high-density screens.
        painter.drawPixmap(inside,
                           m_picture.scaled(inside.size() * devicePixelRatio(),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}
