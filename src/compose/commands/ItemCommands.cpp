/*
 * Applies the property panel's actions to the current selection. Each command looks the item up
 * through GliskItem::selectedItem() when it runs, so it holds at most the new values and no
 * pointer to an item that may be deleted meanwhile. With several items selected, the one created
 * first is acted on and the others stay as they are.
 */
#include "compose/commands/ItemCommands.h"

#include "compose/ComposeFrontEnd.h"
#include "compose/ItemController.h"
#include "compose/items/CutoutItem.h"
#include "compose/items/SpeechBubbleItem.h"
#include "compose/output/GliskObject.h"

namespace {

CutoutItem* selectedCutout()
{
    // No selection and an item of another kind both come out as null, since a dynamic_cast of null
    // is null.
    return GliskItem::asCutoutItem(GliskItem::selectedItem());
}

} // namespace

void MoveItemForwardCommand::execute()
{
    if (GliskItem* item = GliskItem::selectedItem())
        item->moveForward();
}

void MoveItemBackwardCommand::execute()
{
    if (GliskItem* item = GliskItem::selectedItem())
        item->moveBackward();
}

void DeleteItemCommand::execute()
{
    // Deleting null does nothing, so an empty selection needs no check. The item's destructor
    // takes it off the list of items.
    delete GliskItem::selectedItem();
}

void CopyItemCommand::execute()
{
    // A successful copy becomes the selection, so running the command again copies the copy.
    if (const GliskItem* item = GliskItem::selectedItem())
        ItemController::instance()->cloneItem(item);
}

void EditCutoutCommand::execute()
{
    // The front end gets a borrowed pointer; the item goes on owning the state.
    if (const CutoutItem* cutout = selectedCutout())
        GliskObject::instance()->frontEnd()->editCutoutItem(cutout->savedState());
}

ChangeItemPropertyCommand::ChangeItemPropertyCommand(double opacity)
    : m_opacity(opacity)
{}

void ChangeItemPropertyCommand::execute()
{
    // Set on the graphics item itself, where GliskItem::placeLike() reads it.
    if (const GliskItem* item = GliskItem::selectedItem())
        item->graphicsItem()->setOpacity(m_opacity);
}

ChangeImageOverlayOpacityCommand::ChangeImageOverlayOpacityCommand(float strength)
    : m_strength(strength)
{}

void ChangeImageOverlayOpacityCommand::execute()
{
    if (CutoutItem* cutout = selectedCutout())
        cutout->setTintStrength(m_strength);
}

ChangeImageOverlayColourCommand::ChangeImageOverlayColourCommand(const QColor& colour)
    : m_colour(colour)
{}

void ChangeImageOverlayColourCommand::execute()
{
    if (CutoutItem* cutout = selectedCutout())
        cutout->setTintColour(m_colour);
}

ChangeTextPropertyCommand::ChangeTextPropertyCommand(const QFont& font, const QColor& colour)
    : m_font(font)
    , m_colour(colour)
{}

void ChangeTextPropertyCommand::execute()
{
    if (TextFieldItem* text = GliskItem::asTextFieldItem(GliskItem::selectedItem())) {
        text->setFontKeepingSize(m_font);
        text->setDefaultTextColor(m_colour);
    }
}

ChangeSpeechBubblePropertyCommand::ChangeSpeechBubblePropertyCommand(const QColor& colour)
    : m_colour(colour)
{}

void ChangeSpeechBubblePropertyCommand::execute()
{
    if (SpeechBubbleItem* bubble = GliskItem::asSpeechBubbleItem(GliskItem::selectedItem()))
        bubble->setBubbleColour(m_colour);
}
