/*
 * Paints on the real canvas in a real window and checks three things against each other: the
 * status of a pixel, the alpha of the cut-out and the colour on the screen. Positions are given in
 * picture pixels and translated by the window fixture. Commands run in the background, so tests
 * call settle() before they read statuses or alpha, whereas feedback during a stroke is read at
 * once.
 */
#include "WindowTest.h"

#include "model/commands/KestrixThread.h"
#include "support/AppPreferences.h"
#include "ui/canvas/BackgroundMenu.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QLabel>
#include <QTabletEvent>
#include <QTest>

namespace {

class BrushingOnTheCanvas : public WindowTest {
protected:
    void SetUp() override { open(photo()); }

    static bool isChequerboard(const QColor& colour)
    {
        // Both squares of the pattern are light and nearly grey, so one test fits either of them,
        // wherever the point happens to fall.
        return colour.lightness() > 200 && colour.saturation() < 20;
    }

    /// Along the row through the disc's centre.
    int bluePixelsOnScreen() const
    {
        int count = 0;
        // Eight samples per picture pixel, each in the middle of its eighth: step 0 looks at
        // 0.0625, step 8 at 1.0625. Up to a zoom of 8 this skips no screen pixel, so even a thin
        // line is found. The result counts samples, not distinct screen pixels.
        for (int step = 0; step < 8 * PhotoSize.width(); ++step) {
            const QColor colour = screenColourAt(QPointF((step + 0.5) / 8, Centre.y()));
            count += colour.blue() > 150 && colour.red() < 120;
        }
        return count;
    }
};

TEST_F(BrushingOnTheCanvas, ANewPhotoIsFittedAndReadyForFloodErase)
{
    EXPECT_EQ(ZoTool::current()->name(), "Flood Erase");
    EXPECT_GT(canvas().view().zoom(), 3);
    EXPECT_EQ(canvas().view().visibleArea().toRect(), QRect(QPoint(), PhotoSize));
    EXPECT_EQ(screenColourAt(Centre), Disc);
    EXPECT_FALSE(actions().undo->isEnabled());
    EXPECT_FALSE(actions().revert->isEnabled());
}

TEST_F(BrushingOnTheCanvas, EachBrushLeavesADotOfItsOwnStatusAndTheCutoutFollows)
{
    const struct {
        Qt::Key key;
        KxPixelStatus status;
        int alpha;
    } brushes[] = {{Qt::Key_E, KxStatusDelete, 0},
                   {Qt::Key_R, KxStatusKeep, 255},
                   {Qt::Key_T, KxStatusBlend, 255},
                   {Qt::Key_F, KxStatusDelete, 0}};

    // All dots land on the same spot, so each brush also has to override the status that the one
    // before it left there.
    for (const auto& brush : brushes) {
        press(brush.key);
        stroke({OnGround});
        settle();
        SCOPED_TRACE(char(brush.key));
        EXPECT_EQ(statusAt(OnGround), brush.status);
        // The disc must stay untouched, above all by flood erase, which spreads beyond the dot.
        EXPECT_EQ(statusAt(Centre), KxStatusKeep);
        if (brush.status != KxStatusBlend) {
            EXPECT_EQ(alphaAt(OnGround), brush.alpha);
            EXPECT_EQ(isChequerboard(screenColourAt(OnGround)), brush.alpha == 0);
        }
    }
}

TEST_F(BrushingOnTheCanvas, FloodEraseClearsTheGroundUpToTheEdgesThatItShowsInBlue)
{
    EXPECT_GT(bluePixelsOnScreen(), 0);
    press(Qt::Key_E);
    EXPECT_EQ(bluePixelsOnScreen(), 0);

    floodTheGround();
    settle();
    // Ten pixels outside the rim and ten inside leave room for a soft or slightly displaced edge.
    EXPECT_TRUE(isChequerboard(screenColourAt(Centre - QPoint(Radius + 10, 0))));
    EXPECT_EQ(screenColourAt(Centre - QPoint(Radius - 10, 0)), Disc);
}

TEST_F(BrushingOnTheCanvas, ShiftDrawsStraightPastWhereThePointerWandered)
{
    press(Qt::Key_E);
    // The straight line from the first to the last point passes (120, 30), where the pointer never
    // was, and misses (120, 150), where it was.
    stroke({{30, 30}, {120, 150}, {210, 30}}, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(statusAt({120, 30}), KxStatusDelete);
    EXPECT_EQ(statusAt({120, 150}), KxStatusKeep);
}

TEST_F(BrushingOnTheCanvas, AStrokeShowsWhileItIsPaintedAndEscapeDropsIt)
{
    press(Qt::Key_E);
    mouseDown({30, 30});
    mouseMove({90, 30});
    // The button is still down, so this red can only be the preview of the stroke.
    EXPECT_GT(screenColourAt({60, 30}).red(), Ground.red() + 60);

    press(Qt::Key_Escape);
    EXPECT_EQ(screenColourAt({60, 30}), Ground);
    // The release after Escape belongs to a stroke that no longer exists and must not commit it.
    mouseUp({90, 30});
    settle();
    EXPECT_FALSE(model().hasDeleteOrBlendMarks());
}

TEST_F(BrushingOnTheCanvas, TheBrushOutlineFollowsThePointerAndItsSizeWithoutLeavingTraces)
{
    press(Qt::Key_E);
    BrushingTool::setBrushSize(20);
    mouseMove({30, 30});
    // A brush of size 20 has a radius of 10, so with the pointer at 30 its outline crosses the row
    // at 40.
    EXPECT_NE(screenColourAt({40, 30}), Ground);

    mouseMove({200, 30});
    EXPECT_EQ(screenColourAt({40, 30}), Ground);

    for (int step = 0; step < 5; ++step)
        press(Qt::Key_BracketRight);
    // The pointer has not moved, only the brush has grown: the old outline at 200 + 10 must be
    // gone and the new one drawn at half the new size. Dividing by 2.0 keeps the half pixel of an
    // odd size.
    EXPECT_EQ(screenColourAt({210, 30}), Ground);
    EXPECT_NE(screenColourAt({200 + BrushingTool::brushSize() / 2.0, 30}), Ground);
}

TEST_F(BrushingOnTheCanvas, UndoRedoAndRevertMoveTheCutoutBackAndForth)
{
    eraseAt(OnGround);
    const std::pair<const char*, int> steps[] = {{"Ctrl+Z", 255}, {"Ctrl+Shift+Z", 0}};
    for (const auto& [keys, alpha] : steps) {
        // Waiting here lets the erasing finish before it is undone, and the undoing before it is
        // redone.
        settle();
        press(QKeySequence(keys));
        settle();
        EXPECT_EQ(alphaAt(OnGround), alpha) << keys;
    }
    EXPECT_FALSE(actions().redo->isEnabled());

    actions().revert->trigger();
    settle();
    EXPECT_EQ(screenColourAt(OnGround), Ground);
}

TEST_F(BrushingOnTheCanvas, AStrokeLandsUnderThePointerWhenZoomedAndScrolled)
{
    press(QKeySequence("Ctrl+1"));
    EXPECT_EQ(canvas().view().zoom(), 1);
    for (int step = 0; step < 6; ++step)
        press(QKeySequence("Ctrl++"));
    // Six steps lead from 1 to 8, which is a factor of the square root of two each if they are
    // even. The comparison allows for rounding along the way.
    EXPECT_DOUBLE_EQ(canvas().view().zoom(), 8);

    const QPoint before = canvas().view().scrollPosition();
    const QPoint grip = canvas().mapTo(&window(), canvas().rect().center());
    QTest::mousePress(window().windowHandle(), Qt::MiddleButton, {}, grip);
    QTest::mouseMove(window().windowHandle(), grip + QPoint(200, 100));
    QTest::mouseRelease(window().windowHandle(), Qt::MiddleButton, {}, grip + QPoint(200, 100));
    // The picture follows the hand: dragging right and down by (200, 100) lowers the scroll
    // position by as much.
    EXPECT_EQ(canvas().view().scrollPosition(), before - QPoint(200, 100));

    // The disc's rim ties what the screen shows to the picture, whatever the geometry believes.
    press(Qt::Key_E);
    EXPECT_EQ(screenColourAt(Centre - QPoint(Radius + 2, 0)), Ground);
    EXPECT_EQ(screenColourAt(Centre - QPoint(Radius - 2, 0)), Disc);
    eraseAt({60, 60});
    settle();
    EXPECT_EQ(statusAt({60, 60}), KxStatusDelete);
    EXPECT_EQ(statusAt({60, 80}), KxStatusKeep);
}

TEST_F(BrushingOnTheCanvas, ErasedPartsShowTheChosenBackgroundOrWhileOIsHeldTheOriginal)
{
    eraseAt(OnGround);
    settle();
    // The choice is found by its visible text, so renaming the menu entry would leave the
    // background as it was and fail the check below.
    for (QAction* choice : window().findChild<BackgroundMenu*>()->actions()) {
        if (choice->text() == "Black")
            choice->trigger();
    }
    EXPECT_EQ(screenColourAt(OnGround), Qt::black);

    QTest::keyPress(window().windowHandle(), Qt::Key_O);
    EXPECT_EQ(screenColourAt(OnGround), Ground);
    QTest::keyRelease(window().windowHandle(), Qt::Key_O);
    EXPECT_EQ(screenColourAt(OnGround), Qt::black);
}

TEST_F(BrushingOnTheCanvas, ThePenScalesTheBrushOnlyWhileThePreferenceIsOn)
{
    const QPointingDevice pen("pen", 1, QInputDevice::DeviceType::Stylus,
                              QPointingDevice::PointerType::Pen, QInputDevice::Capability::Pressure,
                              1, 1);
    BrushingTool::setBrushSize(40);
    // The event carries a pressure of 0.25, so with the preference on a size of 40 becomes 40 *
    // 0.25 = 10.
    for (const auto& [wanted, size] : {std::pair(false, 40), std::pair(true, 10)}) {
        AppPreferences::instance()->setUseTabletPressure(wanted);
        QTabletEvent event(QEvent::TabletMove, &pen, {}, {}, 0.25, 0, 0, 0, 0, 0, {}, {}, {});
        QCoreApplication::sendEvent(&canvas(), &event);
        // Qt turns a tablet event into a mouse event only if it is left unaccepted, and the
        // strokes depend on those mouse events.
        EXPECT_FALSE(event.isAccepted());
        EXPECT_EQ(BrushingTool::brushSize(), size);
    }
}

TEST_F(BrushingOnTheCanvas, TheStatusBarNamesTheRunningCommandAndThenFallsSilent)
{
    const auto* activity = window().findChild<QLabel*>("Activity");
    QStringList shown;
    // Declared after the list, this object is destroyed before it and cuts the connection, so no
    // late signal can write to a list that is gone.
    const QObject watching;
    QObject::connect(KestrixThread::instance(), &KestrixThread::commandStarted, &watching,
                     [&] { shown.append(activity->text()); });
    eraseAt(OnGround);
    settle();
    EXPECT_EQ(shown, QStringList({"Brushing...", "Creating Cut-out..."}));
    EXPECT_EQ(activity->text(), "");
}

} // namespace
