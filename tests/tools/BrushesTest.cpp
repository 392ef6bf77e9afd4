/*
 * Checks what pointer strokes do to the pixel status of the open picture, to the active patch and
 * to the engine's change counter. A stroke runs from a press over drags to a release, and can be
 * dropped on the way. A second fixture reloads a project, cancels the engine as one chosen command
 * starts, and checks that protection, forced edges and edge finding still come out as the
 * project's patches and edges demand.
 */
#include "ToolBench.h"
#include "fixtures/WaitUntil.h"
#include "support/AppPreferences.h"
#include "support/ZoColor.h"

namespace {

class Brushes : public ToolBench {
protected:
    // Opening leaves the flood brush chosen, so erase is chosen here for strokes that mark just
    // their own path.
    void SetUp() override
    {
        open();
        erase()->action()->trigger();
    }

    static ZoRegion* activePatch() { return model().targets().activeRegion(); }
};

TEST_F(Brushes, AClickLeavesADotOfTheBrushsStatus)
{
    // The order counts, as the clicks hit the same spot: restore comes last so that it has a blend
    // mark to turn back to Keep.
    const std::pair<ZoTool*, KxPixelStatus> brushes[] = {
        {erase(), KxStatusDelete}, {blend(), KxStatusBlend}, {restore(), KxStatusKeep}};

    for (const auto& [brush, status] : brushes) {
        brush->action()->trigger();
        const int changes = engine().changeCounter();
        click({30, 30});
        EXPECT_EQ(statusAt({30, 30}), status);
        EXPECT_EQ(statusAt({60, 30}), KxStatusKeep);
        EXPECT_GT(engine().changeCounter(), changes);
        EXPECT_TRUE(model().brushings().isEmpty());
    }
}

TEST_F(Brushes, FloodEraseTakesTheGroundUpToTheSubject)
{
    floodErase()->action()->trigger();
    click({20, 20});

    EXPECT_EQ(statusAt({180, 140}), KxStatusDelete);
    EXPECT_EQ(statusAt(Subject.center()), KxStatusKeep);
    EXPECT_EQ(alphaAt({180, 140}), 0);
    EXPECT_EQ(alphaAt(Subject.center()), 255);
}

TEST_F(Brushes, AStrokeFollowsThePointerButGoesStraightWithShift)
{
    press({20, 20});
    drag({20, 140});
    // Shift makes this a passing point: the stroke ends as one straight line from 20, 140 to 180,
    // 140, which marks 100, 140 and leaves 100, 20 alone.
    drag({100, 20}, Qt::ShiftModifier);
    release({180, 140});
    settle();

    EXPECT_EQ(statusAt({20, 80}), KxStatusDelete);
    EXPECT_EQ(statusAt({100, 140}), KxStatusDelete);
    EXPECT_EQ(statusAt({100, 20}), KxStatusKeep);
}

TEST_F(Brushes, ChoosingTheCurrentBrushAgainLetsTheStrokeGoOn)
{
    press({20, 20});
    erase()->action()->trigger();
    // The right button did not start the stroke, so its release does not end it and the line runs
    // on to 100, 20.
    release({20, 20}, Qt::RightButton);
    release({100, 20});
    settle();

    EXPECT_EQ(statusAt({60, 20}), KxStatusDelete);
}

TEST_F(Brushes, StrokesThatComeToNothingMakeNoCommand)
{
    const int changes = engine().changeCounter();

    press({20, 20}, Qt::RightButton);
    release({20, 20}, Qt::RightButton);
    // Next come a release without a press and a click outside the picture.
    release({20, 20});
    click({-100, -100});

    press({20, 20});
    // Escape drops the stroke but keeps the brush, and the drag and release after it start nothing
    // new.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(ZoTool::current(), erase());
    drag({40, 20});
    release({60, 20});

    press({20, 20});
    // Choosing another brush drops the stroke as well.
    blend()->action()->trigger();
    release({60, 20});

    EXPECT_EQ(engine().changeCounter(), changes);
    EXPECT_TRUE(model().brushings().isEmpty());
}

TEST_F(Brushes, TheActivePatchIsSetAsideOnlyForAStrokeThatBeginsOutsideIt)
{
    ZoRegion* patch = addActivePatch(Subject);
    erase()->action()->trigger();
    press(Subject.center());
    EXPECT_EQ(activePatch(), patch);
    release(Subject.center());

    // While a stroke from outside lasts there is no active patch; whichever way it ends, the same
    // patch comes back.
    for (const auto& [name, end] : waysToEndAStrokeAt({20, 20})) {
        press({20, 20});
        EXPECT_EQ(activePatch(), nullptr) << name;
        end();
        EXPECT_EQ(activePatch(), patch) << name;
    }

    settle();
    EXPECT_EQ(statusAt({20, 20}), KxStatusDelete);
}

TEST_F(Brushes, APatchThatGoesInMidStrokeStaysGone)
{
    const QPointer<ZoRegion> patch = addActivePatch(Subject);
    press({20, 20});
    model().targets().removeRegion(patch);
    // The pointer turns null when the patch is destroyed, so the release below comes with the
    // patch really gone.
    ASSERT_TRUE(waitUntil([&] { return patch.isNull(); }));
    release({20, 20});

    EXPECT_EQ(activePatch(), nullptr);
}

TEST_F(Brushes, ClosingThePictureInMidStrokeDropsTheStroke)
{
    press({20, 20});
    open();
    release({20, 20});
    settle();

    EXPECT_FALSE(model().hasDeleteOrBlendMarks());
    EXPECT_TRUE(model().brushings().isEmpty());
}

TEST_F(Brushes, ColoursFollowThePreferencesAtOnce)
{
    AppPreferences::instance()->colour(DisplayColour::DeleteMask)->setCurrent(Qt::yellow);

    EXPECT_EQ(erase()->outlineColour(), Qt::yellow);
    EXPECT_EQ(floodErase()->strokeColour(), Qt::yellow);
    EXPECT_EQ(blend()->strokeColour(), Qt::blue);
    EXPECT_EQ(restore()->strokeColour(), QColor(160, 160, 164));
}

/// A project with a protected patch, a patch that finds its own edges and a forced edge, opened
/// with a cancel as the named command starts.
class CancelledOpening : public ToolBench, public testing::WithParamInterface<const char*> {
protected:
    static constexpr QRectF ProtectedArea{10, 10, 30, 30};
    static constexpr QRectF FindingArea{140, 100, 50, 50};
    // This is halfway along the forced edge from 10, 150 to 50, 150.
    static constexpr QPoint OnTheEdge{30, 150};

    void SetUp() override
    {
        open();
        QObject listener;
        // The listener dies with SetUp, which ends the connection. m_cancelled limits the cancel
        // to the first command with that label, so that later ones can run.
        QObject::connect(&engine(), &KestrixThread::commandStarted, &listener,
                         [this](const KestrixCommand* command) {
                             if (!m_cancelled && command->label() == GetParam()) {
                                 m_cancelled = true;
                                 engine().cancelCommandsSlot();
                             }
                         });
        ASSERT_TRUE(reloadWith(&model(),
                               {rectPatch(ProtectedArea, {.isProtected = true}),
                                rectPatch(FindingArea, {.findsEdges = true}),
                                forcedEdge({{10, 150}, {50, 150}})}));
        settle();
        // Without this, a label that never came up would let the tests pass with nothing
        // cancelled.
        ASSERT_TRUE(m_cancelled) << "no command " << GetParam();
    }

    static ZoRegion* patchAt(const QRectF& area)
    {
        for (ZoRegion* patch : model().targets().regions()) {
            if (patch->shape()->boundingRect() == area)
                return patch;
        }
        return nullptr;
    }

private:
    bool m_cancelled = false;
};

TEST_P(CancelledOpening, LeavesTheFlagsAsThePatchesAndEdgesShow)
{
    const ZoRegion* protectedPatch = patchAt(ProtectedArea);
    ASSERT_NE(protectedPatch, nullptr);
    EXPECT_TRUE(protectedPatch->isProtected());
    EXPECT_TRUE(hasFlag(ProtectedArea.center().toPoint(), KxStatusProtected));
    EXPECT_FALSE(hasFlag(FindingArea.center().toPoint(), KxStatusProtected));
    EXPECT_TRUE(hasFlag(OnTheEdge, KxStatusForcedEdge));
}

TEST_P(CancelledOpening, FindsAPatchsEdgesForTheFloodThatNeedsThem)
{
    ZoRegion* finding = patchAt(FindingArea);
    ASSERT_NE(finding, nullptr);
    finding->activate();
    floodErase()->action()->trigger();
    ASSERT_TRUE(floodErase()->isUsable());

    click({165, 125});

    EXPECT_EQ(statusAt({165, 125}), KxStatusDelete);
    EXPECT_EQ(statusAt({185, 145}), KxStatusDelete) << "the flood spread over the ground";
    EXPECT_EQ(statusAt({20, 140}), KxStatusKeep) << "and stayed inside the patch";
    EXPECT_EQ(refusedStrokes(), 0);
}

// Both tests run once for each label, so each of these commands is in turn the one cancelled.
INSTANTIATE_TEST_SUITE_P(At, CancelledOpening,
                         testing::Values("Making Selection...", "Clearing Undo Stack...",
                                         "Setting Status Image...", "Beginning Sub-Session..."));

} // namespace
