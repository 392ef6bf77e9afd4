#pragma once

class QImage;
class QString;

/// Turns a picture that was loaded from the file upright, as the file's Exif block says. Anything
/// but a JPEG file with an orientation leaves it as it is.
void applyExifOrientation(const QString& fileName, QImage& picture);
