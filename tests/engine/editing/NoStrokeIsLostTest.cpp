#include "engine/base/WorkerPool.h"
#include "fixtures/EngineSession.h"
#include "fixtures/Interruptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr int Width = 90;
constexpr int Height = 70;

/// A disc on a striped ground, with a transparent corner.
ArgbRaster scene()
{
    return ArgbRaster::drawn(Width, Height, [](int x, int y) -> std::uint32_t {
        if (x < 6 && y < 6)
            return 0;
        if (std::hypot(x - 45, y - 35) < 20)
            return 0xFFC82828;
        return x / 15 % 2 == 0 ? 0xFF2828C8 : 0xFF28C828;
    });
}

enum class Place { Picture, MaskedPatch, PlainPatch };

std::ostream& operator<<(std::ostream& stream, Place place)
{
    constexpr const char* Names[] = {"Picture", "MaskedPatch", "PlainPatch"};
    return stream << Names[static_cast<int>(place)];
}

/// An analysed picture that is all keep but for stroke A, and a second stroke that can be made on
/// it.
struct TwoStrokes : EngineSession {
    explicit TwoStrokes(Place place)
        : EngineSession(scene())
    {
        analyse();
        select(wholeOf(rect()), KxStatusKeep);
        beforeA = statuses();

        // The patch has seen the statuses before stroke A, so that going back too far would show.
        const KxImageDescriptor region =
            place == Place::MaskedPatch ? patchMask.placedAt(10, 10) : wholeOf({10, 10, 70, 50});
        if (place != Place::Picture) {
            patch = KxBeginSubSession(session, &region, 0, nullptr, nullptr, 0);
            KxCopyStatusToSubSession(patch, image);
        }
        stroke(wholeOf({12, 12, 8, 40}), KxStatusDelete, KxFloodNone, 1);
        afterA = statuses();
    }

    /// Makes the command's calls up to the first that fails, or with `goesOn` all of them.
    bool strokeB(bool goesOn) const
    {
        KxSession* target = patch ? patch : session;
        const KxImageDescriptor dab = wholeOf({44, 34, 3, 3});
        bool succeeded = true;
        const auto run = [&](auto call, auto... arguments) {
            if (succeeded || goesOn)
                succeeded &= call(arguments...) == KxOk;
        };
        if (patch)
            run(KxCopyStatusToSubSession, patch, image);
        run(KxSelect, target, image, &dab, KxStatusDelete, AnyClass, KxFloodConnected, 2.0F,
            ProgressLog::callback, 0);
        run(KxAutoComplex, target, image, 1.0F, ProgressLog::callback, 0);
        run(KxDespeckleSelection, target, image, std::uint8_t{3}, ProgressLog::callback, 0);
        if (patch)
            run(KxCopyStatusFromSubSession, patch, image);
        return succeeded;
    }

    /// A command that failed in a patch leaves the parent an empty group.
    void expectOnlyStrokeA(bool succeeded) const
    {
        if (succeeded) {
            EXPECT_NE(statuses(), afterA);
            undo();
        }
        EXPECT_EQ(statuses(), afterA);
        if (patch && undoCount() == 3)
            undo();
        EXPECT_EQ(undoCount(), 2);
        undo();
        EXPECT_EQ(statuses(), beforeA);
    }

    const ByteRaster patchMask = ByteRaster::drawn(70, 50, [](int x, int y) { return x + y > 5; });
    KxSession* patch = nullptr;
    ByteRaster beforeA{0, 0};
    ByteRaster afterA{0, 0};
};

class InterruptedStroke : public testing::TestWithParam<Place> {
    /// Each test analyses hundreds of times, and would spend most of that on starting threads.
    void SetUp() override { WorkerPool::setWorkerCount(1); }
};

bool covers(const KxRect& rect, int x, int y)
{
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

} // namespace

TEST_P(InterruptedStroke, CancelledAtAnyReportLeavesThePreviousStroke)
{
    for (int report = 0, reports = 1; report <= reports; ++report) {
        SCOPED_TRACE(report);
        const TwoStrokes engine(GetParam());
        const ProgressLog log(report);
        KxClearRedo(engine.session);
        const bool succeeded = engine.strokeB(true);
        engine.expectOnlyStrokeA(succeeded);
        reports = succeeded ? 0 : reports + 1;
    }
}

TEST_P(InterruptedStroke, OutOfMemoryAtAnyAllocationLeavesThePreviousStroke)
{
    for (long allocation = 0, failed = 1; failed; ++allocation) {
        SCOPED_TRACE(allocation);
        const TwoStrokes engine(GetParam());
        ProgressLog log;
        log.percents.reserve(10'000);
        KxClearRedo(engine.session);
        bool succeeded = false;
        {
            const FailingAllocation failure(allocation);
            succeeded = engine.strokeB(false);
            failed = failure.hasHappened();
        }
        engine.expectOnlyStrokeA(succeeded);
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, InterruptedStroke,
                         testing::Values(Place::Picture, Place::MaskedPatch, Place::PlainPatch));

TEST(Rollback, ACancelledFlagEditLeavesTheHistoryAlone)
{
    const TwoStrokes engine(Place::Picture);
    const KxImageDescriptor region = wholeOf(engine.rect());
    const ProgressLog log(0);

    EXPECT_EQ(KxSelect(engine.session, engine.image, &region, KxStatusProtected, KxStatusUndecided,
                       KxFloodNone, 0, ProgressLog::callback, 0),
              KxErrCancelled);

    engine.expectOnlyStrokeA(false);
}

TEST(Patch, AnEditComesBackOnlyInsideTheMask)
{
    const TwoStrokes engine(Place::MaskedPatch);
    const KxImageDescriptor everywhere = wholeOf(engine.rect());
    KxCopyStatusToSubSession(engine.patch, engine.image);
    KxSelect(engine.patch, engine.image, &everywhere, KxStatusBlend, AnyClass, KxFloodNone, 0,
             nullptr, 0);
    EXPECT_EQ(engine.statuses(), engine.afterA);

    KxCopyStatusFromSubSession(engine.patch, engine.image);

    EXPECT_EQ(engine.statuses(), ByteRaster::drawn(Width, Height, [&](int x, int y) -> int {
                  const bool inside =
                      covers({10, 10, 70, 50}, x, y) && engine.patchMask.at(x - 10, y - 10);
                  return inside ? int{KxStatusBlend} : engine.afterA.at(x, y);
              }));
}

TEST(Patch, AFlagEditLeavesThePixelsOutsideTheMaskAlone)
{
    const TwoStrokes engine(Place::MaskedPatch);
    const KxImageDescriptor everywhere = wholeOf(engine.rect());
    KxCopyStatusToSubSession(engine.patch, engine.image);
    KxSelect(engine.patch, engine.image, &everywhere, KxStatusProtected, KxStatusUndecided,
             KxFloodNone, 0, nullptr, 0);

    KxCopyStatusFromSubSession(engine.patch, engine.image);

    EXPECT_EQ(engine.statusAt(10, 10), KxStatusKeep);
    EXPECT_EQ(engine.statusAt(60, 10), KxStatusKeep | KxStatusProtected);
}

class FlagEdit : public testing::TestWithParam<Place> {};

TEST_P(FlagEdit, IsNoStepAndLeavesTheStrokeBeforeItsOwnGroup)
{
    const TwoStrokes engine(GetParam());
    KxSession* target = engine.patch ? engine.patch : engine.session;
    const KxImageDescriptor everywhere = wholeOf(engine.rect());
    const int undoGroups = engine.undoCount();
    if (engine.patch)
        KxCopyStatusToSubSession(engine.patch, engine.image);
    KxSelect(target, engine.image, &everywhere, KxStatusProtected, KxStatusUndecided, KxFloodNone,
             0, nullptr, 0);
    if (engine.patch)
        KxCopyStatusFromSubSession(engine.patch, engine.image);
    const ByteRaster protectedAfterA = engine.statuses();
    ASSERT_NE(protectedAfterA, engine.afterA);
    EXPECT_EQ(engine.undoCount(), undoGroups);

    engine.undo();

    constexpr std::uint8_t Flags = KxStatusForcedEdge | KxStatusProtected;
    EXPECT_EQ(engine.statuses(), ByteRaster::drawn(Width, Height, [&](int x, int y) {
                  return (engine.beforeA.at(x, y) & ~Flags) | (protectedAfterA.at(x, y) & Flags);
              }));
}

INSTANTIATE_TEST_SUITE_P(Everywhere, FlagEdit,
                         testing::Values(Place::Picture, Place::MaskedPatch, Place::PlainPatch));

TEST(RandomCommands, UndoToTheStartAndRedoToTheEnd)
{
    const EngineSession engine(scene());
    ASSERT_EQ(engine.analyse(), KxOk);
    engine.select(wholeOf({30, 0, 2, Height}), KxStatusForcedEdge, KxStatusUndecided);
    engine.select(wholeOf({0, 2, 20, 9}), KxStatusProtected, KxStatusUndecided);
    KxClearUndoRedo(engine.session);

    std::mt19937 random(1);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    std::vector<ByteRaster> states{engine.statuses()};
    for (int command = 0; command < 150; ++command) {
        const KxRect rect{between(-10, Width), between(-10, Height), between(0, 30),
                          between(0, 30)};
        const auto status = static_cast<std::uint8_t>(1 << between(0, 3));
        if (between(0, 9) == 0) {
            KxClearRedo(engine.session);
            ASSERT_EQ(KxAutoFill(engine.session, engine.image, &rect, KxStatusKeep, 1, nullptr, 0),
                      KxOk);
        } else {
            ASSERT_EQ(
                engine.stroke(wholeOf(rect), status, static_cast<KxFlood>(between(0, 3)), 0.75F),
                KxOk);
        }
        states.push_back(engine.statuses());
    }

    const auto expectMove = [&](const ByteRaster& from, const ByteRaster& to) {
        ASSERT_EQ(engine.statuses(), to);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const std::uint8_t first = states.front().at(x, y);
                ASSERT_TRUE(from.at(x, y) == to.at(x, y) || covers(engine.session->changed, x, y));
                ASSERT_TRUE(first == KxStatusUndecided || to.at(x, y) == first)
                    << "excluded or flagged";
            }
        }
    };
    for (std::size_t state = states.size() - 1; state > 0; --state) {
        engine.undo();
        ASSERT_NO_FATAL_FAILURE(expectMove(states[state], states[state - 1]));
    }
    for (std::size_t state = 1; state < states.size(); ++state) {
        engine.redo();
        ASSERT_NO_FATAL_FAILURE(expectMove(states[state - 1], states[state]));
    }
}
