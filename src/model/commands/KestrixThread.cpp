/*
 * Runs engine commands one at a time. submit() queues them, runQueue() takes the oldest, and
 * launch() prepares it on the GUI thread before giving execute() to the worker. The worker's end
 * leads through commandThreadFinishedSlot() to finish() and back to runQueue(). m_busy covers that
 * whole chain, m_executing only the worker's part, and m_cancelling is the atomic flag that the
 * engine's progress callback reads from the other thread.
 */
#include "model/commands/KestrixThread.h"

#include "model/commands/HistoryCommands.h"
#include "support/LogStream.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

KestrixThread* theThread = nullptr;

void logStage(const KestrixCommand& command, const char* stage, const QString& details)
{
    LogStream::writeLine(QStringLiteral("%1 - %2 (%3)").arg(command.label(), stage, details));
}

void logStage(const KestrixCommand& command, const char* stage)
{
    logStage(command, stage, command.details());
}

void publishUndoCounts(ZoModel* model)
{
    KxCmdNumAvailableUndoRedo counts(model);
    if (counts.prepare()) {
        counts.execute();
        counts.finished();
    }
}

} // namespace

KestrixThread::KestrixThread(QObject* parent)
    : QObject(parent)
{
    setObjectName("KestrixThread");
    theThread = this;
    connect(&m_worker, &WorkerThread::finished, this, &KestrixThread::commandThreadFinishedSlot);
    // A report that arrives once nothing is executing is dropped.
    connect(&m_worker, &WorkerThread::progressed, this, [this](int percent) {
        if (m_executing)
            emit commandProgress(percent);
    });
}

KestrixThread::~KestrixThread()
{
    // Must come before the wait, so that the next progress callback answers with a cancel instead
    // of letting the command run its full length.
    m_cancelling = true;
    m_worker.wait();
    theThread = nullptr;
}

KestrixThread* KestrixThread::instance()
{
    return theThread;
}

void KestrixThread::submit(std::unique_ptr<KestrixCommand> command, Submission submission)
{
    if (!m_open)
        return;
    if (m_engineDead) {
        emit submissionRejectedLibraryDead(command.get());
        return;
    }

    // Raised before it is copied, so a change carries its own number: at 4, a command that counts
    // gets 5, and one that does not gets 4.
    if (command->countsAsChange())
        ++m_changeCounter;
    command->m_changeCounterAtSubmission = m_changeCounter;
    command->m_forced = submission == Submission::Forced;
    m_queue.push_back(std::move(command));
    // Only the submission that turns the queue busy starts the loop.
    if (!std::exchange(m_busy, true))
        runQueue();
}

// The queue stays busy from here until it has run out, so whatever a slot submits on the way only
// joins the end of it.
void KestrixThread::runQueue()
{
    while (!m_queue.empty()) {
        m_current = std::move(m_queue.front());
        m_queue.pop_front();
        // Cleared for each command, so that cancelling one does not stop the next.
        m_cancelling = false;
        emit stateChanged();
        // Once launched, control goes back to the event loop and the worker's end resumes the
        // queue. A command that could not be prepared is finished here, and the loop goes on.
        if (launch())
            return;
        finish();
    }

    m_busy = false;
    emit stateChanged();
    // A slot may have submitted during the signal and started a new run, which then announces its
    // own end.
    if (m_busy)
        return;
    if (m_open)
        emit queueEmptied();
    else
        emit closureComplete();
}

bool KestrixThread::launch()
{
    KestrixCommand* command = m_current.get();
    logStage(*command, "prepare");
    if (!command->prepare()) {
        LogStream::writeLine(command->label() + " - prepare failed");
        return false;
    }

    // Copied while the worker is still idle, because execute() may write what details() reads.
    // cancelCurrent() logs this copy.
    m_detailsAtLaunch = command->details();
    logStage(*command, "execute", m_detailsAtLaunch);
    m_executing = true;
    m_worker.start([command] { command->execute(); },
                   m_open ? WorkerThread::Priority::Low : WorkerThread::Priority::High);
    emit commandStarted(command);
    return true;
}

void KestrixThread::commandThreadFinishedSlot()
{
    // drain() calls this slot directly, so the worker's own signal can come after the command has
    // been dealt with. Clearing the flag first turns that late call away.
    if (!std::exchange(m_executing, false))
        return;
    m_worker.wait();
    finish();
    runQueue();
}

void KestrixThread::finish()
{
    logStage(*m_current, "hasFinished");
    emit commandFinished(m_current.get());
    try {
        m_current->finished();
    } catch (const KestrixCommand::Error& error) {
        // Set before cancelling, since mayCancel() then lets even forced and uncancellable
        // commands be discarded.
        m_engineDead = true;
        emit deadLibrary(m_current.get(), error.message);
        cancelCommandsSlot();
    }
    // The worker is idle here, so the engine can be asked on the GUI thread.
    if (m_current->altersUndoStack())
        publishUndoCounts(m_current->model());
    m_current.reset();
}

bool KestrixThread::mayCancel(const KestrixCommand& command) const
{
    return m_engineDead || (command.cancellable() && !command.isForced());
}

bool KestrixThread::canCancel() const
{
    // A running cancellable command with nothing queued gives true until it is asked to stop, then
    // false.
    return (!m_current || mayCancel(*m_current)) && (!m_queue.empty() || (m_busy && !m_cancelling));
}

void KestrixThread::cancelCommandsSlot()
{
    if (m_current && mayCancel(*m_current))
        cancelCurrent();

    // Taken out first, since discarding runs slots that may change the queue.
    std::deque<std::unique_ptr<KestrixCommand>> doomed;
    // Commands that may not be cancelled go back into the queue in their old order; the rest are
    // discarded newest first.
    for (auto& command : std::exchange(m_queue, {}))
        (mayCancel(*command) ? doomed : m_queue).push_back(std::move(command));
    for (; !doomed.empty(); doomed.pop_back())
        discard(std::move(doomed.back()));
    emit stateChanged();
}

void KestrixThread::cancelCommand(KestrixCommand* command)
{
    if (!command || !mayCancel(*command))
        return;
    if (command == m_current.get()) {
        cancelCurrent();
        return;
    }

    const auto queued = std::ranges::find(m_queue, command, &std::unique_ptr<KestrixCommand>::get);
    if (queued != m_queue.end()) {
        auto doomed = std::move(*queued);
        // Erased before discarding, because the slots that run then may change the queue and
        // invalidate the iterator.
        m_queue.erase(queued);
        discard(std::move(doomed));
    }
}

void KestrixThread::cancelCurrent()
{
    m_cancelling = true;
    logStage(*m_current, "cancelling", m_executing ? m_detailsAtLaunch : m_current->details());
    emit commandCancelling(m_current.get());
}

void KestrixThread::discard(std::unique_ptr<KestrixCommand> command)
{
    emit commandDiscarded(command.get());
    logStage(*command, "discarded");
    command->discarded();
}

bool KestrixThread::closeDown()
{
    m_open = false;
    m_worker.setPriority(WorkerThread::Priority::High);
    return isIdle();
}

bool KestrixThread::waitUntilIdle()
{
    // Processing events may delete this object, so the pointer is tested before each look at a
    // member.
    const QPointer<KestrixThread> alive(this);
    while (alive && m_executing) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents
                                        | QEventLoop::ExcludeUserInputEvents);
    }
    return alive && isIdle();
}

void KestrixThread::drain()
{
    // Each pass waits for the worker, finishes its command and launches the next, which sets
    // m_executing again.
    while (m_executing)
        commandThreadFinishedSlot();
}

int KestrixThread::reportProgress(int percent)
{
    m_worker.reportProgress(percent);
    return m_cancelling ? KxProgressCancel : KxProgressContinue;
}

void submitCommand(std::unique_ptr<KestrixCommand> command, KestrixThread::Submission submission)
{
    if (theThread)
        theThread->submit(std::move(command), submission);
}

int kxProgressCallback(std::uint8_t percent, int /*user*/)
{
    return theThread ? theThread->reportProgress(percent) : KxProgressContinue;
}
