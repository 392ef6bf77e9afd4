/*
 * Fills the undecided pixels of a view with one status and lays blend discs along their border
 * with the marks. autoFill() sets up the staging state, stageFill() writes the fill, stageBand()
 * covers part of it with blend, and recordEdit() brings the result into the statuses. Both stages
 * judge pixels by the statuses in the view, which do not change until then, so the fill does not
 * hide the border from the band.
 */
#include "engine/editing/AutoFill.h"

#include "engine/base/PixelStatus.h"
#include "engine/editing/BandDisc.h"

namespace classification {
namespace {

constexpr std::uint8_t AllTested = KxStatusClassMask | StatusFlags;
constexpr std::uint8_t Bandable = KxStatusUndecided | KxStatusKeep | KxStatusDelete;

bool isOpen(std::uint8_t status)
{
    return statusMatches(status, KxStatusUndecided, AllTested);
}

/// Whether a pixel lies on either side of the border between the marks and the undecided pixels.
bool isOnBorder(const BytePlane& statuses, int row, int col, std::uint8_t mode)
{
    const auto anyNeighbourMatches = [&](std::uint8_t accept) {
        const auto matches = [&](int r, int c) {
            return statuses.rect().contains(r, c)
                && statusMatches(statuses(r, c), accept, AllTested);
        };
        // Neighbours outside the view never match, so its rim is no border by itself.
        return matches(row - 1, col) || matches(row + 1, col) || matches(row, col - 1)
            || matches(row, col + 1);
    };

    const std::uint8_t status = statuses(row, col);
    if (statusMatches(status, mode, AllTested))
        return anyNeighbourMatches(KxStatusUndecided);
    return isOpen(status) && anyNeighbourMatches(mode);
}

bool holdsFlag(const BytePlane& statuses, const IndexRect& window)
{
    for (int row = window.row0; row <= window.row1; ++row) {
        const std::uint8_t* first = statuses.row(row) + window.col0;
        if (std::any_of(first, first + window.cols(),
                        [](std::uint8_t status) { return status & StatusFlags; }))
            return true;
    }
    return false;
}

void stageFill(EvClassification& session, const BytePlane& statuses, std::uint8_t fill)
{
    const IndexRect area = statuses.rect();
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* first = statuses.row(row) + area.col0;
        // Writes 0 for pixels that are not open, which recordEdit() takes as not selected.
        std::transform(first, first + area.cols(), session.statusBuffer.row(row) + area.col0,
                       [fill](std::uint8_t status) { return isOpen(status) ? fill : 0; });
    }
}

/// Forced edges and protected pixels keep the band away from themselves.
void stageBand(EvClassification& session, const BytePlane& statuses, std::uint8_t mode,
               float bandWidth)
{
    const BytePlane& edgeWidths = session.analysisOwner().scaleMap;
    const IndexRect area = statuses.rect();
    for (int row = area.row0; row <= area.row1; ++row) {
        for (int col = area.col0; col <= area.col1; ++col) {
            if (!isOnBorder(statuses, row, col, mode))
                continue;

            const BandDisc disc({row, col}, edgeWidths(row, col), bandWidth);
            // The window has a margin of 1 around the disc. A single flagged pixel in it drops the
            // whole disc instead of cutting it short.
            const IndexRect window = intersectRects(disc.bounds(1), area);
            if (holdsFlag(statuses, window))
                continue;
            disc.forEachPixel(window, [&](int r, int c) {
                if (statuses(r, c) & Bandable)
                    session.statusBuffer(r, c) = KxStatusBlend;
            });
        }
    }
}

} // namespace

void autoFill(EvClassification& session, const BytePlane& statusView, std::uint8_t mode,
              float bandWidth, EvUndoHistory& history, SubProgress progress)
{
    // A mode with neither bit returns before the previous staging is touched.
    if (!(mode & (KxStatusKeep | KxStatusDelete)) || statusView.isEmpty())
        return;

    // Keep without a flag is filled with delete; delete alone, or keep with a flag, is filled with
    // keep.
    const bool fillsDelete = (mode & KxStatusKeep) && !(mode & StatusFlags);
    // Has to come before stagedRect is set below, since it wipes the area of the old one.
    session.clearStaging();
    session.lastStatus = fillsDelete ? KxStatusDelete : KxStatusKeep;
    session.lastFlood = KxFloodNone;
    session.lastWriteMask = KxStatusClassMask;
    session.lastFromMask = Bandable;
    session.lastMatchMask = AllTested;
    // The whole view counts as selected, though only pixels staged with a value other than 0 get a
    // new status.
    session.dirtyRect = session.stagedRect = statusView.rect();

    stageFill(session, statusView, session.lastStatus);
    if (bandWidth != 0)
        stageBand(session, statusView, mode, bandWidth);
    progress.report(0.8F);

    session.recordEdit(statusView, &history);
    progress.report(1);
}

} // namespace classification
