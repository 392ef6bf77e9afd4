/*
 * Checks the edge and blending options as they pass between the controls, the model's option
 * objects, the analysis and the settings. A changed slider leaves an analysis pending until
 * settle(), and its outcome shows in the applied values. Blending values set from outside are
 * snapped to the choices the controls offer. Stored values are picked up when the tools start, and
 * written on quitting if the preference says so at that moment.
 */
#include "ToolBench.h"
#include "support/AppPreferences.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>

#include <cmath>

namespace {

class EdgeOptions : public ToolBench {
protected:
    /// The controls are in no window. A persistent one is named after its settings key.
    template <typename Control>
    static Control& control(const QString& name, const char* property = "objectName")
    {
        // Controls are found by object name or, for the Defaults button, by text. A missing one
        // throws, so callers can use the reference without a check.
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* found = qobject_cast<Control*>(widget);
            if (found && found->property(property) == name)
                return *found;
        }
        throw std::runtime_error("No control " + name.toStdString());
    }

    static QComboBox& blendWidth() { return control<QComboBox>("BlendingOptions/BlendWidth"); }
    static QSlider& ratio() { return control<QSlider>("BlendingOptions/IntelligentBlending"); }
    static QSlider& sensitivity() { return control<QSlider>("EdgeDetectionOptions/NumberofEdges"); }
    static QSlider& width() { return control<QSlider>("EdgeDetectionOptions/EdgeWidthThreshold"); }

    static BlendingOptions& blending() { return model().imageBlendingStuff()->options(); }
    static SegmentationStuff& finding() { return *model().imageSegmentationStuff(); }

    void restartWith(const QVariantMap& settings, bool persist)
    {
        // Quitting can write settings itself, so it comes before the new ones are stored, and
        // these are in place before start() needs them.
        if (tools)
            quit();
        for (const auto& [key, value] : settings.asKeyValueRange())
            QSettings().setValue(key, value);
        AppPreferences::instance()->setPersistOptions(persist);
        start();
    }
};

TEST_F(EdgeOptions, ShownBlendingValuesSnapToTheNearestChoice)
{
    // Widths go to the nearest choice: 0.4 is 0.25 away from Thin and 0.35 from 0.75. A ratio is 1
    // - position / 8, so 0.2 lands on position 6, which is 0.25. Values out of range go to the
    // nearest end, and NaN to None and 1.
    const struct {
        float width, ratio;
        const char* choice;
        float snappedWidth;
        int position;
        float snappedRatio;
    } cases[] = {{0.4F, 0.2F, "Thin", 0.15F, 6, 0.25F},
                 {0.075F, 1.7F, "None", 0, 0, 1},
                 {9, -3, "Thick", 1.5F, 8, 0},
                 {NAN, NAN, "None", 0, 0, 1}};

    for (const auto& expected : cases) {
        blending().autoBlueWidthF = expected.width;
        blending().blendRatioF = expected.ratio;
        const QSignalSpy announced(&model(), &ZoModel::imageBlendRatioChanged);
        // On this signal the controls take up the values set above, and the snapped ones are
        // written back.
        emit model().tellImageChanged(nullptr);

        EXPECT_EQ(blendWidth().currentText(), expected.choice);
        EXPECT_EQ(blending().autoBlueWidthF, expected.snappedWidth);
        EXPECT_EQ(ratio().value(), expected.position);
        EXPECT_EQ(blending().blendRatioF, expected.snappedRatio);
        ASSERT_FALSE(announced.isEmpty());
        EXPECT_EQ(announced.last()[0].toFloat(), expected.snappedRatio);
    }
}

TEST_F(EdgeOptions, FloodEraseBlendsWiderThanTheOtherBrushes)
{
    open();
    EXPECT_EQ(blending().autoBlueWidthF, 0.75F);
    erase()->action()->trigger();
    EXPECT_EQ(blending().autoBlueWidthF, 0.15F);
}

TEST_F(EdgeOptions, EdgeSmoothingSwitchesTheRatioAndTheCutoutFollows)
{
    open();
    click({20, 20});
    QAction* smoothing = tools->edgeSmoothingAction();
    EXPECT_FALSE(smoothing->isChecked());
    EXPECT_EQ(blending().blendRatioF, 0.25F);

    // The switch overrides the ratio without moving the slider, and unchecking gives 0, not the
    // 0.25 from before.
    for (const float expectedRatio : {1.0F, 0.0F}) {
        const QSignalSpy cutouts(&model(), &ZoModel::cutoutChanged);
        smoothing->trigger();
        settle();
        EXPECT_EQ(blending().blendRatioF, expectedRatio);
        EXPECT_EQ(ratio().value(), 6);
        EXPECT_EQ(cutouts.size(), 1);
    }
}

TEST_F(EdgeOptions, AReopenedProjectBringsItsOwnOptionsBack)
{
    open();
    tools->edgeSmoothingAction()->trigger();
    sensitivity().setValue(33);
    settle();
    // The project is saved before the options change again, so that loading has something to undo.
    const QVariantMap project = model().save();
    tools->edgeSmoothingAction()->trigger();
    sensitivity().setValue(77);
    settle();

    ASSERT_TRUE(model().load(project));
    settle();
    EXPECT_TRUE(tools->edgeSmoothingAction()->isChecked());
    EXPECT_EQ(sensitivity().value(), 33);
    EXPECT_TRUE(finding().isAnalysed());
    EXPECT_EQ(ZoTool::current(), floodErase());
}

TEST_F(EdgeOptions, DraggingASliderEndsWithTheAnalysisOfItsLastValue)
{
    open();
    // The values follow each other without a wait; the last, 62, must be the one applied.
    for (const int value : {60, 61, 62})
        sensitivity().setValue(value);
    width().setValue(5);
    EXPECT_NE(finding().pendingAnalysis(), nullptr);
    settle();

    EXPECT_EQ(finding().options().sensitivity.applied, 62);
    EXPECT_EQ(finding().options().width.applied, 5);
    EXPECT_TRUE(finding().isAnalysed());
    EXPECT_EQ(ZoTool::current(), floodErase());
}

TEST_F(EdgeOptions, DefaultsAreAppliedAtOnceAndThenTheButtonRests)
{
    open();
    auto& defaults = control<QPushButton>("Defaults", "text");
    const int engineDefault = sensitivity().value();
    EXPECT_FALSE(defaults.isEnabled());
    // click() does nothing on a disabled button, so the reset below also shows that this change
    // enabled it.
    sensitivity().setValue(engineDefault + 7);
    settle();

    defaults.click();
    settle();
    EXPECT_EQ(sensitivity().value(), engineDefault);
    EXPECT_EQ(finding().options().sensitivity.applied, engineDefault);
    EXPECT_FALSE(defaults.isEnabled());
}

TEST_F(EdgeOptions, TheEdgeWidthFollowsTheResolution)
{
    // The width in image pixels is divided by the new divisor and kept from 1 to 32: 9 / 2 = 4.5
    // gives 4, 4 / 8 gives 1, and 40 gives 32. With 0 the applied width is rescaled instead: 3 x 4
    // / 2 = 6.
    const struct {
        int inImage, oldDivisor, newDivisor, shown;
    } cases[] = {{9, 1, 2, 4}, {4, 1, 8, 1}, {40, 2, 1, 32}, {0, 4, 2, 6}};

    for (const auto& [inImage, oldDivisor, newDivisor, shown] : cases) {
        finding().options().widthInImageCoords = inImage;
        emit model().resolutionChanged(oldDivisor, newDivisor);
        EXPECT_EQ(width().value(), shown);
        EXPECT_EQ(finding().options().width.applied, 3);
    }
}

TEST_F(EdgeOptions, RememberedValuesReachTheFirstAnalysisWhenOptionsPersist)
{
    // A width of 150 comes out as 32. Dünn matches no choice, so the blend width falls back to
    // None, and position 2 means a ratio of 1 - 2 / 8 = 0.75.
    restartWith({{"EdgeDetectionOptions/NumberofEdges", 70},
                 {"EdgeDetectionOptions/EdgeWidthThreshold", 150},
                 {"EdgeDetectionOptions/EdgeContrast/High", true},
                 {"EdgeDetectionOptions/EdgeContrast/Medium", false},
                 {"BlendingOptions/BlendWidth", "Dünn"},
                 {"BlendingOptions/IntelligentBlending", 2}},
                true);
    // This is read before open(), since the brush chosen there sets a blend width of its own.
    EXPECT_EQ(blendWidth().currentText(), "None");
    open();

    const EDOs& options = finding().options();
    EXPECT_EQ(options.sensitivity.applied, 70);
    EXPECT_EQ(options.width.applied, 32);
    EXPECT_EQ(options.contrast.applied, 2);
    EXPECT_EQ(options.texture.applied, 1);
    EXPECT_EQ(blending().blendRatioF, 0.75F);
}

TEST_F(EdgeOptions, ThePreferenceAtQuittingDecidesWhetherValuesAreWritten)
{
    // The false pass has to come first: the true pass writes keys that the false one expects to be
    // absent.
    for (const bool persistAtQuitting : {false, true}) {
        restartWith({{"EdgeDetectionOptions/NumberofEdges", 70}}, !persistAtQuitting);
        open();
        sensitivity().setValue(20);
        control<QRadioButton>("EdgeDetectionOptions/Filtering/Coarse").click();
        tools->edgeSmoothingAction()->setChecked(true);
        AppPreferences::instance()->setPersistOptions(persistAtQuitting);
        quit();

        const QSettings settings;
        EXPECT_EQ(settings.value("EdgeDetectionOptions/NumberofEdges"),
                  persistAtQuitting ? 20 : 70);
        EXPECT_EQ(settings.value("EdgeDetectionOptions/Filtering/Coarse").toBool(),
                  persistAtQuitting);
        // Smoothing sets the ratio to 1, which is position 0.
        EXPECT_EQ(settings.value("BlendingOptions/IntelligentBlending"),
                  persistAtQuitting ? QVariant(0) : QVariant());
    }
}

} // namespace
