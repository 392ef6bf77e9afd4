/*
 * Scales each registered item by one over the zoom, at once when it is added and again whenever
 * the zoom changes.
 */
#include "compose/items/ZoomInvariantItems.h"

#include <QGraphicsItem>
#include <QSet>

namespace {

QSet<QGraphicsItem*> items;
qreal inverseZoom = 1;

void undoZoom(QGraphicsItem* item)
{
    item->setTransform(QTransform::fromScale(inverseZoom, inverseZoom));
}

} // namespace

void ZoomInvariantItems::add(QGraphicsItem* item)
{
    items.insert(item);
    undoZoom(item);
}

void ZoomInvariantItems::remove(QGraphicsItem* item)
{
    items.remove(item);
}

void ZoomInvariantItems::setZoom(qreal zoom)
{
    // At a zoom of 2, items are scaled by 0.5.
    inverseZoom = 1 / zoom;
    for (QGraphicsItem* item : std::as_const(items))
        undoZoom(item);
}
