#pragma once

#include "engine/base/Plane.h"

#include <algorithm>

namespace orvane::utility {

/// Gives every element outside `inner` the value of the nearest element inside it. `inner` lies
/// inside the plane; an empty one changes nothing.
template <typename T>
void replicateBorder(const Plane<T>& plane, const IndexRect& inner)
{
    if (inner.isEmpty())
        return;

    const IndexRect& all = plane.rect();
    for (int row = all.row0; row <= all.row1; ++row) {
        const T* nearest = plane.row(std::clamp(row, inner.row0, inner.row1));
        T* line = plane.row(row);
        if (line != nearest)
            std::copy_n(nearest + inner.col0, inner.cols(), line + inner.col0);
        std::fill(line + all.col0, line + inner.col0, nearest[inner.col0]);
        std::fill(line + inner.col1 + 1, line + all.col1 + 1, nearest[inner.col1]);
    }
}

} // namespace orvane::utility
