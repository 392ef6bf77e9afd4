#include "engine/editing/SetStatus.h"

#include "engine/base/PixelStatus.h"

namespace classification {

void setStatus(EvClassification& session, const BytePlane& statusView, const BytePlane& picture)
{
    // The other two bits would make the next mask generation pass over the pixel.
    constexpr std::uint8_t StoredBits = KxStatusClassMask | StatusFlags;

    const IndexRect area = intersectRects(statusView.rect(), picture.rect());
    if (area.isEmpty())
        return;

    const BytePlane newValues(area);
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* wanted = picture.row(row);
        const std::uint8_t* before = statusView.row(row);
        std::uint8_t* after = newValues.row(row);
        for (int col = area.col0; col <= area.col1; ++col) {
            const std::uint8_t status = wanted[col] & StoredBits;
            after[col] = status != 0 && before[col] != 0 ? status : before[col];
        }
    }
    session.replaceStatuses(statusView, newValues, &session.undoHistory);
    session.dirtyRect = {};
}

} // namespace classification
