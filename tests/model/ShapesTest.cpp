/*
 * Checks how polygons, rectangles, engine polylines and brush strokes are rasterised, hit,
 * dragged, drawn and saved, against a picture of 160 by 120 that is opened at a resolution divisor
 * of 2. Shapes are built directly or from the maps of the fixtures, then driven through hitTest,
 * beginDrag, dragTo and endDrag or painted on a blank canvas. Drawing has an effect that later
 * hits rely on: it sets the tolerance, so a shape is drawn before its near misses are probed.
 * Repaint requests arrive through the model's rectDirty signal and collect in one list in their
 * order of arrival.
 */
#include "fixtures/ModelBench.h"
#include "fixtures/TargetMaps.h"
#include "model/shapes/Polygon.h"
#include "model/shapes/Rectangle.h"

#include <QBitmap>
#include <QPainter>

namespace {

using DrawMode = Shape::DrawMode;

constexpr QRectF Everywhere(0, 0, 160, 120);
const QList<QPointF> Square{{20, 20}, {60, 20}, {60, 60}, {20, 60}};

// The listener is the context of the connection and is declared after the list, so it is destroyed
// first and no late signal can append to a list that is gone.
struct Shapes : testing::Test, ModelBench {
    QList<QRectF> dirty;
    QObject listener;

    Shapes()
        : ModelBench(Analysis::LeftToTheTest)
    {
        // With a divisor of 2, one working pixel covers two picture pixels, which is why the
        // snapped coordinates expected below are even numbers.
        open(discOnPlainGround(), 2);
        // This brush leaves a dab of 8 by 8 picture pixels: a stroke begun at 20, 20 has the
        // bounds 16, 16, 8, 8.
        frontEnd.brush = 4;
        QObject::connect(model, &ZoModel::rectDirty, &listener,
                         [this](const QRectF& rect) { dirty.append(rect); });
    }
};

// The canvas starts fully transparent, so a pixel other than zero means that the shape painted
// there.
QImage drawn(Shape& shape, DrawMode mode, double scale = 0, const QRectF& clip = Everywhere)
{
    QImage canvas(Everywhere.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(0);
    QPainter painter(&canvas);
    painter.setPen(QColor(0, 0, 0, 128));
    painter.setBrush(Qt::green);
    shape.draw(&painter, clip, mode, scale);
    return canvas;
}

/// A shape has no hit tolerance until it has been drawn.
void giveToleranceOfThree(Shape& shape)
{
    // A scale of 6 gives a reach of 3 picture pixels: with an edge at x = 60, the point at 62 hits
    // and the one at 64 misses.
    drawn(shape, DrawMode::Hidden, 6);
}

// The session borrows the vector's storage, so the vector must outlive it and must not grow
// meanwhile.
KxSession sessionWith(const std::vector<KxPolyline>& lines)
{
    KxSession session{};
    session.polylines = lines.data();
    session.numPolylines = int(lines.size());
    return session;
}

// The index numbers the vertex or edge that was hit, and is 0 for Inside and None.
struct Probe {
    QPointF point;
    ShapeHit::Kind kind;
    int index;
    Qt::CursorShape cursor;
};

void expectHits(const Shape& shape, const std::vector<Probe>& probes)
{
    for (const auto& [point, kind, index, cursor] : probes) {
        const ShapeHit hit = shape.hitTest(point);
        EXPECT_EQ(std::tie(hit.kind, hit.index, hit.cursor), std::tie(kind, index, cursor))
            << point.x() << ", " << point.y();
    }
}

// Stops halfway, so that dragTo runs twice for one hit and must not add up its offsets. A shape
// grabbed near a vertex or edge needs its tolerance first.
void drag(Shape& shape, QPointF from, QPointF to)
{
    ShapeHit hit = shape.hitTest(from);
    shape.beginDrag(hit, from);
    shape.dragTo(hit, (from + to) / 2);
    shape.dragTo(hit, to);
    EXPECT_TRUE(shape.endDrag());
}

TEST_F(Shapes, RasteriseAtWorkingResolutionWithinThePicture)
{
    const auto raster = [](const QRectF& rect) {
        return Rectangle(rectangleMap(rect), Rectangle::Snap::Off).rasterise(Qt::NoPen, Qt::color1);
    };
    // The square becomes 5, 5, 10, 10 in working pixels, and a margin of one unset pixel on each
    // side makes that 4, 4, 12, 12.
    const QImage mask = raster({10, 10, 20, 20});
    ASSERT_EQ(QRect(mask.offset(), mask.size()), QRect(4, 4, 12, 12));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(mask.pixelIndex(x, y), QRect(1, 1, 10, 10).contains(x, y)) << x << ", " << y;
    }

    // In working pixels this is -5, 55, 10, 10, or -6, 54, 12, 12 with its margin; cutting that to
    // the 80 by 60 picture leaves 0, 54, 6, 6.
    const QImage clipped = raster({-10, 110, 20, 20});
    EXPECT_EQ(QRect(clipped.offset(), clipped.size()), QRect(0, 54, 6, 6));
    EXPECT_TRUE(raster({200, 10, 20, 20}).isNull());
    EXPECT_TRUE(raster({161, 10, 20, 20}).isNull()) << "only its margin is on the picture";
}

TEST_F(Shapes, PolygonContainsPointsInLineWithAVertex)
{
    const vd::Polygon square(polygonMap(Square, false));
    EXPECT_TRUE(square.contains({40, 40}));
    EXPECT_FALSE(square.contains({70, 70}));
    // This point lies level with the top two vertices, where a test that counts crossings of a ray
    // can easily count a vertex wrongly.
    EXPECT_FALSE(square.contains({10, 20}));
    EXPECT_FALSE(vd::Polygon(QVariant()).contains({0, 0}));
}

TEST_F(Shapes, PolygonIsHitAtVerticesThenEdgesThenInside)
{
    vd::Polygon closed(polygonMap(Square, true));
    vd::Polygon open(polygonMap(Square, false));
    giveToleranceOfThree(closed);
    giveToleranceOfThree(open);
    // The first point is near both vertex 1 and the top edge, and the vertex wins. Edge 3 runs
    // from the last vertex back to the first, so the open polygon lacks it, and has no inside to
    // grab either.
    expectHits(closed,
               {{{58, 21}, ShapeHit::Vertex, 1, Qt::SizeAllCursor},
                {{62, 40}, ShapeHit::Edge, 1, Qt::OpenHandCursor},
                {{21, 40}, ShapeHit::Edge, 3, Qt::OpenHandCursor},
                {{40, 40}, ShapeHit::Inside, 0, Qt::OpenHandCursor},
                {{64, 40}, ShapeHit::None, 0, Qt::BlankCursor}});
    expectHits(open,
               {{{21, 40}, ShapeHit::None, 0, Qt::BlankCursor},
                {{40, 40}, ShapeHit::None, 0, Qt::BlankCursor}});

    // The pointer moves by -10, -16 and the vertex with it, from 20, 20 to 10, 4, so it keeps its
    // distance of one pixel from the pointer instead of jumping to it.
    drag(open, {21, 21}, {11, 5});
    EXPECT_EQ(open.vertices().first(), QPointF(10, 4));
    EXPECT_EQ(dirty.last(), QRectF(QPointF(10, 4), QPointF(60, 60)));
    drag(closed, {40, 40}, {50, 44});
    EXPECT_EQ(closed.boundingRect(), QRectF(30, 24, 40, 40));
}

TEST_F(Shapes, PolygonDrawsByMode)
{
    vd::Polygon square(polygonMap(Square, true));
    const auto isFilled = [&](DrawMode mode) { return drawn(square, mode).pixel(40, 40) != 0; };
    EXPECT_FALSE(isFilled(DrawMode::Hidden));
    EXPECT_FALSE(isFilled(DrawMode::Unfinished));
    // Until an outline is set, this mode falls back on the polygon itself.
    EXPECT_TRUE(isFilled(DrawMode::EngineOutline));
    EXPECT_NE(drawn(square, DrawMode::WithHandles, 8).pixel(17, 17), 0);
    // The clip begins just right of the polygon, so nothing of it may be painted.
    EXPECT_EQ(drawn(square, DrawMode::Filled, 0, {61, 0, 20, 20}).pixel(40, 40), 0);

    // Doubled to picture size, the points are 10, 10 then 80, 10 then 80, 80. The diagonal back to
    // the start would cross 40, 40, which has to stay unpainted, while 80, 50 lies on the second
    // side.
    const float points[] = {5, 5, 40, 5, 40, 40};
    const std::vector<KxPolyline> lines{{points, 3, 0}};
    const KxSession session = sessionWith(lines);
    square.setOutline(&session);
    EXPECT_FALSE(isFilled(DrawMode::EngineOutline));
    EXPECT_NE(drawn(square, DrawMode::EngineOutline).pixel(80, 50), 0);
}

TEST_F(Shapes, RectangleStretchesSnappedAndWithinThePicture)
{
    // The start at 11, 11 snaps to 12, 12, and 31, 40.9 to 32, 40. A corner beyond the picture is
    // held at its border. A rectangle without width or height keeps its place, but one that lacks
    // only its width becomes 0, 0, -1, -1.
    const std::pair<QPointF, QRectF> cases[] = {{{31, 40.9}, {12, 12, 20, 28}},
                                                {{-30, 500}, {0, 12, 12, 108}},
                                                {{12, 12}, {12, 12, 0, 0}},
                                                {{12, 50}, {0, 0, -1, -1}}};
    for (const auto& [corner, expected] : cases) {
        Rectangle rectangle(QPointF(11, 11), Rectangle::Snap::ToWorkingPixels);
        rectangle.setSecondCorner(corner);
        EXPECT_EQ(rectangle.boundingRect(), expected) << corner.y();
    }
}

TEST_F(Shapes, RectangleIsDraggedByItsCornersOrAsAWhole)
{
    Rectangle rectangle(rectangleMap({20, 20, 40, 40}), Rectangle::Snap::ToWorkingPixels);
    giveToleranceOfThree(rectangle);
    expectHits(rectangle,
               {{{61, 19}, ShapeHit::Vertex, 1, Qt::SizeBDiagCursor},
                {{59, 62}, ShapeHit::Vertex, 2, Qt::SizeFDiagCursor},
                {{40, 18}, ShapeHit::Edge, 0, Qt::OpenHandCursor},
                {{40, 24}, ShapeHit::Inside, 0, Qt::OpenHandCursor},
                {{40, 16}, ShapeHit::None, 0, Qt::BlankCursor}});

    // The corner moves by 60.5, 70 to 80.5, 90, which snaps to 80, 90. As it passes the opposite
    // corner at 60, 60, that one becomes the top left.
    drag(rectangle, {21, 21}, {81.5, 91});
    EXPECT_EQ(rectangle.boundingRect(), QRectF(60, 60, 20, 30));
    drag(rectangle, {70, 70}, {10, 20});
    EXPECT_EQ(rectangle.boundingRect(), QRectF(0, 10, 20, 30));
}

TEST_F(Shapes, PolylinesAreScaledToThePictureAndHitAsClosed)
{
    const float level[] = {1, 1, 9, 1};
    const float corner[] = {10, 10, 30, 10, 30, 30, 10, 30};
    const std::vector<KxPolyline> lines{{level, 2, 0}, {corner, 4, 0}};
    const KxSession session = sessionWith(lines);

    PolylineSet set;
    set.rebuild(&session);
    // The corners at 10 and 30 double to 20 and 60. The level line adds nothing, or the bounds
    // would begin at 2, 2.
    EXPECT_EQ(set.bounds(), QRectF(20, 20, 40, 40));
    // The point is next to the side that joins the last point to the first, so it hits only if the
    // line counts as closed.
    EXPECT_EQ(set.hitTest({21, 40}, 2).kind, ShapeHit::Edge);
    EXPECT_EQ(set.hitTest({40, 40}, 2).kind, ShapeHit::None);
    set.rebuild(nullptr);
    EXPECT_EQ(set.hitTest({21, 40}, 2).kind, ShapeHit::None);
}

TEST_F(Shapes, StrokeReportsWhatItPaintsClippedToThePicture)
{
    {
        // The inner block matters: destroying the stroke takes it off the model's list and reports
        // its whole area, the last of the three rectangles expected below.
        ZoBrushing listed(Qt::red);
        Brushing& stroke = listed.brushing();
        EXPECT_EQ(model->brushings(), QList{&listed});
        stroke.beginStroke({-40, 10});
        EXPECT_TRUE(stroke.boundingRect().isNull());
        stroke.strokeTo({10, 10});
        stroke.strokeTo({10, 400});

        EXPECT_TRUE(stroke.contains({10, 100}));
        EXPECT_FALSE(stroke.contains({10, 300}));
        // The canvas holds premultiplied colours, so full red at half opacity reads as 128, 0, 0,
        // 128.
        EXPECT_EQ(drawn(stroke, DrawMode::Filled).pixel(10, 100), qRgba(128, 0, 0, 128));
        EXPECT_EQ(drawn(stroke, DrawMode::Filled).pixel(2, 100), 0);
    }
    EXPECT_EQ(dirty, (QList<QRectF>{{0, 6, 14, 8}, {6, 6, 8, 114}, {0, 6, 14, 114}}));
    EXPECT_TRUE(model->brushings().isEmpty());
}

TEST_F(Shapes, StraightLineIsOnlyShownUntilItIsPaintedOrDropped)
{
    const QRectF alongTheLine(50, 10, 20, 20);
    Brushing stroke{QColor(Qt::red)};
    stroke.beginStroke({20, 20});
    stroke.moveLineEnd({100, 20});
    EXPECT_FALSE(stroke.contains({60, 20}));
    EXPECT_EQ(stroke.boundingRect(), QRectF(16, 16, 8, 8));
    // The clip lies beyond the painted dab, so the pending line has to be drawn even where the
    // stroke's own bounds don't reach.
    EXPECT_NE(drawn(stroke, DrawMode::Filled, 0, alongTheLine).pixel(60, 20), 0);

    stroke.clear();
    EXPECT_TRUE(dirty.last().contains(QPointF(100, 20)));
    EXPECT_EQ(drawn(stroke, DrawMode::Filled).pixel(60, 20), 0);
    EXPECT_FALSE(stroke.contains({20, 20}));
}

TEST_F(Shapes, StrokeIsStoredInvertedAndComesBackAsItWas)
{
    Brushing stroke{QColor(Qt::red)};
    stroke.beginStroke({20, 20});
    stroke.strokeTo({90, 50});
    drawn(stroke, DrawMode::Filled);

    const QVariant saved = stroke.toVariant();
    // The bitmap is in working pixels: 10, 10 is the painted start at 20, 20 and reads color0,
    // while 70, 50 is the untouched point 140, 100 and reads color1.
    const QImage bitmap = saved.toMap().value("Bitmap").value<QBitmap>().toImage();
    EXPECT_EQ(bitmap.pixelColor(10, 10), QColor(Qt::color0));
    EXPECT_EQ(bitmap.pixelColor(70, 50), QColor(Qt::color1));

    Brushing restored(saved);
    EXPECT_EQ(restored.boundingRect(), stroke.boundingRect());
    EXPECT_EQ(drawn(restored, DrawMode::Filled), drawn(stroke, DrawMode::Filled));
}

} // namespace
