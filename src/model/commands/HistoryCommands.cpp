/*
 * Steps the image session through its undo history, clears that history, or counts what is left in
 * it. Undo and redo share the loop in walk() and differ only in the pair of engine functions they
 * hand to it. The counting command is driven directly by KestrixThread::finish(), after the
 * command that altered the history has finished.
 */
#include "model/commands/HistoryCommands.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/status/ZoStatusArray.h"

namespace {

constexpr KestrixCommand::Traits HistoryTraits{.cancellable = false, .altersUndoStack = true};

// The statuses form a bit set. Undecided with keep leaves marks equal to KxStatusKeep, so the
// answer is true; with both marks present it equals neither, and with none it is 0, so both give
// false.
bool cutoutWouldFill(const KxImage& statuses)
{
    const int present = ZoStatusArray::statusesIn(statuses);
    const int marks = present & (KxStatusKeep | KxStatusDelete);
    return (present & KxStatusUndecided) && (marks == KxStatusKeep || marks == KxStatusDelete);
}

} // namespace

HistoryStepCommand::HistoryStepCommand(ZoModel* model, const QString& label)
    : StatusEditCommand(model, label, HistoryTraits)
{}

void HistoryStepCommand::walk(Step step, Count countSteps)
{
    int stepsLeft = 0;
    // One step is always tried. If it lands on a fillable state with 2 steps left, the loop goes
    // on; with 0 left it stops there, fillable or not.
    do {
        if (!succeeds(step(session(), kxProgressCallback, 0))
            || !succeeds(countSteps(session(), &stepsLeft)))
            return;
    } while (stepsLeft > 0 && cutoutWouldFill(*statusImage()));
}

KxCmdUndo::KxCmdUndo(ZoModel* model)
    : HistoryStepCommand(model, tr("Undoing..."))
{}

void KxCmdUndo::execute()
{
    walk(KxUndo, KxNumAvailableUndo);
}

KxCmdRedo::KxCmdRedo(ZoModel* model)
    : HistoryStepCommand(model, tr("Redoing..."))
{}

void KxCmdRedo::execute()
{
    walk(KxRedo, KxNumAvailableRedo);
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
    // A count that fails is published as 0, so listeners never see a stale number.
    if (!succeeds(KxNumAvailableUndo(m_session, &m_undoCount)))
        m_undoCount = 0;
    if (!succeeds(KxNumAvailableRedo(m_session, &m_redoCount)))
        m_redoCount = 0;
}

void KxCmdNumAvailableUndoRedo::finished()
{
    emit model()->kxUndoStackChanged(m_undoCount, m_redoCount);
}
