/*
 * Checks the numeric parts of colour clustering: the cubic root, the principal axis and value that
 * computeStatistics derives, and the splitting of a cluster. The principal value is a sum of
 * squared distances along the axis, not an average.
 */
#include "engine/matting/ColourCluster.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

using namespace orvane::matting;
using testing::ElementsAre;

namespace {

TEST(ColourCluster, FindsTheLargestRootOfACubic)
{
    // The arguments are the coefficients after a leading 1, so this is x³ - 6x² + 11x - 6.
    EXPECT_NEAR(largestCubicRoot(-6, 11, -6), 3, 1e-9); // 1, 2 and 3
    EXPECT_NEAR(largestCubicRoot(0, 0, -8), 2, 1e-9);   // No other is real.
    // A looser tolerance, because rounding moves a double root much further than a single one.
    EXPECT_NEAR(largestCubicRoot(0, -3, 2), 1, 1e-6);   // 1 twice, and -2
    EXPECT_NEAR(largestCubicRoot(-3, 3, -1), 1, 1e-9);
    EXPECT_EQ(largestCubicRoot(0, 0, 0), 0);
}

// With two colours the cubic has a double root, where rounding takes a cosine beyond 1.
TEST(ColourCluster, TwoColoursSpreadAlongTheLineBetweenThem)
{
    std::mt19937 random(1);
    const auto any = [&] { return static_cast<std::uint16_t>(random()); };
    for (int round = 0; round < 2000; ++round) {
        std::vector<ColourTriple> colours{{any(), any(), any()}, {any(), any(), any()}};
        const Vector3 line{1.0 * colours[0][0] - colours[1][0], 1.0 * colours[0][1] - colours[1][1],
                           1.0 * colours[0][2] - colours[1][2]};
        const double length = std::hypot(line[0], line[1], line[2]);

        const ColourCluster cluster = computeStatistics(colours);
        const auto [x, y, z] = cluster.principalAxis;
        // Each colour lies half the length from the mean, and twice (length / 2)² is length² / 2.
        ASSERT_NEAR(cluster.principalValue / (length * length / 2), 1, 1e-6);
        // The axis may point either way and have any length, hence the absolute value and the
        // division by its own length.
        ASSERT_NEAR(std::abs(x * line[0] + y * line[1] + z * line[2]) / std::hypot(x, y, z)
                        / length,
                    1, 1e-3);
    }
}

TEST(ColourCluster, ThePrincipalValueIsTheLargestOfThree)
{
    // Pairs at right angles through (100, 100, 100), reaching 30, 15 and 3 from it.
    std::vector<ColourTriple> colours{{120, 120, 110}, {80, 80, 90},   {110, 95, 90},
                                      {90, 105, 110},  {101, 98, 102}, {99, 102, 98}};
    const ColourCluster cluster = computeStatistics(colours);
    // The widest pair is (20, 20, 10) either side of the mean, of length 30. Its axis therefore
    // has the ratios 1 : 1 : 0.5, which are checked below.
    EXPECT_NEAR(cluster.principalValue, 2 * 30 * 30, 1e-6);
    EXPECT_NEAR(cluster.principalAxis[1] / cluster.principalAxis[0], 1, 1e-9);
    EXPECT_NEAR(cluster.principalAxis[2] / cluster.principalAxis[0], 0.5, 1e-9);
}

TEST(ColourCluster, SplitsOnlyBeyondTheDistanceAndKeepsTheOrder)
{
    const std::vector<ColourTriple> mixed{{41, 5, 5}, {9, 5, 5}, {39, 5, 5}, {11, 5, 5}};
    std::vector<ColourTriple> colours = mixed;
    std::vector<ColourTriple> scratch;
    ColourCluster cluster = computeStatistics(colours);

    // The mean is 25, so the halves are 41 and 39 against 9 and 11. Their means, 40 and 10, are
    // exactly 30 apart, and a distance that is only reached does not split.
    EXPECT_FALSE(splitCluster(cluster, 30, scratch));
    EXPECT_EQ(colours, mixed);

    // The upper half is returned and `cluster` keeps the lower one. A refused split becomes an
    // empty cluster here, which fails the comparison below.
    const ColourCluster part = splitCluster(cluster, 29.9, scratch).value_or(ColourCluster{});
    EXPECT_THAT(std::vector(part.colours.begin(), part.colours.end()),
                ElementsAre(mixed[0], mixed[2]));
    EXPECT_THAT(std::vector(cluster.colours.begin(), cluster.colours.end()),
                ElementsAre(mixed[1], mixed[3]));
    EXPECT_THAT(clusterMean(cluster), ElementsAre(10, 5, 5));
}

} // namespace
