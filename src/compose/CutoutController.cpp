/*
 * Keeps the one controller as a child of the scene. The guarded pointer turns null when the scene
 * deletes it.
 */
#include "compose/CutoutController.h"

#include <QGraphicsScene>
#include <QPointer>

namespace {

QPointer<CutoutController> theController;

} // namespace

void CutoutController::create(QGraphicsScene* scene)
{
    theController = new CutoutController(scene);
}

CutoutController* CutoutController::instance()
{
    return theController;
}
