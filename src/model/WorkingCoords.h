// Conversions between the full-resolution picture and the reduced one that the engine works on, by
// the model's current divisor.
#pragma once

#include <QRectF>

QPointF toWorkingCoords(QPointF point);
QRectF toWorkingCoords(const QRectF& rect);
QPointF fromWorkingCoords(QPointF point);
QRectF fromWorkingCoords(const QRectF& rect);

inline constexpr int MaxDivisor = 8;

/// True of 1, 2, 4 and 8.
bool isResolutionDivisor(int divisor);

/// The size of a picture at a working resolution: each side divided and rounded up.
QSize reducedSize(QSize fullSize, int divisor);

/// The divisor that a new picture starts with. It divides the pixel count, not the
/// sides, down to four million.
int automaticDivisor(QSize fullSize);
