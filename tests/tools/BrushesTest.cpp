#include "ToolBench.h"
#include "fixtures/WaitUntil.h"
#include "support/AppPreferences.h"
#include "support/ZoColor.h"

namespace {

class Brushes : public ToolBench {
protected:
    void SetUp() override
    {
        open();
        erase()->action()->trigger();
    }

    static ZoRegion* activePatch() { return model().targets().activeRegion(); }
};

TEST_F(Brushes, AClickLeavesADotOfTheBrushsStatus)
{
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
    release({20, 20});
    click({-100, -100});

    press({20, 20});
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(ZoTool::current(), erase());
    drag({40, 20});
    release({60, 20});

    press({20, 20});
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

} // namespace
