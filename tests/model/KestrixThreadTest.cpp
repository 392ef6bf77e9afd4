/*
 * Tests the command queue by letting scripted commands and the thread's signals write into one
 * story, whose order is then compared. A command is prepared, executed on a worker thread and
 * finished back on the GUI thread, and the tests vary what is submitted, cancelled or refused in
 * between. Signals reach the story through a listener object on the GUI thread, so the story needs
 * no lock. Execution itself adds no line, because it runs on the other thread.
 */
#include "fixtures/ModelBench.h"
#include "fixtures/WaitUntil.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

/// A command whose stages a test writes.
struct Scripted : KestrixCommand {
    // When false, the command skips execution but is finished all the same.
    bool prepares = true;
    std::function<KxResult()> work = [] { return KxOk; };
    std::function<void()> afterwards = [] {};
    Story& story;

    Scripted(const QString& name, Traits traits, Story& told)
        : KestrixCommand(ZoModel::instance(), name, traits)
        , story(told)
    {}

    bool prepare() override
    {
        story.push_back("prepare " + label().toStdString());
        return prepares;
    }

    void execute() override { succeeds(work()); }

    void finished() override
    {
        // Comes before the rest so that a faulted command can leave here; the fault test expects
        // no "finished" line.
        raiseIfFaulted();
        afterwards();
        story.push_back("finished " + label().toStdString());
    }
};

KxResult workUntilCancelled()
{
    // Reports 40 percent on each round, which tells a waiting test that the work has begun. It
    // returns only after a cancellation, so a test that forgets to cancel would hang.
    while (kxProgressCallback(40, 0) != KxProgressCancel)
        std::this_thread::yield();
    return KxErrCancelled;
}

struct Queue : testing::Test {
    Story story;
    ModelBench bench;
    KestrixThread& thread = bench.thread;
    // Declared last and therefore destroyed first, which cuts the connections before the story and
    // the bench they use go away.
    QObject listener;

    Queue()
    {
        tell(&KestrixThread::commandCancelling, "cancelling ");
        tell(&KestrixThread::commandDiscarded, "discarded ");
        tell(&KestrixThread::submissionRejectedLibraryDead, "rejected ");
        on(&KestrixThread::queueEmptied, [this] { story.emplace_back("emptied"); });
        on(&KestrixThread::closureComplete, [this] { story.emplace_back("closed"); });
    }

    template <typename Signal, typename Slot>
    void on(Signal signal, Slot slot)
    {
        QObject::connect(&thread, signal, &listener, slot);
    }

    void tell(void (KestrixThread::*signal)(KestrixCommand*), const std::string& word)
    {
        // The word is captured by value because the slot outlives this call.
        on(signal, [this, word](const KestrixCommand* command) {
            story.push_back(word + command->label().toStdString());
        });
    }

    std::unique_ptr<Scripted> command(const QString& name, KestrixCommand::Traits traits = {})
    {
        return std::make_unique<Scripted>(name, traits, story);
    }

    std::unique_ptr<Scripted> endless(const QString& name)
    {
        auto scripted = command(name);
        scripted->work = workUntilCancelled;
        return scripted;
    }
};

TEST_F(Queue, RunsOneCommandAtATimeInOrderAndOffTheGuiThread)
{
    tell(&KestrixThread::commandStarted, "started ");
    std::thread::id worker;
    auto first = command("A");
    first->work = [&worker] {
        worker = std::this_thread::get_id();
        return KxOk;
    };
    auto unprepared = command("B");
    unprepared->prepares = false;

    thread.submit(std::move(first));
    // Preparing and starting happen within submit when the queue is free, before any event is
    // processed.
    EXPECT_THAT(story, ElementsAre("prepare A", "started A"));
    thread.submit(std::move(unprepared));
    thread.submit(command("C", {.countsAsChange = false}));
    bench.waitUntilIdle();

    EXPECT_THAT(story,
                ElementsAre("prepare A", "started A", "finished A", "prepare B", "finished B",
                            "prepare C", "started C", "finished C", "emptied"));
    EXPECT_NE(worker, std::this_thread::get_id());
    // A and B count, although B was never executed; C opted out.
    EXPECT_EQ(thread.changeCounter(), 2);
}

TEST_F(Queue, WhatIsSubmittedDuringFinishingWaitsItsTurn)
{
    auto first = command("A");
    first->afterwards = [this] { thread.submit(command("C")); };
    // The slot runs while A is being destroyed, later than its finishing, so D queues up behind C.
    // Waiting inside it could never succeed, so waitUntilIdle has to answer false at once.
    QObject::connect(first.get(), &QObject::destroyed, &listener, [this] {
        thread.submit(command("D"));
        EXPECT_FALSE(thread.waitUntilIdle()) << "the queue is waiting for this very slot";
    });
    thread.submit(std::move(first));
    thread.submit(command("B"));
    bench.waitUntilIdle();

    EXPECT_THAT(story,
                ElementsAre("prepare A", "finished A", "prepare B", "finished B", "prepare C",
                            "finished C", "prepare D", "finished D", "emptied"));
}

TEST_F(Queue, CancellingStopsTheRunningCommandAndSparesThoseThatMustRun)
{
    int progress = 0;
    on(&KestrixThread::commandProgress, [&progress](int percent) { progress = percent; });
    EXPECT_FALSE(thread.canCancel());
    thread.submit(endless("A"));
    thread.submit(command("B"));
    thread.submit(command("forced"), KestrixThread::Submission::Forced);
    thread.submit(command("C"));
    thread.submit(command("fixed", {.cancellable = false}));
    // Cancelling only after the progress has arrived makes sure that A is executing and not just
    // queued.
    ASSERT_TRUE(waitUntil([&] { return progress == 40; }));
    EXPECT_TRUE(thread.canCancel());

    // Connected after A has started, so it sees just the two commands that must run. Trying to
    // cancel them leaves no "cancelling" line in the story.
    on(&KestrixThread::commandStarted, [this](KestrixCommand* started) {
        EXPECT_FALSE(thread.canCancel());
        thread.cancelCommand(started);
    });
    thread.cancelCommandsSlot();
    bench.waitUntilIdle();
    EXPECT_THAT(story,
                ElementsAre("prepare A", "cancelling A", "discarded C", "discarded B", "finished A",
                            "prepare forced", "finished forced", "prepare fixed", "finished fixed",
                            "emptied"));
    // All five submissions count, including the two that were discarded.
    EXPECT_EQ(thread.changeCounter(), 5);
}

TEST_F(Queue, ClosingWaitsForTheLastFinishingAndRefusesTheRest)
{
    thread.submit(command("A"));
    // Waits for the work of A but not for its finishing, which needs the event loop. That is why
    // closing cannot be complete yet.
    thread.waitForExecution();
    EXPECT_FALSE(thread.closeDown());

    auto late = command("B");
    const QPointer<KestrixCommand> refused = late.get();
    thread.submit(std::move(late));
    // The refused command is destroyed inside submit, without being prepared.
    EXPECT_TRUE(refused.isNull());

    bench.waitUntilIdle();
    EXPECT_THAT(story, ElementsAre("prepare A", "finished A", "closed"));
    EXPECT_TRUE(thread.closeDown());
}

TEST_F(Queue, FaultDiscardsEverythingAndEndsAllWork)
{
    on(&KestrixThread::deadLibrary,
       [this](KestrixCommand*, const QString& text) { story.push_back(text.toStdString()); });
    auto faulting = command("A", {.cancellable = false});
    faulting->work = [] { return KxErrLibraryFault; };
    thread.submit(std::move(faulting));
    thread.submit(command("B"), KestrixThread::Submission::Forced);
    thread.submit(command("C", {.cancellable = false}));
    bench.waitUntilIdle();
    thread.submit(command("D"));

    EXPECT_THAT(story,
                ElementsAre("prepare A", "Library Fault", "cancelling A", "discarded C",
                            "discarded B", "emptied", "rejected D"));
    EXPECT_EQ(thread.changeCounter(), 3);

    bench.open();
    EXPECT_FALSE(bench.frontEnd.busy);
    EXPECT_FALSE(bench.model->waitUntilCutoutCurrent());
}

TEST(QueueDestruction, CancelsTheRunningCommandAndRunsNoOther)
{
    // Lives outside the inner scope because the commands still refer to it while the thread is
    // being destroyed.
    Story story;
    {
        KestrixThread thread;
        for (const char* name : {"A", "B"}) {
            auto command = std::make_unique<Scripted>(name, KestrixCommand::Traits{}, story);
            command->work = workUntilCancelled;
            thread.submit(std::move(command), KestrixThread::Submission::Forced);
        }
    }
    // Even a forced command is not started during destruction, and the cancelled A is not finished
    // either.
    EXPECT_THAT(story, ElementsAre("prepare A"));
    EXPECT_EQ(KestrixThread::instance(), nullptr);
}

} // namespace
