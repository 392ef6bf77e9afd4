/*
 * Counts the running engine calls under a mutex, which also guards the saved handler.
 */
#include "engine/api/CallFrame.h"

#include <mutex>

namespace kestrix {
namespace {

std::mutex suspensionMutex;
int runningCalls = 0;
std::new_handler suspendedHandler = nullptr;

} // namespace

NewHandlerSuspension::NewHandlerSuspension()
{
    const std::lock_guard lock(suspensionMutex);
    // Without a handler, a failed `new` throws `std::bad_alloc` instead of calling into the host.
    if (runningCalls++ == 0)
        suspendedHandler = std::set_new_handler(nullptr);
}

NewHandlerSuspension::~NewHandlerSuspension()
{
    const std::lock_guard lock(suspensionMutex);
    if (--runningCalls == 0)
        std::set_new_handler(suspendedHandler);
}

} // namespace kestrix
