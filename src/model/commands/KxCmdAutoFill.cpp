/*
 * Fills undecided pixels in the image session or a patch's session, using the band width in force
 * when the command was made. prepare() chooses the session, and execute() passes the engine calls
 * to editIn().
 */
#include "model/commands/KxCmdAutoFill.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/regions/ZoRegion.h"

KxCmdAutoFill::KxCmdAutoFill(ZoModel* model, ZoRegion* region, Mode mode,
                             std::optional<KxRect> rect)
    : StatusEditCommand(model, tr("Auto-Filling..."), {.altersUndoStack = true})
    , m_region(region)
    , m_regional(region != nullptr)
    , m_mode(mode)
    , m_rect(rect)
    , m_bandWidth(model->imageBlendingStuff()->options().autoBlueWidthF)
{}

bool KxCmdAutoFill::prepare()
{
    if (!StatusEditCommand::prepare())
        return false;

    // m_region turns null if the patch is deleted while the command waits. m_regional remembers
    // that a patch was meant, so the target stays null and the whole picture is not filled
    // instead.
    if (!m_regional) {
        m_target = session();
    } else if (m_region) {
        const SegmentationStuff& smeg = m_region->smeg();
        m_target = smeg.analysisSession() ? smeg.analysisSession() : smeg.session();
    }
    return m_target != nullptr;
}

void KxCmdAutoFill::execute()
{
    editIn(m_target, [this] {
        return succeeds(KxClearRedo(session()))
            && succeeds(KxAutoFill(m_target, statusImage(), m_rect ? &*m_rect : nullptr,
                                   std::uint8_t(m_mode), m_bandWidth, kxProgressCallback, 0));
    });
}
