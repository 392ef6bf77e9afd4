/*
 * Holds the one composition document and decides whether it is modified by comparing hashes of the
 * rendered picture. reset() and a successful save store the hash, and isModified() renders again
 * and compares. Saving, printing and hashing all start from finalImage(), so they see the same
 * picture. Starting a new composition needs a front end, which setScene() must have supplied.
 */
#include "compose/output/GliskObject.h"

#include "compose/ComposeFrontEnd.h"
#include "compose/ItemController.h"
#include "compose/items/CutoutItem.h"
#include "compose/output/FinalImageAssembler.h"
#include "compose/output/PictureOutput.h"
#include "document/SavedCutoutState.h"
#include "picture/Hashes.h"
#include "support/Desktop.h"

#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>

#include <future>
#include <utility>

namespace {

QImage finalImage()
{
    return FinalImageAssembler::snapshot().toImage();
}

QByteArray fingerprintOf(const QImage& picture)
{
    return hashOfImage(picture, QCryptographicHash::Md5);
}

/// False only if printing was asked for and failed.
bool askAndPrint(QPrinter& printer)
{
    const WaitCursor waitCursor;
    QPrintDialog dialog(&printer, mainWindow());
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    dialog.setWindowTitle(GliskObject::tr("Print Image"));
    // The picture is rendered only after the dialog is accepted; cancelling skips that and counts
    // as success.
    return dialog.exec() != QDialog::Accepted || printPicture(finalImage(), printer);
}

} // namespace

GliskObject::GliskObject() = default;
GliskObject::~GliskObject() = default;

GliskObject* GliskObject::instance()
{
    static GliskObject document;
    return &document;
}

void GliskObject::setScene(QGraphicsScene* scene, ComposeFrontEnd* frontEnd)
{
    m_scene = scene;
    m_frontEnd = frontEnd;
    // This object outlives the application, which a printer must not.
    m_printer.reset();
}

void GliskObject::setCanvasRect(const QRect& canvas)
{
    if (canvas == m_canvasRect)
        return;
    // The member changes before the signals go out, so a slot that asks for canvasRect() gets the
    // new one.
    const QRect oldCanvas = std::exchange(m_canvasRect, canvas);
    emit canvasChanged(canvas, oldCanvas);
    emit updateView(canvas);
}

bool GliskObject::newComposition()
{
    ItemController* items = ItemController::instance();

    // A cut-out that the user keeps lands on the composition that is about to go.
    CutoutItem* kept = nullptr;
    const auto arrivals = connect(items, &ItemController::cutoutArrived, this,
                                  [&kept](CutoutItem* item) { kept = item; });
    const bool mayGoOn = m_frontEnd->createCutoutItemCancelled();
    // The lambda refers to a local variable, so the connection must end before either return.
    disconnect(arrivals);
    if (!mayGoOn)
        return false;
    // Picture and state are taken from the item before the scene is cleared; `kept` is not used
    // after that.
    const QPixmap keptPicture = kept ? kept->pixmap() : QPixmap();
    auto keptState = kept ? kept->takeSavedState() : nullptr;

    items->clearScene();
    closeComposition();
    m_compositionActive = true;
    // The item is added after closeComposition() has stored the hash, so a kept cut-out that shows
    // in the picture counts as an unsaved change.
    if (keptState)
        items->createCutoutItem(keptPicture, std::move(keptState));
    m_frontEnd->updateActionEnablednessSlot();
    return true;
}

void GliskObject::closeComposition()
{
    m_compositionActive = false;
    m_frontEnd->updateActionEnablednessSlot();
    reset();
}

void GliskObject::reset()
{
    emit gliskReset();
    // Comes after the signal, so that the hash covers what directly connected slots have changed.
    m_savedFingerprint = fingerprintOf(finalImage());
}

bool GliskObject::isModified() const
{
    return fingerprintOf(finalImage()) != m_savedFingerprint;
}

bool GliskObject::saveFinalImage(const QString& fileName, QString* error)
{
    const QImage picture = finalImage();
    // Hashing a large picture takes about as long as encoding it.
    auto fingerprint = std::async([&picture] { return fingerprintOf(picture); });
    if (const auto failure = writePicture(picture, fileName)) {
        if (error)
            *error = *failure;
        // The future is destroyed before `picture`, and waits for a task that is running, so the
        // reference which that task holds stays valid.
        return false;
    }
    // Stored only once the file is written, so a failed save leaves the modified state alone.
    m_savedFingerprint = fingerprint.get();
    return true;
}

void GliskObject::printSlot()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    if (!askAndPrint(*m_printer))
        showWarning(
            tr("Sorry - could not print the picture.\nCheck that the printer is available."),
            tr("Print Image"));
}
