/*
 * Writes generated pictures with writePng and reads them back by other means: Qt's data stream, a
 * small chunk reader with zlib, and a whole project read by Qt. Together they check the pixels,
 * the checksums and the exact end of the data, and the last test checks that failing devices are
 * reported. The pictures depend on nothing but their size, so a failure can be repeated.
 */
#include "document/PngWriting.h"

#include "document/ProjectFile.h"
#include "fixtures/FullDisk.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

namespace {

// Follows the picture in the stream. A reader that stops a byte too early or too late gets a
// different number.
constexpr quint32 FollowingValue = 0xC0FFEE;

/// A cut-out of a grainy photo: smooth colours under grain, bands of clear pixels that keep their
/// colours, soft edges and opaque ground.
QImage grainyCutout(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    // Seeded from the size, for instance 7 * 1001 + 700 = 7707, so the same size gives the same
    // grain each time.
    QRandomGenerator random(size.width() * 7 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int grain = random.bounded(-4, 5);
            const auto channel = [grain](int value) { return std::clamp(value + grain, 0, 255); };
            // Sums up to 250 are clear, those from 505 to 699 are opaque, and the ones between
            // form the soft edge: x = 300 and y = 50 give 400 - 250 = 150. Then the bands repeat.
            const int alpha = std::clamp((x + 2 * y) % 700 - 250, 0, 255);
            // The format is not premultiplied, so a pixel with alpha 0 keeps its colour, and a
            // writer that dropped it would be caught.
            picture.setPixel(x, y, qRgba(channel(x % 256), channel(y % 256), (x ^ y) & 255, alpha));
        }
    }
    return picture;
}

QImage clear(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

/// Statuses as the masking model stores them: an index a pixel into colours with alpha.
QImage statuses(QSize size)
{
    QImage picture(size, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int index = 0; index < 256; ++index)
        colours.append(qRgba(index, 255 - index, index / 2, index % 3 == 0 ? 0 : 200));
    picture.setColorTable(colours);
    for (int y = 0; y < size.height(); ++y) {
        // Index 4 wherever x * y is a multiple of 7, which includes the whole first row and
        // column, and index 2 elsewhere.
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, uint((x * y) % 7 == 0 ? 4 : 2));
    }
    return picture;
}

/// Framed as a data stream frames a picture, with a value after it.
QByteArray framed(const QImage& picture)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_4);
    // Qt's stream puts this number before the PNG of a picture that is not null. It is written by
    // hand because writePng supplies only the PNG. Both write to the same device, so their parts
    // follow each other in the order of the calls.
    stream << qint32(1);
    EXPECT_TRUE(writePng(file, picture));
    stream << FollowingValue;
    return file.data();
}

TEST(PngWriting, QtsReaderTakesBackEachPictureExactlyAndStopsWhereItEnds)
{
    const std::pair<const char*, QImage> pictures[] = {
        {"one pixel", grainyCutout({1, 1})},
        {"many strips of an odd width", grainyCutout({1001, 700})},
        {"rows wider than a strip", grainyCutout({70'000, 3})},
        {"one column", grainyCutout({1, 70'000})},
        {"all clear", clear({300, 200})},
        {"statuses", statuses({301, 200})},
        {"16 bits", grainyCutout({301, 200}).convertToFormat(QImage::Format_RGBA64)},
    };
    for (const auto& [name, picture] : pictures) {
        QDataStream stream(framed(picture));
        stream.setVersion(QDataStream::Qt_4_4);
        QImage readBack;
        quint32 following = 0;
        stream >> readBack >> following;
        EXPECT_EQ(readBack, picture) << name;
        EXPECT_EQ(following, FollowingValue) << name;
    }
}

/// The data of its IDAT chunks, in their order, or nothing when a chunk's CRC is wrong.
QByteArray compressedStreamOf(const QByteArray& png)
{
    constexpr qsizetype SignatureSize = 8;
    QByteArray stream;
    // A chunk is a length, a type, the data and a CRC, which makes 12 bytes besides the data. With
    // 100 bytes of data at offset 8, the data starts at 16, the CRC at 116 and the next chunk at
    // 120.
    for (qsizetype at = SignatureSize; at + 12 <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.constData() + at);
        // The CRC covers the type and the data but not the length, so these two are taken
        // together.
        const QByteArray typeAndData = png.mid(at + 4, 4 + length);
        const auto crc = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        if (crc != crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size()))
            return {};
        if (typeAndData.startsWith("IDAT"))
            stream += typeAndData.mid(4);
        at += 12 + length;
    }
    return stream;
}

TEST(PngWriting, ItsChecksumsHoldForReadersStricterThanQts)
{
    for (const QSize size : {QSize(1, 1), QSize(1001, 700)}) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        ASSERT_TRUE(writePng(file, grainyCutout(size)));
        const QByteArray compressed = compressedStreamOf(file.data());
        ASSERT_FALSE(compressed.isEmpty()) << size.width();

        // Each row has one filter byte and four bytes a pixel: 700 * (1 + 4 * 1001) = 2,803,500.
        const uLongf filteredSize = uLongf(size.height()) * (1 + 4 * uLongf(size.width()));
        // One byte more than expected, so that a stream that is too long by one shows up in the
        // inflated size.
        QByteArray filtered(qsizetype(filteredSize) + 1, 0);
        uLongf inflated = filtered.size();
        // Besides inflating, zlib compares the Adler-32 checksum at the end of the stream and
        // returns an error if it is wrong.
        EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(filtered.data()), &inflated,
                             reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
                  Z_OK)
            << size.width();
        EXPECT_EQ(inflated, filteredSize) << size.width();
    }
}

TEST(PngWriting, AProjectOfLargePicturesReadsBackExactlyThroughQtsOwnStream)
{
    const QVariantMap pictures{{"cutout", grainyCutout({2000, 1500})},
                               {"statuses", statuses({500, 375})}};
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeProject(file, {0, {{"pictures", pictures}}}));

    QDataStream stream(file.data());
    stream.setVersion(QDataStream::Qt_4_4);
    quint32 magic = 0;
    quint32 version = 0;
    quint16 checksum = 0;
    QVariant readByQt;
    stream >> magic >> version >> checksum >> readByQt;
    EXPECT_EQ(stream.status(), QDataStream::Ok);
    // Bytes left over would mean that the pictures or the map were framed with a wrong length.
    EXPECT_TRUE(stream.atEnd());
    const QVariantMap readPictures = readByQt.toMap().value("pictures").toMap();
    for (const QString& key : pictures.keys())
        EXPECT_EQ(readPictures.value(key).value<QImage>(), pictures.value(key).value<QImage>())
            << qPrintable(key);
}

TEST(PngWriting, ADeviceThatFailsAtTheStartOrHalfWayIsReported)
{
    const QImage picture = grainyCutout({1001, 700});

    QFile full("/dev/full");
    // Every write to this Linux device fails for lack of space. Without a buffer the very first
    // one is reported at once.
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_FALSE(writePng(full, picture));

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // Comes after the file has been opened, so that the opening succeeds and only the writing
    // meets the full disk.
    const FullDisk disk;
    EXPECT_FALSE(writePng(file, picture));
}

} // namespace
