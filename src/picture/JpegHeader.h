// Reads the sections of a JPEG stream that come before its compressed data. Any bytes are safe to
// pass; what is wrong with them is written to `diagnostics`, a line for each fault.
#pragma once

#include <iosfwd>
#include <optional>

class QIODevice;
class QString;

struct JpegHeaderInfo {
    int orientation = 0; ///< As Exif numbers them, 1 to 8; 0 when there is none.
};

/// Nothing unless the stream is a JPEG whose sections are whole up to the start of scan.
std::optional<JpegHeaderInfo> readJpegSectionList(QIODevice& stream, std::ostream& diagnostics);

/// The same for a file.
std::optional<JpegHeaderInfo> loadJpegExif(const QString& fileName, std::ostream& diagnostics);
