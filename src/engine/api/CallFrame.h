/// What every call of the interface does around its body: it validates the handles, makes sure that
/// a failed allocation throws, and turns exceptions into result codes.
#pragma once

#include "engine/api/KxLibrary.h"
#include "engine/base/Progress.h"

#include <new>

namespace kestrix {

/// Takes the process's new-handler away while any engine call runs. Calls overlap, so the first one
/// in saves it and the last one out puts it back.
class NewHandlerSuspension {
public:
    NewHandlerSuspension();
    ~NewHandlerSuspension();
    NewHandlerSuspension(const NewHandlerSuspension&) = delete;
    NewHandlerSuspension& operator=(const NewHandlerSuspension&) = delete;
};

/// Runs `body()`. An exception that leaves it faults the library.
template <typename Body>
KxResult withLibrary(KxLibrary* library, Body body)
{
    const NewHandlerSuspension suspension;
    if (!KxSigned<KxLibrary>::isAlive(library))
        return KxErrBadLibrary;
    if (library->faulted)
        return KxErrLibraryFault;
    try {
        return body();
    } catch (...) {
        library->faulted = true;
        return KxErrException;
    }
}

/// Runs `body(KxInSession&)`.
template <typename Body>
KxResult withSession(KxSession* handle, Body body)
{
    if (!KxSigned<KxSession>::isAlive(handle))
        return KxErrBadSession;
    auto& session = static_cast<KxInSession&>(*handle);
    return withLibrary(&session.library(), [&] { return body(session); });
}

/// Runs `body(KxInSession&, const KxInImage&)`.
template <typename Body>
KxResult withSessionAndImage(KxSession* sessionHandle, KxImage* imageHandle, Body body)
{
    if (!KxSigned<KxImage>::isAlive(imageHandle))
        return KxErrBadImage;
    const auto& image = static_cast<const KxInImage&>(*imageHandle);
    return withSession(sessionHandle, [&](KxInSession& session) { return body(session, image); });
}

/// Runs `work()` and answers the two failures that leave the library usable.
template <typename Work>
KxResult attempt(Work work)
{
    try {
        return work();
    } catch (const KxExCancel&) {
        return KxErrCancelled;
    } catch (const std::bad_alloc&) {
        return KxErrNoMemory;
    }
}

constexpr bool wasInterrupted(KxResult result)
{
    return result == KxErrCancelled || result == KxErrNoMemory;
}

} // namespace kestrix
