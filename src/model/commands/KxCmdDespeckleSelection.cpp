/*
 * Cleans either the selection the engine already holds or each requested class in turn, which it
 * first selects across the picture. The strength is read at construction, so later changes do not
 * reach a queued command.
 */
#include "model/commands/KxCmdDespeckleSelection.h"

#include "model/DespeckleStrength.h"
#include "model/commands/KestrixThread.h"

KxCmdDespeckleSelection::KxCmdDespeckleSelection(ZoModel* model, int statusMask)
    : StatusEditCommand(model, tr("Cleaning..."), {.altersUndoStack = true})
    , m_statusMask(statusMask)
    , m_strength(despeckleStrength())
{}

void KxCmdDespeckleSelection::execute()
{
    if (!succeeds(KxClearRedo(session())))
        return;
    // LastSelection is 0, so no class matches in the loop below.
    if (m_statusMask == LastSelection)
        despeckle();
    for (const KxPixelStatus status : {KxStatusKeep, KxStatusDelete, KxStatusBlend}) {
        // Keep with blend cleans keep, skips delete, then cleans blend. A failure ends the work
        // before the next class.
        if ((m_statusMask & status) && !(markAllOf(status) && despeckle()))
            return;
    }
}

bool KxCmdDespeckleSelection::markAllOf(KxPixelStatus status)
{
    const KxImageDescriptor area = wholePicture();
    return succeeds(KxSelect(session(), statusImage(), &area, status, status, KxFloodNone, 0,
                             kxProgressCallback, 0));
}

bool KxCmdDespeckleSelection::despeckle()
{
    return succeeds(
        KxDespeckleSelection(session(), statusImage(), m_strength, kxProgressCallback, 0));
}
