/*
 * Holds the calls that edit pixel statuses. Each one checks what it can up front and hands the
 * rest to `runEdit()` as a lambda, which gets the state, a view of the statuses and a progress to
 * report to. Interrupted edits are rolled back through the undo history, so the two calls that
 * copy between a sub-session and its parent also have to settle which history holds the steps.
 */
#include "engine/api/CallFrame.h"
#include "engine/api/KxInProgress.h"
#include "engine/editing/AutoComplex.h"
#include "engine/editing/AutoFill.h"
#include "engine/editing/Despeckle.h"
#include "engine/editing/Select.h"
#include "engine/editing/SetStatus.h"

#include <cmath>

using namespace kestrix;
using namespace classification;

namespace {

// What `runEdit()` needs besides the edit itself. With `rollsBack` off, an interrupted edit keeps
// what it has done so far.
struct EditCall {
    const char* title;
    KxProgressCallback callback;
    int user;
    bool rollsBack = true;
};

/// Runs `edit(EvClassification&, statusView, SubProgress)`, takes the whole command back when that
/// is interrupted, and publishes what changed.
template <typename Edit>
KxResult runEdit(KxInSession& session, const KxInImage& image, const EditCall& call, Edit edit)
{
    EvClassification& state = session.classification();
    KxInProgress progress(call.callback, call.user, call.title);
    // The status view is made inside `attempt()` too, so running out of memory there is answered
    // like a shortage in the edit. Any other exception skips the rest of this function and faults
    // the library.
    const KxResult result = attempt(
        [&] { return edit(state, session.statusView(image), SubProgress::begin(progress)); });
    // An argument error does not roll back. The edits return it before they change anything, so a
    // rollback could only hit an earlier command.
    if (wasInterrupted(result) && call.rollsBack)
        state.rollBack();
    session.publishChanged();
    return result;
}

/// The partition level that a caller's level asks for, without converting a float that no int
/// holds.
int partitionLevelFor(float level)
{
    // Levels are cut to whole numbers and then shifted down by one: 3.7 gives 2, 0 gives -1, and
    // anything from 7 up gives 6. NaN has to be caught first because `std::clamp` lets it through;
    // it gives the same result as level 0.
    return std::isnan(level) ? -1 : static_cast<int>(std::clamp(level, -1.0F, 7.0F)) - 1;
}

/// Keep or delete, whichever comes first; 0 for neither.
std::uint8_t firstMark(const BytePlane& statuses)
{
    // Scans row by row from the top and stops at the first pixel with either bit. Other status
    // bits are masked off, so they neither stop the scan nor reach the result.
    constexpr std::uint8_t Marks = KxStatusKeep | KxStatusDelete;
    const IndexRect area = statuses.rect();
    for (int row = area.row0; row <= area.row1; ++row) {
        for (const std::uint8_t status : std::span(statuses.row(row) + area.col0, area.cols())) {
            if (status & Marks)
                return status & Marks;
        }
    }
    return 0;
}

} // namespace

KxResult KxSetStatus(KxSession* session, KxImage* image, const KxImageDescriptor* statusPicture,
                     KxProgressCallback callback, int user)
{
    return withSessionAndImage(session, image, [&](KxInSession& target, const KxInImage& statuses) {
        // `RegionMask` would accept null pixels as a plain rectangle, but here the pixels are the
        // statuses to copy, so they must exist.
        if (!statusPicture || !statusPicture->pixels)
            return KxErrBadArgument;

        const auto edit = [&](EvClassification& state, const BytePlane& view,
                              SubProgress progress) {
            // A picture that lies wholly outside the view is no error; it yields an empty mask.
            const auto picture = RegionMask::from(statusPicture, view.rect());
            if (!picture)
                return KxErrBadArgument;
            setStatus(state, view, picture->mask);
            progress.report(1);
            return KxOk;
        };
        return runEdit(target, statuses, {"SetStatus", callback, user}, edit);
    });
}

KxResult KxSelect(KxSession* session, KxImage* image, const KxImageDescriptor* region,
                  std::uint8_t toStatus, std::uint8_t fromMask, int flood, float level,
                  KxProgressCallback callback, int user)
{
    return withSessionAndImage(session, image, [&](KxInSession& target, const KxInImage& statuses) {
        if (!region)
            return KxErrBadArgument;
        // Only flooding needs a segmentation; a plain selection works without one.
        if (flood != KxFloodNone && !target.hasSegmentation())
            return KxErrNoSegmentation;

        const Selection selection{toStatus, fromMask, flood, partitionLevelFor(level)};
        const auto edit = [&](EvClassification& state, const BytePlane& view,
                              SubProgress progress) {
            const auto area = RegionMask::from(region, view.rect());
            // Null pixels are fine here: the mask is then empty and the selection covers all of
            // `bounds`.
            if (!area)
                return KxErrBadArgument;
            select(state, view, area->bounds, area->mask, selection, progress.child(0.95F));
            return KxOk;
        };
        // A selection that edits the flag is not rolled back when it is interrupted.
        return runEdit(target, statuses, {"Select", callback, user, !selection.editsFlag()}, edit);
    });
}

KxResult KxDespeckleSelection(KxSession* session, KxImage* image, std::uint8_t size,
                              KxProgressCallback callback, int user)
{
    return withSessionAndImage(session, image, [&](KxInSession& target, const KxInImage& statuses) {
        // Refused before `runEdit()`, so that no progress is started and nothing is published.
        if (!target.hasSegmentation())
            return KxErrNoSegmentation;

        const auto edit = [&](EvClassification& state, const BytePlane& view,
                              SubProgress progress) {
            despeckleSelection(state, view, size, progress);
            return KxOk;
        };
        return runEdit(target, statuses, {"Despeckle selection", callback, user}, edit);
    });
}

KxResult KxAutoComplex(KxSession* session, KxImage* image, float bandWidth,
                       KxProgressCallback callback, int user)
{
    return withSessionAndImage(session, image, [&](KxInSession& target, const KxInImage& statuses) {
        if (!target.hasSegmentation())
            return KxErrNoSegmentation;
        // NaN and infinity are stopped here, before they can enter the band computation.
        if (!std::isfinite(bandWidth))
            return KxErrBadArgument;

        const auto edit = [&](EvClassification& state, const BytePlane& view,
                              SubProgress progress) {
            autoComplex(state, view, bandWidth, progress);
            return KxOk;
        };
        return runEdit(target, statuses, {"Auto complex", callback, user}, edit);
    });
}

KxResult KxAutoFill(KxSession* session, KxImage* image, const KxRect* rect, std::uint8_t mode,
                    float bandWidth, KxProgressCallback callback, int user)
{
    return withSessionAndImage(session, image, [&](KxInSession& target, const KxInImage& statuses) {
        // A mode names exactly one mark, or is 0 to let the picture decide; both marks together
        // are refused.
        if ((mode != 0 && mode != KxStatusKeep && mode != KxStatusDelete)
            || !std::isfinite(bandWidth))
            return KxErrBadArgument;

        const auto edit = [&](EvClassification& state, const BytePlane& view,
                              SubProgress progress) {
            // A rectangle is accepted only in a session without a parent.
            if (rect && target.parent())
                return KxErrBadArgument;
            // The search for a mark and the fill both work on the clipped part only, so a mark
            // outside the rectangle does not decide the mode.
            const BytePlane area = rect ? view.view(clippedRect(*rect, view.rect())) : view;
            const std::uint8_t marks = mode != 0 ? mode : firstMark(area);
            progress.report(0.1F);
            // With mode 0 and no marked pixel in the area, there is nothing to fill with.
            if (marks == 0)
                return KxErrBadArgument;
            // Unlike KxAutoComplex(), this works without a segmentation, with a band width of 0.
            autoFill(state, area, marks, target.hasSegmentation() ? bandWidth : 0,
                     state.undoHistory, progress.child(1));
            return KxOk;
        };
        return runEdit(target, statuses, {"Auto fill", callback, user}, edit);
    });
}

KxResult KxCopyStatusToSubSession(KxSession* subSession, KxImage* image)
{
    return withSessionAndImage(subSession, image, [](KxInSession& sub, const KxInImage& statuses) {
        if (!sub.parent())
            return KxErrBadArgument;

        const auto edit = [&](EvClassification& state, const BytePlane& view, SubProgress) {
            // Opened before the copy, so that running out of memory in `setStatus()` takes back
            // the copy and nothing older.
            state.undoHistory.beginGroup();
            setStatus(state, view, sub.insideRegion(sub.parent()->sessionStatusImage(statuses)));
            // A rollback to the stale statuses, once copied back, would undo the parent's edits.
            state.undoHistory.keepSteps();
            return KxOk;
        };
        // A failure before the new group is open must not take the previous command back.
        sub.classification().undoHistory.keepSteps();
        return runEdit(sub, statuses, {"SetStatus", nullptr, 0}, edit);
    });
}

KxResult KxCopyStatusFromSubSession(KxSession* subSession, KxImage* image)
{
    return withSessionAndImage(subSession, image, [](KxInSession& sub, const KxInImage& statuses) {
        if (!sub.parent())
            return KxErrBadArgument;

        // Without a mask the sub-session has edited its parent's memory, so the copy finds nothing
        // to record and the parent needs the sub-session's own steps.
        const bool sharesMemory = sub.regionMask().isEmpty();
        const auto edit = [&](EvClassification& state, const BytePlane& view, SubProgress) {
            // A flag edit also marks the excluded pixels around the mask, which must stay behind.
            // It is no step in the parent either, where it would join the previous command's.
            setStatus(state, view, sub.insideRegion(sub.sessionStatusImage(statuses)),
                      FlagChanges::Unrecorded);
            // Comes after the copy, so a copy that fails leaves the steps with the sub-session.
            if (sharesMemory)
                state.undoHistory.takeStepsFrom(sub.classification().undoHistory);
            return KxOk;
        };
        // Runs on the parent: its state is edited, its changes are published, and a rollback in
        // `runEdit()` affects its history alone.
        const KxResult result = runEdit(*sub.parent(), statuses, {"SetStatus", nullptr, 0}, edit);
        // The parent has already been rolled back by now, so the sub-session has to follow for
        // both to drop the edit.
        if (wasInterrupted(result))
            sub.classification().rollBack();
        return result;
    });
}
