#pragma once

#include <QImage>

class QIODevice;

/// Decodes a picture as it is stored: at full size, not turned, with a pixel ratio of 1. Null when
/// it is unreadable or would need more than a gigabyte. Without a format the content decides.
QImage readPicture(const QString& fileName);
QImage readPicture(QIODevice& device, const QByteArray& format = {});

/// Lets Qt's own decoding, which a drop's picture data goes through, take pictures as large as
/// readPicture() does.
void raisePictureSizeLimit();
