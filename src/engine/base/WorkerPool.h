#pragma once

#include "engine/base/IndexRect.h"
#include "engine/base/Progress.h"

#include <functional>

/// Runs independent jobs on one thread a processor and waits for them.
///
/// Each job reports on a progress of its own, and the waiting thread passes their mean on, so the
/// operation's callback never runs on a worker. Once the operation is cancelled or a job has
/// failed, no further job starts and the running ones get KxExCancel from their next report. A job
/// may run a pool of its own.
///
/// Every worker has been joined when a call returns or throws. It throws KxExCancel before
/// std::bad_alloc, and that before std::runtime_error, which stands for any other failure.
class WorkerPool {
public:
    using Job = std::function<void(int index, SubProgress progress)>;
    using StripJob = std::function<void(const IndexRect& strip, SubProgress progress)>;

    /// Hands out the indices from `jobCount` - 1 down to 0.
    static void run(int jobCount, const Job& job, SubProgress progress = {});

    /// One job for each `stripHeight` rows of a rectangle.
    static void runStrips(const IndexRect& rect, int stripHeight, const StripJob& job,
                          SubProgress progress = {});

    static int workerCount();

    /// Overrides the number of processors, on which no result may depend.
    static void setWorkerCount(int count);
};
