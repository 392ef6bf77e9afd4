/*
 * Feeds hand-built JPEG headers to the section reader and compares the orientation it finds and
 * the exact text it reports. Faults inside the Exif data are nonfatal: the reader skips the bad
 * part, keeps what it has found and leaves the orientation at 0 if that is nothing. A stream that
 * breaks before its scan yields no result at all. Directory offsets count from the start of the
 * byte order header, so the first directory normally sits at 8.
 */
#include "picture/JpegHeader.h"

#include "fixtures/ExifBuilder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Exif = ExifBuilder;

struct Reading {
    std::optional<int> orientation;
    std::string diagnostics;
};

// Takes the bytes by value because the buffer reads from this very array, which has to last for
// the whole call.
Reading read(QByteArray bytes)
{
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    std::ostringstream diagnostics;
    const auto info = readJpegSectionList(stream, diagnostics);
    return {info ? std::optional(info->orientation) : std::nullopt, diagnostics.str()};
}

/// A chain of directories, the last of which holds orientation 6.
Exif nested(int levels)
{
    Exif exif;
    // Directories of one entry lie back to back from offset 8, so the link at each level points
    // just past its own directory. Four links are followed; a fifth exceeds the limit.
    for (int level = 1; level <= levels; ++level)
        exif.directory({Exif::linkTo(8 + level * Exif::directorySize(1))});
    return exif.directory({Exif::orientation(6)});
}

TEST(JpegHeader, FindsTheOrientationAndSkipsOnlyWhatIsMalformed)
{
    // The offset just after a first directory of one entry, where data added next will lie.
    constexpr quint32 Second = 8 + Exif::directorySize(1);
    const auto six = Exif::orientation(6);
    // Entries give tag, format, count and value or offset. Values are cut to whole numbers: the
    // fraction 13/2 gives 6 and 3.9 gives 3. A fraction over zero gives 0, 1e300 is held at the
    // largest int, and 0xFFFE in signed format 8 reads as -2. Several cases come in pairs around a
    // limit, such as a next directory at Second + 19, which passes, and at Second + 20, which is
    // reported.
    const struct {
        Exif exif;
        int orientation;
        std::string warning;
    } cases[] = {
        {Exif().directory({{0x0112, 4, 1, 6}}), 6, ""},
        {Exif().directory({{0x0112, 5, 1, Second}}).add(13).add(2), 6, ""},
        {Exif().directory({{0x0112, 5, 1, Second}}).add(13).add(0), 0, ""},
        {Exif(QDataStream::BigEndian).directory({{0x0112, 12, 1, Second}}).add(3.9), 3, ""},
        {Exif().directory({six}, Second).directory({Exif::orientation(1)}), 6, ""},
        {Exif().directory({six}).chop(4), 6, ""},
        {Exif().directory({six}).chop(2), 6, ""},
        {Exif().directory({six}, Second + 19), 6, ""},
        {nested(4), 6, ""},
        {nested(5), 0, "Maximum directory nesting exceeded (corrupt exif header)"},
        {Exif().directory({six}).chop(3), 0, "Illegally sized directory"},
        {Exif().directory({six}, Second + 20), 6, "Illegal subdirectory link"},
        {Exif().directory({six, Exif::orientation(1), Exif::orientation(3)}), 6,
         "More than two orientation tags!"},
        {Exif().directory({Exif::orientation(9)}), 0, "Undefined rotation value 9"},
        {Exif().directory({{0x0112, 8, 1, 0xFFFE}}), 0, "Undefined rotation value -2"},
        {Exif().directory({{0x0112, 12, 1, Second}}).add(1e300), 0,
         "Undefined rotation value 2147483647"},
        {Exif().directory({{0x0112, 2, 1, '6'}}), 0, "Illegal format code 2"},
        {Exif().directory({{0x0112, 0, 1, 3}, six}), 6, "Illegal number format 0 for tag 0112"},
        {Exif().directory({{0x010F, 1, 65537, 0}, six}), 6,
         "Illegal number of components 65537 for tag 010f"},
        {Exif().directory({{0x0112, 5, 1, 0xFFFFFFFC}}), 0, "Illegal value pointer for tag 0112"},
        {Exif().directory({Exif::linkTo(999), six}), 6,
         "Illegal exif or interop ofset directory link"},
        {Exif().directory({{0x8825, 4, 1, 999}, six}), 6, "Illegal GPS directory link"},
        {Exif(QDataStream::LittleEndian, 20).add(0.0).add(0).directory({six}), 6,
         "Suspicious offset of first IFD value"},
        {Exif().chop(10), 0, "Invalid Exif alignment marker."},
        {Exif().chop(5), 0, "Invalid Exif start (1)"},
    };
    for (const auto& [exif, orientation, warning] : cases) {
        SCOPED_TRACE(exif.inHeader().toHex(' ').constData());
        const Reading reading = read(exif.inHeader());
        EXPECT_EQ(reading.orientation, orientation);
        // An empty warning means that nothing at all may be reported, not even a bare prefix.
        EXPECT_EQ(reading.diagnostics, warning.empty() ? "" : "Nonfatal Error : " + warning + '\n');
    }
}

TEST(JpegHeader, ADirectoryThatLinksToItselfIsWalkedOnce)
{
    // The directory lies at offset 8, so each link leads back to it, as does its successor link.
    // Following them again would multiply the work and end in a nesting warning; the orientation
    // behind them must still be found.
    std::vector entries(5000, Exif::linkTo(8));
    entries.push_back(Exif::orientation(8));

    const Reading reading = read(Exif().directory(entries, 8).inHeader());
    EXPECT_EQ(reading.orientation, 8);
    EXPECT_EQ(reading.diagnostics, "");
}

TEST(JpegHeader, FailsOnAStreamThatIsBrokenBeforeItsScan)
{
    // Covers a wrong start, a section length of 1 that is too short for its own two bytes, a
    // section longer than the data, and an end marker before the scan.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"8950 4e47", ""},
        {"ffd8", "Error : invalid marker\n"},
        {"ffd8 ffe0 0001", "Error : invalid marker\n"},
        {"ffd8 ffe1 0010 4578", "Error : Premature end of file?\n"},
        {"ffd8 ffffffffffffff da 0002", "too many padding bytes\n"},
        {"ffd8 ffd9 0002", "No image in jpeg!\n"},
        {"ffd8 ffe1 0006 45786966 ffc0 0002",
         "Nonfatal Error : Incorrect Exif header\nError : invalid marker\n"},
    };
    for (const auto& [hex, diagnostics] : cases) {
        const Reading reading = read(QByteArray::fromHex(hex));
        EXPECT_FALSE(reading.orientation) << hex;
        EXPECT_EQ(reading.diagnostics, diagnostics) << hex;
    }
    // Six padding bytes before the scan marker are still accepted, one fewer than in the failing
    // case above; without Exif data the orientation is 0.
    EXPECT_EQ(read(QByteArray::fromHex("ffd8 ffffffffffff da 0002")).orientation, 0);
}

} // namespace
