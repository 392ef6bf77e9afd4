// Variants as a data stream of version 10 holds them, for the types that projects use: bool, int,
// double, map, list, QString, QRectF, QPointF, QColor, QImage, QBitmap, QPolygonF and QPainterPath.
//
// Qt's own operators would write a map's keys in the other order and hide a picture that failed to
// write; reading, they would build any type and believe any count that a damaged file names.
#pragma once

class QDataStream;
class QVariant;

/// A value of another type, or a failing device, leaves the stream's status bad.
void writeVariant(QDataStream& stream, const QVariant& value);

/// Another type, a number that is not finite, or data that is damaged, cut short or nested beyond
/// reason leaves the stream's status bad.
QVariant readVariant(QDataStream& stream);
