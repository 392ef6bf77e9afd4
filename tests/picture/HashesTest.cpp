/*
 * Checks the hashes of a string and a pixmap against fixed digests, and that a pixmap's hash
 * depends on its pixels.
 */
#include "picture/Hashes.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

constexpr auto Md5 = QCryptographicHash::Md5;

TEST(Hashes, CoverEveryByte)
{
    EXPECT_EQ(hashOfString("abc", Md5).toHex(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(hashOfPixmap({}, Md5).toHex(), "d41d8cd98f00b204e9800998ecf8427e");

    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QByteArray before = hashOfPixmap(QPixmap::fromImage(picture), Md5);
    // Changes the very last pixel, which a hash that stopped short would miss.
    picture.setPixelColor(4, 4, Qt::black);
    EXPECT_NE(hashOfPixmap(QPixmap::fromImage(picture), Md5), before);
}

} // namespace
