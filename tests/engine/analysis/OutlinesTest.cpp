/*
 * Checks how the borders between labelled pixels become outlines, both the tracing and the
 * shaping. The tracer is compared with a list of borders worked out pixel by pixel on random
 * labels, the other steps with small cases done by hand. polylinesOf runs boundaryPolylines on
 * regions drawn as digits, with the given settings, while the shaping functions are also called by
 * themselves. Coordinates mean corners of pixels: (row, col) is the upper left corner of that
 * pixel, so a picture of two rows starting at 0 reaches down to row 2.
 */
#include "engine/analysis/BoundaryPolylines.h"
#include "engine/analysis/BoundaryTracer.h"
#include "engine/analysis/OutlineShaping.h"
#include "engine/analysis/RegionOutline.h"
#include "engine/classification/EvClassification.h"
#include "fixtures/Planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>

namespace classification {

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// OutlinePoint for failures to print readable points.
std::ostream& operator<<(std::ostream& stream, const OutlinePoint& point)
{
    return stream << '(' << point.row << ", " << point.col << ')';
}

namespace {

using Outlines = std::vector<Outline>;

void expectNear(const Outline& actual, const Outline& expected)
{
    // The expected points are rounded to three decimals, such as 7.586 for 9 - 1.414, and would
    // fail a test for equality.
    const auto isNear = [](OutlinePoint a, OutlinePoint b) {
        return std::hypot(a.row - b.row, a.col - b.col) < 0.002F;
    };
    // std::ranges::equal is also false for outlines of different length, so a missing or surplus
    // point fails too.
    EXPECT_TRUE(std::ranges::equal(actual, expected, isNear))
        << testing::PrintToString(actual) << " should be " << testing::PrintToString(expected);
}

struct PolylineSettings {
    Smoothing smoothing = Smoothing::None;
    float tolerance = 0.1F;
    float cornerRadius = 0;
    // At 2 there are regions to outline; the test that passes 1 gets no outlines.
    float imageTol = 2;
};

Outlines polylinesOf(const std::vector<std::string>& regions, const PolylineSettings& settings = {})
{
    const LabelPlane labels = planeOfDigits(regions);
    EvClassification analysis{Plane<Colour8>(labels.rect())};
    analysis.regionLabels = labels;
    analysis.polylineMode = static_cast<int>(settings.smoothing);
    analysis.polylineTolerance = settings.tolerance;
    analysis.cornerRadius = settings.cornerRadius;
    analysis.params.imageTol = settings.imageTol;
    return boundaryPolylines(analysis);
}

TEST(BoundaryTracer, WalksEveryCrackOnceWithItsLabelsOnTheirSides)
{
    for (const int maxLabel : {1, 2, 5}) {
        const LabelPlane labels = randomPlane<int>({-4, 6, 30, 45}, maxLabel);
        // Pixels outside the plane get the same -1 that collectBoundaries is given, so the rim of
        // the plane counts as a border.
        const auto labelAt = [&](int row, int col) {
            return labels.rect().contains(row, col) ? labels(row, col) : -1;
        };

        // Cracks go by their middles, in half pixels.
        std::map<std::pair<int, int>, int> walked;
        collectBoundaries<int>(labels, -1, [&](const Boundary<int>& boundary) {
            for (std::size_t i = 1; i < boundary.corners.size(); ++i) {
                const int row = boundary.corners[i - 1].row;
                const int col = boundary.corners[i - 1].col;
                const int down = boundary.corners[i].row - row;
                const int across = boundary.corners[i].col - col;
                ASSERT_EQ(std::abs(down) + std::abs(across), 1);
                const auto beside = [&](int side) {
                    // The crack from (3, 5) to (3, 6) runs to the right, so side 1 gives (7 >> 1,
                    // 11 >> 1) = (3, 5), the pixel below it, and side -1 gives (2, 5) above. The
                    // shift rounds down for negative rows as well, where a division by 2 would
                    // round towards zero and pick the wrong pixel.
                    return labelAt((2 * row + down + side * across) >> 1,
                                   (2 * col + across - side * down) >> 1);
                };
                EXPECT_EQ(beside(1), boundary.rightLabel);
                EXPECT_EQ(beside(-1), boundary.leftLabel);
                // A crack walked twice gets 2 here and then differs from the expected 1.
                ++walked[{2 * row + down, 2 * col + across}];
            }
        });

        std::map<std::pair<int, int>, int> expected;
        // Goes one row and column past the end, since the last pixels have borders on their far
        // sides too.
        for (int row = labels.rect().row0; row <= labels.rect().row1 + 1; ++row) {
            for (int col = labels.rect().col0; col <= labels.rect().col1 + 1; ++col) {
                // The left side of a pixel runs from (row, col) to (row + 1, col), which puts its
                // middle at (2 * row + 1, 2 * col) in half pixels.
                if (labelAt(row, col) != labelAt(row, col - 1))
                    expected[{2 * row + 1, 2 * col}] = 1;
                if (labelAt(row, col) != labelAt(row - 1, col))
                    expected[{2 * row, 2 * col + 1}] = 1;
            }
        }
        EXPECT_EQ(walked, expected) << maxLabel + 1 << " labels";
    }
}

TEST(BoundaryPolylines, RunFromJunctionToJunctionBetweenRegionsOnly)
{
    // Lines end where three regions meet, as at (1, 2) in the fourth case, which three lines
    // share. A region inside another gives a closed line that repeats its first point. Neither the
    // rim of the picture nor a border to pixels without a region, drawn as '-', gives a line.
    const std::pair<std::vector<std::string>, Outlines> cases[] = {
        {{"00", "00"}, {}},
        {{"01", "01"}, {{{0, 1}, {2, 1}}}},
        {{"000", "010", "000"}, {{{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}}}},
        {{"0000", "1122"}, {{{1, 2}, {1, 0}}, {{1, 2}, {2, 2}}, {{1, 4}, {1, 2}}}},
        {{"-01", "-01", "---"}, {{{0, 2}, {2, 2}}}},
    };
    for (const auto& [regions, expected] : cases)
        EXPECT_EQ(polylinesOf(regions), expected) << testing::PrintToString(regions);

    EXPECT_EQ(polylinesOf({"01", "01"}, {.imageTol = 1}), Outlines{});
}

TEST(BoundaryPolylines, AreSmoothedThenSimplifiedThenRounded)
{
    const std::vector<std::string> corner{"001", "001", "111"};
    // The border turns at (2, 2), between (1, 2) and (2, 1). Weights of 1, 2 and 1 over 4 move the
    // turn to (1 + 4 + 2) / 4 = 1.75 in both directions and leave points on straight runs where
    // they are.
    expectNear(polylinesOf(corner, {Smoothing::Kernel4, 0, 0}).at(0),
               {{0, 2}, {1, 2}, {1.75F, 1.75F}, {2, 1}, {2, 0}});
    // The turn lies 1.06 from the line between the ends and stays. (1, 2) is then only 0.14 from
    // the line to the turn and goes.
    expectNear(polylinesOf(corner, {Smoothing::Kernel4, 0.6F, 0}).at(0),
               {{0, 2}, {1.75F, 1.75F}, {2, 0}});
    // The radius of 2 is too long for these sides, so the cut takes a quarter of each: 0.75 * 1.75
    // = 1.3125 in the row and 2 - 0.75 * 0.25 = 1.8125 in the column.
    expectNear(polylinesOf(corner, {Smoothing::Kernel4, 0.6F, 2}).at(0),
               {{0, 2}, {1.3125F, 1.8125F}, {1.8125F, 1.3125F}, {2, 0}});
}

TEST(OutlineShaping, EachSmoothingOfAnOpenLineKeepsItsEnds)
{
    const IndexPoint corners[] = {{0, 0}, {0, 60}, {60, 60}};
    // Modes 0, 1 and 2 replace the corner (0, 60) by points at the half, the thirds and the outer
    // quarters of each side. Modes 3, 4 and 5 average it with its neighbours, with weights 1-2-1,
    // 1-3-1 and 1-4-1: mode 4 gives 60 / 5 = 12 and (3 * 60 + 60) / 5 = 48.
    const std::pair<int, Outline> cases[] = {
        {0, {{0, 0}, {0, 30}, {30, 60}, {60, 60}}},
        {1, {{0, 0}, {0, 20}, {0, 40}, {20, 60}, {40, 60}, {60, 60}}},
        {2, {{0, 0}, {0, 15}, {0, 45}, {15, 60}, {45, 60}, {60, 60}}},
        {3, {{0, 0}, {15, 45}, {60, 60}}},
        {4, {{0, 0}, {12, 48}, {60, 60}}},
        {5, {{0, 0}, {10, 50}, {60, 60}}},
        {9, {{0, 0}, {0, 0}, {0, 60}, {60, 60}}},
    };
    for (const auto& [mode, expected] : cases)
        expectNear(smoothPolyline(corners, static_cast<Smoothing>(mode)), expected);
}

TEST(OutlineShaping, ASmoothedLoopStaysClosed)
{
    // The repeated first point marks a loop. Its ends must be smoothed like the other corners, or
    // (0, 0) would stay behind as a spike.
    const IndexPoint square[] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}};
    EXPECT_EQ(smoothPolyline(square, Smoothing::Midpoints),
              (Outline{{0, 2}, {2, 4}, {4, 2}, {2, 0}, {0, 2}}));
    EXPECT_EQ(smoothPolyline(square, Smoothing::Kernel4),
              (Outline{{1, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}}));
}

TEST(OutlineShaping, SimplifyingKeepsWhatStraysBeyondTheTolerance)
{
    // A distance of exactly 1 is not beyond the tolerance. In the second case (2, 4) and (2, 6)
    // are equally far from the chord and the first is kept, after which (2, 6) strays by only
    // 0.63. In the loop the ends coincide, so distances are taken from that point: (1, 1) is 1.41
    // away and stays, and the other two are then 0.71 from the diagonal.
    const std::pair<Outline, Outline> cases[] = {
        {{{0, 0}, {1, 5}, {0, 10}}, {{0, 0}, {0, 10}}},
        {{{0, 0}, {1, 2}, {2, 4}, {2, 6}, {0, 10}}, {{0, 0}, {2, 4}, {0, 10}}},
        {{{0, 0}, {5, 5}, {0, 10}, {-4, 15}, {0, 20}}, {{0, 0}, {5, 5}, {-4, 15}, {0, 20}}},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, {{0, 0}, {1, 1}, {0, 0}}},
    };
    // Taken by value, since simplifyPolyline changes the outline it is given.
    for (auto [outline, expected] : cases) {
        simplifyPolyline(outline, 1);
        EXPECT_EQ(outline, expected);
    }
}

TEST(OutlineShaping, RoundingCutsEachCornerButNotAReversal)
{
    // At a right angle the cut runs 1.414 along each side, hence 9 - 1.414 = 7.586, but it takes
    // no more than a quarter of a side: in the first case the side of 2 is cut by 0.5. A repeated
    // point is dropped. A closed line starts at its second point, so its first corner comes last.
    const std::pair<Outline, Outline> cases[] = {
        {{{0, 0}, {0, 9}, {0, 11}}, {{0, 0}, {0, 8}, {0, 9.5F}, {0, 11}}},
        {{{0, 0}, {0, 9}, {9, 9}}, {{0, 0}, {0, 7.586F}, {1.414F, 9}, {9, 9}}},
        {{{0, 0}, {0, 0}, {0, 9}}, {{0, 0}, {0, 9}}},
        {{{0, 0}, {0, 9}, {0, 0}}, {{0, 9}, {0, 0}, {0, 9}}},
        {{{0, 0}, {0, 4}, {4, 0}, {0, 0}},
         {{0, 3}, {1, 3}, {3, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 3}}},
    };
    for (const auto& [outline, expected] : cases)
        expectNear(roundCorners(outline, 1), expected);
}

TEST(RegionOutline, FollowsTheMaskAndKeepsOnlyItsTurns)
{
    // Here the rim of the mask and the border to 0 do give lines. A hole is a loop of its own, and
    // the side shared by 1 and 2 is a separate line between the two points where they meet the
    // outside.
    const std::pair<std::vector<std::string>, Outlines> cases[] = {
        {{"00", "00"}, {}},
        {{"111", "111"}, {{{10, 20}, {10, 23}, {12, 23}, {12, 20}, {10, 20}}}},
        {{"111", "101", "111"},
         {{{10, 20}, {10, 23}, {13, 23}, {13, 20}, {10, 20}},
          {{11, 21}, {11, 22}, {12, 22}, {12, 21}, {11, 21}}}},
        {{"12"},
         {{{10, 21}, {10, 20}, {11, 20}, {11, 21}},
          {{10, 21}, {11, 21}},
          {{11, 21}, {11, 22}, {10, 22}, {10, 21}}}},
    };
    for (const auto& [mask, expected] : cases) {
        EXPECT_EQ(regionOutline(planeOfDigits<std::uint8_t>(mask, {10, 20})), expected)
            << testing::PrintToString(mask);
    }
    EXPECT_EQ(regionOutline({}), Outlines{});
}

} // namespace
} // namespace classification
