/*
 * Checks the sliding-window convolutions against a direct evaluation of the window at every pixel,
 * and checks that pixels whose window leaves the input keep what they held. The comparisons work
 * in place, so an untouched input plane serves as the reference.
 */
#include "engine/morphology/Convolve.h"

#include "fixtures/Planes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvane::utility;
using enum LineKernel::Direction;

namespace {

/// Expects `result` to hold, wherever `window` fits into `input`, what it covers there.
template <typename Op>
void expectWindows(const Plane<int>& result, const IndexRect& valid, const Plane<int>& input,
                   const IndexRect& window, Op op, int neutral)
{
    const IndexRect& all = input.rect();
    for (int row = all.row0; row <= all.row1; ++row) {
        for (int col = all.col0; col <= all.col1; ++col) {
            const IndexRect under = addRects({row, col, row, col}, window);
            // The reported rectangle has to match the fit of the window exactly: one pixel too
            // many fails as well as one too few.
            ASSERT_EQ(valid.contains(row, col), all.contains(under));
            if (!all.contains(under))
                continue;
            int expected = neutral;
            for (int r = under.row0; r <= under.row1; ++r) {
                for (int c = under.col0; c <= under.col1; ++c)
                    expected = op(expected, input(r, c));
            }
            ASSERT_EQ(result(row, col), expected) << row << ", " << col;
        }
    }
}

} // namespace

TEST(Convolve, LinesEqualBruteForceInPlace)
{
    const Plane<int> input = randomPlane<int>({5, -3, 14, 140}, 999);
    // The plane has 10 rows and 144 columns, so 10 and 144 just fit in one direction, while 11 and
    // 145 are one too long for it.
    for (const int length : {1, 2, 3, 4, 10, 11, 144, 145}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        const int first = 1 - length;

        // A sum shows an element that is counted twice, which a maximum would hide.
        const Plane<int> down = input.copy();
        expectWindows(down, convolveLineFast(down, down, {Down, length}, std::plus()), input,
                      {first, 0, 0, 0}, std::plus(), 0);

        const Plane<int> across = input.copy();
        expectWindows(across, convolveLineFast(across, across, {Across, length}, std::plus()),
                      input, {0, first, 0, 0}, std::plus(), 0);

        // The neutral 1000 lies above the 999 given to randomPlane, so it cannot win a minimum.
        const Plane<int> square = input.copy();
        expectWindows(square, convolveSquare(square, length, MinOp()), input, {first, first, 0, 0},
                      MinOp(), 1000);
    }
}

TEST(Convolve, WritesOnlyWhereTheWindowFits)
{
    const Plane<int> out = planeOfDigits({"7777"});
    // Column 0 would need column -1 and keeps its 7; column 2 takes max(5, 0) = 5.
    convolveLineFast(out, planeOfDigits({"0500"}), {Across, 2}, MaxOp());
    EXPECT_EQ(rowsOf(out)[0], (std::vector{7, 5, 5, 0}));
}
