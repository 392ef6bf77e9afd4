/*
 * These tests hand the C interface null handles, handles whose owner is gone and handles of a
 * library that has faulted, and check the code or null pointer that comes back. The dead handles
 * are plain pointers kept from an EngineSession after its destruction, so the calls must recognise
 * them without relying on what they point to. Cheap calls such as KxClearRedo serve as probes of
 * whether a session still answers. The last test leaves the interface and checks how overlapping
 * suspensions of the new handler restore it.
 */
#include "engine/api/CallFrame.h"
#include "fixtures/EngineSession.h"
#include "fixtures/Interruptions.h"

#include <gtest/gtest.h>

namespace {

const ArgbRaster Grey(8, 6, 0xFF808080);

KxSession* beginOn(KxLibrary* library, const ArgbRaster& picture)
{
    return KxBeginSession(library, picture.width, picture.height, picture.bytesPerLine(),
                          KxFormatColour8, picture.bytes(), nullptr, nullptr, 0);
}

} // namespace

TEST(Handles, NullAndDeadOnesGetTheirCodesWithTheImageCheckedFirst)
{
    const EngineSession alive(Grey);
    const KxImageDescriptor region = wholeOf({1, 1, 2, 2});

    // Held by pointer so that it can be destroyed halfway through the test while its raw handles
    // stay behind.
    auto finished = std::make_unique<EngineSession>(Grey);
    KxLibrary* deadLibrary = finished->library;
    KxSession* deadSession = finished->session;
    // No call ends this child. It has to die with its parent, which is why it stands beside
    // deadSession in the loop below.
    KxSession* deadChild = KxBeginSubSession(deadSession, &region, 0, nullptr, nullptr, 0);
    KxImage* deadImage = finished->image;
    finished.reset();

    for (KxLibrary* library : {static_cast<KxLibrary*>(nullptr), deadLibrary}) {
        EXPECT_EQ(KxFinish(library), KxErrBadLibrary);
        EXPECT_EQ(beginOn(library, Grey), nullptr);
        EXPECT_EQ(KxNewStatusImage(library, 2, 2, 0, KxFormatByte, nullptr), nullptr);
    }
    for (KxSession* session : {static_cast<KxSession*>(nullptr), deadSession, deadChild}) {
        EXPECT_EQ(KxEndSession(session, nullptr, 0), KxErrBadSession);
        EXPECT_EQ(KxAutoComplex(session, alive.image, 1, nullptr, 0), KxErrBadSession);
        // Both handles are bad for this call, so the image code shows that the image is looked at
        // before the session.
        EXPECT_EQ(KxAutoComplex(session, deadImage, 1, nullptr, 0), KxErrBadImage);
        EXPECT_EQ(KxBeginSubSession(session, &region, 0, nullptr, nullptr, 0), nullptr);
    }
    EXPECT_EQ(KxDeleteStatusImage(nullptr), KxErrBadImage);
    EXPECT_EQ(KxDeleteStatusImage(deadImage), KxErrBadImage);
}

TEST(Handles, EndingASessionEndsThoseInsideIt)
{
    const EngineSession engine(Grey);
    const KxImageDescriptor region = wholeOf({1, 1, 4, 4});
    KxSession* child = KxBeginSubSession(engine.session, &region, 0, nullptr, nullptr, 0);
    KxSession* grandchild = KxBeginSubSession(child, &region, 1, nullptr, nullptr, 0);
    ASSERT_NE(grandchild, nullptr);

    // A log built with 0 asks for cancellation. Ending a session still runs through: it returns
    // KxOk and reports 100 once, not once for each inner session.
    const ProgressLog log(0);
    EXPECT_EQ(KxEndSession(engine.session, ProgressLog::callback, 0), KxOk);

    EXPECT_EQ(log.percents, std::vector{100});
    EXPECT_EQ(KxClearRedo(child), KxErrBadSession);
    EXPECT_EQ(KxClearRedo(grandchild), KxErrBadSession);
}

TEST(Handles, AFaultIsForGoodAndStaysInItsLibrary)
{
    const EngineSession faulted(Grey);
    const EngineSession other(Grey);
    {
        // The braces confine the failing allocation to this one call, because the checks that
        // follow need memory again.
        const FailingAllocation failure(0);
        ASSERT_EQ(KxClearRedo(faulted.session), KxErrException);
    }

    // An odd start value shows that a refused call leaves its output argument alone.
    int count = -7;
    EXPECT_EQ(KxNumAvailableUndo(faulted.session, &count), KxErrLibraryFault);
    EXPECT_EQ(count, -7);
    EXPECT_EQ(beginOn(faulted.library, Grey), nullptr);
    EXPECT_EQ(KxEndSession(faulted.session, nullptr, 0), KxErrLibraryFault);
    EXPECT_EQ(KxFinish(faulted.library), KxErrLibraryFault);
    // Status images can still be deleted after the fault, although ending the session and
    // finishing the library are both refused.
    EXPECT_EQ(KxDeleteStatusImage(faulted.image), KxOk);
    EXPECT_EQ(KxClearRedo(other.session), KxOk);
}

TEST(CallFrame, TheNewHandlerIsBackWhenTheLastOfOverlappingCallsLeaves)
{
    // A lambda without captures converts to a plain function pointer, so it can be compared with
    // what the runtime gives back.
    const std::new_handler handler = [] { std::abort(); };
    std::set_new_handler(handler);

    // The first suspension also ends first. If each one simply restored what it had found, the
    // handler would return while the second was still active, and the second would then leave null
    // behind.
    auto first = std::make_unique<kestrix::NewHandlerSuspension>();
    auto second = std::make_unique<kestrix::NewHandlerSuspension>();
    first.reset();
    EXPECT_EQ(std::get_new_handler(), nullptr);
    second.reset();

    // set_new_handler returns the handler it replaces, so this line checks the restored one and
    // also removes it before other tests run.
    EXPECT_EQ(std::set_new_handler(nullptr), handler);
}
