#pragma once

class QString;
class SavedCutoutState;

/// What the compose side needs from the window that shows it.
class ComposeFrontEnd {
public:
    virtual ~ComposeFrontEnd() = default;

    /// Starts a new cut-out from a picture file, or from one that the user picks if the name is
    /// empty.
    virtual void createCutoutItem(const QString& fileName) = 0;

    /// Reopens the masking work behind a placed cut-out. The state goes away with its item, which
    /// the user may delete at any time: watch it through a QPointer.
    virtual void editCutoutItem(SavedCutoutState* state) = 0;

    /// Closes the cut-out in progress, if any, and shows the compose tab. False if the user, asked
    /// about unsaved work, cancels; nothing has changed then.
    virtual bool createCutoutItemCancelled() = 0;

    virtual void updateActionEnablednessSlot() = 0;
};
