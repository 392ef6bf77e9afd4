#include "picture/PictureReading.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

/// About 268 million pixels of four bytes.
constexpr int LargestPictureInMegabytes = 1024;

QImage readAsStored(QImageReader& reader)
{
    raisePictureSizeLimit();
    reader.setAutoTransform(false);
    QImage picture = reader.read();
    // The reader takes "@2x" in a file name for a pixel ratio.
    picture.setDevicePixelRatio(1);
    return picture;
}

} // namespace

QImage readPicture(const QString& fileName)
{
    // The reader would wait for ever on a pipe, and take "cat.png" for a missing "cat".
    if (!QFileInfo(fileName).isFile())
        return {};
    QImageReader reader(fileName);
    return readAsStored(reader);
}

QImage readPicture(QIODevice& device, const QByteArray& format)
{
    QImageReader reader(&device, format);
    return readAsStored(reader);
}

void raisePictureSizeLimit()
{
    QImageReader::setAllocationLimit(LargestPictureInMegabytes);
}
