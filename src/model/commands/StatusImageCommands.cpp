/*
 * Creates, fills and deletes the status image that the status edits write to. A new image reaches
 * the model in finished(), whereas a deleted one leaves it in the constructor, before the engine
 * has freed it. Filling goes through the checks of StatusEditCommand, so it needs both a session
 * and an image.
 */
#include "model/commands/StatusImageCommands.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "picture/ImageDescriptor.h"

KxCmdNewStatusImage::KxCmdNewStatusImage(ZoModel* model)
    : KestrixCommand(model, tr("Creating New Status Image..."), {.cancellable = false})
{}

bool KxCmdNewStatusImage::prepare()
{
    if (!model()->session().isLive())
        return false;
    m_library = model()->session().engineLibrary();
    m_picture = model()->workingImageDescriptor();
    return m_library != nullptr;
}

void KxCmdNewStatusImage::execute()
{
    m_statusImage = KxNewStatusImage(m_library, m_picture.width, m_picture.height,
                                     m_picture.bytesPerLine, m_picture.format, m_picture.pixels);
}

void KxCmdNewStatusImage::finished()
{
    // An image that nobody wants any more goes with its library.
    if (!model()->session().isLive())
        return;

    // A picture cannot be edited without its status image, so this counts as a failure of the
    // whole session.
    if (!m_statusImage) {
        model()->session().sessionFailed();
        return;
    }
    model()->setEngineStatusImage(m_statusImage);
    model()->signalDirtyImageSlot();
}

KxCmdDeleteStatusImage::KxCmdDeleteStatusImage(ZoModel* model)
    : KestrixCommand(model, tr("Deleting Status Image..."), {.cancellable = false})
    , m_statusImage(model->engineStatusImage())
{
    // From here on a StatusEditCommand finds no image in prepare() and does not run.
    model->setEngineStatusImage(nullptr);
}

void KxCmdDeleteStatusImage::execute()
{
    succeeds(KxDeleteStatusImage(m_statusImage));
}

void KxCmdDeleteStatusImage::finished()
{
    raiseIfFaulted();
    model()->refreshStatus();
}

// The descriptor is made from the member, since the parameter has been moved from by then. This
// relies on m_picture being declared before m_descriptor.
KxCmdSetStatus::KxCmdSetStatus(ZoModel* model, QImage statusPicture)
    : StatusEditCommand(model, tr("Setting Status Image..."),
                        {.cancellable = false, .countsAsChange = false, .altersUndoStack = true})
    , m_picture(std::move(statusPicture))
    , m_descriptor(imageDescriptor(m_picture))
{}

void KxCmdSetStatus::execute()
{
    succeeds(KxSetStatus(session(), statusImage(), &m_descriptor, kxProgressCallback, 0));
}
