#include "app/ExitCodes.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

// No destructor runs from here on: the engine thread may still be using what they would free.
[[noreturn]] void exitBecause(const char* reason, ExitCode code)
{
    std::fprintf(stderr, "snapquilt: %s\n", reason);
    std::_Exit(code);
}

[[noreturn]] void exitForCurrentException()
{
    if (!std::current_exception())
        std::abort();
    try {
        throw;
    } catch (const std::bad_alloc&) {
        exitBecause("out of memory", ExitOutOfMemory);
    } catch (const std::exception& exception) {
        exitBecause(exception.what(), ExitUncaughtException);
    } catch (...) {
        exitBecause("unexpected failure", ExitUncaughtException);
    }
}

} // namespace

void exitOnUncaughtExceptions()
{
    std::set_terminate(exitForCurrentException);
}
