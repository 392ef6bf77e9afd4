/*
 * Checks the engine's distance propagation against a slow relaxation on random status planes. Each
 * case draws a plane, asks propagateDistances for both maps at once and compares each map with
 * plainDistances run for that class alone. The comparison covers open pixels only and has no
 * tolerance.
 */
#include "engine/maskgen/Distances.h"

#include "fixtures/Planes.h"

#include <kestrix/kestrix.h>

#include <gtest/gtest.h>

using namespace classification;

namespace {

bool isOpen(std::uint8_t status)
{
    return (status & (KxStatusKeep | KxStatusDelete)) == 0;
}

/// Shortens paths until none can be shortened.
Plane<float> plainDistances(const BytePlane& status, std::uint8_t classBit)
{
    const IndexRect all = status.rect();
    const Plane<float> distances = drawPlane(all, [&](int row, int col) {
        // The start value is so large that adding a step to it changes nothing in a float, so one
        // unreached pixel never looks like a shorter way to another.
        return (status(row, col) & classBit) != 0 ? 0 : 1.7014117e38F;
    });
    for (bool changed = true; std::exchange(changed, false);) {
        for (int row = all.row0; row <= all.row1; ++row) {
            for (int col = all.col0; col <= all.col1; ++col) {
                // Pixels of the other class are not open and keep their huge start value, so paths
                // have to go around them.
                for (int step = 0; step < 9 && isOpen(status(row, col)); ++step) {
                    const IndexPoint from{row + step / 3 - 1, col + step % 3 - 1};
                    // Odd steps are the straight neighbours, such as step 1 at (-1, 0), and even
                    // ones the diagonals. Step 4 is the pixel itself and can never be shorter.
                    const float cost = step % 2 == 1 ? 0.9619349F : 1.3604507F;
                    if (all.contains(from.row, from.col)
                        && distances(from) + cost < distances(row, col)) {
                        distances(row, col) = distances(from) + cost;
                        changed = true;
                    }
                }
            }
        }
    }
    return distances;
}

TEST(Distances, AreThoseOfTheShortestPathsAroundTheOtherClass)
{
    const struct {
        IndexRect rect;
        unsigned keepPerMille;
        unsigned deletePerMille;
    } cases[] = {{{5, 7, 64, 90}, 1, 2},  {{0, 0, 40, 40}, 3, 550}, {{0, 0, 20, 20}, 0, 20},
                 {{2, 0, 2, 50}, 50, 50}, {{0, 3, 50, 3}, 50, 50},  {{4, 4, 4, 4}, 0, 0}};

    std::mt19937 random(1);
    for (const auto& test : cases) {
        const BytePlane status = drawPlane(test.rect, [&](int, int) -> std::uint8_t {
            constexpr std::array Others{0x00, 0x01, 0x08, 0x31, 0xC8};
            const unsigned roll = random() % 1000;
            // With 3 and 550 per mille, rolls 0 to 2 are kept, 450 to 999 are deleted and the rest
            // take one of Others.
            if (roll < test.keepPerMille)
                return KxStatusKeep | KxStatusProtected;
            return roll >= 1000 - test.deletePerMille ? KxStatusDelete : Others[roll % 5];
        });
        const auto whereOpen = [&](const Plane<float>& distances) {
            return rowsOf(drawPlane(test.rect, [&](int row, int col) {
                return isOpen(status(row, col)) ? distances(row, col) : 0;
            }));
        };

        const DistanceMap map = propagateDistances(status);
        EXPECT_EQ(whereOpen(map.toKeep), whereOpen(plainDistances(status, KxStatusKeep)));
        EXPECT_EQ(whereOpen(map.toDelete), whereOpen(plainDistances(status, KxStatusDelete)));
    }
}

} // namespace
