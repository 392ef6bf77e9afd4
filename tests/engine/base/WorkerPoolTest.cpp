/*
 * Checks that the pool hands out all its work, passes progress to the calling thread and stops
 * cleanly when a job throws. Jobs that report forever prove the stopping: run can return only if
 * the stop reaches them through their progress. When several jobs fail, the tests also fix which
 * exception the caller gets. Each test sets the worker count first, since it is shared by the
 * whole pool.
 */
#include "engine/base/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

namespace {

// Left only by an exception from report, so a stop that never arrived would hang the test.
[[noreturn]] void reportUntilStopped(SubProgress progress)
{
    for (;;) {
        progress.report(0.5F);
        std::this_thread::yield();
    }
}

} // namespace

TEST(WorkerPool, StripsCoverEveryRowOnce)
{
    for (const int workers : {1, 3, 64}) {
        WorkerPool::setWorkerCount(workers);
        std::vector<int> visits(100);
        // Rows 10 to 109 map to entries 0 to 99. Strips must not share a row, so the counters need
        // no lock.
        WorkerPool::runStrips({10, 0, 109, 3}, 7, [&](const IndexRect& strip, SubProgress) {
            for (int row = strip.row0; row <= strip.row1; ++row)
                ++visits.at(row - 10);
        });
        EXPECT_EQ(visits, std::vector<int>(100, 1)) << workers;
    }
}

TEST(WorkerPool, TheCallerHearsOfNestedJobsOnItsOwnThreadAndCanCancelThem)
{
    struct CancelAtHalf : orvane::utility::EvUI {
        void report(float fraction, std::string_view /*message*/) override
        {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            if (fraction == 0.5F)
                throw KxExCancel();
        }
        // Initialised on the thread that creates the object, which is also the one that calls run.
        std::thread::id caller = std::this_thread::get_id();
    } ui;

    WorkerPool::setWorkerCount(2);
    const auto inner = [](int, SubProgress progress) { reportUntilStopped(progress); };
    // Passing its own progress on ties the inner run to the outer one, so reports travel up and a
    // cancellation travels down.
    const auto outer = [&](int, SubProgress progress) { WorkerPool::run(2, inner, progress); };
    EXPECT_THROW(WorkerPool::run(2, outer, {&ui}), KxExCancel);
}

TEST(WorkerPool, AFailureStopsTheOtherJobsAndKeepsItsKind)
{
    WorkerPool::setWorkerCount(2);
    const auto runWithOneThrowing = [](auto exception) {
        // Two workers take jobs from the highest index down: 49 keeps one busy while 48 throws on
        // the other. The check on 49 fails if any of the remaining 48 jobs still starts.
        WorkerPool::run(50, [&](int index, SubProgress progress) {
            if (index == 48)
                throw exception;
            EXPECT_EQ(index, 49);
            reportUntilStopped(progress);
        });
    };
    EXPECT_THROW(runWithOneThrowing(std::bad_alloc()), std::bad_alloc);
    // out_of_range is not a runtime_error, so the pool must have converted it, while bad_alloc
    // above keeps its type.
    EXPECT_THROW(runWithOneThrowing(std::out_of_range("")), std::runtime_error);
}

TEST(WorkerPool, CancellationWinsOverRunningOutOfMemory)
{
    WorkerPool::setWorkerCount(2);
    // Holds both jobs until each has started, as an early failure could keep the other from
    // running. With fewer than two workers the first would wait forever.
    std::latch bothStarted(2);
    const auto job = [&](int index, SubProgress) {
        bothStarted.arrive_and_wait();
        if (index == 0)
            throw KxExCancel();
        throw std::bad_alloc();
    };
    EXPECT_THROW(WorkerPool::run(2, job), KxExCancel);
}
