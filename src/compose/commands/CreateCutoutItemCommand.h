#pragma once

#include "compose/commands/Command.h"

#include <QPixmap>
#include <QPointer>

class SavedCutoutState;

/// Hands a finished cut-out to the composition. A null picture changes nothing.
class CreateCutoutItemCommand : public Command {
public:
    /// Places a new item, which takes the state, in the middle of what the compose view shows.
    CreateCutoutItemCommand(QPixmap pixmap, std::unique_ptr<SavedCutoutState> state);
    /// Gives the picture to the placed item that owns the state.
    CreateCutoutItemCommand(QPixmap pixmap, SavedCutoutState& placedState);
    ~CreateCutoutItemCommand() override;

    void execute() override;

private:
    QPixmap m_pixmap;
    std::unique_ptr<SavedCutoutState> m_newState;
    QPointer<SavedCutoutState> m_placedState;
};
