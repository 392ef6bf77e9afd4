#pragma once

/// Makes all threads allocate from one heap. Call it before the first thread starts.
///
/// The C library otherwise deals threads out among many heaps, each of which keeps the tens of
/// megabytes that were last freed in it. Every engine command runs on new threads, so the process
/// would grow with each photo although nothing leaks.
void shareOneHeapBetweenThreads();
