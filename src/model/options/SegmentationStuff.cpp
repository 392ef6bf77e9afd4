/*
 * Turns the shown edge-finding options into a queued analysis and keeps what comes of it.
 * findEdges() applies the options, cancels the pending command and submits a new one. The session
 * setters then swap in engine handles, from which the analysed flag and the drawn edges are read
 * anew. The whole picture uses one handle for both sessions, while a patch gets its analysis
 * session separately.
 */
#include "model/options/SegmentationStuff.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/KxCmdAnalyseImage.h"

SegmentationStuff::SegmentationStuff(ZoRegion* region)
    : m_region(region)
{
    // The whole picture passes null here and keeps the defaults of EDOs. For a patch, revert()
    // levels the shown copies with the applied ones: a sensitivity shown as 70 but applied as 50
    // starts the patch at 50.
    if (region) {
        m_options.assign(ZoModel::instance()->imageSegmentationStuff()->options());
        m_options.forEach(&ZoValueB::revert);
    }
}

SegmentationStuff::SegmentationStuff(const QVariant& saved, ZoRegion* region)
    : m_region(region)
    , m_isChecked(saved.toMap().value("isChecked_").toBool())
{
    m_options.fromVariant(saved.toMap().value("edos_"));
}

QVariantMap SegmentationStuff::toVariant() const
{
    return {{"isChecked_", m_isChecked}, {"edos_", m_options.toVariant()}};
}

void SegmentationStuff::setChecked(bool checked)
{
    m_isChecked = checked;
    emit ZoModel::instance()->smegChanged();
}

void SegmentationStuff::findEdges()
{
    ZoModel* model = ZoModel::instance();
    // Has to precede the command, because engineParams() reads the applied copies.
    m_options.forEach(&ZoValueB::apply);
    cancelPendingAnalysis();

    auto command = std::make_unique<KxCmdAnalyseImage>(model, m_region, this);
    m_pendingAnalysis = command.get();
    m_analysisWasRequested = true;
    // A QPointer is already null when its object emits destroyed, so listeners no longer get this
    // command from pendingAnalysis().
    connect(command.get(), &QObject::destroyed, this, &SegmentationStuff::pendingAnalysisChanged);
    if (!m_region)
        emit model->imageAnalysisHasBegun();
    submitCommand(std::move(command));

    emit pendingAnalysisChanged();
    emit model->smegChanged();
}

bool SegmentationStuff::wantsAnalysis() const
{
    // A patch's first analysis is queued before its session has begun, which resets the request.
    return m_region ? m_isChecked && m_session : m_analysisWasRequested;
}

void SegmentationStuff::resumeAbandonedAnalysis()
{
    // Resuming goes through findEdges(), so option edits that were only shown take effect too.
    if (wantsAnalysis() && !isAnalysedOrPending())
        findEdges();
}

void SegmentationStuff::cancelPendingAnalysis()
{
    // The pointer is not reset here; it turns null when the command is destroyed.
    if (KestrixThread* thread = KestrixThread::instance(); thread && m_pendingAnalysis)
        thread->cancelCommand(m_pendingAnalysis);
}

KestrixCommand* SegmentationStuff::pendingAnalysis() const
{
    return m_pendingAnalysis;
}

KxSession* SegmentationStuff::setSession(KxSession* session)
{
    KxSession* previous = std::exchange(m_session, session);
    m_analysisWasRequested = false;
    if (!m_region)
        setAnalysisSession(session);
    return previous;
}

KxSession* SegmentationStuff::setAnalysisSession(KxSession* session)
{
    KxSession* previous = std::exchange(m_analysisSession, session);
    // The flag comes first, so that it is up to date when rebuildEdges() signals the repaint.
    refreshAnalysed();
    rebuildEdges();
    return previous;
}

void SegmentationStuff::refreshAnalysed()
{
    m_isAnalysed = m_analysisSession && m_analysisSession->analysed != 0;
}

void SegmentationStuff::rebuildEdges()
{
    m_edges.rebuild(m_analysisSession);
    ZoModel::instance()->signalDirtyImage(PatchPreviewWanted::Yes);
}

void SegmentationStuff::clearEdges()
{
    // Only the edges go; the session handles and the analysed flag stay as they are.
    m_edges.rebuild(nullptr);
    ZoModel::instance()->signalDirtyImageSlot();
}
