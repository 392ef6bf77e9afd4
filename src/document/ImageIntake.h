// Pictures that arrive by drag and drop or as an address. The largest one on offer goes to
// DocumentFrontEnd::receivedImageSlot(): during the call, or later if it has to be downloaded. The
// hosted modes take nothing in.
#pragma once

class QDragEnterEvent;
class QDropEvent;
class QString;

/// Accepts a drag that carries addresses, a picture or text, and raises the main window.
void acceptImageDrag(QDragEnterEvent* event);

void receiveDroppedImages(QDropEvent* event);

/// Takes a web address, a "file" address or a plain path.
void receiveImageUrl(const QString& address);
