/*
 * Turns a finished brush stroke into a select command for the engine thread. A stroke that begins
 * outside the active region sets that region aside first, and endStroke() brings it back once the
 * command has been submitted. Flooding brushes also depend on an edge analysis, which floodEdges()
 * picks and which decides whether they can be used.
 */
#include "tools/SelectTool.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/KxCmdSelect.h"
#include "model/options/SegmentationStuff.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/ZoBrushing.h"

#include <QAction>

#include <utility>

namespace {

/// What a flood follows: the active patch's edges when it finds its own, else the picture's.
SegmentationStuff* floodEdges(const ZoModel& model)
{
    SegmentationStuff* state = model.currentSegmentationStuff();
    return state->isChecked() ? state : model.imageSegmentationStuff();
}

} // namespace

SelectTool::SelectTool(KxPixelStatus primaryStatus, KxFlood flood,
                       const ToolDescription& description, const ToolContext& context)
    : BrushingTool(description, context)
    , m_primaryStatus(primaryStatus)
    , m_flood(flood)
{
    // The base constructor has set the help text with "%1" still in it; this fills in the shortcut
    // and sets it again.
    const QString toolTip = description.helpText.arg(description.shortcut.toString());
    setHelpText(toolTip);
    action()->setToolTip(toolTip);
}

bool SelectTool::isUsable() const
{
    // The image is checked first, so floodEdges() is not asked without one.
    return ZoTool::isUsable()
        && (!floods() || floodEdges(*ZoModel::instance())->isAnalysedOrPending());
}

Shape::DrawMode SelectTool::regionOutlineMode(const ZoRegion* region) const
{
    return region->isActive() ? Shape::DrawMode::EngineOutline : Shape::DrawMode::Outline;
}

void SelectTool::beginStroke(const QPointF& imagePos)
{
    ArrowTargets& targets = ZoModel::instance()->targets();
    ZoRegion* region = targets.activeRegion();
    if (region && !region->shape()->contains(imagePos))
        m_savedActiveRegion =
            targets.setActiveRegion(nullptr, ZoModel::Permanence::SuspendedForStroke);
}

void SelectTool::endStroke(std::unique_ptr<ZoBrushing> stroke)
{
    ZoModel* model = ZoModel::instance();
    if (!stroke->brushing().boundingRect().isEmpty()) {
        // An analysis that was cancelled comes back for the stroke that needs it.
        if (floods())
            floodEdges(*model)->resumeAbandonedAnalysis();
        submitCommand(std::make_unique<KxCmdSelect>(model, std::move(stroke), KxStatusClassMask,
                                                    m_primaryStatus, m_flood));
    }
    // Emptying the pointer keeps a later stroke that begins inside the region from restoring
    // anything. A stroke that covered nothing gets here too, and a region deleted meanwhile reads
    // as null.
    if (ZoRegion* region = std::exchange(m_savedActiveRegion, nullptr))
        model->targets().setActiveRegion(region, ZoModel::Permanence::RestoredAfterStroke);
}
