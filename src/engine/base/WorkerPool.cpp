/*
 * Runs numbered jobs on threads that are started for each call and joined before it returns.
 * Workers draw job numbers from a shared counter, while the calling thread sleeps in short
 * intervals and reports the jobs' mean progress. The worst outcome so far is shared: it stops
 * further jobs, interrupts running ones at their next report, and finally becomes the exception
 * that the caller sees.
 */
#include "engine/base/WorkerPool.h"

#include <boost/thread/thread.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

/// How often the waiting thread reports, and so how soon it hears of a cancellation.
constexpr std::chrono::milliseconds ReportInterval{5};

/// How a run ends. The later of two wins.
enum class Outcome { Fine, Failed, OutOfMemory, Cancelled };

std::atomic<int>& processorCount()
{
    // hardware_concurrency() may return 0 when the number is unknown, hence the minimum of 1.
    static std::atomic<int> count{
        std::max(1, static_cast<int>(boost::thread::hardware_concurrency()))};
    return count;
}

/// Publishes one job's progress, and stops the job when its run has ended badly.
struct JobProgress final : orvane::utility::EvUI {
    const std::atomic<Outcome>* outcome = nullptr;
    std::atomic<float> done = 0;
    // Touched only by the thread that runs the job, so unlike `done` it need not be atomic.
    bool stopped = false;

    void report(float fraction, std::string_view /*message*/) override
    {
        done.store(fraction, std::memory_order_relaxed);
        stopped = *outcome != Outcome::Fine;
        if (stopped)
            throw KxExCancel();
    }
};

/// The threads of one run. They stop and are joined when it goes out of scope.
class Run {
public:
    // Jobs are handed out from the highest index down. `job` is kept by reference and must outlive
    // the run.
    Run(int jobCount, const WorkerPool::Job& job)
        : m_job(job)
        , m_progress(jobCount)
        , m_nextJob(jobCount - 1)
    {
        for (JobProgress& progress : m_progress)
            progress.outcome = &m_outcome;
    }

    ~Run()
    {
        // Matters when a report in wait() throws: the workers then give up at their next report or
        // job instead of finishing the rest. After a normal end the outcome has already been read.
        worsen(Outcome::Cancelled);
        for (boost::thread& worker : m_workers)
            worker.join();
    }

    /// Makes do with fewer workers when the system refuses some.
    void start(int workerCount)
    {
        m_workers.reserve(workerCount);
        try {
            while (std::ssize(m_workers) < workerCount)
                m_workers.emplace_back([this] { work(); });
        } catch (const boost::thread_resource_error&) {
            if (m_workers.empty())
                throw std::bad_alloc();
        }
    }

    Outcome wait(SubProgress progress)
    {
        do
            progress.report(meanProgress());
        while (!finishesWithin(ReportInterval));
        return m_outcome;
    }

private:
    void work()
    {
        // The atomic decrement gives each index to one worker. With 3 jobs they draw 2, 1 and 0,
        // and whoever draws a negative number leaves.
        for (int index = m_nextJob--; index >= 0 && m_outcome == Outcome::Fine; index = m_nextJob--)
            worsen(perform(index));

        const std::lock_guard lock(m_mutex);
        ++m_finishedWorkers;
        m_workerFinished.notify_one();
    }

    Outcome perform(int index)
    {
        JobProgress& progress = m_progress[index];
        try {
            m_job(index, {&progress});
            // Counts a job as complete even if it never reported.
            progress.done = 1;
            return Outcome::Fine;
        } catch (const KxExCancel&) {
            // A job that we stopped must not hide the failure that it was stopped for.
            return progress.stopped ? Outcome::Fine : Outcome::Cancelled;
        } catch (const std::bad_alloc&) {
            return Outcome::OutOfMemory;
        } catch (...) {
            return Outcome::Failed;
        }
    }

    void worsen(Outcome outcome)
    {
        // Loading, comparing and storing are separate steps, so without the lock a milder outcome
        // could overwrite a worse one.
        const std::lock_guard lock(m_mutex);
        m_outcome = std::max(m_outcome.load(), outcome);
    }

    bool finishesWithin(std::chrono::milliseconds time)
    {
        std::unique_lock lock(m_mutex);
        // Compares with the threads that really started, which can be fewer than asked for. A
        // timeout returns false, and wait() reports again.
        return m_workerFinished.wait_for(lock, time,
                                         [this] { return m_finishedWorkers == m_workers.size(); });
    }

    float meanProgress() const
    {
        float sum = 0;
        for (const JobProgress& progress : m_progress)
            sum += progress.done.load(std::memory_order_relaxed);
        // Two finished jobs, one at half and one not begun give 2.5 / 4 = 0.625. run() turns away
        // empty runs, so the divisor is not zero.
        return sum / static_cast<float>(m_progress.size());
    }

    const WorkerPool::Job& m_job;
    std::vector<JobProgress> m_progress;
    std::atomic<int> m_nextJob;
    std::atomic<Outcome> m_outcome = Outcome::Fine;
    std::mutex m_mutex;
    std::condition_variable m_workerFinished;
    std::size_t m_finishedWorkers = 0;
    std::vector<boost::thread> m_workers;
};

} // namespace

void WorkerPool::run(int jobCount, const Job& job, SubProgress progress)
{
    if (jobCount <= 0)
        return;

    Run run(jobCount, job);
    run.start(std::min(jobCount, workerCount()));
    switch (run.wait(progress)) {
    case Outcome::Fine:
        return;
    case Outcome::Failed:
        // The job's own exception is not passed on; its type and message are lost here.
        throw std::runtime_error("Unhandled exception in worker thread.");
    case Outcome::OutOfMemory:
        throw std::bad_alloc();
    case Outcome::Cancelled:
        throw KxExCancel();
    }
}

void WorkerPool::runStrips(const IndexRect& rect, int stripHeight, const StripJob& job,
                           SubProgress progress)
{
    if (rect.isEmpty())
        return;

    const auto runStrip = [&](int index, SubProgress stripProgress) {
        const int row0 = rect.row0 + index * stripHeight;
        job({row0, rect.col0, std::min(row0 + stripHeight - 1, rect.row1), rect.col1},
            stripProgress);
    };
    // Rounds up so that the remainder gets a strip: rows 5 to 14 at height 4 make 5-8, 9-12 and
    // 13-14. `stripHeight` must be positive.
    run((rect.rows() + stripHeight - 1) / stripHeight, runStrip, progress);
}

int WorkerPool::workerCount()
{
    return processorCount();
}

void WorkerPool::setWorkerCount(int count)
{
    // Takes effect for runs started later; a run in progress keeps its threads.
    processorCount() = std::max(1, count);
}
