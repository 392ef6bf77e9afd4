/*
 * Loads a picture and blurs it on a worker thread before scaling it down, so that detail too fine
 * for the smaller size does not alias.
 */
#include "compose/output/ScaledPixmap.h"

#include "compose/output/ProcessorGauss.h"
#include "picture/PictureReading.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <chrono>
#include <numbers>
#include <stdexcept>

namespace {

constexpr std::chrono::seconds LongestBlur{100};

float sigmaForShrinking(QSize size, double factor)
{
    double sigma = 1 / (2 * std::numbers::pi * factor);
    for (const int side : {size.width(), size.height()}) {
        // With a side of 7, a sigma of 25 exceeds 21 and becomes 2, whose blur radius of 6 still
        // fits.
        if (sigma > 3.0 * side)
            sigma = side * 2.0 / 7;
    }
    return float(sigma);
}

} // namespace

void gaussianPreBlur(const QImage& source, QImage* out, double factor)
{
    if (source.isNull())
        return;
    const QImage converted = source.convertToFormat(QImage::Format_ARGB32);
    if (converted.format() != QImage::Format_ARGB32)
        throw std::runtime_error("The picture cannot be converted for blurring");

    *out = converted;
    if (!(factor > 0 && factor < 1))
        return;

    orvane::ProcessorGauss blur(converted, *out, sigmaForShrinking(converted.size(), factor));
    blur.start();
    if (!blur.wait(QDeadlineTimer(LongestBlur))) {
        // The thread refers to `converted` and `out`, so it must have finished before this
        // returns. If it stops early, `out` keeps the unblurred copy.
        blur.abort();
        blur.wait();
    }
}

QPixmap loadScaledPixmap(const QString& fileName, int width, int height)
{
    const QImage picture = readPicture(fileName);
    if (picture.isNull() || width <= 0 || height <= 0)
        throw std::runtime_error("Cannot load " + fileName.toStdString() + " at that size");

    QImage blurred;
    // The side that shrinks less sets the blur: factors of 0.2 and 0.5 give 0.5, which spares
    // detail along that side.
    gaussianPreBlur(picture, &blurred,
                    std::max(double(width) / picture.width(), double(height) / picture.height()));
    return QPixmap::fromImage(
        blurred.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
