#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <atomic>
#include <functional>
#include <thread>

/// Runs one job at a time in the background, and reports on it through the event loop.
///
/// What the owner wrote before start() is visible to the job, and what the job wrote is visible
/// after wait() or finished(). No Qt object or event crosses between the threads, which keeps the
/// hand-over in plain sight of the thread sanitizer.
class WorkerThread : public QObject {
    Q_OBJECT

public:
    enum class Priority {
        Low, ///< Never takes a processor from the interface on waking.
        High,
    };

    WorkerThread();

    /// Waits for the job, without a signal.
    ~WorkerThread() override;

    /// The previous job must have been reported or waited for.
    void start(std::function<void()> job, Priority priority);
    void setPriority(Priority priority);

    /// Blocks until the job has ended. finished() still follows, unless another job starts first.
    void wait();

    /// Called by the job. Reports that pile up are merged into the latest.
    void reportProgress(int percent);

signals:
    void progressed(int percent);
    void finished();

private:
    static constexpr int NoProgress = -1;

    void wakeOwner() const;
    void deliverReports();

    int m_wakeDescriptor;
    QSocketNotifier m_wakeNotifier;
    std::atomic<int> m_progress = NoProgress;
    std::atomic<bool> m_ended = false;
    std::thread m_thread;
};
