#include "model/commands/HistoryCommands.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"

namespace {

constexpr KestrixCommand::Traits HistoryTraits{.cancellable = false, .altersUndoStack = true};

} // namespace

KxCmdUndo::KxCmdUndo(ZoModel* model)
    : StatusEditCommand(model, tr("Undoing..."), HistoryTraits)
{}

void KxCmdUndo::execute()
{
    succeeds(KxUndo(session(), kxProgressCallback, 0));
}

KxCmdRedo::KxCmdRedo(ZoModel* model)
    : StatusEditCommand(model, tr("Redoing..."), HistoryTraits)
{}

void KxCmdRedo::execute()
{
    succeeds(KxRedo(session(), kxProgressCallback, 0));
}

KxCmdClearUndoRedo::KxCmdClearUndoRedo(ZoModel* model)
    : StatusEditCommand(model, tr("Clearing Undo Stack..."), HistoryTraits)
{}

void KxCmdClearUndoRedo::execute()
{
    succeeds(KxClearUndoRedo(session()));
}

KxCmdNumAvailableUndoRedo::KxCmdNumAvailableUndoRedo(ZoModel* model)
    : KestrixCommand(model, tr("Examining undo stack..."), {})
{}

bool KxCmdNumAvailableUndoRedo::prepare()
{
    m_session = imageSession();
    return m_session != nullptr;
}

void KxCmdNumAvailableUndoRedo::execute()
{
    if (!succeeds(KxNumAvailableUndo(m_session, &m_undoCount)))
        m_undoCount = 0;
    if (!succeeds(KxNumAvailableRedo(m_session, &m_redoCount)))
        m_redoCount = 0;
}

void KxCmdNumAvailableUndoRedo::finished()
{
    emit model()->kxUndoStackChanged(m_undoCount, m_redoCount);
}
