/*
 * Compresses the change of a rectangle into runs and applies it by exclusive-or. The constructor
 * walks the rectangle row by row, lets endOfRun() find each stretch of equal difference and hands
 * it to append(), which joins it to the last run where it can. Runs hold no position, so toggle()
 * has to walk the rectangle in the same order.
 */
#include "engine/classification/EvUndoModifyStatus.h"

#include <cstring>

namespace classification {
namespace {

constexpr int LongestRun = (1 << 24) - 1;

std::uint64_t eightBytesAt(const std::uint8_t* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// The first column after `col`, up to `end`, at which two rows differ in another way than at
/// `col`.
int endOfRun(const std::uint8_t* a, const std::uint8_t* b, int col, int end)
{
    const std::uint8_t difference = a[col] ^ b[col];
    // Repeats the byte eight times, 0x03 becoming 0x0303030303030303, so one comparison tests
    // eight columns whatever the byte order.
    const std::uint64_t eightTimes = difference * 0x0101010101010101ULL;
    while (col + 8 <= end && (eightBytesAt(a + col) ^ eightBytesAt(b + col)) == eightTimes)
        col += 8;
    while (col < end && (a[col] ^ b[col]) == difference)
        ++col;
    return col;
}

} // namespace

EvUndoModifyStatus::EvUndoModifyStatus(const BytePlane& newValues, const BytePlane& target)
    : m_target(target)
{
    const IndexRect area = rect();
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* after = newValues.row(row);
        const std::uint8_t* before = target.row(row);
        for (int col = area.col0; col <= area.col1;) {
            const int end = endOfRun(after, before, col, area.col1 + 1);
            append(after[col] ^ before[col], end - col);
            col = end;
        }
    }
    m_runs.shrink_to_fit();
}

void EvUndoModifyStatus::append(std::uint8_t difference, int length)
{
    // A run may go on across row ends. If the last one has room for 5 more and 12 come, it takes 5
    // and a new run takes 7.
    while (length > 0) {
        if (m_runs.empty() || m_runs.back().difference != difference
            || m_runs.back().length == LongestRun)
            m_runs.push_back({difference, 0});
        const int taken = std::min(length, LongestRun - static_cast<int>(m_runs.back().length));
        m_runs.back().length += taken;
        length -= taken;
    }
}

void EvUndoModifyStatus::toggle() const noexcept
{
    const IndexRect area = rect();
    int row = area.row0;
    int col = area.col0;
    for (const Run run : m_runs) {
        const std::uint8_t difference = run.difference;
        for (int left = run.length; left > 0;) {
            // In a rectangle 10 wide, a run of 15 that starts 7 columns in is split into 3, 10 and
            // 2.
            const int count = std::min(left, area.col1 + 1 - col);
            if (difference != 0) {
                std::uint8_t* statuses = m_target.row(row) + col;
                for (int i = 0; i < count; ++i)
                    statuses[i] ^= difference;
            }
            // Unchanged stretches move the position too, or later runs would land on the wrong
            // pixels.
            left -= count;
            col += count;
            if (col > area.col1) {
                col = area.col0;
                ++row;
            }
        }
    }
}

} // namespace classification
