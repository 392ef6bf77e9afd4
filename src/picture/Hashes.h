// Digests that tell whether something has changed.
#pragma once

#include <QCryptographicHash>

class QImage;
class QPixmap;

/// The digest of the text's UTF-8 bytes.
QByteArray hashOfString(const QString& text, QCryptographicHash::Algorithm algorithm);

/// The digest of the pixel memory, in the picture's own format and with any padding of its rows.
QByteArray hashOfImage(const QImage& image, QCryptographicHash::Algorithm algorithm);
QByteArray hashOfPixmap(const QPixmap& pixmap, QCryptographicHash::Algorithm algorithm);
