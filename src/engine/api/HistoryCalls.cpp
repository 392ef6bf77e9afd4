/*
 * Moves a session's classification backward or forward through its undo history, counts the groups
 * on either side, and drops them. Each call runs inside withSession, which hands the lambda the
 * KxInSession behind the handle. Undo and redo share one helper and the two counts share another,
 * each taking the member function that differs as a pointer.
 */
#include "engine/api/CallFrame.h"
#include "engine/api/KxInProgress.h"

using namespace kestrix;
using classification::EvClassification;
using classification::EvUndoHistory;

namespace {

KxResult moveInHistory(KxSession* session, void (EvClassification::*move)(), const char* title,
                       KxProgressCallback callback, int user)
{
    return withSession(session, [&](KxInSession& target) {
        // Nothing reports to this object, so the callback hears a single 100 from its destructor,
        // after publishChanged() has brought the caller's record up to date.
        const KxInProgress progress(callback, user, title, KxInProgress::Cancellable::No);
        (target.classification().*move)();
        target.publishChanged();
        return KxOk;
    });
}

KxResult countGroups(KxSession* session, int (EvUndoHistory::*groups)() const, int* count)
{
    return withSession(session, [&](KxInSession& target) {
        if (!count)
            return KxErrBadArgument;
        *count = (target.classification().undoHistory.*groups)();
        return KxOk;
    });
}

} // namespace

KxResult KxUndo(KxSession* session, KxProgressCallback callback, int user)
{
    return moveInHistory(session, &EvClassification::undo, "Undo", callback, user);
}

KxResult KxRedo(KxSession* session, KxProgressCallback callback, int user)
{
    return moveInHistory(session, &EvClassification::redo, "Redo", callback, user);
}

KxResult KxClearRedo(KxSession* session)
{
    return withSession(session, [](KxInSession& target) {
        // Nothing else here acts on the redo groups, so this call depends on a new group
        // discarding them.
        target.classification().undoHistory.beginGroup();
        return KxOk;
    });
}

KxResult KxClearUndoRedo(KxSession* session)
{
    return withSession(session, [](KxInSession& target) {
        target.classification().undoHistory.clear();
        return KxOk;
    });
}

KxResult KxNumAvailableUndo(KxSession* session, int* count)
{
    return countGroups(session, &EvUndoHistory::undoGroups, count);
}

KxResult KxNumAvailableRedo(KxSession* session, int* count)
{
    return countGroups(session, &EvUndoHistory::redoGroups, count);
}
