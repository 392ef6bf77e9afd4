// Pictures as PNG, for the project files that a person waits for: Finish stores a whole photo in
// one, which can hold twelve million pixels or more.
#pragma once

class QIODevice;
class QImage;

/// Writes a picture that is not null as one PNG, which Qt's reader reads back as the same picture:
/// the same format, size, colour table and pixels. No texts go with it. False when the device
/// failed or memory ran out.
///
/// Pictures of Format_ARGB32 are compressed in strips of rows on all cores, several times faster
/// than Qt's writer would; the others go through Qt's writer. The bytes depend on the picture
/// alone, not on the number of cores.
[[nodiscard]] bool writePng(QIODevice& device, const QImage& picture);
