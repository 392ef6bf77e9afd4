#pragma once

#include "engine/base/Progress.h"

#include <kestrix/kestrix.h>

#include <chrono>

/// The progress of one call, passed on to the caller's callback as whole percentages about ten
/// times a second. Unless the call is cancelled, the callback has heard 100 when this object is
/// gone.
class KxInProgress final : public orvane::utility::EvUI {
public:
    using Clock = std::chrono::steady_clock;
    enum class Cancellable : bool { No, Yes };

    /// The source of time, which a test may replace.
    static inline Clock::time_point (*now)() = [] { return Clock::now(); };

    KxInProgress(KxProgressCallback callback, int user, const char* title,
                 Cancellable cancellable = Cancellable::Yes);
    ~KxInProgress() override;
    KxInProgress(const KxInProgress&) = delete;
    KxInProgress& operator=(const KxInProgress&) = delete;

    /// Throws KxExCancel at the callback's first cancel answer, if the call can be cancelled.
    void report(float fraction, std::string_view message) override;

    const char* const title; ///< Names the call for whoever is debugging it.

private:
    KxProgressCallback m_callback;
    int m_user;
    bool m_cancellable;
    bool m_cancelled = false;
    float m_current = 0;
    Clock::time_point m_lastCallbackTime = now();
};
