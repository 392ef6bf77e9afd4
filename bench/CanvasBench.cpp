#include "BenchPictures.h"
#include "fixtures/WaitUntil.h"
#include "fixtures/WindowBench.h"
#include "model/ZoModel.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

/// The benchmark photo at the size of a camera's, as a drop from another program brings it.
/// Enlarging it smooths away the grain that a camera's photo has, which is what makes a photo slow
/// to store without loss, so some comes back.
QImage largePhoto()
{
    static const QImage photo = [] {
        constexpr int Grain = 3;
        QImage large =
            benchPhoto().scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QRandomGenerator random(1);
        for (int row = 0; row < large.height(); ++row) {
            auto* pixel = reinterpret_cast<QRgb*>(large.scanLine(row));
            for (int column = 0; column < large.width(); ++column, ++pixel) {
                const auto grainy = [&random](int channel) {
                    return std::clamp(channel + random.bounded(-Grain, Grain + 1), 0, 255);
                };
                *pixel = qRgb(grainy(qRed(*pixel)), grainy(qGreen(*pixel)), grainy(qBlue(*pixel)));
            }
        }
        return large;
    }();
    return photo;
}

/// The window on the benchmark photo, with Flood Erase current and the found edges shown.
struct PhotoInWindow : WindowBench {
    PhotoInWindow()
        : photoSize(benchPhoto().size())
    {
        open(benchPhoto());
    }

    /// With no photo yet. The strokes fit one of this size.
    explicit PhotoInWindow(QSize size)
        : photoSize(size)
    {}

    /// As a picture dragged from another program arrives: at its own size, and at once.
    void dropPhoto(const QImage& photo) const
    {
        QMimeData data;
        data.setImageData(photo);
        drop(data);
        if (!ZoModel::instance()->hasImage())
            throw std::runtime_error("the dropped picture did not open");
        settle();
    }

    /// The line of benchStroke(). The brush is a tenth of the photo's height, as it opens.
    QLineF strokeLine() const
    {
        return QTransform::fromScale(photoSize.width() / 1280.0, photoSize.height() / 960.0)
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

    /// Until the cut-out is on the composition.
    void finish() const
    {
        const auto placedBefore = placedCutouts().size();
        actions().finish->trigger();
        if (!waitUntil([placedBefore] { return placedCutouts().size() > placedBefore; }))
            throw std::runtime_error("the cut-out was not placed");
    }

    QSize photoSize;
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

/// A dropped photo keeps its size, and all of it goes into the cut-out's project.
void finish(benchmark::State& state, const QImage& photo)
{
    const PhotoInWindow bench(photo.size());
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        bench.dropPhoto(photo);
        bench.dragWithoutReleasing();
        bench.release();
        state.ResumeTiming();
        bench.finish();
    }
}

BENCHMARK_CAPTURE(pointerMove, fitted, 0)->UseRealTime();
BENCHMARK_CAPTURE(pointerMove, at400Percent, 4)->UseRealTime();
BENCHMARK(releaseToCutoutOnScreen)->UseRealTime()->Iterations(20);
BENCHMARK(finish)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(finish, largeDrop, largePhoto())->UseRealTime()->Iterations(5);

} // namespace
