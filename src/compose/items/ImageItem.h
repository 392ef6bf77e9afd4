#pragma once

#include "compose/items/GliskItem.h"
#include "compose/items/PicturePyramid.h"

#include <QGraphicsPixmapItem>

/// A picture on the canvas that can be tinted. Its position is the picture's top-left corner.
///
/// pixmap() is the picture without the tint, which is laid on while painting: only as many pixels
/// are tinted as are shown, and the outline that Qt traces for hit tests stays valid.
class ImageItem : public QGraphicsPixmapItem, public GliskItem {
public:
    static constexpr QColor DefaultTintColour{255, 127, 0};

    /// Keeps the item's place, transformation, opacity and tint.
    void replacePixmap(QPixmap pixmap);
    /// The same for a picture cropped elsewhere from the same photo, whose top-left pixel is at
    /// `originShift` in the old picture's pixels: what both show stays where it was on the canvas.
    void replacePixmap(QPixmap pixmap, QPoint originShift);

    /// The colour's alpha has no effect.
    QColor tintColour() const { return m_tintColour; }
    void setTintColour(const QColor& colour);

    /// From 0, the plain picture, to 1, its silhouette in the tint colour.
    float tintStrength() const { return m_tintStrength; }
    void setTintStrength(float strength);

    QRectF itemRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    /// Spans a quarter of what the user sees, in the middle of it.
    ImageItem(ItemScene* scene, const QPixmap& pixmap);
    ImageItem(const ImageItem& other);

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    qreal canvasScaleFactor(const QRect& newCanvas, const QRect& oldCanvas) const override;

private:
    void addHandles();
    void tintChanged();
    QPixmap withTint(const QPixmap& level);

    PicturePyramid m_pyramid;
    QColor m_tintColour = DefaultTintColour;
    float m_tintStrength = 0;
    /// The level of the pyramid that was painted last, tinted. No two levels are the same size.
    QPixmap m_tintedLevel;
};
