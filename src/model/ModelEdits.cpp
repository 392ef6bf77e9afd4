/*
 * Turns requests from the user interface into commands for the queue, mostly through the helpers
 * autoFill() and select(), where a null region stands for the whole picture. Reverting everything
 * and refreshing the protection take several calls, whose order matters.
 */
#include "model/ModelEdits.h"

#include "model/ModelFrontEnd.h"
#include "model/ZoModel.h"
#include "model/commands/HistoryCommands.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/KxCmdAutoFill.h"
#include "model/commands/KxCmdDespeckleSelection.h"
#include "model/commands/KxCmdGenerateMask.h"
#include "model/commands/KxCmdSelect.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ForcedEdge.h"
#include "model/regions/ZoRegion.h"
#include "model/status/ZoStatusArray.h"

namespace {

// The protected flag is not among these, so reverting and clearing do not ask for its removal.
constexpr int AnyMark = KxStatusKeep | KxStatusDelete | KxStatusBlend;

void autoFill(ZoModel& model, ZoRegion* region, KxCmdAutoFill::Mode mode)
{
    submitCommand(std::make_unique<KxCmdAutoFill>(&model, region, mode));
}

void select(ZoModel& model, ZoRegion* region, int fromMask, KxPixelStatus toStatus)
{
    submitCommand(std::make_unique<KxCmdSelect>(&model, region, fromMask, toStatus));
}

} // namespace

ModelEdits::ModelEdits(ZoModel& model)
    : m_model(model)
{}

void ModelEdits::undo()
{
    submitCommand(std::make_unique<KxCmdUndo>(&m_model));
}

void ModelEdits::redo()
{
    submitCommand(std::make_unique<KxCmdRedo>(&m_model));
}

void ModelEdits::revert()
{
    m_model.revertImage();
    m_model.statusArray().dropPendingImage();
    select(m_model, nullptr, AnyMark, KxStatusKeep);
}

void ModelEdits::revertAll()
{
    ArrowTargets& targets = m_model.targets();
    // Asked before the deletion, which leaves no forced edges to find.
    const bool hadForcedEdges = !targets.forcedEdges().isEmpty();
    targets.clearPreviewRect();
    targets.deleteAllArrowTargets();
    if (hadForcedEdges)
        ForcedEdge::remarkAll();
    // Comes last, so that its command queues behind anything that deleting and remarking submit.
    revert();
}

void ModelEdits::autoFillImageSlot()
{
    autoFill(m_model, nullptr, KxCmdAutoFill::Mode::FromFirstMark);
}

void ModelEdits::autoFillImageWithKeepSlot()
{
    autoFill(m_model, nullptr, KxCmdAutoFill::Mode::WithKeep);
}

void ModelEdits::autoFillImageWithDeleteSlot()
{
    autoFill(m_model, nullptr, KxCmdAutoFill::Mode::WithDelete);
}

void ModelEdits::autoFillWithKeepSlot()
{
    // The active region is null when no patch is active, which widens the fill to the whole
    // picture.
    autoFill(m_model, m_model.targets().activeRegion(), KxCmdAutoFill::Mode::WithKeep);
}

void ModelEdits::autoFillWithDeleteSlot()
{
    autoFill(m_model, m_model.targets().activeRegion(), KxCmdAutoFill::Mode::WithDelete);
}

void ModelEdits::clearMaskInActiveRegionSlot()
{
    m_model.frontEnd().ensureCutoutViewTab();
    select(m_model, m_model.targets().activeRegion(), AnyMark, KxStatusUndecided);
}

void ModelEdits::clean(int statusMask)
{
    submitCommand(std::make_unique<KxCmdDespeckleSelection>(&m_model, statusMask));
}

void ModelEdits::cleanLastSelection()
{
    clean(KxCmdDespeckleSelection::LastSelection);
}

// Clears the flag across the picture, then sets it again patch by patch. The clearing must be
// queued first, or it would wipe what protect() sets. Where a protected and an unprotected patch
// overlap, the shared pixels end up protected, which clearing the unprotected patch alone would
// not achieve.
void ModelEdits::refreshProtection()
{
    // Forced, as the protections that follow: the flags must end as the patches show them.
    submitCommand(
        std::make_unique<KxCmdSelect>(&m_model, nullptr, KxStatusProtected, KxStatusUndecided),
        KestrixThread::Submission::Forced);
    for (ZoRegion* region : m_model.targets().regions()) {
        if (region->isProtected())
            region->protect();
    }
}

void ModelEdits::generateMaskSlot()
{
    submitCommand(std::make_unique<KxCmdGenerateMask>(&m_model));
}
