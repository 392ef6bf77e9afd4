/*
 * Checks that replicateBorder, working in place, gives each pixel outside an inner rectangle the
 * value at its row and column clamped to that rectangle, with inner rectangles from the whole
 * plane down to a single corner pixel.
 */
#include "engine/morphology/ReplicateBorder.h"

#include "fixtures/Planes.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplicateBorder, EveryElementTakesTheNearestInnerOne)
{
    const IndexRect all{-2, 3, 4, 11};
    const LabelPlane before = randomPlane<int>(all, 1000);
    const IndexRect inners[] = {all, {0, 5, 2, 8}, {-2, 3, 0, 4}, {4, 11, 4, 11}};
    for (const IndexRect& inner : inners) {
        const LabelPlane plane = before.copy();
        orvane::utility::replicateBorder(plane, inner);

        const LabelPlane expected = drawPlane(all, [&](int row, int col) {
            return before(std::clamp(row, inner.row0, inner.row1),
                          std::clamp(col, inner.col0, inner.col1));
        });
        EXPECT_EQ(rowsOf(plane), rowsOf(expected));
    }
}

} // namespace
