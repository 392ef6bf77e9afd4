// Arranging and exporting a busy composition: ten cut-outs of the benchmark photo and three speech
// bubbles over a backdrop, on the largest canvas that the megapixels slider offers.

#include "BenchPictures.h"
#include "compose/ComposeFrontEnd.h"
#include "compose/GliskWidget.h"
#include "compose/ItemController.h"
#include "compose/commands/ItemCommands.h"
#include "compose/items/GliskItem.h"
#include "compose/output/GliskObject.h"
#include "document/SavedCutoutState.h"

#include <QDir>
#include <QPainter>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// 3280 by 2460 is about 8.07 million pixels, in the 4:3 shape of the drawn photo.
constexpr QSize CanvasSize(3280, 2460);
constexpr int Cutouts = 10;
constexpr int Bubbles = 3;

/// The photo with soft edges and the benchmark stroke erased.
QPixmap benchCutout()
{
    QImage cutout = benchPhoto().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage kept = benchStroke().convertToFormat(QImage::Format_Grayscale8);
    // The stroke is white on black, and the grey values become alpha. Inverted, the stroke gets
    // alpha 0 and disappears, while the rest stays opaque.
    kept.invertPixels();
    cutout.setAlphaChannel(kept);

    // For a photo 1280 wide, the cut-out is opaque up to 512 pixels from the centre and gone from
    // 640 on, corners included.
    QRadialGradient fade(cutout.rect().center(), cutout.width() / 2.0);
    fade.setStops({{0.8, Qt::black}, {1, Qt::transparent}});
    QPainter painter(&cutout);
    // Multiplies the alpha already there by the gradient's, so the erased stroke stays erased.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(cutout.rect(), fade);
    // The painter has to let go of the image before it is converted.
    painter.end();
    return QPixmap::fromImage(cutout);
}

/// The last cut-out is selected.
struct BusyComposition : ComposeFrontEnd {
    BusyComposition()
    {
        // The view gets its size and is shown before it is filled, so that the later painting and
        // mapping of positions happen in a real window.
        view.resize(1280, 800);
        view.show();
        ItemController* items = ItemController::instance();
        items->setBackdropPixmapSlot(QPixmap::fromImage(benchPhoto()), CanvasSize);

        for (int index = 0; index < Bubbles; ++index)
            items->createSpeechBubbleItem()->moveTopLeftTo({200.0 + 1000 * index, 100});
        for (int index = 0; index < Cutouts; ++index) {
            GliskItem* item =
                items->createCutoutItem(benchCutout(), std::make_unique<SavedCutoutState>());
            // Steps to the right and cycles through three rows, so that neighbours overlap: index
            // 7 lands at x = 1540, y = 1000.
            item->moveTopLeftTo({220.0 * index, 500.0 + 500 * (index % 3)});
            item->rotateTo({0, 3000}, {});
        }
        paint();
    }

    /// Lets the scene announce its changes, and the view answer them.
    static void paint()
    {
        QCoreApplication::processEvents();
        // Handling the first batch may post further events, such as repaints; this call picks
        // those up.
        QCoreApplication::processEvents();
    }

    // No editor stands behind this front end, so requests to make or edit a cut-out do nothing.
    void createCutoutItem(const QString& /*fileName*/) override {}
    void editCutoutItem(SavedCutoutState* /*state*/) override {}
    bool createCutoutItemCancelled() override { return true; }
    void updateActionEnablednessSlot() override {}

    GliskWidget view{*this};
};

// The button goes down once, before the loop, and up after it, so an iteration is one move and its
// repaint within a single drag.
void composeDragStep(benchmark::State& state)
{
    BusyComposition composition;
    QWindow* window = composition.view.windowHandle();
    const QGraphicsItem* item = GliskItem::selectedItem()->graphicsItem();
    const QPoint grip = composition.view.mapFromScene(item->sceneBoundingRect().center());

    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    for (int step = 0; state.KeepRunning(); ++step) {
        // The offset runs from 1 to 100 pixels and starts again, so the pointer never stays where
        // the press or the previous step left it, and each step is a real move.
        QTest::mouseMove(window, grip - QPoint(1 + step % 100, 0));
        BusyComposition::paint();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip);
}

void composeTintStep(benchmark::State& state)
{
    // Not named again, but it has to live through the loop: the command is given no item and finds
    // its target through shared state.
    const BusyComposition composition;
    for (int step = 0; state.KeepRunning(); ++step) {
        // Runs from 0.01 to 1 and starts again, so two steps in a row never set the same opacity.
        ChangeImageOverlayOpacityCommand(float(1 + step % 100) / 100).execute();
        BusyComposition::paint();
    }
}

void composeExportJpeg(benchmark::State& state)
{
    const BusyComposition composition;
    while (state.KeepRunning()) {
        // Each pass overwrites the same file, so writing it to the temporary folder is part of the
        // time.
        if (!GliskObject::instance()->saveFinalImage(QDir::temp().filePath("picture.jpg")))
            state.SkipWithError("The export failed");
    }
}

BENCHMARK(composeDragStep)->UseRealTime();
BENCHMARK(composeTintStep)->UseRealTime();
BENCHMARK(composeExportJpeg)->UseRealTime();

} // namespace
