/*
 * Follows a cut-out from the canvas to the composition and back. Finishing places the work as an
 * item or updates the item being edited, and editing an item loads its saved work into the canvas
 * again. The tests tell the cases apart by the number of placed items, by a transparent hole in
 * the middle of an item and by the status of pixels. Answers to dialogs are lined up before the
 * action that opens them.
 */
#include "WindowTest.h"

#include "compose/GliskWidget.h"
#include "compose/items/CutoutItem.h"
#include "document/FileHandler.h"
#include "document/SavedCutoutState.h"
#include "fixtures/WaitUntil.h"
#include "model/commands/KestrixThread.h"
#include "picture/NamedImage.h"
#include "ui/canvas/ZoZoomWidget.h"

namespace {

class HandOver : public WindowTest {
protected:
    void finish() const { press(QKeySequence("Ctrl+Return")); }

    void edit(CutoutItem* item) const
    {
        // Tab 1 is the composition and tab 0 the canvas. The item has to be selected there before
        // the shortcut is pressed, because the command works on the selection.
        clickTab(1);
        item->setSelectedExclusive(true);
        QCoreApplication::processEvents();
        press(QKeySequence("Ctrl+E"));
        settle();
    }

    /// The middle of the orange on the compose view, in its pixels.
    QPointF discCentreOnScreen() const
    {
        const QImage shown = window().composeView()->grab().toImage();
        QPointF sum;
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor colour = shown.pixelColor(x, y);
                // A pixel counts as orange if its three channels differ from the disc's by less
                // than 30 in total. The result is the average position: pixels at (10, 4) and (12,
                // 4) give (11, 4).
                if (std::abs(colour.red() - Disc.red()) + std::abs(colour.green() - Disc.green())
                        + std::abs(colour.blue() - Disc.blue())
                    < 30) {
                    sum += QPointF(x, y);
                    ++count;
                }
            }
        }
        EXPECT_GT(count, 100) << "the disc is in view";
        // Without a match the check above has already failed, and the origin is returned to avoid
        // dividing by zero.
        return count ? sum / count : QPointF();
    }

    static bool hasHole(const CutoutItem* item)
    {
        const QImage picture = item->pixmap().toImage();
        // The crop fits around the disc, so a dot erased at the disc's centre ends up in the
        // middle of the item.
        return qAlpha(picture.pixel(picture.rect().center())) == 0;
    }
};

TEST_F(HandOver, FinishWaitsForQueuedStrokesAndPlacesTheCroppedCutoutInView)
{
    // Not even the analysis has run when Finish is clicked.
    FileHandler::instance()->loadImage(NamedImage(photo()));
    // Waiting for the tool instead of calling settle() leaves work in the queue, which is what
    // Finish has to cope with.
    ASSERT_TRUE(waitUntil([] { return ZoTool::current()->name() == "Flood Erase"; }));
    floodTheGround();
    click(actions().finish);

    ASSERT_EQ(placedCutouts().size(), 1);
    const CutoutItem* item = placedCutouts().first();
    // The disc is all that remains, so the crop is about one diameter wide and starts one radius
    // left of the centre.
    EXPECT_NEAR(item->pixmap().width(), 2 * Radius, 8);
    EXPECT_NEAR(item->pixmap().height(), 2 * Radius, 8);
    EXPECT_NEAR(item->savedState()->cropOrigin().x(), Centre.x() - Radius, 4);
    EXPECT_EQ(tab(), ViewTab::Compose);
    EXPECT_FALSE(model().hasImage());

    settle();
    const QPointF middle = window().composeView()->visibleSceneRect().center();
    EXPECT_LT(QLineF(item->sceneBoundingRect().center(), middle).length(), 3);
}

TEST_F(HandOver, FinishMakesAnewACutoutThatWasCancelled)
{
    open(photo());
    const QObject watching;
    QObject::connect(
        &model(), &ZoModel::kxUndoStackChanged, &watching,
        [] { KestrixThread::instance()->cancelCommandsSlot(); }, Qt::SingleShotConnection);
    eraseAt(Centre);
    settle();
    // The erased spot is still opaque, which proves that the cut-out is out of date before Finish
    // is pressed.
    ASSERT_EQ(alphaAt(Centre), 255);

    finish();
    ASSERT_EQ(placedCutouts().size(), 1);
    EXPECT_TRUE(hasHole(placedCutouts().first()));
}

TEST_F(HandOver, AWhollyErasedPictureMakesNoItemAndStaysOpen)
{
    open(photo());
    BrushingTool::setBrushSize(400);
    eraseAt(Centre);
    finish();
    expectMessage("whole picture has been erased");
    EXPECT_TRUE(placedCutouts().isEmpty());
    // The picture stays open on its tab, so the user can still undo the erasing.
    EXPECT_TRUE(model().hasImage());
    EXPECT_EQ(tab(), ViewTab::Cutout);
}

TEST_F(HandOver, AnEditedItemKeepsItsPlaceAndLookAndAClonesWorkIsItsOwn)
{
    placeTheDisc();
    CutoutItem* first = placedCutouts().first();
    first->moveTopLeftTo({20, 30});
    first->rotateTo({0, 0}, {});
    first->setTintStrength(0.5);
    const QTransform placement = first->sceneTransform();
    // In the composition this shortcut adds a copy: the list grows from one item to two.
    press(QKeySequence("Ctrl+X"));
    ASSERT_EQ(placedCutouts().size(), 2);
    CutoutItem* clone = placedCutouts().last();

    edit(first);
    EXPECT_EQ(tab(), ViewTab::Cutout);
    EXPECT_EQ(statusAt(OnGround), KxStatusDelete);
    eraseAt(Centre);
    finish();

    // The same two pointers in the same order show that finishing changed the item in place and
    // did not replace it.
    EXPECT_EQ(placedCutouts(), QList({first, clone}));
    EXPECT_TRUE(hasHole(first));
    EXPECT_EQ(first->sceneTransform(), placement);
    EXPECT_EQ(first->tintStrength(), 0.5);

    edit(clone);
    // The clone was made before the hole, so its own saved work must still hold the disc.
    EXPECT_EQ(statusAt(Centre), KxStatusKeep);
    edit(first);
    EXPECT_EQ(statusAt(Centre), KxStatusDelete);
}

TEST_F(HandOver, AnEditedCutoutsHistoryStartsWithItsWork)
{
    placeTheDisc();
    edit(placedCutouts().first());
    EXPECT_FALSE(actions().undo->isEnabled());
    // The key is pressed although the action is disabled, since undoing here would strip the
    // loaded work from the picture.
    press(QKeySequence::Undo);
    settle();
    EXPECT_EQ(statusAt(OnGround), KxStatusDelete) << "the work came back to stay";

    eraseAt(Centre);
    settle();
    ASSERT_TRUE(actions().undo->isEnabled());
    press(QKeySequence::Undo);
    settle();
    EXPECT_EQ(statusAt(Centre), KxStatusKeep);
    // Only the new stroke is undone, and the work that came with the item remains as the bottom of
    // the history.
    EXPECT_EQ(statusAt(OnGround), KxStatusDelete);
    EXPECT_FALSE(actions().undo->isEnabled());

    press(QKeySequence::Redo);
    settle();
    EXPECT_EQ(statusAt(Centre), KxStatusDelete);
}

TEST_F(HandOver, AReEditedCutoutGrowsAroundItsSubject)
{
    const struct {
        const char* edge;
        // Twelve pixels beyond the rim lies outside the old crop. Growth on the left or at the top
        // moves the crop's origin, so the item must shift to make up for it.
        QPoint besideIt;
    } edges[] = {{"left", {Centre.x() - Radius - 12, Centre.y()}},
                 {"top", {Centre.x(), Centre.y() - Radius - 12}}};

    for (const auto& [edge, besideIt] : edges) {
        placeTheDisc();
        CutoutItem* item = placedCutouts().first();
        // On a rotated item that shift has to follow the item's own axes, which an upright item
        // would not reveal.
        item->rotateTo(item->sceneBoundingRect().bottomRight(), {});
        settle();
        const QSize pictureBefore = item->pixmap().size();
        const QPointF discBefore = discCentreOnScreen();

        edit(item);
        press(Qt::Key_R);
        stroke({besideIt});
        finish();
        settle();

        EXPECT_GT(item->pixmap().width() * item->pixmap().height(),
                  pictureBefore.width() * pictureBefore.height())
            << edge << ": the ground beside the disc is part of the cut-out now";
        EXPECT_LE(QLineF(discCentreOnScreen(), discBefore).length(), 2) << edge;
        // The next pass takes the first placed item, which must be its own.
        delete item;
    }
}

TEST_F(HandOver, WorkWhoseItemWasDeletedInMidEditBecomesANewItem)
{
    placeTheDisc();
    edit(placedCutouts().first());
    eraseAt(Centre);
    // The canvas is showing, so the key must not delete the item that is still selected on the
    // other tab.
    press(QKeySequence::Delete);
    ASSERT_EQ(placedCutouts().size(), 1) << "the compose tab's keys reached into this one";
    clickTab(1);
    QCoreApplication::processEvents();
    press(QKeySequence::Delete);
    ASSERT_TRUE(placedCutouts().isEmpty());

    clickTab(0);
    // The item to update is gone, so the work has to be placed anew or it would be lost.
    finish();
    ASSERT_EQ(placedCutouts().size(), 1);
    EXPECT_TRUE(hasHole(placedCutouts().first()));
}

TEST_F(HandOver, AnUnrelatedCutoutNeverReplacesTheItemThatWasEditedOrFailedToLoad)
{
    placeTheDisc();
    CutoutItem* disc = placedCutouts().first();
    edit(disc);
    // Opening another picture ends the link to the edited item, so finishing must add a second
    // one.
    open(photo());
    eraseAt(Centre);
    finish();
    EXPECT_EQ(placedCutouts().size(), 2);

    open(photo());
    // With its saved work damaged, the item cannot be loaded. The picture opened just before stays
    // on the canvas and must not be taken for the item's work.
    writeFile(disc->savedState()->fileName(), "damaged");
    edit(disc);
    expectMessage("not of the correct format");
    EXPECT_EQ(tab(), ViewTab::Compose);
    clickTab(0);
    eraseAt(Centre);
    finish();
    EXPECT_EQ(placedCutouts().size(), 3);
    EXPECT_FALSE(hasHole(disc));
}

TEST_F(HandOver, EditingAsksBeforeItLoadsOverACutoutInProgress)
{
    placeTheDisc();
    CutoutItem* disc = placedCutouts().first();
    open(photo());
    eraseAt(Centre);

    dialogs.press(QMessageBox::Cancel);
    edit(disc);
    expectMessage("You have modified your cut-out");
    // After Cancel the erased centre is still there. The disc's own work would show Keep.
    EXPECT_EQ(statusAt(Centre), KxStatusDelete);

    dialogs.press(QMessageBox::Save);
    edit(disc);
    expectMessage("You have modified your cut-out");
    ASSERT_EQ(placedCutouts().size(), 2);
    // Save places the work in progress as an item of its own before the disc is loaded.
    EXPECT_TRUE(hasHole(placedCutouts().last()));
    EXPECT_EQ(statusAt(Centre), KxStatusKeep);

    // Asking to edit what is being edited only goes back to it.
    eraseAt(Centre);
    edit(disc);
    EXPECT_EQ(tab(), ViewTab::Cutout);
    // Loading the disc again would have reset this spot to Keep.
    EXPECT_EQ(statusAt(Centre), KxStatusDelete);
}

TEST_F(HandOver, NewCutoutMovesTheCurrentOneOntoTheCompositionFirst)
{
    open(photo());
    eraseAt(Centre);
    // Two answers are lined up, for the question first and the file dialog after it. The new
    // picture has a size of its own, so it cannot be mistaken for the old one.
    dialogs.press(QMessageBox::Ok).chooseFile(photoFile("next.png", {300, 200}));
    press(QKeySequence("Ctrl+Shift+O"));
    expectMessage("proceed with a new cutout");
    settle();

    ASSERT_EQ(placedCutouts().size(), 1);
    EXPECT_TRUE(hasHole(placedCutouts().first()));
    EXPECT_EQ(canvas().view().pictureSize(), QSize(300, 200));
    EXPECT_EQ(tab(), ViewTab::Cutout);
}

TEST_F(HandOver, ExportingFromTheCanvasExportsTheCutoutThatItShows)
{
    open(photo());
    floodTheGround();
    dialogs.chooseFile(scratchPath("out.png"));
    press(QKeySequence("Ctrl+S"));

    const QImage exported(scratchPath("out.png"));
    // The export keeps the picture's full size, unlike an item, which is cropped. Erased ground
    // comes out white.
    ASSERT_EQ(exported.size(), QSize(400, 300));
    EXPECT_EQ(exported.pixelColor(200, 150), Disc);
    EXPECT_EQ(exported.pixelColor(5, 5), Qt::white);
    // close() returns false if the window refuses, so an exported cut-out must not hold it open.
    EXPECT_TRUE(window().close());
}

} // namespace
