#pragma once

#include "model/WorkerThread.h"
#include "model/commands/KestrixCommand.h"

#include <QObject>

#include <atomic>
#include <deque>
#include <memory>

/// The queue of engine commands and the one thread that executes them, oldest first.
///
/// The window creates the one instance. Every member is for the GUI thread, and every signal is
/// emitted there. A command that a signal carries is valid only during that signal.
class KestrixThread : public QObject {
    Q_OBJECT

public:
    enum class Submission { Ordinary, Forced };

    explicit KestrixThread(QObject* parent = nullptr);

    /// Cancels the running command and waits for it. Queued ones are not run.
    ~KestrixThread() override;

    /// Null while there is none.
    static KestrixThread* instance();

    /// On an idle queue the command is prepared at once. It is deleted unrun while the queue is
    /// closed or the engine is dead.
    void submit(std::unique_ptr<KestrixCommand> command,
                Submission submission = Submission::Ordinary);

    /// Nothing is queued, running or finishing.
    bool isIdle() const { return !m_busy; }
    bool isOpen() const { return m_open; }
    bool isEngineDead() const { return m_engineDead; }

    /// The command being prepared, executed or finished, else null.
    KestrixCommand* current() const { return m_current.get(); }

    /// How many commands that count as changes have been accepted, ever.
    int changeCounter() const { return m_changeCounter; }

    /// Whether cancelCommandsSlot() would have an effect.
    bool canCancel() const;

    /// Stops or discards one command, if that may be done to it.
    void cancelCommand(KestrixCommand* command);

    /// Refuses further commands. True when nothing is left to run; otherwise closureComplete()
    /// follows.
    bool closeDown();
    void reopen() { m_open = true; }

    /// Processes events other than user input until the queue is idle. False when that cannot
    /// happen, as in a slot that the queue itself is waiting for.
    bool waitUntilIdle();

    /// Blocks until the engine has left the current command's memory. The command finishes later.
    void waitForExecution() { m_worker.wait(); }

    /// Runs what is queued to its end without processing events.
    void drain();

    /// On the engine thread. Answers whether the engine should go on.
    int reportProgress(int percent);

public slots:
    /// Asks the running command to stop and discards the queued ones, as far as they allow it.
    void cancelCommandsSlot();

signals:
    void commandStarted(KestrixCommand* command);

    /// Comes just before the command's finished(), also when it could not be prepared.
    void commandFinished(KestrixCommand* command);
    void commandCancelling(KestrixCommand* command);
    void commandDiscarded(KestrixCommand* command);
    void commandProgress(int percent);

    /// What isIdle() or canCancel() answers may have changed.
    void stateChanged();

    /// The last command has finished, on a closed queue or on an open one.
    void closureComplete();
    void queueEmptied();

    void deadLibrary(KestrixCommand* command, const QString& message);
    void submissionRejectedLibraryDead(KestrixCommand* command);

private:
    void commandThreadFinishedSlot();
    void runQueue();
    bool launch();
    void finish();
    bool mayCancel(const KestrixCommand& command) const;
    void cancelCurrent();
    void discard(std::unique_ptr<KestrixCommand> command);

    std::deque<std::unique_ptr<KestrixCommand>> m_queue;
    std::unique_ptr<KestrixCommand> m_current;
    QString m_detailsAtLaunch;
    bool m_open = true;
    bool m_busy = false;
    bool m_executing = false; ///< The worker has the current command, or has yet to report its end.
    bool m_engineDead = false;
    int m_changeCounter = 0;
    std::atomic<bool> m_cancelling = false;
    WorkerThread m_worker;
};

/// Submits to the one queue. Without one the command is deleted unrun.
void submitCommand(std::unique_ptr<KestrixCommand> command,
                   KestrixThread::Submission submission = KestrixThread::Submission::Ordinary);

/// The progress callback that every engine call is given, with a user value of 0.
int kxProgressCallback(std::uint8_t percent, int user);
