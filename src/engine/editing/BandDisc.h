#pragma once

#include "engine/base/IndexRect.h"

#include <cmath>

namespace classification {

/// One of the discs of which a band is made. Its size follows the width of the edge at its centre.
class BandDisc {
public:
    BandDisc(IndexPoint centre, int edgeWidth, float bandWidth)
        : m_centre(centre)
        , m_radius(std::clamp(bandWidth * (static_cast<float>(edgeWidth) * 0.5F) + 0.49F,
                              -MaxRadius, MaxRadius))
    {}

    /// The square around the disc, wider by `margin` on every side.
    IndexRect bounds(int margin = 0) const
    {
        const int reach = std::abs(static_cast<int>(m_radius) + margin);
        return growRect({m_centre.row, m_centre.col, m_centre.row, m_centre.col}, reach);
    }

    /// Calls `visit(row, col)` for the disc's pixels inside a window.
    template <typename Visit>
    void forEachPixel(IndexRect window, Visit visit) const
    {
        const float limit = m_radius * m_radius;
        for (int row = window.row0; row <= window.row1; ++row) {
            const int down = row - m_centre.row;
            for (int col = window.col0; col <= window.col1; ++col) {
                const int across = col - m_centre.col;
                if (static_cast<float>(down * down + across * across) <= limit)
                    visit(row, col);
            }
        }
    }

private:
    /// Keeps squared distances inside an int.
    static constexpr float MaxRadius = 32000;

    IndexPoint m_centre;
    float m_radius;
};

} // namespace classification
