/*
 * Passes the background's colour, picture and size on to two scene items. Each change is stored
 * first, and then the backdrop is rebuilt from all the stored values.
 */
#include "compose/BackdropController.h"

#include "compose/items/BackdropItem.h"
#include "compose/items/SurroundItem.h"
#include "compose/output/GliskObject.h"

#include <QGraphicsScene>

BackdropController::BackdropController(QObject* parent, QGraphicsScene* scene)
    : QObject(parent)
    , m_backdropItem(new BackdropItem)
    , m_surroundItem(new SurroundItem)
{
    // The scene owns both items from here on, so this class never deletes them.
    scene->addItem(m_surroundItem);
    scene->addItem(m_backdropItem);

    const GliskObject* document = GliskObject::instance();
    // The signal tells only of later changes, so the present canvas is applied by hand.
    canvasChanged(document->canvasRect());
    connect(document, &GliskObject::canvasChanged, this, &BackdropController::canvasChanged);
}

void BackdropController::setBackdropPixmap(const QPixmap& pixmap)
{
    m_picture = pixmap;
    rebuildBackdrop();
}

void BackdropController::setBackgroundColor(const QColor& colour)
{
    m_colour = colour;
    rebuildBackdrop();
}

void BackdropController::reset()
{
    // Sets the fields directly, so that the backdrop is rebuilt once and not twice.
    m_colour = Qt::white;
    m_picture = {};
    rebuildBackdrop();
}

void BackdropController::canvasChanged(const QRect& canvas)
{
    m_surroundItem->setCanvas(canvas);
    rebuildBackdrop();
}

void BackdropController::rebuildBackdrop()
{
    m_backdropItem->rebuild(GliskObject::instance()->canvasRect().size(), m_colour, m_picture);
}
