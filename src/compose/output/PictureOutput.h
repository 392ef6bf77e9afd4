// The two ways in which a finished picture leaves the program.

#pragma once

class QImage;
class QPrinter;
class QString;

/// Writes the picture in the format that the suffix names. On failure a file of that name is left
/// as it was.
[[nodiscard]] bool writePicture(const QImage& picture, const QString& fileName);

/// Prints one page with the picture in the middle, one pixel to a printer dot unless it has to be
/// shrunk to fit. False if the printer cannot be opened or fails.
[[nodiscard]] bool printPicture(const QImage& picture, QPrinter& printer);
