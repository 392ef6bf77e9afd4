// The two ways in which a finished picture leaves the program.

#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class QImage;
class QPrinter;

/// Writes the picture in the format that the suffix names. If that fails, a file of that name is
/// left as it was and the answer is the reason, in words for the user.
[[nodiscard]] std::optional<QString> writePicture(const QImage& picture, const QString& fileName);

/// The middle of the page, one pixel to a printer dot unless the picture has to shrink to fit.
QRectF placeOnPage(QSizeF picture, const QRect& page);

/// Prints the picture on one page. False if the printer cannot be opened or fails.
[[nodiscard]] bool printPicture(const QImage& picture, QPrinter& printer);
