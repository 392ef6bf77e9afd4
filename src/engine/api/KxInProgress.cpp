/*
 * Passes a call's progress to the caller's callback as percentages and turns a cancel answer into
 * KxExCancel. The destructor sends the closing 100 unless the last report was 1 or the call was
 * cancelled.
 */
#include "engine/api/KxInProgress.h"

#include "engine/api/EngineLog.h"

namespace {

constexpr std::chrono::milliseconds CallbackInterval{100};

} // namespace

KxInProgress::KxInProgress(KxProgressCallback callback, int user, const char* title,
                           Cancellable cancellable)
    : title(title)
    , m_callback(callback)
    , m_user(user)
    , m_cancellable(cancellable == Cancellable::Yes)
{}

KxInProgress::~KxInProgress()
{
    try {
        if (m_callback && m_current < 1 && !m_cancelled)
            m_callback(100, m_user);
        kestrix::flushEngineLog();
    } catch (...) {
        // The call has its result already, and an exception may be under way.
    }
}

void KxInProgress::report(float fraction, std::string_view /*message*/)
{
    m_current = fraction;
    // The clock starts at construction, so a report within the first 100 ms stays silent unless it
    // is 1.
    if (!m_callback || (fraction != 1 && now() - m_lastCallbackTime <= CallbackInterval))
        return;

    const int answer =
        m_callback(static_cast<std::uint8_t>(static_cast<int>(fraction * 100)), m_user);
    m_lastCallbackTime = now();
    if (answer == KxProgressCancel && m_cancellable && !m_cancelled) {
        // Set before the throw, so that the destructor, run while the exception unwinds, does not
        // send 100.
        m_cancelled = true;
        throw KxExCancel();
    }
}
