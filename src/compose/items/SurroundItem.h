#pragma once

#include <QGraphicsItem>

/// The thin black frame just outside the canvas, which shows its edge above items that cross it.
class SurroundItem : public QGraphicsItem {
public:
    SurroundItem();

    /// The frame is thinner round a tiny canvas, and absent round the tiniest.
    void setCanvas(const QRect& canvas);

    QRectF boundingRect() const override { return m_frame.boundingRect(); }
    QPainterPath shape() const override { return m_frame; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPainterPath m_frame;
};
