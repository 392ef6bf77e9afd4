#pragma once

#include "compose/items/TextFieldItem.h"

#include <QPainterPath>

class ArrowTipItemHandle;

/// A text field in a rounded bubble whose tail points at a spot of the scene.
class SpeechBubbleItem : public TextFieldItem {
public:
    explicit SpeechBubbleItem(ItemScene* scene);

    /// Its alpha lets the picture show through the fill, but not through the text or the outline.
    QColor bubbleColour() const { return m_bubbleColour; }
    void setBubbleColour(const QColor& colour);

    /// Body and tail as one outline, in the item's coordinates.
    const QPainterPath& bubblePath() const { return m_path; }

    /// The clone's tail points where a new bubble's would.
    GliskItem* clone() const override;

    /// The body, without the tail.
    QRectF itemRect() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override { return m_path; }
    bool contains(const QPointF& point) const override { return m_path.contains(point); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void geometryChanged() override;

protected:
    void canvasChanged(const QRect& newCanvas, const QRect& oldCanvas) override;

private:
    SpeechBubbleItem(const SpeechBubbleItem& other);

    void addTail();

    QColor m_bubbleColour = Qt::white;
    ArrowTipItemHandle* m_tipHandle = nullptr;
    /// Kept, since painting and every hit test ask for it and uniting its parts is slow.
    QPainterPath m_path;
};
