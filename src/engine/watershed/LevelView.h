#pragma once

#include "engine/base/Plane.h"

#include <cstddef>
#include <cstdint>

namespace orvane::utility {

/// One byte of every pixel of a plane, seen as the height of a landscape. The plane's elements must
/// outlive the view.
class LevelView {
public:
    static constexpr int LevelCount = 256;

    template <typename Pixel>
    LevelView(const Plane<Pixel>& plane, std::uint8_t Pixel::*level)
        : m_rect(plane.rect())
        , m_first(plane.isEmpty() ? nullptr : &(plane(m_rect.row0, m_rect.col0).*level))
        , m_colStep(sizeof(Pixel))
        , m_rowStep(plane.stride() * m_colStep)
    {}

    const IndexRect& rect() const { return m_rect; }

    int operator()(IndexPoint point) const
    {
        assert(m_rect.contains(point.row, point.col));
        return m_first[(point.row - m_rect.row0) * m_rowStep
                       + (point.col - m_rect.col0) * m_colStep];
    }

private:
    IndexRect m_rect;
    const std::uint8_t* m_first;
    std::ptrdiff_t m_colStep;
    std::ptrdiff_t m_rowStep;
};

} // namespace orvane::utility
