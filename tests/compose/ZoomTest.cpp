/*
 * Checks the zoom slider together with the view it controls, on a canvas of 400 by 300 in a view
 * of 800 by 600. The slider runs from -25, the zoom that fits, to 25, a zoom of 4. The same slider
 * serves two tabs, so the widget keeps a position for each and passes edits to the tab that is
 * showing. The last test checks that the view can still reach items dragged off the canvas.
 */
#include "compose/GliskWidget.h"
#include "compose/ItemController.h"
#include "compose/Studio.h"
#include "compose/items/CutoutItem.h"
#include "compose/panels/ZoomViewOptionsWidget.h"

#include <QSignalSpy>
#include <QSlider>

namespace {

class Zoom : public testing::Test {
protected:
    Zoom() { control.connectViews(studio.view); }

    // The view is scaled but not turned, so the horizontal scale is the zoom.
    qreal zoom() const { return studio.view->transform().m11(); }

    // The order matters: the control is connected to the view of a finished Studio, and being
    // declared later it is destroyed first.
    Studio studio;
    ZoomViewOptionsWidget control;
    QSlider* slider = control.findChild<QSlider*>();
};

TEST_F(Zoom, EveryNewCanvasIsFittedWithItsFrame)
{
    // The frame adds 2 on each side, making 404 by 304. The height is the tighter fit, as 600 /
    // 304 is below 800 / 404.
    EXPECT_DOUBLE_EQ(zoom(), 0.85 * 600 / 304);

    ItemController::instance()->setCanvasSize({3000, 1000});

    // Here the width is tighter. The centre may be off by 1 / zoom, which is one screen pixel in
    // scene units.
    EXPECT_DOUBLE_EQ(zoom(), 0.85 * 800 / 3004);
    EXPECT_TRUE(isNear(studio.view->visibleSceneRect().center(), {1500, 500}, 1 / zoom()));
    EXPECT_EQ(slider->value(), -25);
}

TEST_F(Zoom, AFitMadeWhileHiddenIsRepeatedAtTheSizeShown)
{
    studio.view->hide();
    control.fitScreenSlot();
    studio.view->setFixedSize(404, 600);
    studio.view->show();
    // At the new size the width fits exactly, 404 / 404 = 1, leaving the margin factor of 0.85.
    // The fit made while hidden was for 800 by 600.
    EXPECT_DOUBLE_EQ(zoom(), 0.85);
}

TEST_F(Zoom, EverySliderPositionHoldsAndZoomsFurtherIn)
{
    // The view then starts out below the zoom that fits, and handles stick out of the canvas.
    ItemController::instance()->setCanvasSize({3000, 1000});
    studio.view->setFixedSize(1200, 600);
    studio.addSquare({-50, -50});

    qreal previous = zoom();
    for (int position = -24; position <= 25; ++position) {
        slider->setValue(position);
        EXPECT_EQ(slider->value(), position);
        EXPECT_GT(zoom(), previous) << position;
        previous = zoom();
    }
    EXPECT_DOUBLE_EQ(zoom(), 4);

    control.zoomOut();
    // One step out is 10 positions.
    EXPECT_EQ(slider->value(), 15);
    EXPECT_LT(zoom(), 4);
}

TEST_F(Zoom, EachTabKeepsItsOwnPositionAndGetsItsOwnRequests)
{
    const QSignalSpy editFits(&control, &ZoomViewOptionsWidget::edit_fitScreenSignal);
    const QSignalSpy editSlides(&control, &ZoomViewOptionsWidget::edit_zoomSliderChanged);
    slider->setValue(0);
    control.setEditZoomSliderValue(-7);
    EXPECT_EQ(slider->value(), 0);

    control.viewTabChanged(ViewTab::Cutout);
    EXPECT_EQ(slider->value(), -7);
    control.fitScreenSlot();
    slider->setValue(3);
    control.setCompositionZoomProportion(0.71);
    // A zoom reported by the composition is kept for its own tab and must not move the slider of
    // this one.
    EXPECT_EQ(slider->value(), 3);

    control.viewTabChanged(ViewTab::Compose);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_DOUBLE_EQ(zoom(), 2);
    EXPECT_EQ(editFits.count(), 1);
    // Just the move to 3 was a request; showing the stored -7 after the switch sent none.
    EXPECT_EQ(editSlides.count(), 1);
}

TEST_F(Zoom, AnItemDraggedOutOfViewCanBeScrolledTo)
{
    const CutoutItem* item = studio.addSquare({300, 100});
    const QRectF visible = studio.view->visibleSceneRect();

    // Moves the square by 80, so it ends at 480. The fitted view shows about 477 units centred on
    // 200, which ends near 438.
    studio.drag({350, 150}, {430, 150});

    EXPECT_FALSE(visible.contains(item->sceneBoundingRect()));
    EXPECT_TRUE(studio.view->sceneRect().contains(item->sceneBoundingRect()));
    // The area that can be scrolled grows, but the view itself must not jump.
    EXPECT_TRUE(isNear(studio.view->visibleSceneRect().topLeft(), visible.topLeft(), 1.5));
}

} // namespace
