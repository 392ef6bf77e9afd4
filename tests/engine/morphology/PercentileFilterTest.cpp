/*
 * Compares the percentile filter with a slow reference that gathers the values under the window
 * and hands them to plainPercentile, for byte and word pixels and for windows of many shapes.
 * Fixed cases then pin down interpolation, rounding, windows that do not fit or hold nothing, and
 * cancellation. The last test counts the pixels in disc windows.
 */
#include "engine/morphology/PercentileFilter.h"

#include "fixtures/CancelAt.h"
#include "fixtures/PlainPercentile.h"
#include "fixtures/Planes.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace orvane::utility;

namespace {

constexpr int Untouched = 77;

template <typename T>
Plane<T> filterPlainly(const Plane<T>& in, const FilterWindow& window, float percentile)
{
    const IndexRect& offsets = window.rect();
    return drawPlane(in.rect(), [&](int row, int col) -> T {
        if (!erodeRect(in.rect(), offsets).contains(row, col))
            return Untouched;
        std::vector<int> values;
        for (int i = offsets.row0; i <= offsets.row1; ++i) {
            for (int j = offsets.col0; j <= offsets.col1; ++j) {
                // Offsets are subtracted, as in a convolution, so the window is applied mirrored.
                // The lopsided windows below would expose a wrong sign.
                if (window(i, j))
                    values.push_back(in(row - i, col - j));
            }
        }
        return plainPercentile(values, percentile);
    });
}

template <typename T>
void expectEqualsSorting(int maxValue)
{
    // 15 by 17 is 255 pixels and 16 by 16 is 256. The last window has entries up to 2, yet the
    // reference takes a pixel once for any entry that is not zero.
    const FilterWindow windows[] = {
        FilterWindow({0, 0, 0, 0}, 1),
        FilterWindow({-1, -1, 1, 1}, 1),
        discWindow({0, 0, 4, 4}),
        randomPlane<std::uint8_t>({-3, -1, 0, 4}, 1),
        FilterWindow({-7, -8, 7, 8}, 1), // The most that a byte can count...
        FilterWindow({-7, -7, 8, 8}, 1), // ...and one more.
        randomPlane<std::uint8_t>({-9, -15, 9, 12}, 2),
    };
    // A view into a larger plane, so the distance between rows exceeds the width of one. Its 20
    // rows still leave two output rows for the tallest window, which has 19.
    const Plane<T> in = randomPlane<T>({-20, -30, 10, 90}, maxValue).view({-9, -20, 10, 75});
    for (const FilterWindow& window : windows) {
        for (const float percentile : {0.0F, 1.0F / 6, 0.5F, 0.77F, 1.0F}) {
            const Plane<T> out(in.rect(), Untouched);
            EXPECT_EQ(percentileFilter(out, in, window, percentile, maxValue),
                      erodeRect(in.rect(), window.rect()));
            EXPECT_EQ(rowsOf(out), rowsOf(filterPlainly(in, window, percentile)))
                << window.rect().cols() << " wide at " << percentile << " up to " << maxValue;
        }
    }
}

TEST(PercentileFilter, EqualsSortingOnBytes)
{
    for (const int maxValue : {0, 2, 127, 255})
        expectEqualsSorting<std::uint8_t>(maxValue);
}

TEST(PercentileFilter, EqualsSortingOnWords)
{
    for (const int maxValue : {3, 32768, 65535})
        expectEqualsSorting<std::uint16_t>(maxValue);
}

TEST(PercentileFilter, InterpolatesBetweenRanksAndRoundsHalfUp)
{
    struct Case {
        std::vector<std::uint8_t> values;
        float percentile;
        int expected;
    };
    // The position among the sorted values is percentile * (n - 1). For {9, 2, 9, 2} it is 1.5,
    // halfway between 2 and 9, and 5.5 rounds to 6. For the seven values it is 1, right before the
    // jump to 250.
    const Case cases[] = {
        {{20, 10}, 0.5F, 15},
        {{10, 11}, 0.5F, 11},
        {{9, 2, 9, 2}, 0.5F, 6},
        {{0, 255}, 0.5F, 128},
        {{255, 255}, 0.5F, 255},
        {{40, 10, 30, 20}, 1.0F / 6, 15},
        {{40, 10, 30, 20}, 1 - 1.0F / 6, 35},
        {{0, 1, 250, 251, 252, 253, 254}, 1.0F / 6, 1},
    };
    for (auto [values, percentile, expected] : cases) {
        const int last = static_cast<int>(values.size()) - 1;
        // The window is as wide as the line, so only the last column has all its pixels inside.
        const IndexRect line{0, 0, 0, last};
        const BytePlane out(line);
        percentileFilter(out, BytePlane::over(values.data(), line, last + 1), FilterWindow(line, 1),
                         percentile, 255);
        EXPECT_EQ(out(0, last), expected) << testing::PrintToString(values);
    }
}

TEST(PercentileFilter, AWindowTooLargeWritesNothingAndAnEmptyOneZero)
{
    const BytePlane in = planeOfDigits<std::uint8_t>({"555", "555", "555"});
    const BytePlane out = in.copy();

    // Four columns cannot fit into three, so the rectangle is empty and the copy stays as it was
    // for the next call.
    EXPECT_TRUE(percentileFilter(out, in, FilterWindow({0, -2, 0, 1}, 1), 0.5F, 255).isEmpty());
    percentileFilter(out, in, FilterWindow({-1, -1, 1, 1}, 0), 0.5F, 255);

    EXPECT_EQ(rowsOf(out), rowsOf(planeOfDigits<std::uint8_t>({"555", "505", "555"})));
}

TEST(PercentileFilter, CanBeCancelled)
{
    const BytePlane in({0, 0, 9, 9}, 1);
    CancelAt halfway(0.5F);
    EXPECT_THROW(
        percentileFilter(in.copy(), in, discWindow({-1, -1, 1, 1}), 0.5F, 1, halfway.progress()),
        KxExCancel);
}

TEST(DiscWindow, HoldsThePixelsWithinItsCircle)
{
    int radius = 0;
    // The window is radius + 1 pixels wide: at radius 3, a 4 by 4 square loses its corners and
    // keeps 12.
    for (const int expected : {1, 4, 9, 12, 21, 32, 37, 52, 69}) {
        int size = 0;
        for (const auto& row : rowsOf(discWindow({-radius, 3, 0, 3 + radius})))
            size = std::accumulate(row.begin(), row.end(), size);
        EXPECT_EQ(size, expected) << "radius " << radius;
        ++radius;
    }
}

} // namespace
