#pragma once

#include <QGraphicsItem>
#include <QList>

#include <memory>
#include <vector>

class CutoutItem;
class ItemHandle;
class ItemScene;
class SpeechBubbleItem;
class TextFieldItem;

/// What cut-outs, text fields and speech bubbles have in common: their handles and what those do,
/// their place in the stack, and following the canvas when it changes size.
///
/// A concrete item derives from a graphics item first and from this second, and belongs to its
/// scene. Its scale, mirroring and rotation are all in QGraphicsItem::transform().
class GliskItem {
public:
    virtual ~GliskItem();
    Q_DISABLE_COPY_MOVE(GliskItem)

    /// These list items in the order of their creation. Commands act on the first selected one.
    static GliskItem* selectedItem();
    static QList<GliskItem*> selectedItems();
    static QList<QGraphicsItem*> allGraphicsItems();

    /// Null for null and for an item of another kind. A speech bubble is a text field too.
    static CutoutItem* asCutoutItem(GliskItem* item);
    static TextFieldItem* asTextFieldItem(GliskItem* item);
    static SpeechBubbleItem* asSpeechBubbleItem(GliskItem* item);

    /// Moves and scales every item so that the composition keeps its look on the new canvas.
    static void canvasChangedAll(const QRect& newCanvas, const QRect& oldCanvas);

    QGraphicsItem* graphicsItem() const { return m_graphicsItem; }
    /// The rectangle on whose corners the handles sit, in the item's coordinates.
    virtual QRectF itemRect() const = 0;

    /// A copy in the same scene, on top and a little aside. Null if that failed, which the user has
    /// then been told.
    virtual GliskItem* clone() const = 0;
    /// Readies a new item for the first thing the user will do with it.
    virtual void activate() {}
    void setSelectedExclusive(bool selected);

    void moveTopLeftTo(QPointF scenePoint);
    /// Scales about the item's origin so that its bottom-right corner follows the point, and
    /// mirrors it when the point passes the left or the top edge. A step that would leave nothing
    /// to see is ignored.
    void scaleTo(QPointF scenePoint);
    /// Turns about the centre until the bottom-left corner lies towards the point. With Shift that
    /// direction snaps to sixteenths of a turn.
    void rotateTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers);
    virtual void resizeWidthTo(QPointF /*scenePoint*/) {}

    /// These go past the next item that this one overlaps, so that each step shows.
    void moveForward();
    void moveBackward();

    /// Brings up to date whatever follows from the item's place, shape or handles.
    virtual void geometryChanged();

protected:
    /// `graphicsItem` is the other half of the same object. It joins the scene.
    GliskItem(QGraphicsItem* graphicsItem, ItemScene* scene);

    ItemScene* itemScene() const { return m_scene; }

    template <typename Handle>
    Handle* addHandle()
    {
        auto handle = std::make_unique<Handle>(*this);
        Handle* added = handle.get();
        m_handles.push_back(std::move(handle));
        return added;
    }
    void setHandlesVisible(bool visible);

    /// Puts a new item in the middle of what the user sees, on top.
    void placeInView();
    /// Gives a copy the transformation and opacity of its source, and a place beside it, on top.
    void placeLike(const GliskItem& source);
    void scaleBy(qreal horizontal, qreal vertical);
    void selectAndFocus();

    /// The concrete items pass on their QGraphicsItem::itemChange().
    QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value);

    virtual void canvasChanged(const QRect& newCanvas, const QRect& oldCanvas);
    virtual qreal canvasScaleFactor(const QRect& newCanvas, const QRect& oldCanvas) const = 0;
    static QPointF mapPointToCanvas(QPointF point, const QRect& newCanvas, const QRect& oldCanvas);

private:
    void setPosCascaded(QPointF position);
    void bringToFront();
    void moveInStack(int step);

    QGraphicsItem* m_graphicsItem;
    ItemScene* m_scene;
    bool m_mirrored = false;
    std::vector<std::unique_ptr<ItemHandle>> m_handles;
};
