/*
 * Checks the brush size, a static value, as keys, slider and pen pressure act on it. Size and
 * slider mirror each other without feeding back, pressure scales the size that is read but not the
 * stored one, and the size is in the settings after quitting.
 */
#include "ToolBench.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSlider>

namespace {

class BrushSize : public ToolBench {
protected:
    QSlider& slider() const { return *erase()->optionsWidget()->findChild<QSlider*>(); }
};

TEST_F(BrushSize, KeysStepFromTheStoredSizeWhateverThePressure)
{
    const struct {
        int size, larger, smaller;
    } steps[] = {{1, 2, 1}, {10, 11, 9}, {100, 104, 96}, {400, 400, 387}};

    open();
    for (const auto& [size, larger, smaller] : steps) {
        // Pressure 0.2 is in force while the key acts and is lifted before the size is read: 10
        // must become 11, not a step from 2.
        const auto stepped = [size = size](QAction* key) {
            BrushingTool::setBrushSize(size);
            BrushingTool::setPressure(0.2);
            key->trigger();
            BrushingTool::setPressure(1);
            return BrushingTool::brushSize();
        };
        EXPECT_EQ(stepped(tools->increaseBrushSizeAction()), larger);
        EXPECT_EQ(stepped(tools->decreaseBrushSizeAction()), smaller);
    }
}

TEST_F(BrushSize, SliderIsQuadraticAndNeitherSideFeedsBack)
{
    const QSignalSpy moved(&model(), &ZoModel::brushSizeSliderMoved);
    // The numbers fit 1 + 399 x (position / 100)^2 rounded down: 50 gives 100.75, so 100. The way
    // back gives 49.8, so 49, and a slider that then set the size would lower 100 to 96.
    for (const auto& [position, size] : {std::pair{50, 100}, {100, 400}, {0, 1}}) {
        slider().setValue(position);
        EXPECT_EQ(BrushingTool::brushSize(), size);
        EXPECT_EQ(slider().value(), position);
    }
    for (const auto& [size, position] : {std::pair{100, 49}, {400, 100}, {1, 0}}) {
        BrushingTool::setBrushSize(size);
        EXPECT_EQ(slider().value(), position);
        EXPECT_EQ(BrushingTool::brushSize(), size);
    }
    EXPECT_EQ(moved.size(), 3);
}

TEST_F(BrushSize, HoldingTheSliderAsksForTheOutlineAndLettingGoForARepaint)
{
    open();
    const QSignalSpy moved(&model(), &ZoModel::brushSizeSliderMoved);
    const QSignalSpy repainted(&model(), &ZoModel::rectDirty);

    slider().setSliderDown(true);
    EXPECT_TRUE(BrushingTool::isBrushSizeSliderDown());
    EXPECT_EQ(moved.size(), 1);

    slider().setSliderDown(false);
    EXPECT_FALSE(BrushingTool::isBrushSizeSliderDown());
    EXPECT_EQ(repainted.size(), 1);
}

TEST_F(BrushSize, PressureScalesItUntilTheStrokeIsOver)
{
    open();
    BrushingTool::setBrushSize(5);
    // The order matters: 0 means full size while no pressure has come yet, but the smallest size
    // after one has. 5 x 0.3 = 1.5 gives 2.
    for (const auto& [pressure, size] : {std::pair{0.0, 5}, {0.3, 2}, {0.1, 1}, {0.0, 1}}) {
        BrushingTool::setPressure(pressure);
        EXPECT_EQ(BrushingTool::brushSize(), size) << pressure;
    }

    for (const auto& [name, end] : waysToEndAStrokeAt({20, 20})) {
        BrushingTool::setPressure(0.3);
        press({20, 20});
        end();
        EXPECT_EQ(BrushingTool::brushSize(), 5) << name;
    }
}

TEST_F(BrushSize, SurvivesARestart)
{
    EXPECT_EQ(BrushingTool::brushSize(), 1);
    BrushingTool::setBrushSize(123);
    quit();
    EXPECT_EQ(QSettings().value("ToolOptions/Common/Size"), 123);
    // Quitting puts the static size back to 10, so the 123 below has to come from the settings.
    EXPECT_EQ(BrushingTool::brushSize(), 10);

    start();
    EXPECT_EQ(BrushingTool::brushSize(), 123);
    EXPECT_EQ(slider().value(), 55);
}

} // namespace
