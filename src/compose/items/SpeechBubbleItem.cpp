/*
 * Draws a text over a bubble whose outline is rebuilt in geometryChanged() and then serves
 * painting, bounds and hit tests. The tip stays in its handle as a scene point and is mapped into
 * item coordinates at each rebuild, so the tail keeps its target when the item moves.
 */
#include "compose/items/SpeechBubbleItem.h"

#include "compose/items/ItemHandle.h"
#include "compose/items/Layers.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

constexpr qreal CornerRadius = 10;
constexpr qreal TextMargin = 7;
constexpr qreal OutlineWidth = 1.5;

/// The tail is a triangle whose base lies across the body's centre, square to the tip, and is half
/// as long as the body's shorter side.
QPainterPath bubbleOutline(const QRectF& body, QPointF tip)
{
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, CornerRadius, CornerRadius);

    const QPointF centre = body.center();
    // A line of no length has no normal to lay the tail's base along.
    if (tip == centre)
        return bodyPath;

    QLineF halfBase = QLineF(centre, tip).normalVector();
    // A body of 200 by 80 gives a half base of 20. The other end is this one mirrored through the
    // centre.
    halfBase.setLength(0.25 * std::min(body.width(), body.height()));

    QPainterPath tailPath;
    tailPath.addPolygon(QPolygonF({tip, halfBase.p2(), 2 * centre - halfBase.p2(), tip}));
    // Uniting the two leaves no outline where the tail crosses the body.
    return tailPath.united(bodyPath);
}

} // namespace

SpeechBubbleItem::SpeechBubbleItem(ItemScene* scene)
    : TextFieldItem(scene)
{
    addTail();
}

SpeechBubbleItem::SpeechBubbleItem(const SpeechBubbleItem& other)
    : TextFieldItem(other)
    , m_bubbleColour(other.m_bubbleColour)
{
    addTail();
}

void SpeechBubbleItem::addTail()
{
    // The handle has to exist before geometryChanged() reads its tip. While the base constructors
    // run, virtual calls do not reach this class, so the null pointer is not used.
    m_tipHandle = addHandle<ArrowTipItemHandle>();
    setZValue(Layer::NewBubble);
    geometryChanged();
}

GliskItem* SpeechBubbleItem::clone() const
{
    return new SpeechBubbleItem(*this);
}

void SpeechBubbleItem::setBubbleColour(const QColor& colour)
{
    m_bubbleColour = colour;
    update();
}

QRectF SpeechBubbleItem::itemRect() const
{
    // A text of 160 by 40 at the origin gets a body of 174 by 54 from (-7, -7).
    return TextFieldItem::itemRect().adjusted(-TextMargin, -TextMargin, TextMargin, TextMargin);
}

QRectF SpeechBubbleItem::boundingRect() const
{
    // Half of the pen's width falls outside the path.
    constexpr qreal Overhang = OutlineWidth / 2;
    return m_path.boundingRect().adjusted(-Overhang, -Overhang, Overhang, Overhang);
}

void SpeechBubbleItem::geometryChanged()
{
    // Must come before m_path changes, because boundingRect() is derived from it and Qt needs the
    // old bounds.
    prepareGeometryChange();
    m_path = bubbleOutline(itemRect(), mapFromScene(m_tipHandle->tipPoint()));
    TextFieldItem::geometryChanged();
}

void SpeechBubbleItem::canvasChanged(const QRect& newCanvas, const QRect& oldCanvas)
{
    TextFieldItem::canvasChanged(newCanvas, oldCanvas);
    // Moving the item leaves the tip in old canvas coordinates, so it is mapped separately.
    // Setting it also rebuilds the outline.
    m_tipHandle->setTipPoint(mapPointToCanvas(m_tipHandle->tipPoint(), newCanvas, oldCanvas));
}

void SpeechBubbleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                             QWidget* widget)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->setPen(QPen(Qt::darkGray, OutlineWidth));
    painter->setBrush(m_bubbleColour);
    painter->drawPath(m_path);

    // Qt's text item would draw its own dashed frame for these states.
    QStyleOptionGraphicsItem withoutFrame = *option;
    withoutFrame.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    TextFieldItem::paint(painter, &withoutFrame, widget);
}
