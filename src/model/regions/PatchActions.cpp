/*
 * Creates the menu actions for the active patch and forced edge, connects them to the slots that
 * do the work, and keeps their states in step with the model. Control runs in a circle: an action
 * triggers a slot, the slot changes the model, and the model's signals lead back to
 * updateStates(). The states are thus read from the model each time and not remembered here.
 */
#include "model/regions/PatchActions.h"

#include "model/ModelEdits.h"
#include "model/ZoModel.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ForcedEdge.h"
#include "model/regions/ZoRegion.h"

#include <QAction>

PatchActions::PatchActions(ZoModel& model)
    : deletePatch(new QAction(tr("Delete Patch"), this))
    , deleteForcedEdge(new QAction(tr("Delete Forced Edge"), this))
    , eraseMaskInPatch(new QAction(tr("Erase Mask in Patch"), this))
    , protectPatch(new QAction(tr("Protect Patch"), this))
    , previewCutoutInPatch(
          new QAction(QIcon(":images/tool_mark_preview.png"), tr("Preview Cut-out in Patch"), this))
    , joinPatches(new QAction(tr("Join Patches"), this))
    , m_model(model)
{
    protectPatch->setCheckable(true);
    // No signal has arrived yet, so the first states are set by hand.
    updateStates();

    ArrowTargets* targets = &model.targets();
    // setChecked() emits toggled but not triggered, so updateStates() can set the tick without
    // flipping the protection again.
    const auto triggered = &QAction::triggered;
    connect(deletePatch, triggered, targets, &ArrowTargets::deleteActiveRegionSlot);
    connect(deleteForcedEdge, triggered, targets, &ArrowTargets::deleteActiveForcedEdgeSlot);
    connect(eraseMaskInPatch, triggered, &model.edits(), &ModelEdits::clearMaskInActiveRegionSlot);
    connect(protectPatch, triggered, targets, &ArrowTargets::protectActiveRegionSlot);
    connect(previewCutoutInPatch, triggered, targets, &ArrowTargets::testRenderActiveRegionSlot);
    connect(joinPatches, triggered, targets, &ArrowTargets::joinRegionsSlot);

    connect(targets, &ArrowTargets::changed, this, &PatchActions::updateStates);
    connect(&model, &ZoModel::protectionChanged, this, &PatchActions::updateStates);
    // A null region only updates the states and leaves the Delete key where it was.
    connect(&model, &ZoModel::activeRegionChanged, this, [this](const ZoRegion* region) {
        updateStates();
        if (region)
            giveDeleteKeyTo(deletePatch);
    });
    connect(targets, &ArrowTargets::activeForcedEdgeChanged, this, [this](const ForcedEdge* edge) {
        updateStates();
        // ZoRegion::activate() sets the patch first and then clears the forced edge. The null that
        // arrives here must therefore not take the key away from the patch.
        if (edge)
            giveDeleteKeyTo(deleteForcedEdge);
    });
}

QList<QAction*> PatchActions::all() const
{
    return {deletePatch,  deleteForcedEdge,     eraseMaskInPatch,
            protectPatch, previewCutoutInPatch, joinPatches};
}

void PatchActions::updateStates()
{
    const ArrowTargets& targets = m_model.targets();
    // Null while no patch is active, hence the test before each use below.
    const ZoRegion* patch = targets.activeRegion();
    deletePatch->setEnabled(patch != nullptr);
    deleteForcedEdge->setEnabled(targets.activeForcedEdge() != nullptr);
    eraseMaskInPatch->setEnabled(patch && !patch->isProtected());
    protectPatch->setEnabled(patch != nullptr);
    protectPatch->setChecked(patch && patch->isProtected());
    previewCutoutInPatch->setEnabled(patch && patch->canPreviewCutout());
    // Needs an active patch and at least one marked one; marking reaches this line through
    // ArrowTargets::changed().
    joinPatches->setEnabled(targets.canJoin());
}

void PatchActions::giveDeleteKeyTo(QAction* action)
{
    // The key is taken from the other action as well, because Qt triggers neither of two enabled
    // actions that share a shortcut in the same context.
    for (QAction* candidate : {deletePatch, deleteForcedEdge})
        candidate->setShortcut(candidate == action ? QKeySequence(tr("Delete")) : QKeySequence());
}
