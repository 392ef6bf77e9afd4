/*
 * Checks the tidying of region labels on small pictures drawn as digits. cleanRegions changes the
 * plane it is given, and returns the number of regions, which are numbered from 0 in reading
 * order. maskRegionLabels also works in place and takes the region from pixels where the mask is
 * 0.
 */
#include "engine/analysis/RegionCleanup.h"

#include "fixtures/Planes.h"

#include <gtest/gtest.h>

using namespace classification;

namespace {

TEST(RegionCleanup, AbsorbsLonePixelsAndNumbersWhatIsConnected)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // Regions connect through the sides of pixels only, so labels that touch at a corner stay
    // apart. A lone pixel looks at all eight neighbours: in "the diagonals decide" the sides are
    // split two to two between 1 and 2, but the corners bring 2 ahead by 4 to 3. In the tie, 1
    // reaches three before 2 in reading order.
    const Case cases[] = {
        {"one pixel", {"4"}, {"0"}},
        {"a lone pixel", {"555", "535", "555"}, {"000", "000", "000"}},
        {"label 0 is no region", {"555", "505", "555"}, {"000", "000", "000"}},
        {"a checkerboard", {"121", "212", "121"}, {"000", "000", "000"}},
        {"a lone pixel on the rim", {"535", "555"}, {"010", "000"}},
        {"lone pixels side by side", {"5555", "5235", "5555"}, {"0000", "0110", "0000"}},
        {"a straight line", {"132", "132", "132"}, {"012", "012", "012"}},
        {"a diagonal line",
         {"11111", "13111", "11311", "11111"},
         {"00000", "00000", "00000", "00000"}},
        {"one label in two places", {"1122", "2211"}, {"0011", "2233"}},
        {"arms that meet lower down",
         {"12121", "12121", "12111", "11133"},
         {"01020", "01020", "01000", "00033"}},
        {"the diagonals decide",
         {"22122", "22122", "11922", "11233", "11233"},
         {"00122", "00122", "33222", "33244", "33244"}},
        {"the first to reach the count wins a tie",
         {"11122", "11122", "11922", "33233", "33233"},
         {"00011", "00011", "00011", "22344", "22344"}},
    };
    for (const auto& [name, before, after] : cases) {
        const LabelPlane labels = planeOfDigits(before, {3, -2});
        const int count = cleanRegions(labels);

        EXPECT_EQ(rowsOf(labels), rowsOf(planeOfDigits(after))) << name;
        char highest = '0';
        for (const std::string& row : after)
            highest = std::max(highest, std::ranges::max(row));
        // The numbers have no gaps, so the count is one above the highest.
        EXPECT_EQ(count, highest - '0' + 1) << name;
    }
}

TEST(RegionCleanup, AMaskTakesTheRegionFromPixelsOutsideIt)
{
    const LabelPlane labels = planeOfDigits({"001", "221"}, {5, 6});
    // The 9 shows that a mask value other than 0 keeps the label, not just 1.
    maskRegionLabels(labels, planeOfDigits<std::uint8_t>({"190", "011"}, {5, 6}));
    EXPECT_EQ(rowsOf(labels), rowsOf(planeOfDigits({"00-", "-21"})));
}

} // namespace
