#include "tools/SelectTool.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/KxCmdSelect.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/ZoBrushing.h"

#include <QAction>

#include <utility>

namespace {

bool edgesFoundOrPending(ZoModel& model)
{
    const SegmentationStuff* state = model.currentSegmentationStuff();
    if (!state->isChecked())
        state = model.imageSegmentationStuff();
    return state->isAnalysedOrPending();
}

} // namespace

SelectTool::SelectTool(KxPixelStatus primaryStatus, KxFlood flood,
                       const ToolDescription& description, const ToolContext& context)
    : BrushingTool(description, context)
    , m_primaryStatus(primaryStatus)
    , m_flood(flood)
{
    const QString toolTip = description.helpText.arg(description.shortcut.toString());
    setHelpText(toolTip);
    action()->setToolTip(toolTip);
}

bool SelectTool::isUsable() const
{
    return ZoTool::isUsable() && (!floods() || edgesFoundOrPending(*ZoModel::instance()));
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
        submitCommand(std::make_unique<KxCmdSelect>(model, std::move(stroke), KxStatusClassMask,
                                                    m_primaryStatus, m_flood));
    }
    if (ZoRegion* region = std::exchange(m_savedActiveRegion, nullptr))
        model->targets().setActiveRegion(region, ZoModel::Permanence::RestoredAfterStroke);
}
