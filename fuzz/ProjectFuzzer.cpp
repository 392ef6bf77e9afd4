// Any bytes, read as a project, are either refused or become a session that the engine can cut out
// and that can be saved and loaded again.

#include "ProjectFuzzing.h"
#include "fixtures/ModelBench.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const auto saved = modelIn({data, qsizetype(size)});
    if (!saved)
        return 0;

    ModelBench bench;
    if (!bench.model->load(*saved))
        return 0;
    bench.waitUntilIdle();
    bench.model->waitUntilCutoutCurrent();
    require(!bench.thread.isEngineDead());

    const auto savedAgain = modelIn(bytesOf(bench.model->save()));
    require(savedAgain && bench.model->canLoad(*savedAgain));
    return 0;
}
