/*
 * Fills small holes in the edit that select() has left staged. despeckleSelection() marks the
 * unselected pixels of the dirty rectangle with 1 in a plane, floods that plane into pockets and
 * drops those that reach its border. ThicknessGauge then rejects pockets that hold too large a
 * square, and the matching pixels of the rest join the staged bytes before the edit is recorded.
 * The status and masks it works with are the ones the previous edit stored in the session.
 */
#include "engine/editing/Despeckle.h"

#include "engine/base/PixelStatus.h"
#include "engine/editing/SpanFlood.h"

#include <span>

namespace classification {
namespace {

/// The runs of one 4-connected group of pixels, from the top down.
using Pocket = std::vector<IndexRect>;

/// 1 where the staged edit did not select the pixel.
BytePlane unselectedPixels(const EvClassification& session, IndexRect area)
{
    const BytePlane unselected(area);
    const std::uint8_t own = session.lastStatus;
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* first = session.statusBuffer.row(row) + area.col0;
        std::transform(first, first + area.cols(), unselected.row(row) + area.col0,
                       [own](std::uint8_t staged) { return (staged & own) == 0; });
    }
    return unselected;
}

/// The groups of non-zero pixels that stay clear of the plane's border. Clears the plane.
std::vector<Pocket> enclosedPockets(const BytePlane& pixels)
{
    const IndexRect area = pixels.rect();
    const IndexRect interior = growRect(area, -1);
    const auto openInRow = [&](int row) {
        return [line = pixels.row(row)](int col) { return line[col] != 0; };
    };

    std::vector<Pocket> pockets;
    SpanFlood flood(area);
    Pocket pocket;
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* line = pixels.row(row);
        for (int col = area.col0; col <= area.col1; ++col) {
            if (line[col] == 0)
                continue;

            pocket.clear();
            flood.run({row, col}, openInRow, [&](const IndexRect& span) {
                // Zeroing the run closes it for the flood, which could otherwise queue
                // neighbouring rows back and forth without end, and keeps the outer scan from
                // seeding the same pocket again.
                pixels.fill(span, 0);
                pocket.push_back(span);
            });
            // One run on the outermost row or column is enough to drop the pocket, as it may go on
            // outside the plane. The flood delivers runs in stack order, so the kept copy is
            // sorted by row for the gauge.
            if (std::ranges::all_of(pocket,
                                    [&](const IndexRect& span) { return interior.contains(span); }))
                std::ranges::sort(pockets.emplace_back(pocket), {}, &IndexRect::row0);
        }
    }
    return pockets;
}

/// Looks for squares that fit into pockets, in one sweep down each pocket's runs.
class ThicknessGauge {
public:
    explicit ThicknessGauge(const IndexRect& area)
        : m_firstCol(area.col0)
        , m_columns(area.cols(), {area.row0, 0})
    {}

    bool isThickerThan(int size, const Pocket& pocket)
    {
        for (const IndexRect& span : pocket) {
            int tallColumns = 0;
            for (Column& column :
                 std::span(m_columns).subspan(span.col0 - m_firstCol, span.cols())) {
                // Heights grow only across consecutive rows; a gap starts again at 1. With size 2,
                // a 3 by 3 block reaches height 3 in its third row, where its third column brings
                // tallColumns to 3 and the pocket is too thick. A strip 2 columns wide stays
                // within the limit at any length.
                column = {span.row0, column.lastRow == span.row0 - 1 ? column.height + 1 : 1};
                tallColumns = column.height > size ? tallColumns + 1 : 0;
                if (tallColumns > size)
                    return true;
            }
        }
        return false;
    }

private:
    /// Two pockets never touch, so one cannot continue a column that another has left.
    struct Column {
        int lastRow;
        int height; ///< Of the unbroken pixels that end in `lastRow`.
    };

    int m_firstCol;
    std::vector<Column> m_columns;
};

} // namespace

void despeckleSelection(EvClassification& session, const BytePlane& statusView, int size,
                        SubProgress progress)
{
    const IndexRect area = intersectRects(session.dirtyRect, statusView.rect());
    if (area.isEmpty() || session.lastWriteMask != KxStatusClassMask) {
        progress.report(1);
        return;
    }
    if (size <= 0)
        return;

    const BytePlane unselected = unselectedPixels(session, area);
    progress.report(0.1F);

    std::vector<Pocket> specks = enclosedPockets(unselected);
    ThicknessGauge gauge(area);
    std::erase_if(specks, [&](const Pocket& pocket) { return gauge.isThickerThan(size, pocket); });
    progress.report(0.6F);

    // A pocket is measured over its unselected pixels of whatever status, but only those that
    // match here are staged. After an edit to keep, accept is 0x02 | 0x01 = 0x03.
    const unsigned accept = session.lastStatus | KxStatusUndecided;
    for (const Pocket& speck : specks) {
        for (const IndexRect& span : speck) {
            for (int col = span.col0; col <= span.col1; ++col) {
                if (statusMatches(statusView(span.row0, col), accept, session.lastMatchMask))
                    session.statusBuffer(span.row0, col) = session.lastStatus;
            }
        }
    }
    session.recordEdit(statusView, &session.undoHistory);
    progress.report(1);
}

} // namespace classification
