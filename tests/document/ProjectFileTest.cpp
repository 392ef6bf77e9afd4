/*
 * Pins down the project format byte by byte and against Qt's own stream, and checks what the
 * reader refuses. bytesOf() and read() are the two directions, both working in memory, and the
 * reader's result is a variant that holds either the project or the reason for refusing it. The
 * same map of values serves for the round trips, for the files cut short and for the full disk.
 */
#include "document/ProjectFile.h"

#include <QBitmap>
#include <QBuffer>
#include <QFile>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// Ten bytes, big-endian: four that mark the format, the version 11 in four more, and the checksum
// 0x1234 in two. bytesOf() writes the same checksum, so its output can be compared with this.
const QByteArray Header = QByteArray::fromHex("08e11602 0000000b 1234");

QByteArray bytesOf(const QVariantMap& map)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writeProject(file, {0x1234, map}));
    return file.data();
}

auto read(QByteArray bytes)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return readProject(file);
}

QVariantMap valuesOfEveryType()
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    // Clear pixels with a colour, which must survive although it cannot be seen.
    picture.fill(qRgba(10, 20, 30, 0));
    picture.setPixel(1, 1, qRgba(200, 100, 50, 7));
    // Nine pixels do not fill whole bytes, so each row ends in a partly used one.
    QBitmap bitmap(9, 2);
    bitmap.fill(Qt::color1);
    QPainterPath path({1, 2});
    path.lineTo(3, 4);
    // Starts a second subpath, so that moves, lines and curves all occur.
    path.moveTo(5, 6);
    path.cubicTo(7, 8, 9, 10, 11, 13);

    return {{"bool", true},
            {"list", QVariantList{-1, 0.25, QString("ü"), QVariantMap{{"inner", QVariantList()}}}},
            {"rect", QRectF(1, 2, 3, 4)},
            {"point", QPointF(5, 6)},
            {"colour", QColor(1, 2, 3, 4)},
            {"picture", picture},
            {"no picture", QImage()},
            {"mask", bitmap},
            {"polygon", QPolygonF{{1, 2}, {3, 4.5}}},
            {"path", QVariant::fromValue(path)},
            {"no path", QVariant::fromValue(QPainterPath())}};
}

void expectEveryTypeIn(QVariantMap actual)
{
    QVariantMap expected = valuesOfEveryType();
    // Bitmaps cannot be compared as they are.
    EXPECT_EQ(actual.take("mask").value<QBitmap>().toImage(),
              expected.take("mask").value<QBitmap>().toImage());
    EXPECT_EQ(actual.keys(), expected.keys());
    for (const QString& key : expected.keys())
        EXPECT_TRUE(actual[key] == expected[key]) << qPrintable(key);
}

TEST(ProjectFile, HasItsHeaderAndThenTheMapWithKeysDescending)
{
    // After the header come type 8, a null flag and the count 3. The keys follow as b, a, Z, the
    // reverse of the map's order, each in UTF-16 with its length in bytes. The float 0.5 is stored
    // as a double of type 6. A polygon has the user type 7f and its type name, whose length of 10
    // includes the final zero, and then a count of 0 points.
    EXPECT_EQ(bytesOf({{"a", 0.5F}, {"b", 7}, {"Z", QPolygonF()}}).toHex(),
              (Header
               + QByteArray::fromHex("00000008 00 00000003"
                                     "00000002 0062 00000002 00 00000007"
                                     "00000002 0061 00000006 00 3fe0000000000000"
                                     "00000002 005a 0000007f 00 0000000a")
               + QByteArray("QPolygonF", 10) + QByteArray(4, 0))
                  .toHex());
}

TEST(ProjectFile, AgreesWithQtsOwnStreamInBothDirections)
{
    // Qt's stream finds a user type by its name when reading, which needs the type to be
    // registered.
    qRegisterMetaType<QPainterPath>();

    // Qt knows nothing of the header, so its stream starts at the map behind it.
    QDataStream ours(bytesOf(valuesOfEveryType()).mid(Header.size()));
    ours.setVersion(QDataStream::Qt_4_4);
    QVariant readByQt;
    ours >> readByQt;
    expectEveryTypeIn(readByQt.toMap());

    QByteArray bytes = Header;
    QDataStream theirs(&bytes, QIODevice::Append);
    theirs.setVersion(QDataStream::Qt_4_4);
    theirs << QVariant(valuesOfEveryType());
    const auto project = std::get<Project>(read(bytes));
    EXPECT_EQ(project.checksum, 0x1234);
    expectEveryTypeIn(project.model);
}

TEST(ProjectFile, VersionsEightToElevenReadAlike)
{
    QByteArray bytes = bytesOf({{"key", 1}});
    for (char version = 7; version <= 12; ++version) {
        // The version takes up bytes 4 to 7 with the highest first, so small numbers need only the
        // last of them.
        bytes[7] = version;
        if (version == 7 || version == 12)
            EXPECT_EQ(std::get<UnsupportedVersion>(read(bytes)).version, quint32(version));
        else
            EXPECT_EQ(std::get<Project>(read(bytes)).model.value("key"), 1);
    }
}

TEST(ProjectFile, AFileCutShortAnywhereIsRefused)
{
    const QByteArray whole = bytesOf(valuesOfEveryType());
    // Covers every shorter length, from the empty file to the one that lacks a single byte.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_TRUE(std::holds_alternative<WrongFormat>(read(whole.left(size)))) << size;
}

TEST(ProjectFile, HostileValuesAreRefusedCheaply)
{
    const QByteArray userType = "0000007f 00";
    // Most of the counts promise far more than the bytes behind them, so a reader that reserved
    // memory on their word would ask for gigabytes. The bottomless list instead nests 200,000
    // lists of one element, at nine bytes each, which would exhaust the stack of a reader that
    // followed them without a limit.
    const std::pair<const char*, QByteArray> values[] = {
        {"endless list", "00000009 00 ffffffff"},
        {"endless string", "0000000a 00 7ffffffe"},
        {"endless polygon",
         userType + "0000000a" + QByteArray("QPolygonF", 10).toHex() + "7fffffff"},
        {"endless path",
         userType + "0000000d" + QByteArray("QPainterPath", 13).toHex() + "7fffffff"},
        {"bottomless list", QByteArray("00000009 00 00000001").repeated(200'000)},
        {"foreign type", userType + "00000005" + QByteArray("QUrl", 5).toHex() + "00000000"},
        {"not a number", "00000006 00 7ff8000000000000"},
        {"unknown colour model", "00000043 00 77 ffff 0000 0000 0000 0000"},
        {"damaged picture", "00000046 00 00000001 89504e470d0a1a0a 00000000"},
    };
    for (const auto& [name, hex] : values) {
        // Wraps the value in a map with one entry and an empty key, so that everything before the
        // value is in order.
        const QByteArray file = Header + QByteArray::fromHex("00000008 00 00000001 00000000" + hex);
        EXPECT_TRUE(std::holds_alternative<WrongFormat>(read(file))) << name;
    }
}

TEST(ProjectFile, WritingReportsAFullDisk)
{
    QFile full("/dev/full");
    // The file is buffered here, so the failure may not show until the buffer is flushed, and it
    // has to be reported even then.
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    EXPECT_FALSE(writeProject(full, {0, valuesOfEveryType()}));
}

} // namespace
