/*
 * Takes in pictures that are dropped on the window or named by an address, except in the hosted
 * modes. Both ways lead to receiveFrom(), which lets an ImageReceiver do the work and passes its
 * best picture to the front end.
 */
#include "document/ImageIntake.h"

#include "document/DocumentFrontEnd.h"
#include "document/FileHandler.h"
#include "document/ImageReceiver.h"
#include "support/Desktop.h"
#include "support/RunMode.h"

#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>

namespace {

bool acceptIfItMayHoldAPicture(QDropEvent& event)
{
    const QMimeData* data = event.mimeData();
    const bool acceptable = !isHosted() && (data->hasUrls() || data->hasImage() || data->hasText());
    if (acceptable)
        event.acceptProposedAction();
    return acceptable;
}

template <typename Source>
void receiveFrom(const Source& source)
{
    FileHandler* handler = FileHandler::instance();
    auto* receiver = new ImageReceiver(source);
    // Downloads that are still running when the window goes end with it.
    receiver->setParent(handler);
    // Connected before start(), so that no early signal is missed. With the handler as context,
    // the lambda is not called after the handler is destroyed.
    QObject::connect(
        receiver, &ImageReceiver::bestImage, handler,
        [handler](const NamedImage& picture) { handler->frontEnd().receivedImageSlot(picture); });
    QObject::connect(receiver, &ImageReceiver::finished, receiver, &QObject::deleteLater);
    receiver->start();
}

} // namespace

void acceptImageDrag(QDragEnterEvent* event)
{
    if (acceptIfItMayHoldAPicture(*event))
        bringWindowToFront(mainWindow());
}

void receiveDroppedImages(QDropEvent* event)
{
    if (acceptIfItMayHoldAPicture(*event))
        receiveFrom(*event->mimeData());
}

void receiveImageUrl(const QString& address)
{
    if (!isHosted())
        receiveFrom(address);
}
