/*
 * Checks the arithmetic between picture and view without any widget: fitting, zooming about a
 * point, resizing and the limits of scrolling. Small tolerances leave room for rounding to whole
 * pixels.
 */
#include "ui/canvas/CanvasGeometry.h"

#include <QLineF>
#include <gtest/gtest.h>

namespace {

CanvasGeometry viewOf(QSize picture)
{
    CanvasGeometry view;
    view.setViewSize({800, 600});
    view.setPictureSize(picture);
    return view;
}

TEST(CanvasGeometry, AFittedPictureIsWholeCentredAndLargeAtEverySizeOfView)
{
    for (const QSize picture : {QSize(1280, 960), QSize(100, 300), QSize(8000, 500)}) {
        CanvasGeometry view = viewOf(picture);
        for (const QSize size : {QSize(800, 600), QSize(1333, 777), QSize(500, 900)}) {
            view.setViewSize(size);
            const QRectF shown = view.pictureRect();
            EXPECT_TRUE(QRectF(view.viewRect()).contains(shown));
            EXPECT_LT(QLineF(shown.center(), view.viewCentre()).length(), 1.5);
            // Only the tighter direction has to be filled, hence the maximum. A picture of 8000 by
            // 500 in a view of 800 by 600 may fill the width but covers less than a tenth of the
            // height.
            EXPECT_GT(std::max(shown.width() / size.width(), shown.height() / size.height()), 0.85);
            EXPECT_EQ(view.scrollRange(), QPoint());
        }
    }
}

TEST(CanvasGeometry, ZoomingAndResizingKeepThePlaceThatIsLookedAt)
{
    CanvasGeometry view = viewOf({1280, 960});
    const QPointF pointer(300, 200);
    const QPointF under = view.toImage(pointer);
    view.zoomAbout(4, pointer);
    // At a zoom of 4, a quarter of a picture pixel is one pixel on the screen.
    EXPECT_LT(QLineF(view.toImage(pointer), under).length(), 0.25);

    const QPointF middle = view.toImage(view.viewCentre());
    view.setViewSize({1000, 500});
    // Unlike a fitted picture, one that was zoomed by hand keeps its zoom when the view is
    // resized.
    EXPECT_EQ(view.zoom(), 4);
    EXPECT_LT(QLineF(view.toImage(view.viewCentre()), middle).length(), 0.25);
}

TEST(CanvasGeometry, ScrollingReachesBothCornersAndStopsSoonAfter)
{
    CanvasGeometry view = viewOf({1280, 960});
    view.zoomAbout(2, view.viewCentre());

    view.scrollTo({-9999, -9999});
    // At the limit the picture's corner lies 1 to 41 pixels inside the view, so a narrow margin
    // shows but no more.
    EXPECT_TRUE(QRectF(1, 1, 40, 40).contains(view.pictureRect().topLeft()));
    view.scrollTo({9999, 9999});
    // The same margin at the other end: 800 - 41 = 759 and 800 - 1 = 799 across, 559 to 599 down.
    EXPECT_TRUE(QRectF(759, 559, 40, 40).contains(view.pictureRect().bottomRight()));
}

} // namespace
