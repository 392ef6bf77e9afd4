#include "engine/maskgen/StatusMarks.h"

#include "engine/base/PixelStatus.h"

namespace classification {
namespace {

template <typename Change>
void changeEach(const BytePlane& status, Change change)
{
    const IndexRect area = status.rect();
    for (int row = area.row0; row <= area.row1; ++row) {
        std::uint8_t* first = status.row(row) + area.col0;
        std::transform(first, first + area.cols(), first, change);
    }
}

/// Gives `bit` one value inside a mask and the other outside.
void markByMask(const BytePlane& status, const BytePlane& mask, std::uint8_t bit, bool setInside)
{
    const IndexRect area = status.rect();
    for (int row = area.row0; row <= area.row1; ++row) {
        std::uint8_t* statuses = status.row(row);
        const std::uint8_t* inside = mask.row(row);
        for (int col = area.col0; col <= area.col1; ++col)
            statuses[col] =
                withStatusBits(statuses[col], (inside[col] != 0) == setInside ? bit : 0, bit);
    }
}

} // namespace

bool anyStatusBits(const BytePlane& status, std::uint8_t bits)
{
    const IndexRect area = status.rect();
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* statuses = status.row(row);
        std::uint8_t present = 0;
        for (int col = area.col0; col <= area.col1; ++col)
            present |= statuses[col];
        if ((present & bits) != 0)
            return true;
    }
    return false;
}

void markForPass(const BytePlane& status, const BytePlane& mask)
{
    if (mask.isEmpty())
        changeEach(status, [](std::uint8_t byte) { return byte | KxStatusPass; });
    else
        markByMask(status, mask, KxStatusPass, true);
}

void markDoneOutsideMask(const BytePlane& status, const BytePlane& mask)
{
    if (!mask.isEmpty())
        markByMask(status, mask, KxStatusDone, false);
}

void finishPass(const BytePlane& status)
{
    changeEach(status, [](std::uint8_t byte) {
        return (byte & KxStatusPass) != 0 ? (byte & ~KxStatusPass) | KxStatusDone : byte;
    });
}

StatusMarksGuard::StatusMarksGuard(const BytePlane& status)
    : m_status(status)
{}

StatusMarksGuard::~StatusMarksGuard()
{
    changeEach(m_status, [](std::uint8_t byte) { return byte & ~(KxStatusPass | KxStatusDone); });
}

} // namespace classification
