/*
 * Flags the pixels of a patch's mask as protected, working on the image session directly and not
 * through the patch's sub-session.
 */
#include "model/commands/KxCmdProtect.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/PixelState.h"

KxCmdProtect::KxCmdProtect(ZoModel* model, ZoRegion* region)
    : StatusEditCommand(model, tr("Protecting Patch..."), {})
    , m_region(region)
{}

bool KxCmdProtect::prepare()
{
    if (StatusEditCommand::prepare() && m_region)
        m_mask = m_region->mask();
    // Still null if the base class refused, the patch has gone or it has no mask.
    return m_mask != nullptr;
}

void KxCmdProtect::execute()
{
    succeeds(KxSelect(session(), statusImage(), m_mask->descriptor(), KxStatusProtected,
                      KxStatusUndecided, KxFloodNone, 0, kxProgressCallback, 0));
}

void KxCmdProtect::finished()
{
    model()->refreshStatus();
}
