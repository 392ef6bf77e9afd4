// The two ways in which a finished picture leaves the program.

#pragma once

#include <QString>

#include <optional>

class QImage;
class QPrinter;

/// Writes the picture in the format that the suffix names. If that fails, a file of that name is
/// left as it was and the answer is the reason, in words for the user.
[[nodiscard]] std::optional<QString> writePicture(const QImage& picture, const QString& fileName);

/// Prints one page with the picture in the middle, one pixel to a printer dot unless it has to be
/// shrunk to fit. False if the printer cannot be opened or fails.
[[nodiscard]] bool printPicture(const QImage& picture, QPrinter& printer);
