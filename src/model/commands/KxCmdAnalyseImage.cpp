/*
 * Applies the edge-finding options to an analysis session and analyses it there, beginning a
 * sub-session first if a patch has none. That session is made on the engine thread and changes
 * hands in finished(), on the GUI thread. Success rebuilds the edges; failure puts the options
 * back, unless a later analysis has taken over.
 */
#include "model/commands/KxCmdAnalyseImage.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/SessionCommands.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/PixelState.h"
#include "support/LogStream.h"

KxCmdAnalyseImage::KxCmdAnalyseImage(ZoModel* model, ZoRegion* region, SegmentationStuff* smeg)
    : KestrixCommand(model,
                     region ? tr("Finding Edges in Patch...") : tr("Finding Edges in Image..."),
                     {.countsAsChange = false})
    , m_smeg(smeg)
    , m_params(smeg->options().engineParams())
{}

bool KxCmdAnalyseImage::prepare()
{
    if (!m_smeg || !imageSession())
        return false;

    m_analysisSession = m_smeg->analysisSession();
    if (!m_analysisSession) {
        m_parent = imageSession();
        m_mask = m_smeg->region()->mask();
        if (!m_mask)
            return false;
    }
    // Comes after the checks, so a command that cannot run leaves the old edges in place.
    m_smeg->clearEdges();
    return true;
}

void KxCmdAnalyseImage::execute()
{
    if (m_mask) {
        m_analysisSession =
            KxBeginSubSession(m_parent, m_mask->descriptor(), 1, nullptr, kxProgressCallback, 0);
        // result() keeps its initial KxErrBadArgument, so finished() takes the failure path.
        if (!m_analysisSession)
            return;
    }
    // Contrast sits in the low bits and texture starts at bit 8: contrast 3 with texture 2 gives 3
    // + 512 = 515.
    const int options = m_params.contrast | m_params.texture << 8;
    if (succeeds(KxSetTolerance(m_analysisSession, m_params.tolerance, m_params.width, options)))
        succeeds(KxAnalyseImage(m_analysisSession, kxProgressCallback, 0));
}

void KxCmdAnalyseImage::finished()
{
    raiseIfFaulted();
    // Done whatever the analysis returned, since the sub-session may exist even if the analysis
    // failed or was cancelled.
    if (m_mask)
        handOverNewSubSession();
    if (!m_smeg)
        return;

    m_smeg->refreshAnalysed();
    if (result() == KxOk && m_smeg->analysisSession()) {
        m_smeg->rebuildEdges();
        emit model()->smegChanged();
    } else if (m_smeg->pendingAnalysis() == this) {
        // Once superseded, the applied options are the successor's.
        m_smeg->options().forEach(&ZoValueB::restore);
    }
}

void KxCmdAnalyseImage::handOverNewSubSession()
{
    LogStream::writeLine(
        QStringLiteral("KxBeginSubSession (for analysis) finished (%1)").arg(details()));
    if (m_smeg)
        m_smeg->setAnalysisSession(m_analysisSession);
    else
        endOrphanedSession(m_analysisSession);
}
