#include "document/PngWriting.h"

#include <QIODevice>
#include <QImage>
#include <QImageWriter>
#include <QThread>
#include <QtEndian>

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr char Signature[] = "\x89PNG\r\n\x1a\n";

constexpr int Channels = 4; ///< Red, green, blue and alpha, a byte each.
constexpr uchar BitsPerChannel = 8;
constexpr uchar ColourTypeWithAlpha = 6;

/// Rows go to the compressor in strips of about this many bytes, each compressed on its own. Much
/// smaller strips would cost compression, much larger ones the balance between the cores.
constexpr qsizetype BytesPerStrip = 256 * 1024;

/// Each byte of a row less the same channel's byte in the pixel to its left. The others cost more
/// time than they save space in a photo.
constexpr uchar SubFilter = 1;

/// This level makes a photo as small as Qt's writer did; the one below is hardly faster, and
/// makes it a quarter larger. The zlib header says: deflate with a window of 32 kB, compressed for
/// speed.
constexpr uint32_t CompressionLevel = 1;
constexpr uchar ZlibHeader[] = {0x78, 0x01};

/// A view without the texts that came with a photo, some of which Qt's encoder refuses.
QImage pixelsOf(const QImage& picture)
{
    QImage pixels(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  picture.format());
    if (picture.colorCount() > 0)
        pixels.setColorTable(picture.colorTable());
    return pixels;
}

bool writeWithQt(QIODevice& device, const QImage& picture)
{
    // PNG is lossless at any quality. This one means the lightest compression, because the person
    // is waiting.
    constexpr int Quality = 85;
    QImageWriter writer(&device, "png");
    writer.setQuality(Quality);
    return writer.write(pixelsOf(picture));
}

void appendBigEndian(QByteArray& bytes, quint32 value)
{
    const qsizetype at = bytes.size();
    bytes.resize(at + qsizetype(sizeof(value)));
    qToBigEndian(value, bytes.data() + at);
}

/// Its length, its type, the data and the CRC of type and data.
QByteArray chunk(const char (&type)[5], QByteArrayView data)
{
    constexpr qsizetype TypeSize = 4;
    QByteArray bytes;
    bytes.reserve(3 * sizeof(quint32) + data.size());
    appendBigEndian(bytes, quint32(data.size()));
    bytes.append(type, TypeSize).append(data);
    const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.constData()) + sizeof(quint32);
    appendBigEndian(bytes, quint32(crc32(0, typeAndData, uInt(TypeSize + data.size()))));
    return bytes;
}

QByteArray headerChunk(const QImage& picture)
{
    QByteArray header;
    appendBigEndian(header, quint32(picture.width()));
    appendBigEndian(header, quint32(picture.height()));
    constexpr char Deflate = 0;
    constexpr char AdaptiveFilters = 0;
    constexpr char NotInterlaced = 0;
    header.append(char(BitsPerChannel))
        .append(char(ColourTypeWithAlpha))
        .append(Deflate)
        .append(AdaptiveFilters)
        .append(NotInterlaced);
    return chunk("IHDR", header);
}

/// Its rows, filtered and compressed into one chunk, and what the checksum of the whole
/// compressed stream needs to know of them.
struct Strip {
    QByteArray chunk;
    uLong adler = 0;
    qsizetype filteredSize = 0;
    /// Set once the rest has been, or once it is clear that nothing will be written.
    std::atomic<bool> done = false;
};

/// Filters and compresses the strips that it is given, one after another, in buffers of its own.
class StripCompressor {
public:
    StripCompressor(const QImage& picture, int rowsPerStrip)
        : m_picture(picture)
        , m_rowsPerStrip(rowsPerStrip)
        , m_filtered(size_t(rowsPerStrip) * filteredRowSize())
        , m_compressed(std::size(ZlibHeader) + worstCompressedSize(m_filtered.size()))
        , m_levelBuffer(ISAL_DEF_LVL1_DEFAULT)
    {}

    [[nodiscard]] bool compress(int index, Strip& strip)
    {
        const int firstRow = index * m_rowsPerStrip;
        const int endRow = std::min(firstRow + m_rowsPerStrip, m_picture.height());
        for (int row = firstRow; row < endRow; ++row)
            filterRow(row, m_filtered.data() + size_t(row - firstRow) * filteredRowSize());
        strip.filteredSize = qsizetype(endRow - firstRow) * filteredRowSize();
        strip.adler = adler32(adler32(0, nullptr, 0), m_filtered.data(), uInt(strip.filteredSize));

        uchar* const start = m_compressed.data();
        uchar* const end = start + m_compressed.size();
        uchar* const out = index == 0 ? std::ranges::copy(ZlibHeader, start).out : start;
        const auto compressed =
            deflate(strip.filteredSize, endRow == m_picture.height(), out, end - out);
        if (!compressed)
            return false;
        strip.chunk = chunk("IDAT", QByteArrayView(start, out + *compressed));
        return true;
    }

private:
    qsizetype filteredRowSize() const { return 1 + qsizetype(m_picture.width()) * Channels; }

    /// Far more than the compressor's own limit: the input, and the headers of stored blocks.
    static size_t worstCompressedSize(size_t input) { return input + input / 64 + 1024; }

    /// A filter byte, then red, green, blue and alpha of every pixel, each less that of the pixel
    /// to its left, or of none at the first.
    void filterRow(int row, uchar* filtered) const
    {
        const auto* pixels = reinterpret_cast<const QRgb*>(m_picture.constScanLine(row));
        *filtered++ = SubFilter;
        QRgb left = 0;
        for (int column = 0; column < m_picture.width(); ++column) {
            const QRgb pixel = pixels[column];
            *filtered++ = uchar(qRed(pixel) - qRed(left));
            *filtered++ = uchar(qGreen(pixel) - qGreen(left));
            *filtered++ = uchar(qBlue(pixel) - qBlue(left));
            *filtered++ = uchar(qAlpha(pixel) - qAlpha(left));
            left = pixel;
        }
    }

    /// Answers how many bytes it wrote.
    std::optional<size_t> deflate(qsizetype filteredSize, bool isLast, uchar* out, size_t room)
    {
        isal_zstream stream;
        isal_deflate_stateless_init(&stream);
        stream.level = CompressionLevel;
        stream.level_buf = m_levelBuffer.data();
        stream.level_buf_size = uint32_t(m_levelBuffer.size());
        stream.next_in = m_filtered.data();
        stream.avail_in = uint32_t(filteredSize);
        stream.next_out = out;
        stream.avail_out = uint32_t(room);
        // Each strip ends on a whole byte and looks back at nothing before it, so the strips
        // make one stream when they follow each other, whichever core did each.
        stream.flush = FULL_FLUSH;
        stream.end_of_stream = isLast;
        stream.gzip_flag = IGZIP_DEFLATE;
        if (isal_deflate_stateless(&stream) != COMP_OK || stream.avail_in != 0)
            return std::nullopt;
        return size_t(stream.next_out - out);
    }

    const QImage& m_picture;
    const int m_rowsPerStrip;
    std::vector<uchar> m_filtered;
    std::vector<uchar> m_compressed;
    std::vector<uchar> m_levelBuffer;
};

/// Compresses the strips of a picture on as many threads as there are cores, while the calling
/// thread writes each strip as soon as those before it have been written.
class StripWriter {
public:
    explicit StripWriter(const QImage& picture)
        : m_picture(picture)
        , m_rowsPerStrip(rowsPerStripOf(picture))
        , m_strips(size_t((picture.height() + m_rowsPerStrip - 1) / m_rowsPerStrip))
    {}

    [[nodiscard]] bool writeTo(QIODevice& device)
    {
        startCompressing();
        const auto write = [&device](QByteArrayView bytes) {
            return device.write(bytes.data(), bytes.size()) == bytes.size();
        };
        if (!write(QByteArrayView(Signature)) || !write(headerChunk(m_picture)))
            return giveUp();

        uLong adler = adler32(0, nullptr, 0);
        for (Strip& strip : m_strips) {
            strip.done.wait(false);
            if (m_failed || !write(strip.chunk))
                return giveUp();
            strip.chunk = {};
            adler = adler32_combine(adler, strip.adler, z_off_t(strip.filteredSize));
        }
        QByteArray checksum;
        appendBigEndian(checksum, quint32(adler));
        return write(chunk("IDAT", checksum)) && write(chunk("IEND", {}));
    }

private:
    static int rowsPerStripOf(const QImage& picture)
    {
        const auto rowSize = 1 + qsizetype(picture.width()) * Channels;
        return int(std::clamp<qsizetype>(BytesPerStrip / rowSize, 1, picture.height()));
    }

    void startCompressing()
    {
        const int threadCount = std::min(QThread::idealThreadCount(), int(m_strips.size()));
        m_threads.reserve(size_t(threadCount));
        try {
            while (int(m_threads.size()) < threadCount)
                m_threads.emplace_back([this] { compressSome(); });
        } catch (const std::system_error&) {
            // Fewer threads do the same work.
        }
        if (m_threads.empty())
            compressSome();
    }

    /// Takes strips until there are none left, and marks every one that it takes as done.
    void compressSome()
    {
        std::optional<StripCompressor> compressor;
        for (int index = m_nextStrip++; index < int(m_strips.size()); index = m_nextStrip++) {
            Strip& strip = m_strips[size_t(index)];
            if (!m_failed) {
                try {
                    if (!compressor)
                        compressor.emplace(m_picture, m_rowsPerStrip);
                    if (!compressor->compress(index, strip))
                        m_failed = true;
                } catch (const std::bad_alloc&) {
                    m_failed = true;
                }
            }
            strip.done = true;
            strip.done.notify_one();
        }
    }

    /// The threads then pass over the strips that are left.
    bool giveUp()
    {
        m_failed = true;
        return false;
    }

    const QImage& m_picture;
    const int m_rowsPerStrip;
    std::vector<Strip> m_strips;
    std::atomic<int> m_nextStrip = 0;
    std::atomic<bool> m_failed = false;
    /// Last, so that they have ended before anything that they use goes.
    std::vector<std::jthread> m_threads;
};

} // namespace

bool writePng(QIODevice& device, const QImage& picture)
{
    if (picture.format() != QImage::Format_ARGB32)
        return writeWithQt(device, picture);
    try {
        return StripWriter(picture).writeTo(device);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
