#include "BenchPictures.h"
#include "fixtures/WindowBench.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

/// The window on the benchmark photo, with Flood Erase current and the found edges shown.
struct PhotoInWindow : WindowBench {
    PhotoInWindow() { open(benchPhoto()); }

    /// The line of benchStroke(). The brush is a tenth of the photo's height, as it opens.
    static QLineF strokeLine()
    {
        const QSizeF size = benchPhoto().size();
        return QTransform::fromScale(size.width() / 1280, size.height() / 960)
            .map(QLineF(1226, 270, 1190, 800));
    }

    void dragWithoutReleasing() const
    {
        mouseDown(strokeLine().p1());
        mouseMove(strokeLine().p2());
        QCoreApplication::processEvents();
    }

    void release() const
    {
        mouseUp(strokeLine().p2());
        settle();
    }
};

/// A zoom of 0 leaves the photo fitted.
void pointerMove(benchmark::State& state, double zoom)
{
    const PhotoInWindow bench;
    if (zoom > 0)
        bench.canvas().setZoom(zoom);
    const QRectF visible = bench.canvas().view().visibleArea();

    bench.mouseDown(visible.center());
    double angle = 0;
    for ([[maybe_unused]] auto iteration : state) {
        angle += 0.05;
        bench.mouseMove(visible.center()
                        + QPointF(std::cos(angle), std::sin(angle)) * visible.height() / 4);
        QCoreApplication::processEvents();
    }
}

void releaseToCutoutOnScreen(benchmark::State& state)
{
    const PhotoInWindow bench;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        bench.actions().undo->trigger();
        bench.settle();
        bench.dragWithoutReleasing();
        state.ResumeTiming();
        bench.release();
    }
}

void finish(benchmark::State& state)
{
    const PhotoInWindow bench;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        bench.open(benchPhoto());
        bench.dragWithoutReleasing();
        bench.release();
        state.ResumeTiming();
        bench.actions().finish->trigger();
        QCoreApplication::processEvents();
    }
    if (WindowBench::placedCutouts().size() != state.iterations())
        state.SkipWithError("A cut-out was not placed");
}

BENCHMARK_CAPTURE(pointerMove, fitted, 0)->UseRealTime();
BENCHMARK_CAPTURE(pointerMove, at400Percent, 4)->UseRealTime();
BENCHMARK(releaseToCutoutOnScreen)->UseRealTime()->Iterations(20);
BENCHMARK(finish)->UseRealTime()->Iterations(5);

} // namespace
