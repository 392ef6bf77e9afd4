/*
 * Checks which tool is current as pictures open and close, tabs change and keys are pressed.
 * Several tests must act in the middle of opening a picture, so they hook a model signal with
 * once() before they call open(). The others open a picture first and then look at
 * ZoTool::current().
 */
#include "ToolBench.h"
#include "tools/NoTool.h"
#include "tools/options/ToolOptions.h"
#include "tools/options/ViewOptions.h"
#include "tools/palette/ToolBarPalette.h"

#include <QMainWindow>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

class Tools : public ToolBench {
protected:
    template <typename Signal, typename Reaction>
    static void once(Signal signal, Reaction reaction)
    {
        // The connection ends after its first signal, so opening a second picture in the same test
        // does not run the reaction again.
        QObject::connect(&model(), signal, &model(), reaction, Qt::SingleShotConnection);
    }
};

TEST_F(Tools, WithoutAPictureNothingIsOffered)
{
    // The first pass covers the state before any picture, the second the state after one was
    // closed, which must look the same.
    for (const bool afterClosing : {false, true}) {
        if (afterClosing) {
            open();
            model().closeImage();
        }
        EXPECT_FALSE(erase()->installSlot());
        EXPECT_EQ(ZoTool::current(), NoTool::instance());
        EXPECT_FALSE(tools->increaseBrushSizeAction()->isEnabled());
        for (const QAction* entry : tools->palette()->actions())
            EXPECT_TRUE(entry->isSeparator() || !entry->isEnabled()) << qPrintable(entry->text());
    }
}

TEST_F(Tools, EachNewPictureStartsWithFloodErase)
{
    once(&ZoModel::tellImageChanged, [this] {
        // At this moment flood erase cannot be chosen yet. Showing the tab now must not settle the
        // choice on another brush for good.
        EXPECT_FALSE(floodErase()->action()->isEnabled());
        showViewTab(ViewTab::Cutout);
    });
    open();
    EXPECT_EQ(ZoTool::current(), floodErase());

    restore()->action()->trigger();
    open();
    EXPECT_EQ(ZoTool::current(), floodErase());
}

TEST_F(Tools, ABrushPickedWhileThePictureOpensIsKept)
{
    once(&ZoModel::tellImageChanged, [this] { restore()->action()->trigger(); });
    open();

    EXPECT_EQ(ZoTool::current(), restore());
    // Flood erase has become available in the meantime, which shows that it had its chance and did
    // not push the picked brush aside.
    EXPECT_TRUE(floodErase()->action()->isEnabled());
}

TEST_F(Tools, FloodEraseGivesWayWhenItsAnalysisIsCancelled)
{
    // By this signal flood erase is already current, but its analysis can still be cancelled.
    once(&ZoModel::sessionHasBegun, [this] {
        EXPECT_EQ(ZoTool::current(), floodErase());
        model().imageSegmentationStuff()->cancelPendingAnalysis();
    });
    open();

    EXPECT_EQ(ZoTool::current(), blend());
}

TEST_F(Tools, ShortcutsChooseTheBrushesAndOnlyFloodEraseShowsTheEdges)
{
    QMainWindow window;
    // The shortcuts need the palette inside an active window. The window becomes the palette's
    // parent and would delete it.
    window.addToolBar(tools->palette());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    open();

    // Flood erase is current after opening, so the list starts with another brush and each key
    // makes a real change. Blend comes last, which the checks after the loop rely on.
    const std::pair<Qt::Key, ZoTool*> shortcuts[] = {{Qt::Key_E, erase()},
                                                     {Qt::Key_F, floodErase()},
                                                     {Qt::Key_R, restore()},
                                                     {Qt::Key_T, blend()}};
    for (const auto& [key, brush] : shortcuts) {
        QTest::keyClick(window.windowHandle(), key);
        EXPECT_EQ(ZoTool::current(), brush);
        EXPECT_EQ(ViewOptions::instance()->vectorEdgesShown(), brush == floodErase());
        EXPECT_EQ(tools->sharedToolOptions()->windowTitle(), brush->name());
        EXPECT_TRUE(brush->action()->toolTip().contains(QString("(%1)").arg(QChar(key))));
    }

    const auto* pages = tools->sharedToolOptions()->findChild<QStackedWidget*>();
    EXPECT_EQ(pages->count(), 2);
    // Blend is current, yet the page shown is the one of Erase: brushes share option pages, so
    // four brushes need only two.
    EXPECT_EQ(pages->currentWidget(), erase()->optionsWidget());

    const QSignalSpy flips(&model(), &ZoModel::showOriginal);
    QTest::keyClick(window.windowHandle(), Qt::Key_O);
    // One signal comes from the key going down and one from it coming up.
    EXPECT_EQ(flips.size(), 2);
    EXPECT_EQ(ZoTool::current(), blend());

    // The window takes the palette with it, so the tools go first.
    quit();
}

TEST_F(Tools, EscapeGivesUpOneThingAtATime)
{
    open();
    ArrowTargets& targets = model().targets();
    addActivePatch(Subject);
    targets.setPreviewRect({10, 10});

    pressKey(Qt::Key_Escape);
    EXPECT_EQ(targets.previewRect(), nullptr);
    EXPECT_NE(targets.activeRegion(), nullptr);

    pressKey(Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(targets.activeRegion(), nullptr);
    // Without Ctrl the key must do nothing. The tool would be the next thing to give up, so its
    // survival proves the point.
    pressKey(Qt::Key_Period);
    EXPECT_EQ(ZoTool::current(), floodErase());

    pressKey(Qt::Key_Escape);
    settle();
    EXPECT_EQ(ZoTool::current(), NoTool::instance());
}

TEST_F(Tools, TheBrushComesBackWithTheCutoutTabAndBringsThatTabBack)
{
    open();
    restore()->action()->trigger();

    showViewTab(ViewTab::Compose);
    EXPECT_EQ(ZoTool::current(), NoTool::instance());
    EXPECT_FALSE(tools->increaseBrushSizeAction()->isEnabled());
    showViewTab(ViewTab::Cutout);
    EXPECT_EQ(ZoTool::current(), restore());

    showViewTab(ViewTab::Compose);
    // Installing a brush from the Compose tab asks the front end for the Cutout tab. That switch
    // alone would bring Restore back, so the brush asked for has to win.
    EXPECT_TRUE(blend()->installSlot());
    EXPECT_EQ(currentViewTab(), ViewTab::Cutout);
    EXPECT_EQ(ZoTool::current(), blend());
}

TEST(ViewOptions, DisablingHidesTheEdgesUntilEnablingBringsThemBack)
{
    ViewOptions options;
    options.setShowVectorEdgesEnabled(false);
    // The second call must not record "hidden" as the state to return to, or enabling would leave
    // the edges hidden.
    options.setShowVectorEdgesEnabled(false);
    EXPECT_FALSE(options.vectorEdgesShown());

    options.setShowVectorEdgesEnabled(true);
    EXPECT_TRUE(options.vectorEdgesShown());
}

} // namespace
