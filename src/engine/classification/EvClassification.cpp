/*
 * Takes an edit from the staging buffer into the caller's statuses and back again through the undo
 * history. An edit is staged after clearStaging(); recordEdit() then merges it with the current
 * statuses, and replaceStatuses() records and writes the result. That write and the moves through
 * the history both add their area to changedRect.
 */
#include "engine/classification/EvClassification.h"

#include "engine/base/PixelStatus.h"

namespace classification {
namespace {

constexpr std::size_t UndoGroupLimit = 200;

} // namespace

EvClassification::EvClassification(const Plane<Colour8>& source, EvClassification* parent,
                                   bool ownAnalysis)
    : source(source)
    , parent(parent)
    , ownAnalysis(ownAnalysis)
    , statusBuffer(source.rect(), 0)
    , undoHistory(UndoGroupLimit)
{}

EvClassification& EvClassification::analysisOwner()
{
    // The walk up ends at the first classification with its own analysis, so one that shares must
    // have a parent.
    return ownAnalysis ? *this : parent->analysisOwner();
}

void EvClassification::clearStaging()
{
    // Must run before stagedRect is reset, since only that rectangle is wiped.
    statusBuffer.fill(stagedRect, 0);
    stagedRect = {};
    dirtyRect = {};
}

void EvClassification::recordEdit(const BytePlane& statusView, EvUndoHistory* history)
{
    const IndexRect area = intersectRects(dirtyRect, statusView.rect());
    const BytePlane merged(area);
    const std::uint8_t writeMask = lastWriteMask;
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* staged = statusBuffer.row(row);
        const std::uint8_t* before = statusView.row(row);
        std::uint8_t* after = merged.row(row);
        for (int col = area.col0; col <= area.col1; ++col)
            after[col] = withStatusBits(before[col], staged[col], staged[col] != 0 ? writeMask : 0);
    }
    replaceStatuses(statusView, merged, history);
}

void EvClassification::replaceStatuses(const BytePlane& statusView, const BytePlane& newValues,
                                       EvUndoHistory* history)
{
    if (newValues.isEmpty())
        return;

    // The step takes its differences from the statuses as they stand; after the copy they would
    // all be 0.
    if (history)
        history->record(EvUndoModifyStatus(newValues, statusView.view(newValues.rect())));
    statusView.copyFrom(newValues);
    uniteRects(changedRect, newValues.rect());
}

void EvClassification::undo()
{
    noteHistoryMove(undoHistory.undoGroup());
}

void EvClassification::redo()
{
    noteHistoryMove(undoHistory.redoGroup());
}

void EvClassification::rollBack()
{
    noteHistoryMove(undoHistory.rollBack());
}

void EvClassification::noteHistoryMove(const IndexRect& changed)
{
    uniteRects(changedRect, changed);
    // autoComplex() stops at an empty dirtyRect, so it cannot go on from an edit that the history
    // has moved past.
    dirtyRect = {};
}

} // namespace classification
