/*
 * Drives KxInProgress with a replaceable clock and a recording callback to check when a call
 * reports, how it cancels and what its end does. Ending matters as much as reporting, because
 * destruction can send a final 100 and pass on the collected log. Each test therefore lets the
 * object go before it looks at the results. The clock, log and sink are global, so tests that
 * replace them first create a guard.
 */
#include "engine/api/KxInProgress.h"
#include "engine/api/EngineLog.h"
#include "fixtures/Interruptions.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

/// Puts back the clock, the log and its sink as they were, for the tests that run after.
class EngineHooksGuard {
public:
    EngineHooksGuard() = default;
    ~EngineHooksGuard()
    {
        KxInProgress::now = m_clock;
        kestrix::engineLogSink = m_sink;
        kestrix::engineLog = m_log;
    }
    EngineHooksGuard(const EngineHooksGuard&) = delete;
    EngineHooksGuard& operator=(const EngineHooksGuard&) = delete;

private:
    // These initialisers take the snapshot, so a guard has to exist before a test changes any of
    // the three.
    decltype(KxInProgress::now) m_clock = KxInProgress::now;
    kestrix::KxLogCallback m_sink = kestrix::engineLogSink;
    std::string m_log = kestrix::engineLog;
};

} // namespace

TEST(KxInProgress, CallsBackAfterMoreThanATenthOfASecondAndAlwaysAtTheEnd)
{
    const EngineHooksGuard hooks;
    // Static, because the clock lambda below has no captures and can reach only variables of
    // static duration.
    static KxInProgress::Clock::time_point time;
    const ProgressLog log;
    KxInProgress::now = [] { return time; };
    {
        KxInProgress progress(ProgressLog::callback, 0, "Test");
        // The waits add up between callbacks. 100 ms is not yet more than a tenth of a second, but
        // 101 ms is, which gives 50. The next 99 ms are too few, and 2 ms more give 99, since
        // 0.999 is rounded down. Reaching 1 needs no wait.
        const std::pair<std::chrono::milliseconds, float> reports[] = {
            {100ms, 0.1F}, {1ms, 0.5F}, {99ms, 0.6F}, {2ms, 0.999F}, {0ms, 1}, {0ms, 1}};
        for (const auto& [wait, fraction] : reports) {
            time += wait;
            progress.report(fraction, {});
        }
    }
    EXPECT_EQ(log.percents, (std::vector{50, 99, 100, 100}));
}

TEST(KxInProgress, CancelsOnceAndThenReportsNoEnd)
{
    const ProgressLog log(0);
    {
        KxInProgress progress(ProgressLog::callback, 0, "Test");
        // Only the first report throws. The second still reaches the callback with 50, but the
        // cancelled call adds no 100 when it is destroyed.
        EXPECT_THROW(progress.report(0.25F, {}), KxExCancel);
        EXPECT_NO_THROW(progress.report(0.5F, {}));
    }
    EXPECT_EQ(log.percents, (std::vector{25, 50}));
}

TEST(KxInProgress, AnUnfinishedCallEndsAt100AndFlushesTheLog)
{
    const EngineHooksGuard hooks;
    static std::string heard;
    kestrix::engineLog = "a note";
    // The text comes with its length, so the copy does not depend on a terminating zero.
    kestrix::engineLogSink = [](int, int, int length, const char* text) {
        heard.assign(text, length);
        return 0;
    };
    const ProgressLog log(0);

    // The temporary dies at the end of this statement, so the final 100 and the flush come before
    // the checks. The callback asks to cancel here too, but Cancellable::No keeps report from
    // throwing.
    KxInProgress(ProgressLog::callback, 0, "Test", KxInProgress::Cancellable::No).report(0.5F, {});

    EXPECT_EQ(log.percents, (std::vector{50, 100}));
    EXPECT_EQ(heard, "a note");
    EXPECT_EQ(kestrix::engineLog, "");
}
