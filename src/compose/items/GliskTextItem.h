#pragma once

#include "compose/items/GliskItem.h"

#include <QGraphicsTextItem>

/// A block of word-wrapped text in one font and colour.
///
/// It is laid out the same on every screen, and changes size only through the item's scale. While
/// it is being typed into, it keeps the application's shortcuts from firing.
class GliskTextItem : public QGraphicsTextItem, public GliskItem {
    Q_OBJECT

public:
    ~GliskTextItem() override;

    void setFontKeepingSize(QFont font);

    QRectF itemRect() const override;
    void resizeWidthTo(QPointF scenePoint) override;

protected:
    /// Holds a placeholder text, sized for the canvas, in the middle of what the user sees.
    explicit GliskTextItem(ItemScene* scene);
    GliskTextItem(const GliskTextItem& other);

    bool isEditable() const;

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    qreal canvasScaleFactor(const QRect& newCanvas, const QRect& oldCanvas) const override;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeInteractive();
};
