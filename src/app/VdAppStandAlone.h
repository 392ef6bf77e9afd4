#pragma once

#include "app/HostHandOver.h"
#include "app/HostMemory.h"
#include "picture/PixelViews.h"

#include <memory>

class VdSourceImage;

/// The host bridge. It works on copies of the host's two pictures, so that the host's memory
/// changes only through writeResult().
class VdAppStandAlone {
public:
    /// Maps the descriptors, or throws HostError. Do this before anything opens a file, which could
    /// take the number of a descriptor that the host left closed.
    explicit VdAppStandAlone(HostHandOver handOver);

    /// Copies the host's pictures in.
    void takePictures();

    /// Null before takePictures(). Their pixels last only as long as the bridge.
    std::shared_ptr<VdSourceImage> picture() const { return m_picture.image; }
    std::shared_ptr<VdSourceImage> result() const { return m_result.image; }

    /// Hands result() back in the host's own format, or throws HostError.
    void writeResult();

private:
    /// One of the stores is in use, by the host's bits per channel.
    struct Copy {
        PixelStore8 store8;
        PixelStore16 store16;
        std::shared_ptr<VdSourceImage> image;
    };

    void copyIn(const HostMemory& memory, Copy& copy) const;

    HostHandOver m_handOver;
    HostMemory m_resultMemory;
    HostMemory m_pictureMemory;
    Copy m_picture;
    Copy m_result;
};
