/// Where the time of an analysis goes: each stage alone, with a new session's settings.

#include "BenchPictures.h"
#include "engine/analysis/BoundaryPolylines.h"
#include "engine/analysis/FeatureImage.h"
#include "engine/analysis/GlobalClassification.h"
#include "engine/analysis/Partition.h"
#include "engine/analysis/RegionCleanup.h"
#include "engine/analysis/Segmentation.h"
#include "engine/api/KxInSession.h"

#include <benchmark/benchmark.h>

using namespace classification;

namespace {

using Step = void (*)(EvClassification&);

// Also prepares the input of cleanUp. The segmentation held from before is dropped first, so a
// pass does not meet an earlier one.
void segmentAfresh(EvClassification& analysis)
{
    analysis.segmentation.reset();
    segmentImage(analysis, {});
}

/// Times `stage` on the analysed photo, after `prepare` if that is given.
void analysisStage(benchmark::State& state, Step stage, Step prepare = nullptr)
{
    // The session's constructor has already run the whole analysis, so a stage finds its inputs in
    // place. One session serves the whole loop, so what a stage writes is still there in the next
    // pass.
    const BenchSession engine;
    EvClassification& analysis = static_cast<KxInSession*>(engine.session)->classification();
    for ([[maybe_unused]] auto iteration : state) {
        if (prepare) {
            state.PauseTiming();
            prepare(analysis);
            state.ResumeTiming();
        }
        stage(analysis);
    }
}

void features(EvClassification& analysis)
{
    computeFeatureImage(analysis.source,
                        {analysis.textureRadius, analysis.featurePercentile, analysis.featureBits},
                        {});
}

void colourClasses(EvClassification& analysis)
{
    // The object is a temporary, so building it from the feature image counts in the time too.
    GlobalClassification(analysis.featureImage).analyse(0, {});
}

void cleanUp(EvClassification& analysis)
{
    cleanRegions(analysis.regionLabels);
}

void partition(EvClassification& analysis)
{
    partitionImage(analysis, {});
}

void polylines(EvClassification& analysis)
{
    boundaryPolylines(analysis);
}

void onAllThreads(benchmark::internal::Benchmark* line)
{
    // The CPU figure covers the whole process, since the calling thread's own would leave out work
    // done on others. A fixed count spares the library's search for one.
    line->UseRealTime()->MeasureProcessCPUTime()->Iterations(8);
}

BENCHMARK_CAPTURE(analysisStage, features, features)->Apply(onAllThreads);
BENCHMARK_CAPTURE(analysisStage, colourClasses, colourClasses)->Apply(onAllThreads);
BENCHMARK_CAPTURE(analysisStage, segmentation, segmentAfresh)->Apply(onAllThreads);
// Gets new labels before each pass with the clock stopped; otherwise it would start from what the
// pass before left.
BENCHMARK_CAPTURE(analysisStage, cleanUp, cleanUp, segmentAfresh)->Apply(onAllThreads);
BENCHMARK_CAPTURE(analysisStage, partition, partition)->Apply(onAllThreads);
BENCHMARK_CAPTURE(analysisStage, polylines, polylines)->Apply(onAllThreads);

} // namespace
