/*
 * Supplies what shapes have in common: drawing through the virtual paint(), a default mask made by
 * painting on a stencil, the engine's outline and the saved pixel state.
 */
#include "model/shapes/Shape.h"

#include "model/WorkingCoords.h"
#include "model/ZoModel.h"
#include "model/shapes/RectangleMaths.h"
#include "model/shapes/Stencil.h"

#include <QPainter>

#include <cstring>

namespace {

bool coversAnyPixel(const QImage& mask)
{
    for (int y = 0; y < mask.height(); ++y) {
        if (std::memchr(mask.constScanLine(y), 1, mask.width()))
            return true;
    }
    return false;
}

} // namespace

void Shape::draw(QPainter* painter, const QRectF& clip, DrawMode mode, double scale)
{
    // rasterise() passes a scale of 0, which leaves the hit tolerance of the last drawing with a
    // real scale in place.
    if (scale > 0)
        m_tolerance = scale / 2;
    if (mode != DrawMode::Hidden)
        paint(painter, clip, mode, scale);
}

QImage Shape::rasterise(const QPen& pen, const QBrush& brush)
{
    const ZoModel* model = ZoModel::instance();
    const QRectF reach = grownBy(toWorkingCoords(boundingRect()), 1);
    const QRect area = (reach & QRectF({}, model->workingSize())).toAlignedRect();
    if (area.isEmpty())
        return {};

    QImage stencil = emptyStencil(area.size());
    QPainter painter(&stencil);
    // With a divisor of 2 and the area at (10, 10), image point (30, 24) scales to (15, 12) and
    // lands on (5, 2).
    painter.translate(-area.topLeft());
    painter.scale(1.0 / model->resolutionDivisor(), 1.0 / model->resolutionDivisor());
    painter.setPen(pen);
    painter.setBrush(brush);
    draw(&painter, fromWorkingCoords(area), DrawMode::Filled, 0);
    painter.end();

    const QImage mask = placedMask(stencil, area.topLeft());
    return coversAnyPixel(mask) ? mask : QImage();
}

void Shape::setOutline(const KxSession* session)
{
    m_outline.rebuild(session);
}

std::shared_ptr<PixelState> Shape::takeSavedState()
{
    // The caller gets the old state and the shape a fresh one, so m_savedState is not left null.
    return std::exchange(m_savedState, std::make_shared<PixelState>());
}
