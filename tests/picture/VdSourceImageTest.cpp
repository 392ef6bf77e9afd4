/*
 * Checks how a source picture is opened, copied, reduced, shown and saved. Pictures come from a
 * file path, from a NamedImage or from a view of pixels that the host owns. The tests pass a known
 * picture through VdSourceImage and read pixels, sizes or addresses back. After a write through
 * engineImage() or into a 16-bit host view, setNeedsSync() has to follow before the picture is
 * read again. DialogAnswers collects the messages that failed opens raise.
 */
#include "picture/VdSourceImage.h"

#include "fixtures/DialogAnswers.h"
#include "fixtures/ExifBuilder.h"
#include "fixtures/Files.h"
#include "picture/NamedImage.h"

#include <boost/gil/algorithm.hpp>
#include <gtest/gtest.h>

namespace gil = boost::gil;

#include <sys/stat.h>

namespace {

// One flat colour stays the same when scaled, so a reduced picture can be compared with a filled
// one of the expected size.
QImage filled(QSize size, QRgb colour = qRgb(200, 100, 50))
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

TEST(VdSourceImage, AFileIsReducedTo1280PixelsButDataKeepsItsSize)
{
    // The longer side is brought down to 1280 and the other follows: 4000 x 3000 is scaled by 0.32
    // to 1280 x 960. The last row would come to a height of 0.43, which is held at 1.
    const std::pair<QSize, QSize> cases[] = {{{4000, 3000}, {1280, 960}},
                                             {{1500, 1500}, {1280, 1280}},
                                             {{1280, 700}, {1280, 700}},
                                             {{640, 2560}, {320, 1280}},
                                             {{3000, 1}, {1280, 1}}};
    // Qt gives an image read from a name ending in @2x a device pixel ratio of 2, so this name
    // shows that the ratio is put back to 1.
    const QString path = scratchPath("photo@2x.bmp");
    for (const auto& [stored, opened] : cases) {
        ASSERT_TRUE(filled(stored).save(path));
        const VdSourceImage source(path);
        EXPECT_EQ(source.image(), filled(opened)) << stored.width();
        EXPECT_EQ(source.image().devicePixelRatio(), 1);
        EXPECT_EQ(VdSourceImage(NamedImage(filled(stored))).size(), stored);
    }
}

TEST(VdSourceImage, A48MegapixelFileOpens)
{
    // At four bytes a pixel this takes 192,000,000 bytes, more than the 128 MB that Qt 6 image
    // readers allow by default.
    QImage large(8000, 6000, QImage::Format_RGB32);
    large.fill(Qt::gray);
    ASSERT_TRUE(large.save(scratchPath("large.jpg")));
    EXPECT_EQ(VdSourceImage(scratchPath("large.jpg")).size(), QSize(1280, 960));
}

TEST(VdSourceImage, EveryOrientationOpensUprightInBothByteOrders)
{
    // Grey blocks of JPEG's own size survive compression.
    constexpr int Block = 8, W = 3, H = 2;
    const auto greyOf = [](int x, int y) { return 20 + 40 * (y * W + x); };
    QImage stored(W * Block, H * Block, QImage::Format_Grayscale8);
    for (int y = 0; y < stored.height(); ++y) {
        for (int x = 0; x < stored.width(); ++x)
            stored.scanLine(y)[x] = greyOf(x / Block, y / Block);
    }
    // Tells where the stored block x, y lies once the picture is upright, as the top left pixel of
    // that block. For orientation 6 the block 0, 0 moves to H - 1 - 0 = 1, 0, which is pixel 8, 0.
    const auto upright = [](int orientation, int x, int y) {
        const QPoint places[] = {{x, y}, {W - 1 - x, y}, {W - 1 - x, H - 1 - y}, {x, H - 1 - y},
                                 {y, x}, {H - 1 - y, x}, {H - 1 - y, W - 1 - x}, {y, W - 1 - x}};
        return places[orientation - 1] * Block;
    };

    for (const auto order : {QDataStream::LittleEndian, QDataStream::BigEndian}) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(orientation);
            const QByteArray jpeg = ExifBuilder(order)
                                        .directory({ExifBuilder::orientation(orientation)})
                                        .inJpeg(stored);
            const VdSourceImage source(writeFile(scratchPath("turned.jpg"), jpeg));
            ASSERT_EQ(source.size(), orientation < 5 ? stored.size() : stored.size().transposed());
            for (int i = 0; i < W * H; ++i) {
                EXPECT_NEAR(qRed(source.image().pixel(upright(orientation, i % W, i / W))),
                            greyOf(i % W, i / W), 2);
            }
        }
    }
}

TEST(VdSourceImage, AnUnreadableFileIsInvalidAndReported)
{
    DialogAnswers person;
    const QString path = writeFile(scratchPath("notes.jpg"), "not a picture");
    const VdSourceImage unreadable(path);
    EXPECT_FALSE(unreadable.isValid());
    EXPECT_EQ(unreadable.checksum(), 0);
    EXPECT_FALSE(VdSourceImage(QString()).isValid());
    EXPECT_FALSE(VdSourceImage(NamedImage()).isValid());
    EXPECT_EQ(person.takeMessages(), QStringList{"Sorry - could not open file " + path});
}

TEST(VdSourceImage, OpensOnlyTheVeryFileThatIsNamed)
{
    DialogAnswers person;
    ASSERT_TRUE(filled({4, 4}).save(scratchPath("cat.png")));
    // Opening a pipe for reading waits for a writer, so a source that tried it would hang here.
    // The name cat is there because Qt's reader tries known suffixes on a name it cannot find, and
    // would arrive at cat.png.
    ASSERT_EQ(mkfifo(QFile::encodeName(scratchPath("pipe.png")), S_IRWXU), 0);
    for (const char* name : {"cat", "pipe.png"})
        EXPECT_FALSE(VdSourceImage(scratchPath(name)).isValid()) << name;
    EXPECT_EQ(person.takeMessages().size(), 2);
}

TEST(VdSourceImage, TheEngineWritesOnlyIntoThePictureItWasGiven)
{
    const NamedImage given(filled({4, 4}));
    const VdSourceImage original(given);
    VdSourceImage copy(original);
    // Both are taken before the write below, so they must keep the old opaque pixel.
    const QVariant saved = copy.toVariant();
    const QPixmap shown = copy.pixmap();

    copy.engineImage().pixels[3] = 0;
    copy.setNeedsSync();

    EXPECT_EQ(qAlpha(copy.image().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(copy.pixmap().toImage().pixel(0, 0)), 0);
    for (const QImage& other :
         {given.copy(), original.image(), VdSourceImage(saved).image(), shown.toImage()})
        EXPECT_EQ(qAlpha(other.pixel(0, 0)), 255);

    // copyFrom() fills the memory that copy already has, so an address handed out earlier stays in
    // use.
    const uchar* memory = copy.engineImage().pixels;
    copy.copyFrom(original);
    EXPECT_EQ(copy.image(), original.image());
    EXPECT_EQ(copy.engineImage().pixels, memory);
}

TEST(VdSourceImage, TheWorkingPictureIsReducedByTheDivisorRoundingUp)
{
    // Sides are rounded up: 1001 / 8 = 125.1 gives 126, and 5 / 8 gives 1 rather than an empty
    // picture.
    const struct {
        QSize full;
        int divisor;
        QSize working;
    } cases[] = {{{1001, 501}, 2, {501, 251}},
                 {{1001, 501}, 8, {126, 63}},
                 {{5, 5}, 8, {1, 1}}}; // A factor of 5, which the engine does not scale by.
    for (const auto& [full, divisor, working] : cases) {
        VdSourceImage source{NamedImage(filled(full))};
        source.makeWorkingImage(divisor);
        EXPECT_EQ(source.workingImage(), filled(working)) << full.width() << " by " << divisor;

        source.makeWorkingImage(1);
        EXPECT_EQ(source.workingEngineImage().pixels, source.engineImage().pixels);
    }
}

TEST(VdSourceImage, TheOpaquePixmapIsTheBoxOfPixelsWithAnyAlpha)
{
    QImage picture = filled({40, 30}, qRgba(9, 9, 9, 0));
    QPoint topLeft(-1, -1);
    EXPECT_TRUE(VdSourceImage(NamedImage(picture)).opaquePixmap(&topLeft).isNull());
    EXPECT_EQ(topLeft, QPoint(-1, -1));

    picture.setPixel(10, 20, qRgba(0, 0, 0, 1));
    EXPECT_EQ(VdSourceImage(NamedImage(picture)).opaquePixmap(&topLeft).size(), QSize(1, 1));
    EXPECT_EQ(topLeft, QPoint(10, 20));

    // The box now spans x 10 to 39 and y 0 to 20, so it is 30 x 21.
    picture.setPixel(39, 0, qRgb(0, 0, 0));
    EXPECT_EQ(VdSourceImage(NamedImage(picture)).opaquePixmap(&topLeft).size(), QSize(30, 21));
    EXPECT_EQ(topLeft, QPoint(10, 0));
}

TEST(VdSourceImage, ASixteenBitHostPictureIsShownInEightBits)
{
    PixelStore16 host(2, 1);
    // Values are in the order blue, green, red, alpha. In the full format 65535 becomes 255, so
    // 16384 / 257 = 63.75 gives 64 and alpha 32768 gives 128.
    gil::fill_pixels(gil::view(host), gil::bgra16_pixel_t(128, 16384, 65535, 32768));
    EXPECT_EQ(VdSourceImage(gil::view(host), "full", KxFormatColour16).image().pixel(1, 0),
              qRgba(255, 64, 0, 128));

    // Without a format the picture is taken as half range, where 32768 already gives 255: the same
    // alpha is opaque, and 16384 comes to 127.
    VdSourceImage half(gil::view(host), "half");
    const VdSourceImage copy(half);
    EXPECT_EQ(half.image().pixel(1, 0), qRgba(255, 127, 0, 255));
    EXPECT_EQ(half.engineImage().format, KxFormatColour16Half);

    gil::view(host)(1, 0)[3] = 0;
    half.setNeedsSync();
    EXPECT_EQ(qAlpha(half.image().pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(copy.image().pixel(1, 0)), 255);
}

TEST(VdSourceImage, AHostPictureIsUsedInPlaceAndSavedWithoutPixels)
{
    PixelStore8 host(3, 2, gil::bgra8_pixel_t(1, 2, 3, 255));
    const VdSourceImage source(gil::view(host), "layer");
    const auto copy = std::make_unique<VdSourceImage>(source);
    gil::view(host)(2, 1)[2] = 99;

    EXPECT_EQ(source.image().pixel(2, 1), qRgb(99, 2, 1));
    EXPECT_EQ(copy->image().pixel(2, 1), qRgb(3, 2, 1));
    // The map holds no pixels, so restoring from it gives an invalid picture although valid_ is
    // true.
    EXPECT_EQ(source.toVariant().toMap(),
              (QVariantMap{
                  {"valid_", true}, {"filename_", "layer"}, {"format_", 1}, {"imageMaster_", 2}}));
    EXPECT_FALSE(VdSourceImage(source.toVariant()).isValid());
}

TEST(VdSourceImage, TheChecksumCoversTheSizeAndAsManyBytesAsTheRowHasPixels)
{
    constexpr quint16 CrcOfOneToNine = 0x906E;
    QImage picture = filled({9, 4});
    // Overwrites the first 9 of the 36 bytes in the first row. Those nine enter the CRC, and then
    // width and height are mixed in: 0x906E ^ 9 ^ 4 = 0x9063.
    std::copy_n("123456789", 9, picture.bits());
    EXPECT_EQ(VdSourceImage(NamedImage(picture)).checksum(), CrcOfOneToNine ^ 9 ^ 4);
}

} // namespace
