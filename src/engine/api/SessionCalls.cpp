/*
 * Opens and closes sessions. The library owns the top-level ones and a parent owns its
 * sub-sessions, while the caller holds plain pointers to them. Both begin calls drop the result
 * code and return null on failure, so a session enters its owner's list only after the last check
 * that can refuse it.
 */
#include "engine/api/CallFrame.h"
#include "engine/api/KxInProgress.h"

using namespace kestrix;

KxSession* KxBeginSession(KxLibrary* library, int width, int height, int bytesPerLine, int format,
                          const std::uint8_t* pixels, const KxAnalysisOptions* options,
                          KxProgressCallback /*callback*/, int /*user*/)
{
    KxSession* handle = nullptr;
    withLibrary(library, [&] {
        const auto source = clientPicture<Colour8>(width, height, bytesPerLine, pixels);
        if (format != KxFormatColour8 || source.isEmpty()
            || (options && !Variables::accepts(*options)))
            return KxErrBadArgument;

        auto session = std::make_unique<KxInSession>(*library, source, options);
        handle = library->sessions.emplace_back(std::move(session)).get();
        return KxOk;
    });
    return handle;
}

KxSession* KxBeginSubSession(KxSession* parent, const KxImageDescriptor* region, int ownAnalysis,
                             const KxAnalysisOptions* options, KxProgressCallback callback,
                             int user)
{
    KxSession* handle = nullptr;
    withSession(parent, [&](KxInSession& owner) {
        const auto inside = RegionMask::from(region, owner.area());
        // The bounds that come back must equal the rectangle asked for; a region where they differ
        // is refused, not trimmed.
        if (!inside || inside->bounds.isEmpty() || clientRect(inside->bounds) != region->rect)
            return KxErrBadArgument;
        if (ownAnalysis && options && !Variables::accepts(*options))
            return KxErrBadArgument;

        KxInProgress progress(callback, user, "Begin sub-session");
        auto session = std::make_unique<KxInSession>(owner, *inside, ownAnalysis != 0, options);
        try {
            // A fraction of 1 skips the time limit between callbacks, so a callback is sure to be
            // asked here. On a cancel the session is not yet in the parent's list and ends with
            // its unique_ptr.
            progress.report(1, {});
        } catch (const KxExCancel&) {
            return KxErrCancelled;
        }
        handle = owner.subSessions().emplace_back(std::move(session)).get();
        return KxOk;
    });
    return handle;
}

KxResult KxEndSession(KxSession* session, KxProgressCallback callback, int user)
{
    return withSession(session, [&](KxInSession& ending) {
        const KxInProgress progress(callback, user, "End Session", KxInProgress::Cancellable::No);
        auto& siblings =
            ending.parent() ? ending.parent()->subSessions() : ending.library().sessions;
        // This destroys the session with all its sub-sessions, so `ending` must not be used
        // afterwards. `progress` outlives them and sends its 100 once they are gone.
        siblings.erase(std::ranges::find(siblings, &ending, &std::unique_ptr<KxInSession>::get));
        return KxOk;
    });
}
