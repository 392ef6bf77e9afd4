#pragma once

#include "compose/items/PicturePyramid.h"

#include <QGraphicsPixmapItem>

/// The opaque picture, exactly the size of the canvas, that lies under everything else.
class BackdropItem : public QGraphicsPixmapItem {
public:
    enum { Type = UserType + 3 };

    BackdropItem();

    /// Fills the size with the colour and stretches the picture, if there is one, over it.
    void rebuild(QSize size, const QColor& colour, const QPixmap& picture);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    PicturePyramid m_pyramid;
};
