#include "compose/items/SurroundItem.h"

#include "compose/items/Layers.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int SmallestFramedSide = 4;
constexpr int SmallestThicklyFramedSide = 10;

} // namespace

SurroundItem::SurroundItem()
{
    setZValue(Layer::Surround);
}

void SurroundItem::setCanvas(const QRect& canvas)
{
    prepareGeometryChange();
    m_frame.clear();

    const int shorterSide = std::min(canvas.width(), canvas.height());
    if (shorterSide < SmallestFramedSide)
        return;
    const int thickness = shorterSide < SmallestThicklyFramedSide ? 1 : 2;
    m_frame.addRect(canvas.adjusted(-thickness, -thickness, thickness, thickness));
    m_frame.addRect(canvas);
}

void SurroundItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                         QWidget* /*widget*/)
{
    // Zoomed out, the frame is thinner than a pixel and would otherwise lose some of its sides.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(m_frame, Qt::black);
}
