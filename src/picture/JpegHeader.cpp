/*
 * Walks through the sections of a JPEG stream until the compressed data starts. Each is read
 * whole, which leaves the stream at the next marker, and those with Exif content go on to
 * parseExifBlock(). A broken section ends the walk without a result, even after an orientation was
 * found.
 */
#include "picture/JpegHeader.h"

#include "picture/ExifBlock.h"

#include <QFile>
#include <QtEndian>

#include <ostream>

namespace {

enum Marker : uchar {
    EndOfImage = 0xD9,
    StartOfScan = 0xDA,
    Application1 = 0xE1,
    Padding = 0xFF,
};

struct JpegSection {
    uchar marker;
    QByteArray content;
};

// The result converts to an empty optional of whatever type the caller returns.
std::nullopt_t exifFatalError(std::ostream& diagnostics, const char* message)
{
    diagnostics << "Error : " << message << '\n';
    return std::nullopt;
}

/// The end of the stream passes for a marker, and fails at the length.
std::optional<uchar> readMarker(QIODevice& stream)
{
    // The FF that introduces a marker counts too: FF FF E1 gives E1 at the third read, and seven
    // FF in a row are refused.
    constexpr int MostBytes = 7;
    for (int i = 0; i < MostBytes; ++i) {
        char byte = 0;
        stream.getChar(&byte);
        if (uchar(byte) != Padding)
            return uchar(byte);
    }
    return std::nullopt;
}

std::optional<JpegSection> readSection(QIODevice& stream, std::ostream& diagnostics)
{
    const auto marker = readMarker(stream);
    if (!marker) {
        diagnostics << "too many padding bytes\n";
        return std::nullopt;
    }

    // The length counts its own bytes.
    constexpr int LengthSize = 2;
    const QByteArray lengthBytes = stream.read(LengthSize);
    // A short read counts as 0 and is refused below. The bytes 00 10 give 16, so 14 bytes of
    // content follow.
    const int length =
        lengthBytes.size() == LengthSize ? qFromBigEndian<quint16>(lengthBytes.constData()) : 0;
    if (length < LengthSize)
        return exifFatalError(diagnostics, "invalid marker");

    const QByteArray content = stream.read(length - LengthSize);
    if (content.size() != length - LengthSize)
        return exifFatalError(diagnostics, "Premature end of file?");
    return JpegSection{*marker, content};
}

} // namespace

std::optional<JpegHeaderInfo> readJpegSectionList(QIODevice& stream, std::ostream& diagnostics)
{
    constexpr auto StartOfImage = "\xFF\xD8";
    if (stream.read(2) != StartOfImage)
        return std::nullopt;

    JpegHeaderInfo info;
    while (const auto section = readSection(stream, diagnostics)) {
        // The only way to succeed; every other end of the walk returns nothing.
        if (section->marker == StartOfScan)
            return info;
        if (section->marker == EndOfImage) {
            diagnostics << "No image in jpeg!\n";
            break;
        }
        // A later Exif section without an orientation keeps the one found earlier.
        if (section->marker == Application1 && section->content.startsWith("Exif"))
            info.orientation =
                parseExifBlock(section->content, diagnostics).value_or(info.orientation);
    }
    return std::nullopt;
}

std::optional<JpegHeaderInfo> loadJpegExif(const QString& fileName, std::ostream& diagnostics)
{
    const std::string path = QFile::encodeName(fileName).toStdString();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        diagnostics << "can't open '" << path << "'\n";
        return std::nullopt;
    }

    const auto info = readJpegSectionList(file, diagnostics);
    if (!info)
        diagnostics << "Not JPEG: " << path << '\n';
    return info;
}
