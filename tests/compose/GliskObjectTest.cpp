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
#include "document/SavedCutoutState.h"
#include "fixtures/DialogAnswers.h"
#include "fixtures/Files.h"

#include <QImageReader>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <gmock/gmock.h>

namespace {

GliskObject& composition()
{
    return *GliskObject::instance();
}

QImage emptyComposition()
{
    return plainPicture({400, 300}, Qt::white).toImage();
}

void printTo(const QString& file)
{
    DialogAnswers dialogs;
    dialogs.answer<QPrintDialog>([file](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(file);
        dialog.done(QDialog::Accepted);
    });
    composition().printSlot();
}

TEST(Export, ANewCompositionIsPlainWhiteInTheFormatOfTheSuffix)
{
    const std::pair<const char*, const char*> files[] = {
        {"a.png", "png"}, {"b.JPG", "jpeg"}, {"c.d.bmp", "bmp"}};

    Studio studio;
    for (const auto& [name, format] : files) {
        ASSERT_TRUE(composition().saveFinalImage(scratchPath(name)));
        EXPECT_EQ(QImageReader::imageFormat(scratchPath(name)), format);
        EXPECT_EQ(QImage(scratchPath(name)), emptyComposition()) << name;
    }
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
    const QImage whileEditing = finalPicture();
    EXPECT_TRUE(bubble->isSelected());

    studio.click({5, 5});
    EXPECT_EQ(finalPicture(), whileEditing);

    cutout->setSelected(true);
    studio.view->setZoomProportion(1, {200, 150});
    studio.view->grab();
    EXPECT_EQ(finalPicture(), whileEditing);
    EXPECT_NE(whileEditing, emptyComposition());
}

TEST(Export, AFailureSaysWhyAndLeavesTheOldFileAndTheModifiedMark)
{
    Studio studio;
    studio.addSquare({0, 0});
    const QString report = writeFile(scratchPath("report.pdf"), "precious");
    // Too wide for JPEG, which only the writer finds out.
    const QString photo = writeFile(scratchPath("photo.jpg"), "precious");
    ItemController::instance()->setCanvasSize({66'000, 1});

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
    item->setPos(0, 0);
    EXPECT_FALSE(composition().isModified());
}

TEST(NewComposition, AsksFirstAndThenStartsEmptyAndUnmodified)
{
    Studio studio;
    studio.addBubble();
    ItemController::instance()->setBackdropPixmapSlot(plainPicture({5, 5}, Qt::blue), {640, 480});
    const QImage before = finalPicture();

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
        studio.closeCutout = [&] {
            if (wasPlaced)
                CreateCutoutItemCommand(kept, *placedState).execute();
            else
                CreateCutoutItemCommand(kept, std::make_unique<SavedCutoutState>()).execute();
            return true;
        };

        EXPECT_TRUE(composition().newComposition());

        ASSERT_EQ(GliskItem::allGraphicsItems().size(), 1);
        const CutoutItem* item = GliskItem::asCutoutItem(GliskItem::selectedItem());
        EXPECT_EQ(item->savedState()->cutoutItem(), item);
        EXPECT_EQ(finalPicture().pixelColor(200, 150), Qt::green);
        EXPECT_TRUE(composition().isModified());
    }
}

TEST(Printing, PutsThePictureOnOnePage)
{
    Studio studio;
    printTo(scratchPath("page.pdf"));

    const QString page = QString::fromLatin1(contentOf(scratchPath("page.pdf")));
    EXPECT_TRUE(page.contains(QRegularExpression(R"(/Width 400\s+/Height 300)")));
    EXPECT_TRUE(page.contains("/Count 1"));
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST(Printing, WarnsWhenThePrinterCannotBeOpenedButNotWhenCancelled)
{
    Studio studio;
    DialogAnswers dialogs;
    composition().printSlot();
    EXPECT_TRUE(dialogs.takeMessages().isEmpty());

    dialogs.answer<QPrintDialog>([](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(scratchPath("missing/page.pdf"));
        dialog.done(QDialog::Accepted);
    });
    composition().printSlot();
    EXPECT_EQ(dialogs.takeMessages().size(), 1);
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST(Preview, ShowsThePictureAndReopensWhereItClosed)
{
    Studio studio;
    studio.addSquare({0, 0});
    const QRect place(60, 70, 500, 400);

    DialogAnswers dialogs;
    dialogs.answer<FinalImagePreviewDialog>([&](QDialog& preview) {
        EXPECT_EQ(preview.findChild<QLabel*>()->pixmap().toImage(), finalPicture());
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
    EXPECT_TRUE(finalPicture().isNull());
}

} // namespace
