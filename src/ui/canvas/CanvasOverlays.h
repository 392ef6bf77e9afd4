// What the canvas draws over the picture on every repaint. Painters are in view coordinates.
#pragma once

#include <QRectF>

class CanvasGeometry;
class QColor;
class QPainter;

/// The strokes that are being painted or wait for the engine, as far as they reach the area.
void paintStrokes(QPainter& painter, const CanvasGeometry& view, const QRect& area);

/// The outlines of patches and forced edges, and the preview rectangle.
void paintOutlines(QPainter& painter, const CanvasGeometry& view, const QRect& area);

/// A ring that stands in for the mouse pointer, and so must be seen on any picture at any size.
void paintBrushOutline(QPainter& painter, QPointF centre, qreal diameter, const QColor& colour);

/// Holds every pixel that paintBrushOutline() touches.
QRect brushOutlineArea(QPointF centre, qreal diameter);
