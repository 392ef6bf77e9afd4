/*
 * Compares computeFeatureImage() with a slow reference that collects the values under a disc for
 * each pixel and takes a percentile of them. The reference reduces a colour to its upper bits and
 * filters it twice, the second time in the opposite direction and with the opposite percentile.
 * Two more tests have results that can be worked out by hand: a thin line, and settings under
 * which the bytes pass unchanged.
 */
#include "engine/analysis/FeatureImage.h"

#include "fixtures/PlainPercentile.h"
#include "fixtures/Planes.h"

#include <gtest/gtest.h>

#include <bit>

using namespace classification;

namespace {

Plane<Colour8> colourNoise(const IndexRect& rect)
{
    std::mt19937 random(7);
    return drawPlane(rect, [&](int, int) {
        // One number fills all four channels. The cast is needed because the generator's result
        // type may be wider than the 32 bits that std::bit_cast has to match.
        return std::bit_cast<Colour8>(static_cast<std::uint32_t>(random()));
    });
}

/// One pass over a disc that reaches down and right (`direction` 1) or up and left (-1).
LabelPlane filterPlainly(const LabelPlane& in, int radius, int direction, float percentile)
{
    const IndexRect& rect = in.rect();
    // The pixel is at the corner of a square with radius + 1 pixels a side, and the disc lies
    // within that. For radius 2 the limit is 1.5 and all 9 pixels count, the corners being 1.41
    // away. For radius 3 it is 2, the corners are 2.12 away, and 12 of 16 remain.
    const double centre = radius / 2.0;
    return drawPlane(rect, [&](int row, int col) {
        std::vector<int> values;
        for (int i = 0; i <= radius; ++i) {
            for (int j = 0; j <= radius; ++j) {
                if (std::hypot(i - centre, j - centre) <= centre + 0.5) {
                    // Beyond the border the nearest pixel of the picture is repeated, so the disc
                    // holds the same number of values everywhere.
                    values.push_back(in(std::clamp(row + direction * i, rect.row0, rect.row1),
                                        std::clamp(col + direction * j, rect.col0, rect.col1)));
                }
            }
        }
        return plainPercentile(values, percentile);
    });
}

LabelPlane plainChannel(const Plane<Colour8>& source, const FeatureSettings& settings, int channel)
{
    const LabelPlane quantised = drawPlane(source.rect(), [&](int row, int col) {
        // The colours are taken in reverse, so channels 0 and 3 read index 2. With 7 bits 201
        // becomes 100, and with 0 bits everything becomes 0.
        return source(row, col)[2 - channel % 3] >> (8 - settings.bits);
    });
    const float low = settings.percentile;
    // The first three channels take the low percentile and then the high one, which removes small
    // bright spots. The last three do it the other way round, which removes small dark ones.
    const auto [first, second] = channel < 3 ? std::pair(low, 1 - low) : std::pair(1 - low, low);
    return filterPlainly(filterPlainly(quantised, settings.radius, 1, first), settings.radius, -1,
                         second);
}

LabelPlane channelOf(const Plane<FeaturePixel>& features, int channel)
{
    return drawPlane(features.rect(),
                     [&](int row, int col) -> int { return features(row, col)[channel]; });
}

TEST(FeatureImage, EqualsTwoPlainPassesOverEachColour)
{
    // Radius, percentile and bits follow each rectangle. Among them are a picture of 6 columns
    // under a disc of radius 19, and one of a single pixel.
    const std::pair<IndexRect, FeatureSettings> cases[] = {
        {{5, 9, 75, 40}, {4, 1.0F / 6, 7}}, {{0, 0, 39, 69}, {1, 0.16F, 8}},
        {{0, 0, 11, 11}, {3, 0.5F, 0}},     {{0, 0, 34, 5}, {19, 0.3F, 5}},
        {{3, 3, 3, 3}, {2, 0.0F, 7}},
    };
    for (const auto& [rect, settings] : cases) {
        const Plane<Colour8> source = colourNoise(rect);
        const Plane<FeaturePixel> features = computeFeatureImage(source, settings, {});
        ASSERT_EQ(features.rect(), rect);
        for (int channel = 0; channel < 6; ++channel) {
            EXPECT_EQ(rowsOf(channelOf(features, channel)),
                      rowsOf(plainChannel(source, settings, channel)))
                << "radius " << settings.radius << ", channel " << channel;
        }
    }
}

TEST(FeatureImage, ABrightLineStaysInPlaceInTheClosingsOnly)
{
    const auto source = drawPlane({0, 0, 20, 20}, [](int, int col) {
        return col == 10 ? Colour8{200, 210, 220, 255} : Colour8{10, 20, 30, 255};
    });
    const Plane<FeaturePixel> features = computeFeatureImage(source, {2, 1.0F / 6, 8}, {});

    for (int col = 0; col <= 20; ++col) {
        // The line is a third of the 3 by 3 disc. A low percentile of 1/6 misses it, so it is lost
        // to the first three channels. In the others the high one first widens it to columns 8 to
        // 10, and the low one, looking left, keeps only column 10, where the whole disc is bright.
        const FeaturePixel line{30, 20, 10, 220, 210, 200};
        const FeaturePixel ground{30, 20, 10, 30, 20, 10};
        EXPECT_EQ(features(10, col), col == 10 ? line : ground) << col;
    }
}

TEST(FeatureImage, KeepsWholeBytesWithoutARadiusOrWithTooManyBits)
{
    const Plane<Colour8> source({0, 0, 2, 2}, {1, 128, 255, 255});
    // Here 7 bits would turn 1 into 0 and 255 into 127, so the whole bytes show that nothing was
    // shifted.
    for (const FeatureSettings settings : {FeatureSettings{0, 0.2F, 7}, {2, 0.2F, 11}}) {
        EXPECT_EQ(computeFeatureImage(source, settings, {})(1, 1),
                  (FeaturePixel{255, 128, 1, 255, 128, 1}));
    }
}

} // namespace
