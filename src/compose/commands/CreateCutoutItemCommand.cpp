/*
 * Delivers a finished picture in one of two ways, chosen by the constructor: as a new item, or as
 * a new picture for the item that already has the state.
 */
#include "compose/commands/CreateCutoutItemCommand.h"

#include "compose/ItemController.h"
#include "document/SavedCutoutState.h"

CreateCutoutItemCommand::CreateCutoutItemCommand(QPixmap pixmap,
                                                 std::unique_ptr<SavedCutoutState> state)
    : m_pixmap(std::move(pixmap))
    , m_newState(std::move(state))
{}

CreateCutoutItemCommand::CreateCutoutItemCommand(QPixmap pixmap, SavedCutoutState& placedState)
    : m_pixmap(std::move(pixmap))
    , m_placedState(&placedState)
{}

// Defined here because deleting m_newState needs the complete SavedCutoutState.
CreateCutoutItemCommand::~CreateCutoutItemCommand() = default;

void CreateCutoutItemCommand::execute()
{
    if (m_pixmap.isNull())
        return;
    // The new item takes the state, so a second run would do nothing. A placed state is only
    // watched: if it or its item has gone since, nothing happens.
    if (m_newState)
        ItemController::instance()->createCutoutItem(m_pixmap, std::move(m_newState));
    else if (m_placedState && m_placedState->cutoutItem())
        ItemController::instance()->updateCutoutItem(m_placedState->cutoutItem(), m_pixmap);
}
