#pragma once

#include "compose/items/GliskTextItem.h"

/// A text on the canvas: click to select it, click again to edit it, drag to move it.
class TextFieldItem : public GliskTextItem {
public:
    explicit TextFieldItem(ItemScene* scene);

    GliskItem* clone() const override;
    /// Starts editing with the whole text selected, so that typing replaces it.
    void activate() override;

protected:
    TextFieldItem(const TextFieldItem& other);

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void startEditing();
    void stopEditing();

    /// The next release ends a selecting click or a drag, and so must not start editing.
    bool m_suppressEdit = false;
};
