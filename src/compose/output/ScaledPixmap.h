// Shrinking pictures without aliasing.

#pragma once

#include <QPixmap>

/// Blurs `source` into `out`, as ARGB32, by as much as shrinking it by `factor` calls for; a factor
/// outside (0, 1) only copies it. A null source leaves `out` alone. Throws std::exception if the
/// picture cannot be converted.
void gaussianPreBlur(const QImage& source, QImage* out, double factor);

/// The picture file at exactly this size. Throws std::exception if the file is unreadable or the
/// size is empty.
QPixmap loadScaledPixmap(const QString& fileName, int width, int height);
