/*
 * Merges a picture of statuses into the view through a plane of new values, gathering the changed
 * bits on the way to decide whether the replacement becomes an undo step.
 */
#include "engine/editing/SetStatus.h"

#include "engine/base/PixelStatus.h"

namespace classification {

void setStatus(EvClassification& session, const BytePlane& statusView, const BytePlane& picture,
               FlagChanges flagChanges)
{
    // The other two bits would make the next mask generation pass over the pixel.
    constexpr std::uint8_t StoredBits = KxStatusClassMask | StatusFlags;

    const IndexRect area = intersectRects(statusView.rect(), picture.rect());
    if (area.isEmpty())
        return;

    const BytePlane newValues(area);
    std::uint8_t changedBits = 0;
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* wanted = picture.row(row);
        const std::uint8_t* before = statusView.row(row);
        std::uint8_t* after = newValues.row(row);
        for (int col = area.col0; col <= area.col1; ++col) {
            const std::uint8_t status = wanted[col] & StoredBits;
            // A picture byte of 0x40 has no stored bit and leaves the pixel alone, while 0x42 over
            // 0x01 gives 0x02 and adds 0x03 to changedBits.
            after[col] = status != 0 && before[col] != 0 ? status : before[col];
            changedBits |= after[col] ^ before[col];
        }
    }
    // Going from 0x01 to 0x11 changes only 0x10, so under Unrecorded it is written without an undo
    // step.
    const bool isStep =
        flagChanges == FlagChanges::Recorded || (changedBits & KxStatusClassMask) != 0;
    session.replaceStatuses(statusView, newValues, isStep ? &session.undoHistory : nullptr);
    session.dirtyRect = {};
}

} // namespace classification
