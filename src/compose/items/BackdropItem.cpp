/*
 * Composes colour and picture into one canvas-sized backdrop and paints it from whichever level of
 * the pyramid suits the painter.
 */
#include "compose/items/BackdropItem.h"

#include "compose/items/Layers.h"

#include <QPainter>

BackdropItem::BackdropItem()
{
    setZValue(Layer::Backdrop);
    setShapeMode(BoundingRectShape);
}

void BackdropItem::rebuild(QSize size, const QColor& colour, const QPixmap& picture)
{
    QImage backdrop(size, QImage::Format_RGB32);
    backdrop.fill(colour);
    // An empty size makes a null image, on which a painter cannot begin.
    if (!backdrop.isNull() && !picture.isNull()) {
        const QPixmap stretched =
            picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter(&backdrop).drawPixmap(backdrop.rect(), stretched);
    }

    setPixmap(QPixmap::fromImage(std::move(backdrop)));
    // paint() draws from the pyramid and not from pixmap(), so both have to change together.
    m_pyramid = PicturePyramid(pixmap());
}

void BackdropItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                         QWidget* /*widget*/)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is the full-size rectangle, so a smaller level still covers the whole canvas.
    painter->drawPixmap(pixmap().rect(), m_pyramid.levelFor(*painter));
}
