/*
 * Follows a cut-out on the canvas through tinting, shrinking, editing, cloning and deletion. Most
 * tests put an item into a Studio, act on it by key press or command, and compare the rendered
 * final picture or the item's geometry. Each item carries a saved state with a work file, and the
 * later tests check that the state follows the item through edits, is copied for a clone, and that
 * its file goes when the item does.
 */
#include "compose/items/CutoutItem.h"

#include "compose/ItemController.h"
#include "compose/Studio.h"
#include "compose/commands/CreateCutoutItemCommand.h"
#include "document/SavedCutoutState.h"
#include "fixtures/DialogAnswers.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace {

// Allows each channel to be off by 2, which covers rounding in blending and scaling. Alpha is not
// compared.
testing::AssertionResult isAbout(const QColor& actual, const QColor& expected)
{
    if (std::abs(actual.red() - expected.red()) <= 2
        && std::abs(actual.green() - expected.green()) <= 2
        && std::abs(actual.blue() - expected.blue()) <= 2)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << qPrintable(actual.name() + " is not " + expected.name());
}

std::unique_ptr<SavedCutoutState> stateWithAFile()
{
    return SavedCutoutState().clone();
}

TEST(CutoutItem, TintMixesInAnOpaqueColourAndKeepsSoftEdges)
{
    // At strength 0.25 red keeps 255 * 0.75 = 191 and blue gains 255 * 0.25 = 64. The
    // half-transparent red turns fully blue but keeps its alpha of 128, so white shows through as
    // 127 in red and green.
    const struct {
        QColor picture;
        float strength;
        QColor onWhite;
    } cases[] = {{Qt::red, 0, Qt::red},
                 {Qt::red, 0.25, {191, 0, 64}},
                 {Qt::red, 1, Qt::blue},
                 {{255, 0, 0, 128}, 1, {127, 127, 255}},
                 {Qt::transparent, 1, Qt::white}};

    Studio studio;
    for (const auto& [picture, strength, onWhite] : cases) {
        // The item goes at the end of each round, so the next one is drawn on an empty canvas.
        const std::unique_ptr<CutoutItem> item(studio.addSquare({0, 0}, picture));
        // The colour's own alpha of 10 must make no difference; only the strength counts.
        item->setTintColour({0, 0, 255, 10});
        item->setTintStrength(strength);
        EXPECT_TRUE(isAbout(finalPicture().pixelColor(50, 50), onWhite)) << strength;
    }
}

TEST(CutoutItem, FineDetailShrinksToItsAverage)
{
    // One column in four is white, so the average is 255 / 4, about 64. Picking single pixels
    // while shrinking would give black or white columns instead.
    QImage hairs(800, 800, QImage::Format_RGB32);
    for (int y = 0; y < hairs.height(); ++y) {
        for (int x = 0; x < hairs.width(); ++x)
            hairs.setPixelColor(x, y, x % 4 == 0 ? Qt::white : Qt::black);
    }
    Studio studio;
    studio.addCutout(QPixmap::fromImage(hairs));

    const QImage picture = finalPicture();
    for (int x = 190; x < 210; ++x)
        EXPECT_TRUE(isAbout(picture.pixelColor(x, 150), {64, 64, 64})) << x;
}

TEST(CutoutItem, AnEditedPictureComesBackIntoItsItem)
{
    Studio studio;
    CutoutItem* item = studio.addSquare({100, 100}, Qt::red);
    item->setTransform(QTransform::fromScale(2, 2));
    item->setTintColour(Qt::blue);
    item->setTintStrength(0.5);
    // Draws the old picture once, so that anything kept from that drawing would show up in the
    // check after the edit.
    finalPicture();

    studio.press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(studio.editedState, item->savedState());
    // An empty picture must leave the item as it is.
    CreateCutoutItemCommand({}, *studio.editedState).execute();
    EXPECT_EQ(item->pixmap().size(), QSize(100, 100));
    CreateCutoutItemCommand(plainPicture({50, 20}, Qt::green), *studio.editedState).execute();

    EXPECT_EQ(GliskItem::allGraphicsItems().size(), 1);
    // At twice its size the new picture covers 100 to 200 across and 100 to 140 down, so this is
    // its middle. Half green and half blue shows that the tint has survived the edit.
    EXPECT_TRUE(isAbout(finalPicture().pixelColor(150, 120), {0, 127, 127}));
    EXPECT_THAT(
        studio.handlePositions(),
        testing::UnorderedElementsAre(QPointF(100, 100), QPointF(100, 140), QPointF(200, 140)));
}

TEST(CutoutItem, AnEditedPictureKeepsThePhotoWhereItWasWhicheverEdgesMoved)
{
    const struct {
        const char* placement;
        QTransform transform;
    } placements[] = {{"plain", {}},
                      {"turned and scaled", QTransform().rotate(30).scale(1.5, 0.75)},
                      {"mirrored", QTransform::fromScale(-2, 1)}};
    // Where each edit's crop begins in the photo, and its size: smaller at the top left, larger
    // again, then larger at the bottom right only.
    const std::pair<QPoint, QSize> crops[] = {
        {{40, 30}, {60, 70}}, {{10, 5}, {120, 110}}, {{10, 5}, {150, 140}}};
    // Lies inside all three crops, so it can be followed through each edit.
    constexpr QPointF InThePhoto(55.5, 45.5);

    Studio studio;
    for (const auto& [placement, transform] : placements) {
        CutoutItem* item = studio.addSquare({300, 200}, Qt::red);
        item->setTransform(transform);
        QPoint origin(0, 0);
        // Measured once, before the first edit, so that small shifts from several edits would add
        // up and be noticed.
        const QPointF onCanvas = item->mapToScene(InThePhoto - origin);
        for (const auto& [cropOrigin, cropSize] : crops) {
            // The command must find the new origin in the state. For the plain item the first crop
            // moves the position from (300, 200) to (340, 230), and the second back to (310, 205).
            item->savedState()->setCropOrigin(cropOrigin);
            CreateCutoutItemCommand(plainPicture(cropSize, Qt::green), *item->savedState())
                .execute();
            const QPointF now = item->mapToScene(InThePhoto - cropOrigin);
            EXPECT_LT(QLineF(now, onCanvas).length(), 1e-6)
                << placement << " crop at " << cropOrigin.x() << ", " << cropOrigin.y();
            EXPECT_EQ(item->transform(), transform);
        }
        delete item;
    }
}

TEST(CutoutItem, ACloneLooksTheSameAndHasWorkOfItsOwn)
{
    Studio studio;
    ItemController::instance()->setCanvasSize({1000, 600});
    CutoutItem* source = studio.addSquare({100, 100});
    source->rotateTo({0, 100}, {});
    source->setOpacity(0.5);
    source->setTintStrength(0.5);
    source->savedState()->setCropOrigin({7, 9});
    // Taken while the source is alone, since a half-transparent clone on top would change the
    // colour.
    const QColor look = finalPicture().pixelColor(150, 150);

    studio.press(Qt::Key_X, Qt::ControlModifier);

    ASSERT_EQ(GliskItem::selectedItems().size(), 1);
    CutoutItem* clone = GliskItem::asCutoutItem(GliskItem::selectedItem());
    ASSERT_NE(clone, source);
    EXPECT_EQ(clone->transform(), source->transform());
    EXPECT_GT(clone->x(), source->x());
    EXPECT_GT(clone->zValue(), source->zValue());
    EXPECT_EQ(clone->savedState()->cutoutItem(), clone);
    EXPECT_EQ(clone->savedState()->cropOrigin(), QPoint(7, 9));

    const QPointF step = clone->pos() - source->pos();
    EXPECT_EQ(step, QPointF(30, 30)) << "a twentieth of the canvas's shorter side";
    // Without the source nothing shows through the clone, and its work file must not go with the
    // source's. The pixel compared is the earlier one moved by the step of 30.
    delete source;
    EXPECT_EQ(finalPicture().pixelColor(180, 180), look);
    EXPECT_TRUE(QFileInfo::exists(clone->savedState()->fileName()));
}

TEST(CutoutItem, ThereIsNoCloneButAWarningWhenTheWorkCannotBeCopied)
{
    Studio studio;
    CutoutItem* source = studio.addSquare({100, 100});
    // The old value is captured here, before the change below, and put back however the test ends.
    const auto restore = qScopeGuard([folder = qgetenv("TMPDIR")] { qputenv("TMPDIR", folder); });
    // No file can be created in /proc, so copying the work file fails.
    qputenv("TMPDIR", "/proc");

    DialogAnswers dialogs;
    studio.press(Qt::Key_X, Qt::ControlModifier);

    EXPECT_EQ(dialogs.takeMessages().size(), 1);
    EXPECT_EQ(GliskItem::allGraphicsItems().size(), 1);
    EXPECT_TRUE(source->isSelected());
}

TEST(CutoutItem, TheWorkFileGoesWithItsItemOrWithAnEmptyHandOver)
{
    Studio studio;
    for (const QPixmap& picture : {plainPicture({10, 10}, Qt::red), QPixmap()}) {
        auto state = stateWithAFile();
        // Read now, because the state is moved into the command.
        const QString file = state->fileName();

        CreateCutoutItemCommand(picture, std::move(state)).execute();
        EXPECT_EQ(QFileInfo::exists(file), !picture.isNull());
        studio.press(Qt::Key_Delete);

        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_TRUE(GliskItem::allGraphicsItems().isEmpty());
        EXPECT_TRUE(studio.handlePositions().isEmpty());
    }
}

} // namespace
