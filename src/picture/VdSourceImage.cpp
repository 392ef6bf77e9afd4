/*
 * Keeps a picture's master pixels together with what is derived from them: an 8-bit picture, a
 * pixmap and a reduced working picture. Whichever constructor supplies pixels, init() runs and
 * leaves m_image lying over the memory of m_fullView. For a 16-bit master that memory is a
 * separate 8-bit copy, which setNeedsSync() marks as stale and the next reader refreshes through
 * syncFromHostBuffer(). The pixmap and the working picture are built on demand and kept until
 * something drops them.
 */
#include "picture/VdSourceImage.h"

#include "picture/ExifOrientation.h"
#include "picture/NamedImage.h"
#include "picture/PictureReading.h"
#include "support/Desktop.h"
#include "support/LogStream.h"

#include <boost/gil/algorithm.hpp>
#include <boost/gil/channel_algorithm.hpp>
#include <boost/gil/image_view_factory.hpp>

#include <algorithm>
#include <utility>

namespace gil = boost::gil;

namespace {

constexpr int LongestSideOfFile = 1280;

QImage reducedToLongestSide(QImage picture, int side)
{
    const int longest = std::max(picture.width(), picture.height());
    if (longest <= side)
        return picture;
    // With a side of 1280, 4000 by 3000 becomes 1280 by 960. The lower bound is for thin pictures:
    // the height of 5000 by 1 would round to 0 and leave a null picture.
    const QSize size = (picture.size() * (double(side) / longest)).expandedTo({1, 1});
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

template <typename View>
uchar* bytesOf(const View& view)
{
    return reinterpret_cast<uchar*>(gil::interleaved_view_get_raw_data(view));
}

template <typename View>
KxImage engineImageOf(const View& view, KxPixelFormat format)
{
    // row_size() counts bytes, not pixels, for 16-bit channels too.
    return {int(view.width()), int(view.height()), int(view.pixels().row_size()), format,
            bytesOf(view)};
}

std::uint8_t narrowHalfRange(std::uint16_t channel)
{
    // Full intensity is 1 << 15, so 32768 gives 255 and 16384 gives 127. Without the upper bound
    // 40000 would give 311, which wraps to 55 in eight bits.
    constexpr int Bits = 15;
    return (std::min<int>(channel, 1 << Bits) * 255) >> Bits;
}

std::uint8_t narrowFullRange(std::uint16_t channel)
{
    return gil::channel_convert<std::uint8_t>(channel);
}

// The narrowing function is a template argument, so the range is chosen once for a picture and not
// for each pixel.
template <auto narrow>
void narrowPixels(const PixelView16& from, const PixelView8& to)
{
    gil::transform_pixels(from, to, [](const gil::bgra16_pixel_t& pixel) {
        return gil::bgra8_pixel_t(narrow(pixel[0]), narrow(pixel[1]), narrow(pixel[2]),
                                  narrow(pixel[3]));
    });
}

QImage reducedBy(const QImage& full, int divisor)
{
    // Rounds up, so that no side becomes 0 and no edge pixels are left out: 1001 by 4 makes 251.
    const QSize size((full.width() + divisor - 1) / divisor,
                     (full.height() + divisor - 1) / divisor);
    QImage reduced(size, QImage::Format_ARGB32);
    const KxResult result =
        KxScaleImage(reduced.width(), reduced.height(), int(reduced.bytesPerLine()),
                     KxFormatColour8, reduced.bits(), full.width(), full.height(),
                     int(full.bytesPerLine()), KxFormatColour8, full.constBits(), nullptr, 0);
    if (result == KxOk)
        return reduced;
    // Takes over when the engine reports a failure. Smooth scaling may return another format, and
    // the working picture must be ARGB32 for workingEngineImage() to describe it rightly.
    return full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QRect coveredBounds(const QImage& picture)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int left = 0;
        int right = picture.width() - 1;
        // Each row is searched inwards from both ends. In an empty row this loop passes the last
        // pixel, which leaves left greater than right and adds nothing to the bounds.
        while (left <= right && qAlpha(row[left]) == 0)
            ++left;
        while (left < right && qAlpha(row[right]) == 0)
            --right;
        if (left <= right)
            bounds |= QRect(QPoint(left, y), QPoint(right, y));
    }
    return bounds;
}

} // namespace

VdSourceImage::VdSourceImage(const QString& fileName)
    : m_name(fileName)
{
    if (fileName.isEmpty())
        return;

    {
        // The block ends before the warning below, so that the wait cursor is gone when the
        // message box opens.
        const WaitCursor waitCursor;
        if (QImage picture = readPicture(fileName); !picture.isNull()) {
            applyExifOrientation(fileName, picture);
            adopt(reducedToLongestSide(std::move(picture), LongestSideOfFile));
        }
    }
    if (!isValid())
        showWarning(tr("Sorry - could not open file %1", "%1 is filename").arg(fileName));
}

VdSourceImage::VdSourceImage(const NamedImage& picture)
    : m_name(picture.name())
{
    adopt(static_cast<const QImage&>(picture));
}

VdSourceImage::VdSourceImage(const PixelView8& hostPixels, QString name)
    : m_name(std::move(name))
    , m_master(Master::Host8)
    , m_fullView(hostPixels)
{
    init();
}

VdSourceImage::VdSourceImage(const PixelView16& hostPixels, QString name, KxPixelFormat format)
    : m_name(std::move(name))
    , m_master(Master::Host16)
    , m_format(format)
    , m_hostView16(hostPixels)
{
    init();
}

VdSourceImage::VdSourceImage(const QVariant& saved)
{
    const QVariantMap map = saved.toMap();
    m_name = map.value("filename_").toString();
    if (map.value("valid_").toBool() && map.value("imageMaster_").toInt() == int(Master::Picture))
        adopt(map.value("imageImage_").value<QImage>());
}

VdSourceImage::VdSourceImage(const VdSourceImage& other)
    : m_name(other.m_name)
    , m_master(other.m_master)
    , m_format(other.m_format)
{
    // A picture of its own gets fresh memory in adopt(). A host's kind first gets a store of equal
    // size and becomes its view, because copyFrom() writes through the views and expects equal
    // sizes. The divisor is not taken over, so the copy starts at 1.
    switch (m_master) {
    case Master::Picture:
        adopt(other.m_image);
        return;
    case Master::Host8:
        m_store8.recreate(other.m_fullView.dimensions());
        m_fullView = gil::view(m_store8);
        break;
    case Master::Host16:
        m_store16.recreate(other.m_hostView16.dimensions());
        m_hostView16 = gil::view(m_store16);
        break;
    }
    init();
    copyFrom(other);
}

void VdSourceImage::adopt(QImage picture)
{
    m_image = std::move(picture).convertToFormat(QImage::Format_ARGB32);
    // These setters may detach the image as well, so they must come before the pointer to its
    // pixels is taken.
    m_image.setDevicePixelRatio(1);
    m_image.setOffset({});
    // bits() detaches, so from here on nobody else holds this memory.
    auto* pixels = reinterpret_cast<gil::bgra8_pixel_t*>(m_image.bits());
    m_fullView =
        gil::interleaved_view(m_image.width(), m_image.height(), pixels, m_image.bytesPerLine());
    init();
}

void VdSourceImage::init()
{
    if (m_master == Master::Host16) {
        // The new store has no picture in it yet; the flag makes the first reader fill it.
        m_store8.recreate(m_hostView16.dimensions());
        m_fullView = gil::view(m_store8);
        m_needsSync = true;
    }
    if (m_master != Master::Picture) {
        // This constructor copies nothing: the image and m_fullView share the memory, and a write
        // through either shows in both.
        m_image = QImage(bytesOf(m_fullView), int(m_fullView.width()), int(m_fullView.height()),
                         m_fullView.pixels().row_size(), QImage::Format_ARGB32);
    }
    LogStream::writeLine(
        QString("VdSourceImage::init %1, (width, height) = (%2, %3)")
            .arg(m_name, QString::number(m_image.width()), QString::number(m_image.height())));
}

const QImage& VdSourceImage::image() const
{
    syncFromHostBuffer();
    return m_image;
}

const QPixmap& VdSourceImage::pixmap() const
{
    if (m_pixmap.isNull())
        m_pixmap = QPixmap::fromImage(image());
    return m_pixmap;
}

void VdSourceImage::makeWorkingImage(int divisor)
{
    m_divisor = divisor;
    // Dropped first, since workingImage() builds only when there is none.
    m_workingImage = {};
    workingImage();
}

const QImage& VdSourceImage::workingImage() const
{
    syncFromHostBuffer();
    // At 1 the two images share memory, so later changes to the full picture show here. A reduced
    // one is a snapshot, which setNeedsSync() does not drop.
    if (m_workingImage.isNull())
        m_workingImage = m_divisor == 1 ? m_image : reducedBy(m_image, m_divisor);
    return m_workingImage;
}

KxImage VdSourceImage::engineImage() const
{
    if (!isValid())
        return {};
    return m_master == Master::Host16 ? engineImageOf(m_hostView16, m_format)
                                      : engineImageOf(m_fullView, m_format);
}

KxImage VdSourceImage::workingEngineImage() const
{
    const QImage& working = workingImage();
    // constBits() does not detach, which keeps the engine on the shared memory when the divisor is
    // 1.
    return {working.width(), working.height(), int(working.bytesPerLine()), KxFormatColour8,
            const_cast<uchar*>(working.constBits())};
}

void VdSourceImage::setNeedsSync()
{
    // With an 8-bit master m_image lies over the master itself, so only the pixmap goes stale.
    m_needsSync = m_master == Master::Host16;
    m_pixmap = {};
}

void VdSourceImage::syncFromHostBuffer() const
{
    // Clears the flag as it tests it, so one change costs one conversion however many readers
    // follow.
    if (!std::exchange(m_needsSync, false))
        return;
    if (m_format == KxFormatColour16)
        narrowPixels<narrowFullRange>(m_hostView16, m_fullView);
    else
        narrowPixels<narrowHalfRange>(m_hostView16, m_fullView);
}

QPixmap VdSourceImage::opaquePixmap(QPoint* topLeft) const
{
    const QRect bounds = coveredBounds(image());
    if (bounds.isEmpty())
        return {};
    if (topLeft)
        *topLeft = bounds.topLeft();
    // image() has synchronised m_image above, so it can be used directly here.
    return QPixmap::fromImage(m_image.copy(bounds));
}

void VdSourceImage::copyFrom(const VdSourceImage& other)
{
    Q_ASSERT(m_master == other.m_master && size() == other.size());
    // Writes into the existing memory, so pointers from engineImage() stay good; if this object
    // shows a host's buffer, that buffer is changed. The 8-bit picture of a 16-bit master is not
    // copied but narrowed again at the next read.
    if (m_master == Master::Host16)
        gil::copy_pixels(other.m_hostView16, m_hostView16);
    else
        gil::copy_pixels(other.m_fullView, m_fullView);
    m_name = other.m_name;
    m_workingImage = {};
    setNeedsSync();
}

QVariant VdSourceImage::toVariant() const
{
    QVariantMap map{{"valid_", isValid()},
                    {"filename_", m_name},
                    {"format_", int(m_format)},
                    {"imageMaster_", int(m_master)}};
    // A deep copy, because the engine's writes in place would otherwise change the saved picture
    // too.
    if (m_master == Master::Picture)
        map.insert("imageImage_", m_image.copy());
    return map;
}

quint16 VdSourceImage::checksum() const
{
    if (!isValid())
        return 0;
    // As many bytes as the row has pixels. Project files hold the result, so the reach must stay.
    const KxImage master = engineImage();
    // For an 8-bit master 100 pixels wide this reads 100 bytes, the first 25 pixels. The result
    // keeps the low 16 bits.
    return qChecksum(QByteArrayView(master.pixels, master.width)) ^ master.width ^ master.height;
}
