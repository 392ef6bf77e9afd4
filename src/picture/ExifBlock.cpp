/*
 * Finds the orientation in an Exif block by walking its directories. After the header has fixed
 * the byte order, walkExifDirectory() goes through the entries of a directory, descends into
 * linked ones and then follows the link to the next. Values are fetched through read(), which
 * checks bounds and answers 0 outside the block. Problems are written to the diagnostics stream; a
 * bad header ends the walk, while a bad entry is merely skipped.
 */
#include "picture/ExifBlock.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace {

enum Tag : quint16 {
    Orientation = 0x0112,
    ExifDirectory = 0x8769,
    GpsDirectory = 0x8825,
    InteroperabilityDirectory = 0xA005,
};

enum NumberFormat : quint16 {
    UnsignedByte = 1,
    Text,
    UnsignedShort,
    UnsignedLong,
    UnsignedRational,
    SignedByte,
    Undefined,
    SignedShort,
    SignedLong,
    SignedRational,
    Single,
    Double,
};

// Indexed by NumberFormat, whose values run from 1 to 12; index 0 only fills the gap.
constexpr int BytesPerValue[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

constexpr int CountSize = 2;
// Two bytes each for tag and format, four for the count and four for the value or its offset.
constexpr int EntrySize = 12;
constexpr int LinkSize = 4;
constexpr int DeepestLevel = 4;
constexpr quint32 MostValues = 65536;
constexpr int LastOrientation = 8;

struct Entry {
    quint16 tag;
    quint16 format;
    // Where the value starts: in the entry's own last four bytes, or elsewhere in the block if it
    // is longer.
    qint64 valueOffset;
};

int truncated(double value)
{
    using Limits = std::numeric_limits<int>;
    // Converting a double outside int's range is undefined, so it is clamped first: 1e12 becomes
    // 2147483647, which takeOrientation() then rejects. NaN would pass through clamp and is
    // handled apart.
    return std::isnan(value) ? Limits::min()
                             : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// One walk through the directories of a block. Offsets count from its byte-order mark, and are
/// wide enough for no sum of the block's 32-bit numbers to overflow.
class ExifWalk {
public:
    explicit ExifWalk(std::ostream& diagnostics)
        : m_diagnostics(diagnostics)
    {}

    std::optional<int> orientationIn(QByteArrayView content)
    {
        if (readHeader(content)) {
            const auto first = read<quint32>(4);
            // Only a warning; the walk still tries the offset.
            if (first < 8 || first > 16)
                exifWarning("Suspicious offset of first IFD value");
            walkExifDirectory(first, 0);
        }
        return m_orientation;
    }

private:
    bool readHeader(QByteArrayView content)
    {
        constexpr QByteArrayView Signature("Exif\0\0", 6);
        if (!content.startsWith(Signature))
            return exifWarning("Incorrect Exif header");

        // From here on offset 0 is the byte-order mark. This is a view, so the content must stay
        // alive during the walk.
        m_block = content.sliced(Signature.size());
        m_entrySeen.resize(m_block.size());
        // Must be settled before the first read(), which depends on it.
        m_bigEndian = m_block.startsWith("MM");
        if (!m_bigEndian && !m_block.startsWith("II"))
            return exifWarning("Invalid Exif alignment marker.");
        if (read<quint16>(2) != 42)
            return exifWarning("Invalid Exif start (1)");
        return true;
    }

    void walkExifDirectory(qint64 offset, int level)
    {
        // Levels 0 to 4 are walked. Next links count as levels too, so a long chain ends here as
        // well as deep nesting.
        if (level > DeepestLevel) {
            exifWarning("Maximum directory nesting exceeded (corrupt exif header)");
            return;
        }

        // Cameras leave out the last directory's link, or half of it.
        const qint64 end = offset + CountSize + EntrySize * read<quint16>(offset);
        // Three entries at offset 8 end at 8 + 2 + 36 = 46. Blocks of 46, 48, or 50 bytes and more
        // pass; 47 and 49 do not. A negative spare is refused too, which keeps the index into
        // m_entrySeen in range.
        const qint64 spare = m_block.size() - end;
        if (spare < LinkSize && spare != 0 && spare != 2) {
            exifWarning("Illegally sized directory");
            return;
        }

        for (qint64 at = offset + CountSize; at < end; at += EntrySize) {
            // Marking entries also stops directories that overlap without starting alike.
            if (m_entrySeen[at])
                return;
            m_entrySeen[at] = true;
            if (Entry entry{}; readEntry(at, entry))
                takeEntry(entry, level);
        }
        // A link that is missing or cut in half reads as 0, which means there is no next
        // directory.
        followNextLink(read<quint32>(end), level);
    }

    void followNextLink(qint64 next, int level)
    {
        // A link just past the end is what trimming a thumbnail leaves behind.
        constexpr int ToleratedOverrun = 20;
        // In a block of 100 bytes a link to 120 is reported, one to 110 is silently ignored, and
        // one to 60 is followed.
        if (next >= m_block.size() + ToleratedOverrun)
            exifWarning("Illegal subdirectory link");
        else if (next != 0 && next <= m_block.size())
            walkExifDirectory(next, level + 1);
    }

    bool readEntry(qint64 at, Entry& entry)
    {
        entry = {read<quint16>(at), read<quint16>(at + 2), at + 8};
        const auto count = read<quint32>(at + 4);
        if (entry.format < UnsignedByte || entry.format > Double) {
            return exifWarning(QString::asprintf("Illegal number format %d for tag %04x",
                                                 entry.format, entry.tag));
        }
        // The limit holds for entries of any tag, even those whose values are never used.
        if (count > MostValues) {
            return exifWarning(QString::asprintf("Illegal number of components %d for tag %04x",
                                                 int(count), entry.tag));
        }

        const qint64 size = qint64(count) * BytesPerValue[entry.format];
        // Up to four bytes sit in the entry itself, such as two shorts; a rational needs eight, so
        // its field holds an offset instead.
        if (size > LinkSize)
            entry.valueOffset = read<quint32>(entry.valueOffset);
        if (entry.valueOffset + size > m_block.size())
            return exifWarning(QString::asprintf("Illegal value pointer for tag %04x", entry.tag));
        return true;
    }

    void takeEntry(const Entry& entry, int level)
    {
        // Read for whatever tag, but used only by those that link to a directory. A value near the
        // block's end does no harm, as read() then gives 0.
        const qint64 link = read<quint32>(entry.valueOffset);
        switch (entry.tag) {
        case Orientation:
            takeOrientation(entry);
            break;
        case ExifDirectory:
        case InteroperabilityDirectory:
            if (link > m_block.size())
                exifWarning("Illegal exif or interop ofset directory link");
            else
                walkExifDirectory(link, level + 1);
            break;
        case GpsDirectory:
            // The link is checked but not followed, as no orientation is looked for there.
            if (link > m_block.size())
                exifWarning("Illegal GPS directory link");
            break;
        }
    }

    /// The first tag is the picture's; a second one is the thumbnail's.
    void takeOrientation(const Entry& entry)
    {
        if (++m_orientationTags > 2)
            exifWarning("More than two orientation tags!");
        // Set even by an undefined value, which is stored as 0, so a later tag cannot take the
        // first one's place.
        if (m_orientation)
            return;

        const int value = truncated(convertExifValue(entry));
        const bool defined = value >= 0 && value <= LastOrientation;
        if (!defined)
            exifWarning(QString::asprintf("Undefined rotation value %d", value));
        m_orientation = defined ? value : 0;
    }

    double convertExifValue(const Entry& entry)
    {
        const qint64 at = entry.valueOffset;
        switch (entry.format) {
        case UnsignedByte:
            return read<quint8>(at);
        case SignedByte:
            return read<qint8>(at);
        case UnsignedShort:
            return read<quint16>(at);
        case SignedShort:
            return read<qint16>(at);
        case UnsignedLong:
            return read<quint32>(at);
        case SignedLong:
            return read<qint32>(at);
        case UnsignedRational:
        case SignedRational: {
            const auto denominator = read<qint32>(at + 4);
            // A zero denominator yields 0 instead of an infinity or NaN.
            return denominator == 0 ? 0 : double(read<qint32>(at)) / denominator;
        }
        case Single:
            return read<float>(at);
        case Double:
            return read<double>(at);
        default:
            // Reached by Text and Undefined, which readEntry() accepts but which have no numeric
            // value.
            exifWarning(QString::asprintf("Illegal format code %d", entry.format));
            return 0;
        }
    }

    /// 0 for a number that does not lie wholly inside the block.
    template <typename Number>
    Number read(qint64 offset) const
    {
        // Offsets come from unsigned numbers and are never negative, so checking the upper end is
        // enough.
        if (offset + qint64(sizeof(Number)) > m_block.size())
            return 0;
        const char* bytes = m_block.data() + offset;
        // These functions also accept unaligned addresses, which offsets taken from a block can
        // produce.
        return m_bigEndian ? qFromBigEndian<Number>(bytes) : qFromLittleEndian<Number>(bytes);
    }

    /// Answers false, for the checks that give up.
    bool exifWarning(const QString& message)
    {
        m_diagnostics << "Nonfatal Error : " + message.toStdString() + '\n';
        return false;
    }

    std::ostream& m_diagnostics;
    QByteArrayView m_block;
    bool m_bigEndian = false;
    // One flag for each byte of the block, set where an entry has been read.
    std::vector<bool> m_entrySeen;
    int m_orientationTags = 0;
    std::optional<int> m_orientation;
};

} // namespace

std::optional<int> parseExifBlock(QByteArrayView content, std::ostream& diagnostics)
{
    // Each call gets a new walk, so no flags or tag counts carry over. Empty means that no
    // orientation tag was reached, whereas 0 can stand for an undefined value.
    return ExifWalk(diagnostics).orientationIn(content);
}
