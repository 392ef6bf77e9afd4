/*
 * Times the making of a mask from the statuses of an analysed picture. Most cases prepare a
 * session once and then generate the same mask repeatedly into one cut-out; one case repeats the
 * stroke as well, so that each mask follows a change. They differ in picture, blend mode, channel
 * depth and scale.
 */
#include "BenchPictures.h"
#include "fixtures/CutOut.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float BlendRatio = 0.2F;

// The cut-out is reused between passes, so setting it up stays out of the time. It needs only a
// blendRatio and a generate() that takes the session.
template <typename Cut>
void generateRepeatedly(benchmark::State& state, const EngineSession& engine, Cut& cut)
{
    cut.blendRatio = BlendRatio;
    for ([[maybe_unused]] auto iteration : state) {
        if (cut.generate(engine) != KxOk)
            state.SkipWithError("The mask failed");
    }
}

void maskAfterFloodErase(benchmark::State& state)
{
    const BenchSession engine;
    engine.floodErase();
    CutOut8 cut(engine.picture);
    generateRepeatedly(state, engine, cut);
}

void floodEraseAndMask(benchmark::State& state)
{
    const BenchSession engine;
    CutOut8 cut(engine.picture);
    cut.blendRatio = BlendRatio;
    for ([[maybe_unused]] auto iteration : state) {
        // The mask is attempted only if the stroke succeeded. Both count in the time; only the
        // undo is left out.
        if (engine.floodErase() != KxOk || cut.generate(engine) != KxOk)
            state.SkipWithError("The stroke or its mask failed");
        state.PauseTiming();
        engine.undo();
        state.ResumeTiming();
    }
}

/// A furry subject with a wide band. Its trimap is white for keep and black for delete.
void lemur(benchmark::State& state, KxBlendMode mode)
{
    const QImage photo = samplePicture("lemur.png");
    if (photo.isNull())
        return state.SkipWithError("The sample photos are not there");

    ByteRaster statuses = greyRaster(samplePicture("lemur-trimap.png"));
    // Only the two extremes are decided: 255 becomes keep, 0 delete, and a grey such as 128 blend.
    for (std::uint8_t& value : statuses.pixels)
        value = value == 255 ? KxStatusKeep : value == 0 ? KxStatusDelete : KxStatusBlend;

    const EngineSession engine(argbRaster(photo));
    engine.analyse();
    engine.setStatuses(statuses);
    CutOut8 cut(engine.picture);
    // The plain mode passes no region at all; the others pass one that covers the whole picture.
    if (mode != KxBlendPlain)
        cut.regions = {blendRegion(wholeOf(engine.rect()), mode)};
    generateRepeatedly(state, engine, cut);
}

/// 4000 by 3000 pixels, worked on at a quarter of that.
void largeMaskAt16Bits(benchmark::State& state)
{
    // A quarter in each direction: 750,000 pixels are analysed for a mask of 12 million. The 4
    // given to the cut-out has to match this size.
    const QSize workingSize(1000, 750);
    const EngineSession engine(argbRaster(benchPhoto().scaled(workingSize)));
    const ByteRaster stroke = greyRaster(benchStroke().scaled(workingSize));
    engine.analyse();
    engine.select(wholeOf(engine.rect()), KxStatusKeep);
    engine.stroke(stroke.placedAt(0, 0), KxStatusDelete, KxFloodConnected, 0.75F);
    CutOut16 cut(engine.picture, 4);
    generateRepeatedly(state, engine, cut);
}

BENCHMARK(maskAfterFloodErase)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(floodEraseAndMask)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(lemur, plain, KxBlendPlain)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(lemur, choices, KxBlendChoices)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(lemur, membrane, KxBlendMembrane)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(largeMaskAt16Bits)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
