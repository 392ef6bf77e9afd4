/*
 * Draws a picture with an optional tint and a selection frame. Painting takes the pyramid level
 * that suits the painter's scale, tints it unless the strength is zero, and stretches it over the
 * full item rectangle. A new picture, colour or strength drops the tinted level, and the next
 * painting that needs one makes it again.
 */
#include "compose/items/ImageItem.h"

#include "compose/ItemScene.h"
#include "compose/items/ItemHandle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal ShareOfView = 0.25;

// Lays the picture over the solid colour at opacity 1 - strength, then cuts the result to the
// picture's alpha with DestinationIn. At strength 0.25 an opaque pixel ends up three quarters
// picture and one quarter colour.
QPixmap tinted(const QPixmap& picture, const QColor& colour, float strength)
{
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(colour.rgb());

    QPainter painter(&result);
    painter.setOpacity(1 - strength);
    painter.drawPixmap(0, 0, picture);
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return QPixmap::fromImage(std::move(result));
}

/// Black dashes on white, which show on any picture.
void drawSelectionFrame(QPainter& painter, const QRectF& rect)
{
    // The painter arrives with the item's opacity, which would fade the frame too.
    painter.setOpacity(1);
    painter.setBrush(Qt::NoBrush);
    for (const QPen& pen : {QPen(Qt::white, 0), QPen(Qt::black, 0, Qt::DashLine)}) {
        painter.setPen(pen);
        painter.drawRect(rect);
    }
}

} // namespace

ImageItem::ImageItem(ItemScene* scene, const QPixmap& pixmap)
    : GliskItem(this, scene)
{
    addHandles();
    replacePixmap(pixmap);

    // A null pixmap has no width to divide by. A picture of 400 by 600 in a view of 800 by 600
    // gets 0.25 * min(2, 1) = 0.25 and spans 100 by 150.
    if (!pixmap.isNull()) {
        const QRectF view = scene->placementRect();
        const qreal scale =
            ShareOfView * std::min(view.width() / pixmap.width(), view.height() / pixmap.height());
        scaleBy(scale, scale);
    }
    placeInView();
}

ImageItem::ImageItem(const ImageItem& other)
    : QGraphicsPixmapItem(other.pixmap())
    , GliskItem(this, other.itemScene())
    , m_pyramid(other.m_pyramid)
    , m_tintColour(other.m_tintColour)
    , m_tintStrength(other.m_tintStrength)
{
    addHandles();
    placeLike(other);
}

void ImageItem::addHandles()
{
    addHandle<DragItemHandle>();
    addHandle<ScaleItemHandle>();
    addHandle<RotateItemHandle>();
}

void ImageItem::replacePixmap(QPixmap pixmap)
{
    // One pixel has to be one item unit: itemRect() counts pixels, while Qt's bounding rectangle
    // divides them by this ratio.
    pixmap.setDevicePixelRatio(1);
    setPixmap(pixmap);
    m_pyramid = PicturePyramid(pixmap);
    tintChanged();
    geometryChanged();
}

void ImageItem::replacePixmap(QPixmap pixmap, QPoint originShift)
{
    // Mapping through the scene covers rotation and mirroring. At scale 0.5, unrotated, a shift of
    // (40, 20) moves the position by (20, 10).
    const QPointF newTopLeft = mapToScene(QPointF(originShift));
    replacePixmap(std::move(pixmap));
    setPos(pos() + newTopLeft - mapToScene(QPointF(0, 0)));
}

void ImageItem::setTintColour(const QColor& colour)
{
    m_tintColour = colour;
    tintChanged();
}

void ImageItem::setTintStrength(float strength)
{
    m_tintStrength = strength;
    tintChanged();
}

void ImageItem::tintChanged()
{
    // withTint() compares only sizes, so a level in the old colour would pass for a current one.
    m_tintedLevel = {};
    update();
}

QPixmap ImageItem::withTint(const QPixmap& level)
{
    if (m_tintStrength == 0)
        return level;
    if (m_tintedLevel.size() != level.size())
        m_tintedLevel = tinted(level, m_tintColour, m_tintStrength);
    return m_tintedLevel;
}

QRectF ImageItem::itemRect() const
{
    return pixmap().rect();
}

void ImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                      QWidget* /*widget*/)
{
    const QPixmap shown = withTint(m_pyramid.levelFor(*painter));
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter->drawPixmap(itemRect(), shown, shown.rect());
    if (isSelected())
        drawSelectionFrame(*painter, itemRect());
}

QVariant ImageItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    return GliskItem::itemChange(change, value);
}

qreal ImageItem::canvasScaleFactor(const QRect& newCanvas, const QRect& oldCanvas) const
{
    // The geometric mean gives one factor for both directions, so the picture keeps its
    // proportions: stretches of 4 and 1 give 2.
    const QPointF stretch = mapPointToCanvas({1, 1}, newCanvas, oldCanvas);
    return std::sqrt(stretch.x() * stretch.y());
}
