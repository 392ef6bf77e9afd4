/*
 * Carries the host's two pictures into the program and the result back. The constructor maps both,
 * takePictures() copies them into stores of our own and wraps each in a VdSourceImage, and
 * writeResult() copies the result's pixels into the host's memory and flushes it. Only 16-bit
 * channels need their byte order converted.
 */
#include "app/VdAppStandAlone.h"

#include "picture/VdSourceImage.h"

#include <QtEndian>
#include <boost/gil/image_view_factory.hpp>

#include <algorithm>
#include <cstring>

namespace gil = boost::gil;

namespace {

constexpr quint16 FullChannel = 32768;

/// Converts between the host's byte order and ours, which is the same step in either direction.
void copyChannels(const void* from, void* to, std::size_t bytes, std::endian hostOrder)
{
    if (hostOrder == std::endian::native)
        std::memcpy(to, from, bytes);
    else
        qbswap<sizeof(quint16)>(from, qsizetype(bytes / sizeof(quint16)), to);
}

} // namespace

// The mappings take their sizes from m_handOver, so it must stay declared before them. If the
// second mapping fails, the first is undone on the way out.
VdAppStandAlone::VdAppStandAlone(HostHandOver handOver)
    : m_handOver(std::move(handOver))
    , m_resultMemory(m_handOver.resultDescriptor, m_handOver.bytesPerPicture(),
                     HostMemory::Access::ReadAndWrite)
    , m_pictureMemory(m_handOver.pictureDescriptor, m_handOver.bytesPerPicture(),
                      HostMemory::Access::Read)
{}

void VdAppStandAlone::takePictures()
{
    copyIn(m_pictureMemory, m_picture);
    copyIn(m_resultMemory, m_result);
}

void VdAppStandAlone::copyIn(const HostMemory& memory, Copy& copy) const
{
    const std::span bytes = memory.bytes();
    const gil::point_t size(m_handOver.size.width(), m_handOver.size.height());
    if (m_handOver.bitsPerChannel == 8) {
        // The host's bytes are copied in one piece, which relies on the store's rows being packed
        // like the host's.
        copy.store8.recreate(size);
        const PixelView8 view = gil::view(copy.store8);
        std::memcpy(gil::interleaved_view_get_raw_data(view), bytes.data(), bytes.size());
        copy.image = std::make_shared<VdSourceImage>(view, m_handOver.name);
        return;
    }

    copy.store16.recreate(size);
    const PixelView16 view = gil::view(copy.store16);
    // Counts channels, not bytes: a picture of 3 by 2 pixels has 48 bytes and so 24 channels.
    const std::span channels(gil::interleaved_view_get_raw_data(view),
                             bytes.size() / sizeof(quint16));
    copyChannels(bytes.data(), channels.data(), bytes.size(), m_handOver.byteOrder);
    // Only after the conversion do the values mean anything in our byte order. A channel of 40000
    // becomes 32768, the top of the range.
    for (quint16& channel : channels)
        channel = std::min(channel, FullChannel);
    copy.image = std::make_shared<VdSourceImage>(view, m_handOver.name);
}

// Needs takePictures() first, as there is no result image before it.
void VdAppStandAlone::writeResult()
{
    const std::span bytes = m_resultMemory.bytes();
    const std::endian order =
        m_handOver.bitsPerChannel == 8 ? std::endian::native : m_handOver.byteOrder;
    copyChannels(m_result.image->engineImage().pixels, bytes.data(), bytes.size(), order);
    m_resultMemory.flush();
}
