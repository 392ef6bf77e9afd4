/*
 * Moves a text between being selected and being edited as selection, position and mouse events
 * arrive. itemChange() ends editing whenever the selection changes, and sets a flag on selecting
 * or moving that the next release consumes. Only a release without that flag, on an item that is
 * still selected, opens the editor.
 */
#include "compose/items/TextFieldItem.h"

#include "compose/ItemScene.h"

#include <QTextCursor>

#include <utility>

TextFieldItem::TextFieldItem(ItemScene* scene)
    : GliskTextItem(scene)
{}

TextFieldItem::TextFieldItem(const TextFieldItem& other)
    : GliskTextItem(other)
{}

GliskItem* TextFieldItem::clone() const
{
    return new TextFieldItem(*this);
}

void TextFieldItem::activate()
{
    startEditing();
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::Document);
    setTextCursor(cursor);
}

void TextFieldItem::startEditing()
{
    itemScene()->takeKeyboard();
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setFocus(Qt::OtherFocusReason);
    setHandlesVisible(true);
}

void TextFieldItem::stopEditing()
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    clearFocus();
}

QVariant TextFieldItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange) {
        // Deselecting clears the flag again, so that a later click starts afresh.
        m_suppressEdit = value.toBool();
        stopEditing();
        setHandlesVisible(value.toBool());
        return value;
    }
    if (change == ItemPositionChange)
        m_suppressEdit = true;
    return GliskTextItem::itemChange(change, value);
}

void TextFieldItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    GliskTextItem::mouseReleaseEvent(event);
    // exchange() clears the flag on each release, so it holds back one release at most.
    if (!std::exchange(m_suppressEdit, false) && isSelected())
        startEditing();
}
