/*
 * Works items on the canvas with the mouse and keyboard and checks where they end up. The first
 * tests cover the handles of a selected item: where they appear, how they move, scale and turn it,
 * and how large they look. The others cover the stacking order and the placement of items, both
 * when they are added and when the canvas changes size. Positions are compared in scene
 * coordinates, where an added square is 100 by 100.
 */
#include "compose/GliskWidget.h"
#include "compose/ItemController.h"
#include "compose/ItemScene.h"
#include "compose/Studio.h"
#include "compose/items/CutoutItem.h"
#include "compose/items/SpeechBubbleItem.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Bottom first.
QList<QGraphicsItem*> stack()
{
    QList<QGraphicsItem*> items = GliskItem::allGraphicsItems();
    std::ranges::sort(items, {}, &QGraphicsItem::zValue);
    return items;
}

TEST(Handles, ShowOnTheCornersOfTheSelectedItemAndFollowADrag)
{
    Studio studio;
    CutoutItem* item = studio.addSquare({100, 100});
    // Bare canvas, so the click only clears the selection.
    studio.click({20, 20});
    EXPECT_TRUE(studio.handlePositions().isEmpty());

    studio.drag({150, 150}, {180, 140});

    EXPECT_TRUE(item->isSelected());
    EXPECT_THAT(studio.handlePositions(),
                UnorderedElementsAre(QPointF(130, 90), QPointF(130, 190), QPointF(230, 190)));
}

TEST(Handles, DoNotJumpWhenGrabbedOffCentre)
{
    Studio studio;
    CutoutItem* item = studio.addSquare({100, 100});
    // The grab is 3 left of the corner and 5 below it. The item must move by the 10 the pointer
    // travels, not leap to the pointer.
    studio.drag({97, 105}, {107, 105});
    EXPECT_TRUE(isNear(item->pos(), {110, 100}));
}

TEST(Handles, KeepTheirSizeOnScreenAndStayUpright)
{
    Studio studio;
    studio.addSquare({0, 0});
    studio.view->setZoomProportion(0.5, {200, 150});
    studio.addSquare({100, 100})->rotateTo({0, 0}, {});

    int handles = 0;
    for (const QGraphicsItem* item : studio.view->itemScene()->items()) {
        // Handles lie at a height of 9 or more, above the items themselves.
        if (item->zValue() < 9)
            continue;
        ++handles;
        const QTransform toScreen = item->deviceTransform(studio.view->viewportTransform());
        // Also shows that the handle is upright: turned by 45 degrees, its bounding box would be
        // about 45 wide.
        EXPECT_NEAR(toScreen.mapRect(item->boundingRect()).width(), 32, 1e-6);
    }
    EXPECT_EQ(handles, 6);
}

TEST(Handles, ScaleUniformlyAndMirrorPastAnEdge)
{
    // The square reaches from 100 to 200, and the larger of the two factors is used for both
    // directions. A drag to (300, 150) gives 2 and 0.5, so the item doubles. A drag to (90, 180)
    // gives -0.1 and 0.8, so it shrinks to 0.8 and is mirrored across its left edge, ending at 100
    // - 80 = 20.
    const struct {
        QPointF to;
        QPointF bottomRight;
    } drags[] = {{{300, 150}, {300, 300}},
                 {{120, 150}, {150, 150}},
                 {{90, 180}, {20, 180}},
                 {{160, 70}, {160, 40}},
                 // These would leave nothing of the item.
                 {{100, 100}, {200, 200}},
                 {{100, 40}, {200, 200}}};

    Studio studio;
    for (const auto& [to, bottomRight] : drags) {
        const std::unique_ptr<CutoutItem> item(studio.addSquare({100, 100}));
        studio.drag({200, 200}, to);
        EXPECT_TRUE(isNear(scenePoint(item.get(), &QRectF::topLeft), {100, 100}));
        EXPECT_TRUE(isNear(scenePoint(item.get(), &QRectF::bottomRight), bottomRight));
    }
}

TEST(Handles, TurnTheItemAboutItsCentreWhetherMirroredOrNot)
{
    Studio studio;
    for (const bool mirrored : {false, true}) {
        const std::unique_ptr<CutoutItem> item(studio.addSquare({150, 100}));
        if (mirrored)
            studio.drag({250, 200}, {140, 200});
        const QPointF centre = scenePoint(item.get(), &QRectF::center);
        const auto cornerAngle = [&] {
            return QLineF(centre, scenePoint(item.get(), &QRectF::bottomLeft)).angle();
        };

        studio.drag(scenePoint(item.get(), &QRectF::bottomLeft), centre + QPointF(-80, -60));
        // The angle runs anticlockwise from the right, and 80 left and 60 up is 143.13 degrees.
        EXPECT_NEAR(cornerAngle(), 143.13, 0.01) << mirrored;

        studio.drag(scenePoint(item.get(), &QRectF::bottomLeft), centre + QPointF(100, -35),
                    Qt::ShiftModifier);
        // The pointer is at about 19.3 degrees, and Shift brings the corner to 22.5.
        EXPECT_NEAR(cornerAngle(), 22.5, 1e-6) << mirrored;
        EXPECT_TRUE(isNear(scenePoint(item.get(), &QRectF::center), centre));
    }
}

TEST(Stacking, EachStepPassesTheNextItemThatOverlaps)
{
    Studio studio;
    CutoutItem* moved = studio.addSquare({0, 0}, Qt::red);
    CutoutItem* apart = studio.addSquare({250, 150});
    CutoutItem* first = studio.addSquare({50, 50}, Qt::green);
    CutoutItem* second = studio.addSquare({60, 0}, Qt::blue);
    // Only the red square lies here, so the click selects it.
    studio.click({25, 25});

    studio.press(Qt::Key_F, Qt::ControlModifier);
    // One step passes both the item apart, which does not overlap, and the first one that does.
    EXPECT_THAT(stack(), ElementsAre(apart, first, moved, second));
    EXPECT_EQ(moved->zValue(), 4.5);
    // Inside the red and green squares but left of the blue one, so red shows that it has passed
    // green.
    EXPECT_EQ(finalPicture().pixelColor(55, 75), Qt::red);

    studio.press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_THAT(stack(), ElementsAre(apart, moved, first, second));
    // Nothing that overlaps is left below, so the item goes to the very bottom, and a further step
    // changes nothing.
    for (int again = 0; again < 2; ++again) {
        studio.press(Qt::Key_B, Qt::ControlModifier);
        EXPECT_THAT(stack(), ElementsAre(moved, apart, first, second));
    }
}

TEST(Placement, ANewCutoutSpansAQuarterOfTheViewAndStepsAsideFromOthers)
{
    Studio studio;
    ItemController::instance()->setCanvasSize({500, 400});
    studio.view->zoomTo100PercentSlot();
    const QPixmap picture = plainPicture({400, 400}, Qt::red);

    // The items stay on the canvas, so each new one has to move 20 further than the last.
    for (const qreal aside : {0, 20, 40}) {
        const CutoutItem* item = studio.addCutout(picture);
        EXPECT_TRUE(isNear(scenePoint(item, &QRectF::topLeft), {175 + aside, 125 + aside}));
        EXPECT_TRUE(isNear(scenePoint(item, &QRectF::bottomRight), {325 + aside, 275 + aside}));
    }
}

TEST(Placement, FallsBackOnTheCanvasWhenTheViewHasNoSize)
{
    Studio studio;
    studio.view->setFixedSize(0, 0);
    // A view without a size gives no usable zoom, so the scale has to stay at 1.
    studio.view->fitImageOnScreenSlot();

    const CutoutItem* item = studio.addCutout(plainPicture({400, 400}, Qt::red));

    EXPECT_EQ(studio.view->transform().m11(), 1);
    // A quarter of the canvas's shorter side is 300 / 4 = 75, centred on (200, 150).
    EXPECT_TRUE(isNear(scenePoint(item, &QRectF::topLeft), {162.5, 112.5}));
    EXPECT_TRUE(isNear(scenePoint(item, &QRectF::bottomRight), {237.5, 187.5}));
}

TEST(Placement, ItemsFollowTheCanvasPicturesByAreaAndTextsByWidth)
{
    Studio studio;
    const CutoutItem* cutout = studio.addSquare({100, 50});
    TextFieldItem* text = studio.addText();
    text->setPos(100, 50);

    ItemController::instance()->setCanvasSize({800, 2400});

    // The canvas becomes 2 times as wide and 8 times as high, and positions follow each direction
    // separately. The area grows 16 times, so the picture is scaled by the square root, 4, and
    // keeps its proportions.
    EXPECT_TRUE(isNear(cutout->pos(), {200, 400}));
    EXPECT_TRUE(isNear(text->pos(), {200, 400}));
    EXPECT_EQ(cutout->transform(), QTransform::fromScale(4, 4));
    EXPECT_EQ(text->transform(), QTransform());
}

} // namespace
