#pragma once

#include <QImage>
#include <kestrix/kestrix.h>

/// Shows the engine an indexed or 32-bit picture, placed at the picture's offset. The pixels are
/// not copied, so the picture must stay alive and unchanged while the engine uses the record.
inline KxImageDescriptor imageDescriptor(const QImage& picture)
{
    return {{picture.offset().x(), picture.offset().y(), picture.width(), picture.height()},
            static_cast<int>(picture.bytesPerLine()),
            picture.format() == QImage::Format_Indexed8 ? KxFormatByte : KxFormatColour8,
            picture.constBits()};
}
