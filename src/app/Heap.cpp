/*
 * Limits the C library's allocator to one arena for all threads.
 */
#include "app/Heap.h"

#include <malloc.h>

void shareOneHeapBetweenThreads()
{
    mallopt(M_ARENA_MAX, 1);
}
