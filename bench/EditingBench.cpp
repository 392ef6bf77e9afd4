/*
 * Times the two erasing strokes, and undoing and redoing them, on the analysed photo. A pointer to
 * a session method chooses the stroke, so each loop serves both. After a timed stroke an untimed
 * undo follows, so that the next pass starts from the state before it.
 */
#include "BenchPictures.h"

#include <benchmark/benchmark.h>

namespace {

using Stroke = KxResult (BenchSession::*)() const;

void editing(benchmark::State& state, Stroke stroke)
{
    const BenchSession engine;
    for ([[maybe_unused]] auto iteration : state) {
        if ((engine.*stroke)() != KxOk)
            state.SkipWithError("The stroke failed");
        state.PauseTiming();
        engine.undo();
        state.ResumeTiming();
    }
}

void undoOrRedo(benchmark::State& state, Stroke stroke)
{
    const BenchSession engine;
    (engine.*stroke)();
    // Alternates by itself: with nothing to redo the stroke stands and is undone, which leaves one
    // to redo. The figure is thus the mean of the two directions.
    for ([[maybe_unused]] auto iteration : state)
        engine.redoCount() == 0 ? engine.undo() : engine.redo();
}

BENCHMARK_CAPTURE(editing, floodErase, &BenchSession::floodErase)->UseRealTime();
BENCHMARK_CAPTURE(editing, erase, &BenchSession::erase)->UseRealTime();
BENCHMARK_CAPTURE(undoOrRedo, floodErase, &BenchSession::floodErase)->UseRealTime();
BENCHMARK_CAPTURE(undoOrRedo, erase, &BenchSession::erase)->UseRealTime();

} // namespace
