/*
 * Draws the strokes, the outlines and the brush ring over a picture that is already painted.
 * Strokes and outlines come from the model in image coordinates, so the painter takes the view's
 * transform and the repaint area is mapped back to the image; the ring is drawn straight in view
 * coordinates. The painter is restored after each of them.
 */
#include "ui/canvas/CanvasOverlays.h"

#include "model/ZoModel.h"
#include "model/regions/ArrowTarget.h"
#include "model/regions/ArrowTargets.h"
#include "model/shapes/Rectangle.h"
#include "model/shapes/ZoBrushing.h"
#include "tools/ZoTool.h"
#include "tools/options/ViewOptions.h"
#include "ui/canvas/CanvasGeometry.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double HandleSide = 5;
constexpr qreal HaloWidth = 3;
constexpr qreal CrossArm = 5;
/// A smaller ring is easily lost, and gets a cross.
constexpr qreal SmallRing = 12;
constexpr QColor Halo(255, 255, 255, 210);

QColor atMaskOpacity(QColor colour)
{
    colour.setAlphaF(ViewOptions::opacity());
    return colour;
}

// Falls back to a plain outline when there is no current tool or the target is no region.
Shape::DrawMode outlineMode(ArrowTarget& target)
{
    const ZoTool* tool = ZoTool::current();
    return tool && target.asRegion() ? tool->regionOutlineMode(target.asRegion())
                                     : Shape::DrawMode::Outline;
}

} // namespace

void paintStrokes(QPainter& painter, const CanvasGeometry& view, const QRect& area)
{
    painter.save();
    painter.setTransform(view.imageToView());
    for (ZoBrushing* stroke : ZoModel::instance()->brushings()) {
        // A stroke has its own colour, and takes only the alpha from the pen.
        painter.setPen(atMaskOpacity(Qt::black));
        stroke->brushing().draw(&painter, view.toImage(QRectF(area)), Shape::DrawMode::Filled, 0);
    }
    painter.restore();
}

void paintOutlines(QPainter& painter, const CanvasGeometry& view, const QRect& area)
{
    const ArrowTargets& targets = ZoModel::instance()->targets();
    const auto paint = [&](Shape& shape, const QColor& colour, Shape::DrawMode mode) {
        // Width 0 makes a cosmetic pen, one pixel wide at any zoom.
        painter.setPen(QPen(atMaskOpacity(colour), 0));
        // Dividing by the zoom undoes the painter's scale: at zoom 2 a handle is 2.5 image pixels,
        // which is 5 in the view.
        shape.draw(&painter, view.toImage(QRectF(area)), mode, HandleSide / view.zoom());
    };

    painter.save();
    painter.setTransform(view.imageToView());
    for (ArrowTarget* target : targets.all())
        paint(*target->shape(), target->colour(), outlineMode(*target));
    if (Rectangle* preview = targets.previewRect())
        paint(*preview, Qt::white, Shape::DrawMode::Outline);
    painter.restore();
}

void paintBrushOutline(QPainter& painter, QPointF centre, qreal diameter, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    // The wide pale pen goes first, so that the coloured line keeps a light rim on both sides.
    for (const QPen& pen : {QPen(Halo, HaloWidth), QPen(colour, 1.25)}) {
        painter.setPen(pen);
        painter.drawEllipse(QPointF(), diameter / 2, diameter / 2);
        if (diameter < SmallRing) {
            painter.drawLine(QLineF(-CrossArm, 0, CrossArm, 0));
            painter.drawLine(QLineF(0, -CrossArm, 0, CrossArm));
        }
    }
    painter.restore();
}

QRect brushOutlineArea(QPointF centre, qreal diameter)
{
    // A ring of diameter 6 has a radius of 3 but a cross that reaches 5, so the square extends 8
    // from the centre. Only half of the halo's width lies outside the line; the rest is room for
    // antialiasing.
    const qreal reach = std::max(diameter / 2, CrossArm) + HaloWidth;
    return QRectF(centre - QPointF(reach, reach), QSizeF(reach, reach) * 2).toAlignedRect();
}
