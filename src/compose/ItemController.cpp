/*
 * Makes the composition's items and passes news between the scene, the canvas, the property panel
 * and the canvas dialog. The create and clone functions end in one helper that leaves the new item
 * as the sole selection; the change of selection comes back through showPanelForSelection().
 * Canvas sizes from a reset, the dialog or a backdrop picture go through setCanvasSize() to the
 * GliskObject, whose canvasChanged signal has the items rescaled. setItemScene() has to run before
 * instance() is of use.
 */
#include "compose/ItemController.h"

#include "compose/BackdropController.h"
#include "compose/ItemScene.h"
#include "compose/items/CutoutItem.h"
#include "compose/items/SpeechBubbleItem.h"
#include "compose/output/GliskObject.h"
#include "compose/panels/CanvasSettings.h"
#include "compose/panels/PropertyPanelWindow.h"
#include "document/SavedCutoutState.h"
#include "support/Desktop.h"

#include <QMainWindow>

namespace {

constexpr QSize DefaultCanvasSize(400, 300);

// Goes back to null by itself when the scene deletes the controller, its child.
QPointer<ItemController> theController;

// Lets null through, so that a failed clone leaves the selection as it was.
GliskItem* selectedAndActivated(GliskItem* item)
{
    if (item) {
        item->setSelectedExclusive(true);
        item->activate();
    }
    return item;
}

} // namespace

void ItemController::setItemScene(ItemScene* scene)
{
    theController = new ItemController(scene);
}

ItemController* ItemController::instance()
{
    return theController;
}

ItemController::ItemController(ItemScene* scene)
    : QObject(scene)
    , m_scene(scene)
    , m_backdrop(new BackdropController(this, scene))
{
    // Comes before the connections, so setting the first canvas does not rescale items through
    // this controller.
    resetCanvasSettings();

    const GliskObject* document = GliskObject::instance();
    connect(document, &GliskObject::gliskReset, this, &ItemController::resetCanvasSettings);
    connect(document, &GliskObject::canvasChanged, this, &GliskItem::canvasChangedAll);
}

ItemController::~ItemController()
{
    // The dialog is the main window's child, not the controller's. If the window has deleted it
    // already, the QPointer is null and the delete does nothing.
    delete m_canvasSettings;
}

GliskItem* ItemController::createCutoutItem(const QPixmap& pixmap,
                                            std::unique_ptr<SavedCutoutState> state)
{
    auto* item = new CutoutItem(m_scene, pixmap, std::move(state));
    emit cutoutArrived(item);
    return selectedAndActivated(item);
}

void ItemController::updateCutoutItem(CutoutItem* item, const QPixmap& pixmap)
{
    item->takeEditedPicture(pixmap);
    emit cutoutArrived(item);
}

GliskItem* ItemController::createTextFieldItem()
{
    return selectedAndActivated(new TextFieldItem(m_scene));
}

GliskItem* ItemController::createSpeechBubbleItem()
{
    return selectedAndActivated(new SpeechBubbleItem(m_scene));
}

GliskItem* ItemController::cloneItem(const GliskItem* item)
{
    return selectedAndActivated(item->clone());
}

void ItemController::clearScene()
{
    m_backdrop->reset();
    // The list is a copy, since each item takes itself out of the original as it is destroyed.
    qDeleteAll(GliskItem::allGraphicsItems());
}

void ItemController::setPropertyPanelWindow(PropertyPanelWindow* window)
{
    m_panelWindow = window;
}

void ItemController::showPanelForSelection(const QList<GliskItem*>& selected)
{
    if (m_panelWindow)
        m_panelWindow->showPanelFor(selected);
}

void ItemController::showCanvasSettings()
{
    CanvasSettings* dialog = canvasSettings();
    dialog->setBackgroundColour(m_backdrop->backgroundColour());
    dialog->setCanvasSize(GliskObject::instance()->canvasRect().size());
    dialog->setBackdropPixmap(m_backdrop->backdropPixmap());
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

CanvasSettings* ItemController::canvasSettings()
{
    // True at first use, and again if the dialog has been deleted with the main window. Connecting
    // only here keeps a dialog that is shown twice from reporting each change twice.
    if (!m_canvasSettings) {
        m_canvasSettings = new CanvasSettings(mainWindow());
        connect(m_canvasSettings, &CanvasSettings::canvasSizeChanged, this,
                &ItemController::setCanvasSize);
        connect(m_canvasSettings, &CanvasSettings::backgroundColourChanged, m_backdrop,
                &BackdropController::setBackgroundColor);
        connect(m_canvasSettings, &CanvasSettings::backdropPixmapChanged, this,
                &ItemController::setBackdropPixmapSlot);
    }
    return m_canvasSettings;
}

void ItemController::resetCanvasSettings()
{
    setCanvasSize(DefaultCanvasSize);
}

void ItemController::setCanvasSize(const QSize& size)
{
    // The canvas starts at (0, 0). GliskItem::mapPointToCanvas() relies on that, as it scales
    // positions without an offset.
    GliskObject::instance()->setCanvasRect({QPoint(), size});
}

void ItemController::setBackdropPixmapSlot(const QPixmap& pixmap, const QSize& size)
{
    setCanvasSize(size);
    m_backdrop->setBackdropPixmap(pixmap);
}
