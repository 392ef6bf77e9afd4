// Conversions between the full-resolution picture and the reduced one that the engine works on, by
// the model's current divisor.
#pragma once

#include <QRectF>

QPointF toWorkingCoords(QPointF point);
QRectF toWorkingCoords(const QRectF& rect);
QPointF fromWorkingCoords(QPointF point);
QRectF fromWorkingCoords(const QRectF& rect);

/// The size of a picture at a working resolution: each side divided and rounded up.
QSize reducedSize(QSize fullSize, int divisor);

/// The divisor (1, 2, 4 or 8) that a new picture starts with. It divides the pixel count, not the
/// sides, down to four million.
int automaticDivisor(QSize fullSize);
