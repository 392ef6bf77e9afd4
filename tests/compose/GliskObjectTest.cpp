/*
 * Checks how a composition leaves the program, as an image file, a printed page or a preview, and
 * when it counts as modified, is started anew or is torn down. Most tests open a Studio first,
 * since the composition and the controllers are reached through global instances that it sets up.
 * They then change items through the Studio and compare pictures pixel by pixel, with
 * finalPicture() giving the present state and emptyComposition() the blank one. Dialogs are
 * answered by DialogAnswers, whose answers have to be queued before the command that opens the
 * dialog.
 */
#include "compose/output/GliskObject.h"

#include "compose/CutoutController.h"
#include "compose/GliskWidget.h"
#include "compose/ItemController.h"
#include "compose/Studio.h"
#include "compose/commands/CompositionCommands.h"
#include "compose/commands/CreateCutoutItemCommand.h"
#include "compose/items/CutoutItem.h"
#include "compose/items/SpeechBubbleItem.h"
#include "compose/output/FinalImagePreviewDialog.h"
#include "compose/output/PictureOutput.h"
#include "document/SavedCutoutState.h"
#include "fixtures/DialogAnswers.h"
#include "fixtures/Files.h"

#include <QImageReader>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The instance is dereferenced unchecked, so a Studio has to be alive when this is called.
GliskObject& composition()
{
    return *GliskObject::instance();
}

// A fresh canvas is 400 by 300 and white, which the export and new-composition tests rely on.
QImage emptyComposition()
{
    return plainPicture({400, 300}, Qt::white).toImage();
}

/// Answers the warnings that were shown.
QStringList printTo(const QString& file)
{
    DialogAnswers dialogs;
    dialogs.answer<QPrintDialog>([file](QPrintDialog& dialog) {
        // Printing to PDF needs no real printer and leaves a file that the tests can read.
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(file);
        // Calling done() closes the dialog with the result directly, without running the dialog's
        // own accept().
        dialog.done(QDialog::Accepted);
    });
    composition().printSlot();
    // The override cursor belongs to the whole application, so one left behind would outlast the
    // print job, whether that succeeded or failed.
    EXPECT_FALSE(QApplication::overrideCursor());
    return dialogs.takeMessages();
}

TEST(Export, ANewCompositionIsPlainWhiteInTheFormatOfTheSuffix)
{
    // The suffix counts in either case, and for "c.d.bmp" it is the part after the last dot that
    // decides.
    const std::pair<const char*, const char*> files[] = {
        {"a.png", "png"}, {"b.JPG", "jpeg"}, {"c.d.bmp", "bmp"}};

    Studio studio;
    for (const auto& [name, format] : files) {
        ASSERT_TRUE(composition().saveFinalImage(scratchPath(name)));
        EXPECT_EQ(QImageReader::imageFormat(scratchPath(name)), format);
        // One flat white survives even JPEG unchanged, so an exact comparison holds for all three
        // formats.
        EXPECT_EQ(QImage(scratchPath(name)), emptyComposition()) << name;
    }
    // Uncompressed, 400 x 300 pixels at three bytes each would take 360,000 bytes.
    EXPECT_LT(contentOf(scratchPath("a.png")).size(), 5000) << "not compressed";
}

TEST(Export, IsTheSameAtAnyZoomAndWhateverIsSelectedOrBeingEdited)
{
    Studio studio;
    CutoutItem* cutout = studio.addCutout(plainPicture({900, 700}, Qt::red));
    cutout->rotateTo({0, 0}, {});
    cutout->setTintStrength(0.5);
    studio.addText();
    SpeechBubbleItem* bubble = studio.addBubble();
    // Taken while the bubble is still selected, as the next line confirms, so a frame, handle or
    // text cursor in the export would show up in the later comparisons.
    const QImage whileEditing = finalPicture();
    EXPECT_TRUE(bubble->isSelected());

    studio.click({5, 5});
    EXPECT_EQ(finalPicture(), whileEditing);

    cutout->setSelected(true);
    studio.view->setZoomProportion(1, {200, 150});
    // Grabbing makes the view paint at the new zoom, so anything the items keep from screen
    // painting is in place before the next export.
    studio.view->grab();
    EXPECT_EQ(finalPicture(), whileEditing);
    // Without this, exports that were all blank would pass as equal.
    EXPECT_NE(whileEditing, emptyComposition());
}

// A screen's scale is fixed when the application starts, so the test runs itself again.
TEST(Export, IsTheSameOnAnyScreen)
{
    Studio studio;
    studio.addCutout(plainPicture({900, 700}, Qt::red))->rotateTo({0, 0}, {});
    studio.addBubble();
    // The parent finds no EXPORT_TO and saves to its own file, while a child saves where the
    // variable points.
    const QString ownFile = qEnvironmentVariable("EXPORT_TO", scratchPath("here.png"));
    ASSERT_TRUE(composition().saveFinalImage(ownFile));
    // A child stops here; going on, it would start children of its own without end.
    if (qEnvironmentVariableIsSet("EXPORT_TO"))
        return;

    for (const char* screen : {"QT_SCALE_FACTOR=2", "QT_FONT_DPI=120"}) {
        const QString file = scratchPath("there.png");
        // The variable is set through env for the child alone, and the exit code 0 says that the
        // test passed there too.
        ASSERT_EQ(QProcess::execute("env",
                                    {screen, "EXPORT_TO=" + file, qApp->applicationFilePath(),
                                     "--gtest_filter=Export.IsTheSameOnAnyScreen"}),
                  0);
        // The files are compared as a bool, so a mismatch names the screen instead of dumping two
        // pictures as bytes.
        EXPECT_TRUE(contentOf(file) == contentOf(ownFile)) << screen;
    }
}

TEST(Export, AFailureSaysWhyAndLeavesTheOldFileAndTheModifiedMark)
{
    Studio studio;
    studio.addSquare({0, 0});
    const QString report = writeFile(scratchPath("report.pdf"), "precious");
    // Too wide for JPEG, which only the writer finds out.
    const QString photo = writeFile(scratchPath("photo.jpg"), "precious");
    // JPEG keeps its width in 16 bits, so 65,535 is the most it can hold. A height of 1 keeps the
    // oversized picture small in memory.
    ItemController::instance()->setCanvasSize({66'000, 1});

    // Three ways to fail: a suffix that is no picture format, a picture its format cannot hold,
    // and a folder that does not exist.
    for (const QString& name : {report, photo, scratchPath("missing/picture.png")}) {
        QString error;
        EXPECT_FALSE(composition().saveFinalImage(name, &error)) << qPrintable(name);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(composition().isModified());
    }
    EXPECT_EQ(contentOf(report), "precious");
    EXPECT_EQ(contentOf(photo), "precious");
}

TEST(Composition, IsModifiedWhileThePictureDiffersFromTheSavedOne)
{
    Studio studio;
    EXPECT_FALSE(composition().isModified());
    CutoutItem* item = studio.addSquare({0, 0});
    EXPECT_TRUE(composition().isModified());

    ASSERT_TRUE(composition().saveFinalImage(scratchPath("saved.jpg")));
    EXPECT_FALSE(composition().isModified());
    item->setPos(1, 0);
    EXPECT_TRUE(composition().isModified());
    // Returning to the saved position clears the mark, so it rests on comparing pictures and not
    // on whether an edit took place.
    item->setPos(0, 0);
    EXPECT_FALSE(composition().isModified());
}

TEST(NewComposition, AsksFirstAndThenStartsEmptyAndUnmodified)
{
    Studio studio;
    studio.addBubble();
    // Both the backdrop and the canvas size now differ from a fresh composition, so starting anew
    // has to restore the two of them.
    ItemController::instance()->setBackdropPixmapSlot(plainPicture({5, 5}, Qt::blue), {640, 480});
    const QImage before = finalPicture();

    // The Studio passes this answer on from createCutoutItemCancelled(). A refusal has to leave
    // the whole composition as it was.
    studio.closeCutout = [] { return false; };
    EXPECT_FALSE(composition().newComposition());
    EXPECT_EQ(finalPicture(), before);

    studio.closeCutout = [] { return true; };
    EXPECT_TRUE(composition().newComposition());
    EXPECT_EQ(finalPicture(), emptyComposition());
    EXPECT_FALSE(composition().isModified());
    EXPECT_TRUE(composition().isCompositionActive());
}

TEST(NewComposition, StartsWithTheCutoutThatTheUserChoseToKeep)
{
    Studio studio;
    const QPixmap kept = plainPicture({10, 10}, Qt::green);
    for (const bool wasPlaced : {false, true}) {
        SavedCutoutState* placedState = studio.addSquare({0, 0})->savedState();
        // Runs inside newComposition(), so the kept cutout is placed while the old composition is
        // being replaced and has to outlive that.
        studio.closeCutout = [&] {
            if (wasPlaced)
                CreateCutoutItemCommand(kept, *placedState).execute();
            else
                CreateCutoutItemCommand(kept, std::make_unique<SavedCutoutState>()).execute();
            return true;
        };

        EXPECT_TRUE(composition().newComposition());

        // The square from the top of the loop has to be gone and the kept cutout has to stay. The
        // assertion also guards the item pointer used below.
        ASSERT_EQ(GliskItem::allGraphicsItems().size(), 1);
        const CutoutItem* item = GliskItem::asCutoutItem(GliskItem::selectedItem());
        EXPECT_EQ(item->savedState()->cutoutItem(), item);
        // This is the middle of the 400 by 300 canvas. The earlier square covered 0 to 100, so its
        // place is not what makes the pixel green.
        EXPECT_EQ(finalPicture().pixelColor(200, 150), Qt::green);
        EXPECT_TRUE(composition().isModified());
    }
}

TEST(Printing, PutsThePictureOnOnePage)
{
    Studio studio;
    EXPECT_TRUE(printTo(scratchPath("page.pdf")).isEmpty());

    // Latin-1 turns each byte into one character, so binary parts of the PDF cannot upset the
    // search.
    const QString page = QString::fromLatin1(contentOf(scratchPath("page.pdf")));
    // The picture is embedded with its own 400 by 300 pixels, not resampled to the resolution of
    // the page.
    EXPECT_TRUE(page.contains(QRegularExpression(R"(/Width 400\s+/Height 300)")));
    EXPECT_TRUE(page.contains("/Count 1"));
}

TEST(Printing, CentresThePictureAndOnlyEverShrinksIt)
{
    const QRect page(0, 0, 801, 1001);
    // QRect puts the centre of this page at (400, 500), so the corner lies at 400 - 200 = 200 and
    // 500 - 150 = 350.
    EXPECT_EQ(placeOnPage({400, 300}, page), QRectF(200, 350, 400, 300));
    // The height sets the scale, 1001 / 2002 = 0.5, which gives 200 by 1001. The corner is then at
    // 400 - 100 = 300 and 500 - 500.5 = -0.5.
    EXPECT_EQ(placeOnPage({400, 2002}, page), QRectF(300, -0.5, 200, 1001));
}

TEST(Printing, WarnsWhenThePrinterCannotBeOpenedButNotWhenCancelled)
{
    Studio studio;
    EXPECT_EQ(printTo(scratchPath("missing/page.pdf")).size(), 1);

    // No answer is queued here, which stands for a user who cancels the dialog.
    DialogAnswers cancels;
    composition().printSlot();
    EXPECT_TRUE(cancels.takeMessages().isEmpty());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST(Preview, ShowsTheMiddleOfThePictureAndReopensWhereItClosed)
{
    Studio studio;
    studio.addSquare({0, 0});
    const QRect place(60, 70, 500, 400);

    DialogAnswers dialogs;
    // The two answers are used in turn, one for each run of the command below.
    dialogs.answer<FinalImagePreviewDialog>([&](QDialog& preview) {
        const auto* picture = preview.findChild<QLabel*>();
        EXPECT_EQ(picture->pixmap().toImage(), finalPicture());
        // The visible region is in the label's own coordinates, so its centre tells which part of
        // the picture is scrolled into view. Three pixels allow for rounding.
        EXPECT_TRUE(isNear(picture->visibleRegion().boundingRect().center(), {200, 150}, 3));
        preview.setGeometry(place);
        preview.accept();
    });
    dialogs.answer<FinalImagePreviewDialog>([&](QDialog& preview) {
        EXPECT_EQ(preview.geometry(), place);
        preview.accept();
    });
    PreviewFinalImageCommand().execute();
    PreviewFinalImageCommand().execute();
}

TEST(Composition, GoesAwayWithItsViewWhateverIsOpen)
{
    {
        Studio studio;
        studio.addSquare({0, 0});
        studio.addBubble();
        CanvasSettingsCommand().execute();
    }
    EXPECT_TRUE(GliskItem::allGraphicsItems().isEmpty());
    EXPECT_FALSE(ItemController::instance());
    EXPECT_FALSE(CutoutController::instance());
    // With no composition there is nothing to render, and the result is a null picture instead of
    // a crash.
    EXPECT_TRUE(finalPicture().isNull());
}

} // namespace
