/*
 * Compares KxScaleImage with a slow, direct median written here, then checks which size and format
 * pairs it refuses. Random pictures go through both ways at divisors 2, 4 and 8, with sizes that
 * do not divide evenly. The refusal cases fill the target with a marker first, so a partial write
 * would show.
 */
#include "fixtures/EngineSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Fills the target before a call. Any pixel that no longer has this value was written.
constexpr std::uint32_t Untouched = 0x12345678;

KxResult scale(ArgbRaster& dst, const ArgbRaster& src, int format = KxFormatColour8)
{
    return KxScaleImage(dst.width, dst.height, dst.bytesPerLine(), format, dst.bytes(), src.width,
                        src.height, src.bytesPerLine(), KxFormatColour8, src.bytes(), nullptr, 0);
}

/// The median, channel by channel, of the pixels whose centres lie in the circle inside a block.
std::uint32_t medianOfBlock(const ArgbRaster& src, int left, int top, int side)
{
    // Pixel centres lie at half coordinates, so the circle touches the sides of the block. A side
    // of 2 keeps all 4 pixels, a side of 4 loses its corners and keeps 12, and a side of 8 keeps
    // 52.
    const double radius = side / 2.0;
    std::uint32_t median = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::vector<std::uint32_t> values;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (std::hypot(x + 0.5 - radius, y + 0.5 - radius) <= radius)
                    values.push_back(src.at(left + x, top + y) >> shift & 0xFF);
            }
        }
        std::ranges::sort(values);
        // Those counts are all even, so the median is the mean of the two middle values, rounded
        // down: 10, 20, 31, 40 give 25. Division comes before the shift, so no remainder spills
        // into a lower channel.
        median |= (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2 << shift;
    }
    return median;
}

} // namespace

TEST(ScaleImage, TakesTheMedianOfEachRoundBlockAtOddAndTinySizes)
{
    // A fixed seed makes each run draw the same pictures.
    std::mt19937 random(1);
    for (const int divisor : {2, 4, 8}) {
        for (const auto& [width, height] :
             {std::pair{8, 8}, {9, 9}, {11, 10}, {17, 18}, {301, 23}, {16, 67}}) {
            const auto src = ArgbRaster::drawn(width, height, [&](int, int) { return random(); });
            // Rounds up, so leftover pixels get a target pixel of their own: width 9 at divisor 4
            // gives 3 columns.
            ArgbRaster dst((width + divisor - 1) / divisor, (height + divisor - 1) / divisor);

            ASSERT_EQ(scale(dst, src), KxOk);

            const auto expected = ArgbRaster::drawn(dst.width, dst.height, [&](int x, int y) {
                // A last block that would run over the edge is moved back inside. At width 9 and
                // divisor 4 the third block starts at 5, not 8, and overlaps the second.
                return medianOfBlock(src, std::min(x * divisor, src.width - divisor),
                                     std::min(y * divisor, src.height - divisor), divisor);
            });
            EXPECT_EQ(dst.pixels, expected.pixels) << width << " x " << height << " / " << divisor;
        }
    }
}

TEST(ScaleImage, WritesEverythingOrNothing)
{
    // The two KxErrException cases have an acceptable ratio but a source side shorter than one
    // block, such as height 1 when halving. The bad arguments are ratios of 9 and 3, unequal
    // ratios, enlargement and an empty target.
    const struct {
        int srcWidth, srcHeight, dstWidth, dstHeight;
        KxResult result;
    } cases[] = {
        {1, 1, 1, 1, KxOk},
        {100, 1, 50, 1, KxErrException},
        {3, 3, 1, 1, KxErrException},
        {90, 90, 10, 10, KxErrBadArgument},
        {90, 90, 30, 30, KxErrBadArgument},
        {8, 8, 4, 8, KxErrBadArgument},
        {4, 4, 5, 5, KxErrBadArgument},
        {4, 4, 0, 2, KxErrBadArgument},
    };
    for (const auto& [srcWidth, srcHeight, dstWidth, dstHeight, result] : cases) {
        ArgbRaster dst(dstWidth, dstHeight, Untouched);
        EXPECT_EQ(scale(dst, ArgbRaster(srcWidth, srcHeight, 7)), result)
            << srcWidth << " to " << dstWidth;
        // The source is 7 everywhere, so a success must fill the whole target with 7, and a
        // refusal must leave every marker in place.
        EXPECT_EQ(dst, ArgbRaster(dstWidth, dstHeight, result == KxOk ? 7 : Untouched));
    }

    ArgbRaster dst(2, 2);
    // Halving 4 x 4 is a valid size, so the target format is the only ground for refusal.
    EXPECT_EQ(scale(dst, ArgbRaster(4, 4), KxFormatByte), KxErrBadArgument);
}
