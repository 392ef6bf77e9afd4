/// The analysis as a caller meets it.

#include "BenchPictures.h"
#include "engine/api/KxInProgress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void analyse(benchmark::State& state, const EngineSession& engine)
{
    if (engine.analyse() != KxOk)
        state.SkipWithError("The analysis failed");
}

/// A larger picture has wider edges and so wider filters, as it has in the program.
void firstAnalysis(benchmark::State& state, int enlargement)
{
    const ArgbRaster picture = argbRaster(benchPhoto().scaled(
        benchPhoto().size() * enlargement, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    std::unique_ptr<EngineSession> engine;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine = std::make_unique<EngineSession>(picture);
        state.ResumeTiming();
        analyse(state, *engine);
    }
}

void analysisAfterToleranceChange(benchmark::State& state)
{
    const EngineSession engine(argbRaster(benchPhoto()));
    analyse(state, engine);
    KxSession& session = *engine.session;
    for ([[maybe_unused]] auto iteration : state) {
        KxSetTolerance(&session, session.tolerance < 0.5F ? 0.6F : 0.4F, session.edgeWidth,
                       session.edgeContrast | session.textureFilter << 8);
        analyse(state, engine);
    }
}

double megabytesOf(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// What a session adds to the process, with its picture and its status image.
void analysisMemory(benchmark::State& state)
{
    constexpr int ResetPeak = 5;
    const QImage photo = benchPhoto();
    for ([[maybe_unused]] auto iteration : state) {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << ResetPeak;
        const double before = megabytesOf("VmRSS:");
        analyse(state, EngineSession(argbRaster(photo)));
        state.counters["peak MB"] = megabytesOf("VmHWM:") - before;
    }
}

/// The longest wait from the moment that a caller wants to cancel to the call's return, over
/// moments all through the analysis. The callback is asked at every report.
void analysisCancellation(benchmark::State& state)
{
    constexpr std::chrono::milliseconds Step{15};
    static Clock::time_point cancelFrom;
    static Clock::time_point hurriedTime;
    const auto realTime = std::exchange(
        KxInProgress::now, +[] { return hurriedTime += std::chrono::seconds(1); });
    const auto answer = [](std::uint8_t, int) {
        return Clock::now() < cancelFrom ? KxProgressContinue : KxProgressCancel;
    };

    for ([[maybe_unused]] auto iteration : state) {
        const EngineSession engine(argbRaster(benchPhoto()));
        Seconds longest{};
        for (auto delay = Step;; delay += Step) {
            cancelFrom = Clock::now() + delay;
            if (KxAnalyseImage(engine.session, answer, 0) != KxErrCancelled)
                break;
            longest = std::max<Seconds>(longest, Clock::now() - cancelFrom);
        }
        state.SetIterationTime(longest.count());
    }
    KxInProgress::now = realTime;
}

// First of all: later it would reuse memory that other benchmarks have freed, and read too low.
BENCHMARK(analysisMemory)->Iterations(1);

BENCHMARK_CAPTURE(firstAnalysis, photo, 1)->UseRealTime()->MeasureProcessCPUTime()->MinTime(2);
BENCHMARK_CAPTURE(firstAnalysis, fourTimesThePixels, 2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2);
BENCHMARK(analysisAfterToleranceChange)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(analysisCancellation)->UseManualTime()->Iterations(1);

} // namespace
