/*
 * Turns mouse drags on small pictures into changes of the item they serve. A press records the
 * offset from pointer to anchor, each move hands the corrected point to dragTo(), and the concrete
 * handle passes it to its item. In the other direction, reposition() puts a handle back on its
 * anchor. Handles have no parent, so their positions are scene coordinates.
 */
#include "compose/items/ItemHandle.h"

#include "compose/items/GliskItem.h"
#include "compose/items/Layers.h"
#include "compose/items/ZoomInvariantItems.h"
#include "compose/output/ScaledPixmap.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPixmapCache>

namespace {

constexpr int PictureSize = 32;
/// The pixels of the pictures that lie on the anchor.
constexpr QPoint PictureCentre(15, 15);
// The pixel of the arrow tip's picture that lies on the tip point, used instead of PictureCentre.
constexpr QPoint ArrowPoint(5, 26);

QPixmap handlePicture(const QString& name)
{
    const qreal density = qGuiApp->devicePixelRatio();
    const QString path =
        QStringLiteral(":/images/fun/cursors32pix/%1%2.png").arg(name, density > 1 ? "@3x" : "");

    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        const int pixels = qRound(PictureSize * density);
        picture = loadScaledPixmap(path, pixels, pixels);
        // The ratio comes from the rounded pixel count, so the picture measures 32 units at any
        // density: at 1.3 it has 42 pixels and a ratio of 1.3125.
        picture.setDevicePixelRatio(qreal(pixels) / PictureSize);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

} // namespace

ItemHandle::ItemHandle(GliskItem& item, const QString& picture, qreal z)
    : QGraphicsPixmapItem(handlePicture(picture))
    , m_item(item)
{
    setZValue(z);
    setOffset(-PictureCentre);
    // Makes the transparent parts of the picture grabbable too.
    setShapeMode(BoundingRectShape);
    setFlag(ItemIsMovable);
    setCursor(Qt::PointingHandCursor);
    setVisible(item.graphicsItem()->isSelected());

    // The item must already be in a scene here. The scene takes the handle, but the item's
    // unique_ptr still deletes it, and Qt's destructor then removes it from the scene.
    item.graphicsItem()->scene()->addItem(this);
    ZoomInvariantItems::add(this);
}

ItemHandle::~ItemHandle()
{
    ZoomInvariantItems::remove(this);
}

void ItemHandle::reposition()
{
    setPos(m_item.graphicsItem()->mapToScene(anchorPoint()));
}

void ItemHandle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // With the anchor at (100, 100) and a press at (104, 97) the offset is (-4, 3), so a move to
    // (124, 117) asks for (120, 120).
    m_dragOffset = scenePos() - event->scenePos();
}

void ItemHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class is not called, so Qt does not move the handle by itself, although it is
    // movable.
    dragTo(event->scenePos() + m_dragOffset, event->modifiers());
}

DragItemHandle::DragItemHandle(GliskItem& item)
    : ItemHandle(item, QStringLiteral("translate"), Layer::DragHandle)
{}

QPointF DragItemHandle::anchorPoint() const
{
    return item().itemRect().topLeft();
}

void DragItemHandle::dragTo(QPointF scenePoint, Qt::KeyboardModifiers /*modifiers*/)
{
    item().moveTopLeftTo(scenePoint);
}

ScaleItemHandle::ScaleItemHandle(GliskItem& item)
    : ItemHandle(item, QStringLiteral("scale"), Layer::ScaleHandle)
{}

QPointF ScaleItemHandle::anchorPoint() const
{
    return item().itemRect().bottomRight();
}

void ScaleItemHandle::dragTo(QPointF scenePoint, Qt::KeyboardModifiers /*modifiers*/)
{
    item().scaleTo(scenePoint);
}

RotateItemHandle::RotateItemHandle(GliskItem& item)
    : ItemHandle(item, QStringLiteral("rotate"), Layer::RotateHandle)
{}

QPointF RotateItemHandle::anchorPoint() const
{
    return item().itemRect().bottomLeft();
}

void RotateItemHandle::dragTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers)
{
    // The only handle that passes on the modifiers.
    item().rotateTo(scenePoint, modifiers);
}

WidthItemHandle::WidthItemHandle(GliskItem& item)
    : ItemHandle(item, QStringLiteral("setwidth"), Layer::WidthHandle)
{}

QPointF WidthItemHandle::anchorPoint() const
{
    return item().itemRect().topRight();
}

void WidthItemHandle::dragTo(QPointF scenePoint, Qt::KeyboardModifiers /*modifiers*/)
{
    // Does nothing for an item that keeps GliskItem's empty resizeWidthTo().
    item().resizeWidthTo(scenePoint);
}

ArrowTipItemHandle::ArrowTipItemHandle(GliskItem& item)
    : ItemHandle(item, QStringLiteral("generic_interaction_cursor"), Layer::ArrowTipHandle)
{
    const QRectF rect = item.itemRect();
    // Mapped once and then kept in scene coordinates. For a rectangle from (0, 0) to (100, 40) the
    // tip starts at the item's point (100, 80).
    m_tipPoint = item.graphicsItem()->mapToScene(rect.right(), rect.bottom() + rect.height());
    setOffset(-ArrowPoint);
}

void ArrowTipItemHandle::setTipPoint(QPointF scenePoint)
{
    // Must be stored before geometryChanged(), in which a speech bubble reads it to rebuild its
    // outline.
    m_tipPoint = scenePoint;
    item().geometryChanged();
}

void ArrowTipItemHandle::reposition()
{
    // The tip is already a scene point, so it needs no anchor mapped from the item.
    setPos(m_tipPoint);
}

void ArrowTipItemHandle::dragTo(QPointF scenePoint, Qt::KeyboardModifiers /*modifiers*/)
{
    setTipPoint(scenePoint);
}
