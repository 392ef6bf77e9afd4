/*
 * Holds the items, answers where they are and what is in view, and passes each change of selection
 * to the ItemController. Whatever concerns a view uses the first one attached and allows for there
 * being none.
 */
#include "compose/ItemScene.h"

#include "compose/GliskWidget.h"
#include "compose/ItemController.h"
#include "compose/items/GliskItem.h"
#include "compose/output/GliskObject.h"

ItemScene::ItemScene(QObject* parent)
    : QGraphicsScene(parent)
{
    // The items are few and always on the move.
    setItemIndexMethod(NoIndex);
    connect(this, &QGraphicsScene::selectionChanged, this, &ItemScene::selectionChangedSlot);
}

ItemScene::~ItemScene()
{
    // The items go first, since they own their handles; the panel may have gone already.
    disconnect(this, &QGraphicsScene::selectionChanged, nullptr, nullptr);
    qDeleteAll(GliskItem::allGraphicsItems());
}

QRectF ItemScene::visibleRect(const QGraphicsScene* scene)
{
    const auto* view = qobject_cast<const GliskWidget*>(scene->views().value(0));
    return view ? view->visibleSceneRect() : QRectF();
}

QRectF ItemScene::placementRect() const
{
    const QRectF visible = visibleRect(this);
    return visible.isEmpty() ? GliskObject::instance()->canvasRect() : visible;
}

QRectF ItemScene::visibleItemsRect() const
{
    QRectF bounds;
    // Handles that are showing count too, as items() lists everything in the scene. With nothing
    // visible the result is a null rectangle.
    for (const QGraphicsItem* item : items()) {
        if (item->isVisible())
            bounds |= item->sceneBoundingRect();
    }
    return bounds;
}

void ItemScene::takeKeyboard()
{
    if (QGraphicsView* view = views().value(0)) {
        // Focus within an inactive window receives no keys, so the window is activated as well.
        view->activateWindow();
        view->setFocus();
    }
}

void ItemScene::selectionChangedSlot()
{
    if (ItemController* controller = ItemController::instance())
        controller->showPanelForSelection(GliskItem::selectedItems());
}
