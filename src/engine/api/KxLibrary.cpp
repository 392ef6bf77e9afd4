/*
 * Creates the library, with null standing for a failed allocation, and deletes it together with
 * the sessions and status images it owns.
 */
#include "engine/api/KxLibrary.h"

#include "engine/api/CallFrame.h"

using namespace kestrix;

KxLibrary* KxInit()
{
    const NewHandlerSuspension suspension;
    try {
        return new KxLibrary;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

KxResult KxFinish(KxLibrary* library)
{
    return withLibrary(library, [library] {
        delete library;
        return KxOk;
    });
}
