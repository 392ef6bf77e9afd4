/*
 * Submits a mask command when the statuses or the blend ratio change, and reports being busy until
 * the latest such command is destroyed. waitUntilCutoutCurrent() waits for the queue to run out,
 * and submits one more command if the cut-out is behind the queue's change counter.
 */
#include "model/AutoCut.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/KxCmdGenerateMask.h"
#include "model/options/SegmentationStuff.h"
#include "model/status/ZoStatusArray.h"

AutoCut::AutoCut(ZoModel& model)
    : m_model(model)
{
    connect(&model.statusArray(), &ZoStatusArray::statusChanged, this, &AutoCut::cutoutNeededSlot);
    connect(&model, &ZoModel::imageBlendRatioChanged, this, &AutoCut::cutoutNeededSlot);
}

void AutoCut::cutoutNeededSlot()
{
    KestrixThread* thread = KestrixThread::instance();
    if (m_model.session().state() != ZoSession::State::Begun || !thread || !thread->isOpen())
        return;

    // A request that replaces another finds the flag already set, so listeners hear true once per
    // busy spell.
    if (!std::exchange(m_busy, true))
        emit busyStateChangedTo(true);
    if (m_pendingCommand) {
        // Disconnected first, or the destruction of the old command would report the end of the
        // busy state while its successor is still to come.
        m_pendingCommand->disconnect(this);
        thread->cancelCommand(m_pendingCommand);
    }
    m_model.imageSegmentationStuff()->resumeAbandonedAnalysis();

    auto command = std::make_unique<KxCmdGenerateMask>(&m_model);
    m_pendingCommand = command.get();
    // Tied to destruction, so the busy state ends however the command fares.
    connect(command.get(), &QObject::destroyed, this, &AutoCut::cutoutCmdFinishedSlot);
    thread->submit(std::move(command));
}

void AutoCut::cutoutCmdFinishedSlot()
{
    m_busy = false;
    emit busyStateChangedTo(false);
}

bool AutoCut::isCutoutCurrent() const
{
    const KestrixThread* thread = KestrixThread::instance();
    return m_model.session().state() == ZoSession::State::Begun && thread && thread->isIdle()
        && m_cutoutChangeCount == thread->changeCounter();
}

bool AutoCut::waitUntilCutoutCurrent()
{
    // Timers and downloads go on meanwhile, and may close the picture or open another.
    const ZoSession& session = m_model.session();
    // The serial is copied now but the session is read after each wait, so both waits fail if
    // another picture has taken this one's place.
    const auto queueRunsOut = [&session, serial = session.serial()] {
        KestrixThread* thread = KestrixThread::instance();
        return thread && thread->waitUntilIdle() && session.serial() == serial
            && session.state() == ZoSession::State::Begun;
    };

    if (!queueRunsOut())
        return false;

    // A picture without an opaque pixel is its own cut-out, and the engine never writes that into a
    // host's result.
    const ZoStatusArray& statuses = m_model.statusArray();
    if (!statuses.hasAnyOf(KxStatusClassMask))
        m_model.revertImage();
    const bool nothingToCut = !statuses.hasAnyOf(KxStatusKeep | KxStatusDelete);
    if (isCutoutCurrent() || nothingToCut)
        return true;

    if (SegmentationStuff* smeg = m_model.imageSegmentationStuff(); !smeg->isAnalysed())
        smeg->findEdges();
    submitCommand(std::make_unique<KxCmdGenerateMask>(&m_model), KestrixThread::Submission::Forced);
    // The count is compared again, since an empty queue does not prove that the command succeeded.
    return queueRunsOut() && isCutoutCurrent();
}
