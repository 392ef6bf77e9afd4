#include "compose/output/PictureOutput.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

namespace {

constexpr int LossyQuality = 90;

QRectF placeOnPage(QSizeF picture, const QRect& page)
{
    if (picture.width() > page.width() || picture.height() > page.height())
        picture.scale(page.size(), Qt::KeepAspectRatio);

    QRectF place({}, picture);
    place.moveCenter(page.center());
    return place;
}

} // namespace

bool writePicture(const QImage& picture, const QString& fileName)
{
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (picture.isNull() || !QImageWriter::supportedImageFormats().contains(format))
        return false;

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QImageWriter writer(&file, format);
    // To the PNG writer, which loses nothing anyway, a high quality means no compression.
    if (format != "png")
        writer.setQuality(LossyQuality);
    return writer.write(picture) && file.commit();
}

bool printPicture(const QImage& picture, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.drawImage(placeOnPage(picture.size(), painter.viewport()), picture);
    return painter.end() && printer.printerState() != QPrinter::Error;
}
