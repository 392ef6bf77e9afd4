#pragma once

#include <QSize>
#include <QString>

#include <bit>
#include <cstddef>

/// How a host describes the two pictures that it shares. Their rows are packed, and a pixel holds
/// blue, green, red and alpha.
struct HostHandOver {
    int resultDescriptor;
    int pictureDescriptor;
    QSize size;
    int bitsPerChannel;    ///< 8, or 16 for channels that run from 0 to 32768.
    std::endian byteOrder; ///< Of a 16-bit channel.
    QString name;

    std::size_t bytesPerPicture() const
    {
        constexpr std::size_t Channels = 4;
        return Channels * (bitsPerChannel / 8) * size.width() * size.height();
    }
};
