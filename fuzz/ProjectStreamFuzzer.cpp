// Any bytes, read as a project, are either refused or give a map that can be written and read
// again. Without the engine behind it, this target tries many more inputs than the one that loads
// them.

#include "ProjectFuzzing.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    if (const auto saved = modelIn({data, qsizetype(size)}))
        require(modelIn(bytesOf(*saved)).has_value());
    return 0;
}
