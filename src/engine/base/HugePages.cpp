#include "engine/base/HugePages.h"

#include <sys/mman.h>

#include <memory>

void preferHugePages(void* block, std::size_t size) noexcept
{
    constexpr std::size_t HugePage = 2 << 20;

    // It is only advice: without it the memory works just the same.
    if (std::align(HugePage, HugePage, block, size))
        madvise(block, size - size % HugePage, MADV_HUGEPAGE);
}
