/*
 * Encodes a picture into a file or draws it on a printed page. writePicture() goes through a
 * QSaveFile, which replaces the target only on commit(), so the early returns leave an existing
 * file untouched.
 */
#include "compose/output/PictureOutput.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

namespace {

constexpr int LossyQuality = 90;

} // namespace

QRectF placeOnPage(QSizeF picture, const QRect& page)
{
    // Only shrinks: on a page of 2000 by 2000, a picture of 4000 by 3000 becomes 2000 by 1500,
    // while one of 800 by 600 keeps its size.
    if (picture.width() > page.width() || picture.height() > page.height())
        picture.scale(page.size(), Qt::KeepAspectRatio);

    QRectF place({}, picture);
    place.moveCenter(page.center());
    return place;
}

std::optional<QString> writePicture(const QImage& picture, const QString& fileName)
{
    // Lower case lets a name ending in .JPG match the list of formats.
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        return QCoreApplication::translate(
            "PictureOutput", "Pictures cannot be saved as this type of file. Use .jpg or .png.");
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();

    QImageWriter writer(&file, format);
    // To the PNG writer, which loses nothing anyway, a high quality means no compression.
    if (format != "png")
        writer.setQuality(LossyQuality);
    // A device error, such as a full disk, is reported in preference to the encoder's own message.
    if (!writer.write(picture))
        return file.error() == QFile::NoError ? writer.errorString() : file.errorString();
    // commit() does not notice when the last of the buffer cannot be written.
    if (!file.flush() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

bool printPicture(const QImage& picture, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.drawImage(placeOnPage(picture.size(), painter.viewport()), picture);
    return painter.end() && printer.printerState() != QPrinter::Error;
}
