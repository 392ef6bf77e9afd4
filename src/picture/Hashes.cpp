/*
 * Hands bytes to Qt's hash, with pixmaps going through the path for images.
 */
#include "picture/Hashes.h"

#include <QImage>
#include <QPixmap>

QByteArray hashOfString(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(text.toUtf8(), algorithm);
}

QByteArray hashOfImage(const QImage& image, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash({image.constBits(), image.sizeInBytes()}, algorithm);
}

QByteArray hashOfPixmap(const QPixmap& pixmap, QCryptographicHash::Algorithm algorithm)
{
    // toImage() picks the pixel format, which then shapes the digest.
    return hashOfImage(pixmap.toImage(), algorithm);
}
