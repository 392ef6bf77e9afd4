/*
 * Runs a job on a std::thread and brings its reports to the owner's event loop. The job side
 * stores a percentage or the end flag in an atomic and then raises an eventfd; the socket notifier
 * on that descriptor has deliverReports() collect both and emit the signals.
 */
#include "model/WorkerThread.h"

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

int openWakeDescriptor()
{
    const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    return descriptor;
}

} // namespace

WorkerThread::WorkerThread()
    : m_wakeDescriptor(openWakeDescriptor())
    , m_wakeNotifier(m_wakeDescriptor, QSocketNotifier::Read)
{
    connect(&m_wakeNotifier, &QSocketNotifier::activated, this, &WorkerThread::deliverReports);
}

WorkerThread::~WorkerThread()
{
    // The job writes to the descriptor as its last act, so it must have ended before the
    // descriptor is closed.
    wait();
    m_wakeNotifier.setEnabled(false);
    close(m_wakeDescriptor);
}

void WorkerThread::start(std::function<void()> job, Priority priority)
{
    wait();
    m_progress = NoProgress;
    m_ended = false;
    m_thread = std::thread([this, job = std::move(job)] {
        job();
        m_ended = true;
        wakeOwner();
    });
    setPriority(priority);
}

void WorkerThread::setPriority(Priority priority)
{
    // Unlike a nice value, this can be taken back without privileges.
    const int policy = priority == Priority::Low ? SCHED_BATCH : SCHED_OTHER;
    const sched_param parameters{};
    if (m_thread.joinable())
        pthread_setschedparam(m_thread.native_handle(), policy, &parameters);
}

void WorkerThread::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void WorkerThread::reportProgress(int percent)
{
    m_progress = percent;
    wakeOwner();
}

void WorkerThread::wakeOwner() const
{
    eventfd_write(m_wakeDescriptor, 1);
}

void WorkerThread::deliverReports()
{
    eventfd_t wakings = 0;
    eventfd_read(m_wakeDescriptor, &wakings);

    // Read before the progress, so that the job's last report always comes ahead of its end.
    const bool ended = m_ended;
    if (const int percent = m_progress.exchange(NoProgress); percent != NoProgress)
        emit progressed(percent);
    // A slot of progressed() may have started another job, which clears the flag; the exchange
    // then keeps the old job's end from being reported for the new one.
    if (ended && m_ended.exchange(false)) {
        wait();
        emit finished();
    }
}
