/*
 * Scales points, rectangles and sizes between the full picture and the working one; the four
 * conversions read the divisor from the model at each call.
 */
#include "model/WorkingCoords.h"

#include "model/ZoModel.h"

namespace {

constexpr qint64 MaxWorkingPixels = 4'000'000;

double divisor()
{
    return ZoModel::instance()->resolutionDivisor();
}

} // namespace

QPointF toWorkingCoords(QPointF point)
{
    return point / divisor();
}

QRectF toWorkingCoords(const QRectF& rect)
{
    return {toWorkingCoords(rect.topLeft()), toWorkingCoords(rect.bottomRight())};
}

QPointF fromWorkingCoords(QPointF point)
{
    return point * divisor();
}

QRectF fromWorkingCoords(const QRectF& rect)
{
    return {fromWorkingCoords(rect.topLeft()), fromWorkingCoords(rect.bottomRight())};
}

bool isResolutionDivisor(int divisor)
{
    return divisor == 1 || divisor == 2 || divisor == 4 || divisor == MaxDivisor;
}

QSize reducedSize(QSize fullSize, int divisor)
{
    // A side of 1001 at divisor 4 gives (1001 + 3) / 4 = 251.
    return {(fullSize.width() + divisor - 1) / divisor,
            (fullSize.height() + divisor - 1) / divisor};
}

int automaticDivisor(QSize fullSize)
{
    // Widened before the multiplication, which could overflow an int.
    const qint64 pixels = qint64(fullSize.width()) * fullSize.height();
    int divisor = 1;
    // Twelve million pixels give 12, 6, then 3 million, so the divisor is 4.
    while (pixels / divisor > MaxWorkingPixels && divisor < MaxDivisor)
        divisor *= 2;
    return divisor;
}
