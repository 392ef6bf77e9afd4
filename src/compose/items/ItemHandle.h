#pragma once

#include <QGraphicsPixmapItem>

class GliskItem;

/// A small picture on a selected item that the user drags to move, scale, turn or reshape it.
///
/// It is an item of the scene in its own right and no child of the one it serves, so it stays
/// upright and the same size on screen.
class ItemHandle : public QGraphicsPixmapItem {
public:
    ~ItemHandle() override;

    /// Moves the handle onto its anchor.
    virtual void reposition();

protected:
    /// Joins the item's scene. `picture` names a picture among the handles' resources.
    ItemHandle(GliskItem& item, const QString& picture, qreal z);

    GliskItem& item() const { return m_item; }

    /// In the item's coordinates.
    virtual QPointF anchorPoint() const { return {}; }
    /// `scenePoint` is where the anchor is wanted.
    virtual void dragTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers) = 0;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    GliskItem& m_item;
    /// From the pointer to the anchor, so that a handle grabbed off centre does not jump.
    QPointF m_dragOffset;
};

/// Moves the item by its top-left corner.
class DragItemHandle : public ItemHandle {
public:
    explicit DragItemHandle(GliskItem& item);

protected:
    QPointF anchorPoint() const override;
    void dragTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers) override;
};

/// Scales and mirrors the item by its bottom-right corner.
class ScaleItemHandle : public ItemHandle {
public:
    explicit ScaleItemHandle(GliskItem& item);

protected:
    QPointF anchorPoint() const override;
    void dragTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers) override;
};

/// Turns the item by its bottom-left corner.
class RotateItemHandle : public ItemHandle {
public:
    explicit RotateItemHandle(GliskItem& item);

protected:
    QPointF anchorPoint() const override;
    void dragTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers) override;
};

/// Sets the width at which a text wraps, by its top-right corner.
class WidthItemHandle : public ItemHandle {
public:
    explicit WidthItemHandle(GliskItem& item);

protected:
    QPointF anchorPoint() const override;
    void dragTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers) override;
};

/// Holds the spot of the scene that a speech bubble points at, wherever the bubble goes.
class ArrowTipItemHandle : public ItemHandle {
public:
    /// Starts one item height below the item's bottom-right corner.
    explicit ArrowTipItemHandle(GliskItem& item);

    QPointF tipPoint() const { return m_tipPoint; }
    void setTipPoint(QPointF scenePoint);

    void reposition() override;

protected:
    void dragTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers) override;

private:
    QPointF m_tipPoint;
};
