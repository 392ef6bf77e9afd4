/*
 * Gives the composition's graphics items their common behaviour: selection, handles, moving,
 * scaling, rotation, stacking and adjustment to a new canvas. Each GliskItem wraps one
 * QGraphicsItem and is listed in allItems from construction to destruction; selection, stacking
 * and cascading are worked out from that list. The z values alone hold the stacking order, so a
 * change sorts the items by them, rearranges the result and numbers it afresh. Moves and
 * transforms come back through itemChange(), which has the handles follow.
 */
#include "compose/items/GliskItem.h"

#include "compose/ItemScene.h"
#include "compose/items/CutoutItem.h"
#include "compose/items/ItemHandle.h"
#include "compose/items/Layers.h"
#include "compose/items/SpeechBubbleItem.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal SnapDegrees = 360.0 / 16;
/// In scene units. An item whose diagonal is shorter cannot be seen, nor scaled back reliably.
constexpr qreal SmallestDiagonal = 1;
constexpr qreal CascadeShareOfCanvas = 0.05;

/// Every item that exists, in the order of creation.
QList<GliskItem*> allItems;
/// How far right and down a new item steps aside from one that lies where it would.
qreal cascadeOffset = 10;

// Lies between -180 and 180. Scene y grows downwards, so positive angles run clockwise, as they do
// in QTransform::rotate().
qreal degreesTowards(QPointF from, QPointF to)
{
    return qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x()));
}

/// The bottom item first.
QList<QGraphicsItem*> stackingOrder()
{
    QList<QGraphicsItem*> stack = GliskItem::allGraphicsItems();
    // The sort is stable, so items with equal z values keep their order of creation.
    std::stable_sort(stack.begin(), stack.end(),
                     [](auto* one, auto* other) { return one->zValue() < other->zValue(); });
    return stack;
}

// Spreads the items evenly from Layer::Items to just below one above it: four items get 0, 0.25,
// 0.5 and 0.75 on top of it. However many there are, none reaches a full step.
void setStackingOrder(const QList<QGraphicsItem*>& stack)
{
    for (qsizetype level = 0; level < stack.size(); ++level)
        stack[level]->setZValue(Layer::Items + qreal(level) / stack.size());
}

} // namespace

GliskItem::GliskItem(QGraphicsItem* graphicsItem, ItemScene* scene)
    : m_graphicsItem(graphicsItem)
    , m_scene(scene)
{
    graphicsItem->setFlag(QGraphicsItem::ItemIsSelectable);
    // Without this flag Qt does not report changes of position and transform, and the handles
    // would stay behind.
    graphicsItem->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    scene->addItem(graphicsItem);
    allItems.append(this);
}

GliskItem::~GliskItem()
{
    allItems.removeOne(this);
}

GliskItem* GliskItem::selectedItem()
{
    return selectedItems().value(0);
}

QList<GliskItem*> GliskItem::selectedItems()
{
    QList<GliskItem*> selected = allItems;
    selected.removeIf([](const GliskItem* item) { return !item->m_graphicsItem->isSelected(); });
    return selected;
}

QList<QGraphicsItem*> GliskItem::allGraphicsItems()
{
    QList<QGraphicsItem*> graphicsItems;
    for (const GliskItem* item : std::as_const(allItems))
        graphicsItems.append(item->m_graphicsItem);
    return graphicsItems;
}

CutoutItem* GliskItem::asCutoutItem(GliskItem* item)
{
    return dynamic_cast<CutoutItem*>(item);
}

TextFieldItem* GliskItem::asTextFieldItem(GliskItem* item)
{
    return dynamic_cast<TextFieldItem*>(item);
}

SpeechBubbleItem* GliskItem::asSpeechBubbleItem(GliskItem* item)
{
    return dynamic_cast<SpeechBubbleItem*>(item);
}

void GliskItem::setSelectedExclusive(bool selected)
{
    m_scene->clearSelection();
    m_graphicsItem->setSelected(selected);
}

void GliskItem::selectAndFocus()
{
    m_graphicsItem->setSelected(true);
    m_graphicsItem->setFocus(Qt::OtherFocusReason);
}

void GliskItem::setHandlesVisible(bool visible)
{
    for (const auto& handle : m_handles)
        handle->setVisible(visible);
}

void GliskItem::geometryChanged()
{
    for (const auto& handle : m_handles)
        handle->reposition();
}

QVariant GliskItem::itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
        geometryChanged();
        break;
    // Arrives before the selection changes, so the new state is in the value while isSelected()
    // still gives the old one. Only a selected item can be dragged, and a deselected one gives up
    // the keyboard.
    case QGraphicsItem::ItemSelectedChange:
        m_graphicsItem->setFlag(QGraphicsItem::ItemIsMovable, value.toBool());
        setHandlesVisible(value.toBool());
        if (!value.toBool())
            m_graphicsItem->clearFocus();
        break;
    default:
        break;
    }
    return value;
}

void GliskItem::moveTopLeftTo(QPointF scenePoint)
{
    const QPointF topLeft = m_graphicsItem->mapToScene(itemRect().topLeft());
    // The corner need not lie at the item's position, so the position moves by the corner's
    // distance: a corner at (10, 10) sent to (30, 15) shifts it by (20, 5).
    m_graphicsItem->setPos(m_graphicsItem->pos() + scenePoint - topLeft);
    selectAndFocus();
}

void GliskItem::scaleTo(QPointF scenePoint)
{
    const QRectF rect = itemRect();
    if (rect.isEmpty())
        return;

    const QPointF reach = m_graphicsItem->mapFromScene(scenePoint) - rect.topLeft();
    // One factor for both axes keeps the proportions, and the larger ratio wins: a 100 by 50 item
    // pulled to (150, 60) from its top left grows by 1.5, not 1.2. The reach is in the item's own
    // units, so the factor is relative to its present size.
    const qreal factor = std::max(reach.x() / rect.width(), reach.y() / rect.height());
    const QLineF diagonal =
        m_graphicsItem->transform().map(QLineF(rect.topLeft(), rect.bottomRight()));
    if (std::abs(factor) * diagonal.length() < SmallestDiagonal)
        return;

    // Going past the left or the top edge reverses one axis only. m_mirrored has to change with
    // it, since rotateTo() takes its direction of turn from it.
    const bool pastLeft = reach.x() < 0;
    const bool pastTop = !pastLeft && reach.y() < 0;
    if (pastLeft || pastTop)
        m_mirrored = !m_mirrored;
    scaleBy(pastLeft ? -factor : factor, pastTop ? -factor : factor);
}

void GliskItem::scaleBy(qreal horizontal, qreal vertical)
{
    // QTransform applies the step added last first, so a rotated item is still scaled along its
    // own axes.
    m_graphicsItem->setTransform(m_graphicsItem->transform().scale(horizontal, vertical));
}

// Turns the item about its centre until its bottom left corner points towards the given point. The
// two translations around the rotation are what keep the centre in place.
void GliskItem::rotateTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers)
{
    const QRectF rect = itemRect();
    const QPointF pivot = rect.center();
    const QPointF centre = m_graphicsItem->mapToScene(pivot);

    qreal wanted = degreesTowards(centre, scenePoint);
    // Snaps the corner's direction to multiples of 22.5 degrees: for 50, 50 / 22.5 + 0.5 is about
    // 2.72, rounded down to 2, which gives 45.
    if (modifiers.testFlag(Qt::ShiftModifier))
        wanted = std::floor(wanted / SnapDegrees + 0.5) * SnapDegrees;
    const qreal turn =
        wanted - degreesTowards(centre, m_graphicsItem->mapToScene(rect.bottomLeft()));

    // The turn happens in the item's own coordinates, which run the other way round in a mirror.
    m_graphicsItem->setTransform(m_graphicsItem->transform()
                                     .translate(pivot.x(), pivot.y())
                                     .rotate(m_mirrored ? -turn : turn)
                                     .translate(-pivot.x(), -pivot.y()));
    selectAndFocus();
}

void GliskItem::placeInView()
{
    // Mapped through the transform but without the position, which is still to be found: if this
    // gives (50, 20) and the place has its centre at (200, 150), the position becomes (150, 130).
    const QPointF centre = m_graphicsItem->transform().map(itemRect().center());
    setPosCascaded(m_scene->placementRect().center() - centre);
    bringToFront();
    // Qt reports no change if the item already had this position, so the handles are placed
    // explicitly.
    geometryChanged();
}

void GliskItem::placeLike(const GliskItem& source)
{
    // Has to go with the transform copied below, or a copy of a mirrored item would turn the wrong
    // way.
    m_mirrored = source.m_mirrored;
    m_graphicsItem->setOpacity(source.m_graphicsItem->opacity());
    m_graphicsItem->setTransform(source.m_graphicsItem->transform());
    setPosCascaded(source.m_graphicsItem->pos());
    bringToFront();
    geometryChanged();
}

// Goes through the items in order of creation and steps aside again for each that lies at the
// place reached so far. With an offset of 10 and items made at (100, 100) and then (110, 110), one
// meant for (100, 100) lands at (120, 120).
void GliskItem::setPosCascaded(QPointF position)
{
    for (const GliskItem* other : std::as_const(allItems)) {
        if (other != this && other->m_graphicsItem->pos() == position)
            position += QPointF(cascadeOffset, cascadeOffset);
    }
    m_graphicsItem->setPos(position);
}

void GliskItem::bringToFront()
{
    QList<QGraphicsItem*> stack = stackingOrder();
    stack.move(stack.indexOf(m_graphicsItem), stack.size() - 1);
    setStackingOrder(stack);
}

void GliskItem::moveForward()
{
    moveInStack(+1);
}

void GliskItem::moveBackward()
{
    moveInStack(-1);
}

// Goes on until the item has passed one that it touches, since passing the others makes no visible
// difference. In a stack A, B, C, D where A overlaps only C, moving A forward gives B, C, A, D.
// With no overlap it goes right to the end.
void GliskItem::moveInStack(int step)
{
    QList<QGraphicsItem*> stack = stackingOrder();
    for (qsizetype next = stack.indexOf(m_graphicsItem) + step; next >= 0 && next < stack.size();
         next += step) {
        const QGraphicsItem* passed = stack[next];
        stack.swapItemsAt(next - step, next);
        if (m_graphicsItem->collidesWithItem(passed))
            break;
    }
    setStackingOrder(stack);
}

void GliskItem::canvasChangedAll(const QRect& newCanvas, const QRect& oldCanvas)
{
    // The ratios divide by the old size, and an empty new one would collapse positions to zero,
    // from which no later change could restore them.
    if (newCanvas.isEmpty() || oldCanvas.isEmpty())
        return;
    for (GliskItem* item : std::as_const(allItems))
        item->canvasChanged(newCanvas, oldCanvas);
    // A canvas of 400 by 300 gives an offset of 15.
    cascadeOffset = CascadeShareOfCanvas * std::min(newCanvas.width(), newCanvas.height());
}

// The position follows each axis on its own, but the size takes a single factor, so a canvas of
// other proportions does not distort the item.
void GliskItem::canvasChanged(const QRect& newCanvas, const QRect& oldCanvas)
{
    m_graphicsItem->setPos(mapPointToCanvas(m_graphicsItem->pos(), newCanvas, oldCanvas));
    const qreal factor = canvasScaleFactor(newCanvas, oldCanvas);
    scaleBy(factor, factor);
}

QPointF GliskItem::mapPointToCanvas(QPointF point, const QRect& newCanvas, const QRect& oldCanvas)
{
    // Without the conversion to qreal, 300 / 400 would be an integer division and give 0. From 400
    // by 300 to 800 by 300, the point (100, 60) becomes (200, 60).
    return {point.x() * (qreal(newCanvas.width()) / oldCanvas.width()),
            point.y() * (qreal(newCanvas.height()) / oldCanvas.height())};
}
