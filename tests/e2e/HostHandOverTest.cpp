/*
 * Plays a program that hands a picture over in shared memory, and checks what is written back.
 * Host encodes a disc as four channels per pixel and fills two memories with the same bytes, one
 * to be read and one to be written, so that any change to either shows. Their descriptors travel
 * as numbers on the command line. One test saves and expects the cut-out, the other discards and
 * expects no change.
 */
#include "Program.h"

#include "fixtures/Pictures.h"
#include "fixtures/SharedMemory.h"

#include <QDataStream>
#include <gtest/gtest.h>

#include <span>

namespace {

/// An odd width, so that packed rows are aligned to nothing larger than a pixel.
constexpr QSize PictureSize(161, 120);

struct Format {
    int bits;
    const char* order;

    friend void PrintTo(const Format& format, std::ostream* out)
    {
        *out << format.bits << format.order;
    }
};

/// The side of a program that hands over a disc on plain ground.
class Host {
public:
    explicit Host(Format format)
        : m_format(format)
        , m_given(encode(discOnPlainGround(PictureSize)))
    {}

    QStringList arguments() const
    {
        // The result goes before the picture. Splitting at spaces gives eight arguments, such as
        // --gp 5 6 161 120 16 big Layer, so no value may contain a space.
        return QString("--gp %1 %2 %3 %4 %5 %6 Layer")
            .arg(m_result.descriptor())
            .arg(m_picture.descriptor())
            .arg(PictureSize.width())
            .arg(PictureSize.height())
            .arg(m_format.bits)
            .arg(m_format.order)
            .split(' ');
    }

    bool pictureIsUntouched() { return m_picture.content() == m_given; }
    bool resultIsUntouched() { return m_result.content() == m_given; }

    QByteArray givenAt(QPoint position) const { return pixelIn(m_given, position); }
    QByteArray resultAt(QPoint position) { return pixelIn(m_result.content(), position); }

private:
    QByteArray encode(const QImage& picture) const
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The std::string makes this a comparison of characters, not of pointers. The order
        // matters to the 16-bit values only.
        stream.setByteOrder(m_format.order == std::string("big") ? QDataStream::BigEndian
                                                                 : QDataStream::LittleEndian);
        // Each byte of the image is one channel. At 16 bits 100 becomes 12850 + 37 = 12887, while
        // 255 would give 32805 and is held at 32768.
        for (const uchar channel : std::span(picture.constBits(), picture.sizeInBytes())) {
            // A colour lies between two 8-bit values, so that a detour through 8 bits would show.
            if (m_format.bits == 8)
                stream << channel;
            else
                stream << quint16(std::min(channel * 32768 / 255 + 37, 32768));
        }
        return bytes;
    }

    QByteArray pixelIn(const QByteArray& bytes, QPoint position) const
    {
        // Rows follow each other without padding. At 16 bits a pixel takes 8 bytes, so (80, 60)
        // starts at 8 * (60 * 161 + 80) = 77920.
        const int size = 4 * m_format.bits / 8;
        return bytes.mid(size * (position.y() * PictureSize.width() + position.x()), size);
    }

    // The order of these members matters: encode() reads m_format, and both memories are filled
    // from m_given.
    Format m_format;
    QByteArray m_given;
    SharedMemory m_picture{m_given};
    SharedMemory m_result{m_given};
};

using HostFormat = testing::TestWithParam<Format>;

TEST_P(HostFormat, SaveAndApplyWritesTheCutoutBack)
{
    Host host(GetParam());
    Program program(host.arguments());
    program.floodEraseTheGround();
    // Erasing alone must not write anything, or the check after saving would prove nothing about
    // the save.
    EXPECT_TRUE(host.resultIsUntouched());

    program.desktop().press("ctrl+s");
    EXPECT_EQ(program.process().awaitExit(), 0);

    EXPECT_TRUE(host.pictureIsUntouched());
    // The centre, and points 22 pixels to the left and below. The points on the ground are 38
    // pixels away in the same directions, with the first and the last pixel of the memory added.
    for (const QPoint onDisc : {QPoint(80, 60), {58, 60}, {80, 82}})
        EXPECT_EQ(host.resultAt(onDisc).toHex(), host.givenAt(onDisc).toHex());
    // Alpha comes last in a pixel, so a transparent one ends in one zero byte at 8 bits and in two
    // at 16, whatever their order. The colour beneath is left open.
    const QByteArray noAlpha(GetParam().bits / 8, 0);
    for (const QPoint onGround : {QPoint(0, 0), {42, 60}, {80, 98}, {160, 119}})
        EXPECT_TRUE(host.resultAt(onGround).endsWith(noAlpha));
}

INSTANTIATE_TEST_SUITE_P(HostHandOver, HostFormat,
                         testing::Values(Format{8, "little"}, Format{16, "little"},
                                         Format{16, "big"}));

TEST(HostHandOver, LeavingInAnyOtherWayLeavesTheMemoryUntouched)
{
    const std::pair<Format, const char*> ways[] = {{{8, "little"}, "ctrl+q"},
                                                   {{16, "big"}, "alt+F4"}};
    for (const auto& [format, keys] : ways) {
        SCOPED_TRACE(keys);
        Host host(format);
        Program program(host.arguments());
        program.floodEraseTheGround();

        program.desktop().press(keys);
        program.awaitWindow("Unsaved changes");
        program.desktop().press("Tab space"); // From Save to Discard.
        EXPECT_EQ(program.process().awaitExit(), 0);
        EXPECT_TRUE(host.resultIsUntouched());
        EXPECT_TRUE(host.pictureIsUntouched());
    }
}

} // namespace
