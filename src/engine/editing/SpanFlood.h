#pragma once

#include "engine/base/IndexRect.h"

#include <vector>

namespace classification {

/// Floods 4-connected pixels a run at a time. One object serves any number of floods without
/// allocating again.
class SpanFlood {
public:
    explicit SpanFlood(const IndexRect& area)
        : m_area(area)
    {}

    /// `openInRow(row)` gives the test, by column, of whether the flood may enter a pixel.
    /// `take(span)` gets each flooded run, as a rectangle of one row, and must close its pixels.
    template <typename OpenInRow, typename Take>
    void run(IndexPoint seed, OpenInRow openInRow, Take take)
    {
        m_pending.push_back(seed);
        while (!m_pending.empty()) {
            const auto [row, col] = m_pending.back();
            m_pending.pop_back();
            const auto isOpen = openInRow(row);
            if (!isOpen(col))
                continue;

            IndexRect span{row, col, row, col};
            while (span.col0 > m_area.col0 && isOpen(span.col0 - 1))
                --span.col0;
            while (span.col1 < m_area.col1 && isOpen(span.col1 + 1))
                ++span.col1;
            take(span);

            if (row > m_area.row0)
                queueRuns(row - 1, span, openInRow(row - 1));
            if (row < m_area.row1)
                queueRuns(row + 1, span, openInRow(row + 1));
        }
    }

private:
    template <typename IsOpen>
    void queueRuns(int row, IndexRect span, IsOpen isOpen)
    {
        bool inRun = false;
        for (int col = span.col0; col <= span.col1; ++col) {
            const bool open = isOpen(col);
            if (open && !inRun)
                m_pending.push_back({row, col});
            inRun = open;
        }
    }

    IndexRect m_area;
    std::vector<IndexPoint> m_pending;
};

} // namespace classification
