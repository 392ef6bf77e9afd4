#pragma once

#include <QByteArrayView>

#include <iosfwd>
#include <optional>

/// The first orientation tag in the content of a JPEG's Exif section: 1 to 8, or 0 for an undefined
/// value. A malformed entry, link or directory is skipped with a line on `diagnostics`, and no byte
/// outside the content is read.
std::optional<int> parseExifBlock(QByteArrayView content, std::ostream& diagnostics);
