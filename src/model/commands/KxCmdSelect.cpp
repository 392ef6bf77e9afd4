/*
 * Turns a stroke, a forced edge, a patch or the whole picture into one KxSelect() call. The
 * constructors fix the form and render strokes and edges to a picture; prepare() then picks the
 * session to edit and the area to cover, and either one missing stops the command. execute() edits
 * through editIn(), so that work in a patch's sub-session is copied back only if the select held,
 * and may lay a blend band along a stroke. finished() tells the front end about a flood that had
 * no edges to follow.
 */
#include "model/commands/KxCmdSelect.h"

#include "model/ModelFrontEnd.h"
#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/regions/ForcedEdge.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/ZoBrushing.h"
#include "model/status/ZoStatusArray.h"
#include "picture/ImageDescriptor.h"

#include <QPen>

namespace {

/// Floods follow the found regions, not the coarser colour classes.
constexpr float FloodLevel = 0;
constexpr std::uint8_t BorderSpeckSize = 3;

// The result is used as a mask of statuses, so 0 names none of them.
int oppositeOf(KxPixelStatus status)
{
    switch (status) {
    case KxStatusKeep:
        return KxStatusDelete;
    case KxStatusDelete:
        return KxStatusKeep;
    default:
        return 0;
    }
}

} // namespace

KxCmdSelect::KxCmdSelect(ZoModel* model, const QString& label, Form form, int fromMask,
                         KxPixelStatus toStatus, KxFlood flood)
    : StatusEditCommand(model, label, {.altersUndoStack = true})
    , m_form(form)
    , m_fromMask(fromMask)
    , m_toStatus(toStatus)
    , m_flood(flood)
{}

KxCmdSelect::KxCmdSelect(ZoModel* model, ZoRegion* region, int fromMask, KxPixelStatus toStatus,
                         KxFlood flood)
    : KxCmdSelect(model, tr("Making Selection..."), region ? Form::Patch : Form::WholePicture,
                  fromMask, toStatus, flood)
{
    if (region)
        m_smeg = &region->smeg();
}

KxCmdSelect::KxCmdSelect(ZoModel* model, std::unique_ptr<ZoBrushing> stroke, int fromMask,
                         KxPixelStatus toStatus, KxFlood flood, AutoComplex autoComplex)
    : KxCmdSelect(model, tr("Brushing..."), Form::Stroke, fromMask, toStatus, flood)
{
    m_autoComplex = autoComplex;
    // Copied here, so a later change of the setting does not reach a stroke that is already
    // waiting.
    m_bandWidth = model->currentBlendingStuff()->options().autoBlueWidthF;
    m_smeg = model->currentSegmentationStuff();
    // Has to come before the move below, which leaves `stroke` null.
    m_picture = stroke->brushing().rasterise(Qt::NoPen, Qt::color1);
    m_stroke = std::move(stroke);
}

KxCmdSelect::KxCmdSelect(ZoModel* model, ForcedEdge* edge)
    : KxCmdSelect(model, tr("Creating Forced Edge..."), Form::Edge, KxStatusUndecided,
                  KxStatusForcedEdge, KxFloodNone)
{
    m_edge = edge;
    // Without a line the picture stays null, and chooseArea() then turns the command down.
    if (const QImage* line = edge->renderStatusPicture())
        m_picture = *line;
}

KxCmdSelect::~KxCmdSelect() = default;

bool KxCmdSelect::prepare()
{
    m_target = StatusEditCommand::prepare() ? chooseSession() : nullptr;
    // Asking for session() keeps a picture that has no session at all from being taken for one
    // without edges.
    m_lacksEdges =
        !m_target && session() && m_smeg && m_form == Form::Stroke && m_flood != KxFloodNone;
    // Asked only once there is a target, because wholePicture() reads through the session pointer.
    const auto area = m_target ? chooseArea() : std::nullopt;
    if (!area)
        return false;

    m_area = *area;
    // A band needs both classes: a keep stroke on a picture without any deleted pixels gets none.
    m_blendsBorder =
        m_autoComplex == AutoComplex::On && model()->statusArray().hasAnyOf(oppositeOf(m_toStatus));
    return true;
}

KxSession* KxCmdSelect::chooseSession() const
{
    if (m_form == Form::WholePicture)
        return session();
    if (m_form == Form::Edge)
        return m_edge ? session() : nullptr;
    if (!m_smeg)
        return nullptr;
    // Once checked, a flood has to follow the edges of the analysis session; until that is
    // analysed there is nothing to follow, and null refuses the stroke.
    if (m_form == Form::Stroke && m_flood != KxFloodNone && m_smeg->isChecked())
        return m_smeg->isAnalysed() ? m_smeg->analysisSession() : nullptr;
    return m_smeg->session();
}

std::optional<KxImageDescriptor> KxCmdSelect::chooseArea()
{
    if (m_form == Form::WholePicture)
        return wholePicture();
    // A stroke in a patch takes the mask too, although its area comes from its own picture, and so
    // shares ownership of it until the command goes.
    if (m_smeg && m_smeg->region())
        m_patchMask = m_smeg->region()->mask();
    if (m_form == Form::Patch)
        return m_patchMask ? std::optional(*m_patchMask->descriptor()) : std::nullopt;
    return m_picture.isNull() ? std::nullopt : std::optional(imageDescriptor(m_picture));
}

void KxCmdSelect::execute()
{
    editIn(m_target, [this] {
        // Redo is cleared on the image session even when the edit runs in a sub-session. If that
        // fails, the select is not tried.
        m_selected = (!startsUndoStep() || succeeds(KxClearRedo(session())))
            && succeeds(KxSelect(m_target, statusImage(), &m_area, m_toStatus, m_fromMask, m_flood,
                                 FloodLevel, kxProgressCallback, 0));
        if (m_selected && m_blendsBorder)
            blendBorder();
        // After blendBorder() the result may be that of the band, so a select that succeeded can
        // still answer false here and keep the sub-session's statuses from being copied back.
        return m_selected && !isRolledBack(result());
    });
}

bool KxCmdSelect::startsUndoStep() const
{
    return m_toStatus != m_fromMask && m_form != Form::Edge && m_toStatus != KxStatusProtected
        && m_fromMask != KxStatusProtected;
}

void KxCmdSelect::blendBorder()
{
    // A band that cannot be laid, in a patch without edges say, leaves the stroke standing. Only an
    // interruption, which has taken the whole stroke back, ends the command here.
    const KxResult band =
        KxAutoComplex(m_target, statusImage(), m_bandWidth, kxProgressCallback, 0);
    if (isRolledBack(band)) {
        // Called for its side effect: it records the result that execute() tests next. Other
        // failures of the band are not recorded.
        succeeds(band);
        return;
    }
    succeeds(KxDespeckleSelection(m_target, statusImage(), BorderSpeckSize, kxProgressCallback, 0));
}

bool KxCmdSelect::isRolledBack(KxResult result)
{
    return result == KxErrCancelled || result == KxErrNoMemory;
}

void KxCmdSelect::finished()
{
    if (m_edge)
        m_edge->shape()->clearSavedState();
    // Either prepare() found no session with edges, or the engine itself reported that there was
    // no segmentation.
    const bool floodHadNoEdges =
        !m_selected && (m_lacksEdges || (m_stroke && result() == KxErrNoSegmentation));
    StatusEditCommand::finished();
    if (floodHadNoEdges)
        model()->frontEnd().refuseStroke();
}
