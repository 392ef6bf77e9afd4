/*
 * Compares the engine's matte, pixel by pixel, with a plain version built on the unhurried
 * palettes of PlainPalettes. The plain version gathers samples from the scene, finds a foreground
 * and background colour for each pixel to write, smooths both with medians, pulls them towards the
 * pixel's own colour and places that colour between them. Further tests cover scenes that lack a
 * palette and cancellation at several points of the progress.
 */
#include "engine/matting/Matte.h"

#include "PlainPalettes.h"
#include "fixtures/CancelAt.h"
#include "fixtures/MaskScene.h"

using namespace orvane::matting;

namespace {

template <typename Depth>
ColourTriple tripleAt(const MaskScene<Depth>& scene, int row, int col)
{
    const auto& pixel = scene.source(row, col);
    return {pixel[0], pixel[1], pixel[2]};
}

template <typename Depth>
plain::Pyramid plainPyramid(const MaskScene<Depth>& scene, std::uint8_t classBit, float distance)
{
    std::vector<std::pair<IndexPoint, ColourTriple>> samples;
    const IndexRect area = scene.area();
    for (int row = area.row0; row <= area.row1; ++row) {
        for (int col = area.col0; col <= area.col1; ++col) {
            const std::uint8_t status = scene.statusUnder(row, col);
            // A sample needs the pass bit as well as its class bit. Only the scene's area is
            // searched, while the pyramid spans the whole source.
            if ((status & KxStatusPass) != 0 && (status & classBit) != 0)
                samples.push_back({{row, col}, tripleAt(scene, row, col)});
        }
    }
    return plain::buildPyramid(samples, scene.source.rect(), distance);
}

/// The three by three around a pixel in raster order, repeated at the border.
std::vector<IndexPoint> neighbourhood(int row, int col, const IndexRect& area)
{
    std::vector<IndexPoint> points;
    points.reserve(9);
    for (int index = 0; index < 9; ++index) {
        // Clamping repeats border pixels, so there are nine points even at a corner, where the
        // corner pixel itself appears four times.
        points.push_back({std::clamp(row + index / 3 - 1, area.row0, area.row1),
                          std::clamp(col + index % 3 - 1, area.col0, area.col1)});
    }
    return points;
}

template <typename ColourAt>
PlainColour medianAround(int row, int col, const IndexRect& area, ColourAt colourAt)
{
    std::array<std::vector<float>, 3> values;
    for (const IndexPoint point : neighbourhood(row, col, area)) {
        for (std::size_t k = 0; k < 3; ++k)
            values[k].push_back(colourAt(point)[k]);
    }
    for (auto& channel : values)
        std::ranges::sort(channel);
    // The fifth of nine sorted values is the median. Each channel is sorted by itself, so the
    // result need not be the colour of any one pixel.
    return {values[0][4], values[1][4], values[2][4]};
}

/// The split distances are what the fineness that was asked for should come to.
template <typename Depth>
void expectPlainMatte(const MaskScene<Depth>& scene, float foregroundDistance,
                      float backgroundDistance)
{
    const IndexRect area = scene.area();
    const plain::Pyramid foreground = plainPyramid(scene, KxStatusKeep, foregroundDistance);
    const plain::Pyramid background = plainPyramid(scene, KxStatusDelete, backgroundDistance);
    const auto pairs = drawPlane(area, [&](int row, int col) {
        const ColourTriple colour = tripleAt(scene, row, col);
        // Pixels that are not written still take part in their neighbours' medians, with their own
        // colour on both sides.
        return scene.isToWrite(row, col)
            ? plain::findPair({row, col}, foreground, background, colour)
            : std::pair(colour, colour);
    });

    const auto isKept = [&](IndexPoint point) {
        return (scene.statusUnder(point.row, point.col) & KxStatusKeep) != 0;
    };
    const auto backgrounds = drawPlane(area, [&](int row, int col) {
        for (const IndexPoint point : neighbourhood(row, col, area)) {
            // A kept pixel borrows the background of its first neighbour in raster order that is
            // not kept; without such a neighbour it keeps its own.
            if (isKept({row, col}) && !isKept(point))
                return pairs(point).second;
        }
        return pairs(row, col).second;
    });

    scene.expectOutput([&](int row, int col, const PlainCorners& corners) {
        const PlainColour colour = plainColour(scene.source(row, col));
        // The medians are taken before the pull, so neighbours contribute the pair colours as they
        // were found. The pull then depends on this pixel's corners alone.
        const PlainColour from =
            plainPull(medianAround(row, col, area, [&](auto point) { return pairs(point).first; }),
                      colour, corners.weightOf(scene.status, KxStatusKeep));
        const PlainColour to = plainPull(medianAround(row, col, area, backgrounds), colour,
                                         corners.weightOf(scene.status, KxStatusDelete));
        const PlainColour difference = plainDifference(to, from);
        const float squared = plainSquaredLength(difference);
        // Foreground and background closer than 11.312 cannot be told apart and give 0. The ramp
        // reaches 1 at twice that distance, and 16.968 gives a half.
        const float ramp = std::clamp((std::sqrt(squared) - 11.312F) * 0.0884017F, 0.0F, 1.0F);
        // The share of background in the colour: 0 at `from` and 1 at `to`.
        const float along = plainDot(plainDifference(colour, from), difference) / squared;
        // Equal colours make `along` 0 / 0, so a ramp of 0 has to be handled before that value is
        // used.
        const float a = ramp == 0 ? 0 : ramp * std::clamp(along, 0.0F, 1.0F);
        // The last argument averages `a` with a quintic smoothstep of it, so 0, 0.5 and 1 stay put
        // and 0.25 becomes about 0.177.
        return scene.unmixed(colour, difference, a, (a + a * a * a * (a * (6 * a - 15) + 10)) / 2);
    });
}

template <typename Depth>
struct MatteAtDepth : testing::Test {};
TYPED_TEST_SUITE(MatteAtDepth, AllDepths);

TYPED_TEST(MatteAtDepth, EqualsThePlainVersion)
{
    // The two sides turn fineness into distance differently: 0.5 comes to 11.71875 for the
    // foreground but 31.875 for the background. They agree at the ends, where 1 gives 5 and 0
    // gives 220.
    const struct {
        int scale;
        PaletteFineness fineness;
        float foregroundDistance;
        float backgroundDistance;
    } cases[] = {{1, {0.5F, 0.5F}, 11.71875F, 31.875F}, {1, {1, 0}, 5, 220}, {2, {0, 1}, 220, 5}};

    unsigned seed = 0;
    for (const auto& [scale, fineness, foregroundDistance, backgroundDistance] : cases) {
        const MaskScene<TypeParam> scene(scale, ++seed);
        ASSERT_TRUE(matte(scene, scene.rect, fineness, {}));
        expectPlainMatte(scene, foregroundDistance, backgroundDistance);
    }
}

TEST(Matte, WritesNothingWithoutBothPalettesAndFailsOnlyIfThereWasWork)
{
    const std::pair<std::uint8_t, bool> cases[] = {
        {KxStatusKeep | KxStatusPass, false},
        {KxStatusDelete | KxStatusPass, false},
        {KxStatusBlend | KxStatusPass | KxStatusDone, true}};

    for (const auto& [status, succeeds] : cases) {
        const MaskScene<Depth8> scene(1, 1);
        scene.status.fill(scene.rect, status);
        const auto before = rowsOf(scene.output);
        EXPECT_EQ(matte(scene, scene.rect, {0.5F, 0.5F}, {}), succeeds) << int{status};
        EXPECT_EQ(rowsOf(scene.output), before);
    }
}

TEST(Matte, LetsACancellationThroughFromEveryStage)
{
    const MaskScene<Depth8> scene(1, 1);
    // The scene can be reused after a cancelled run because only the exception is checked.
    for (const float fraction : {0.0F, 0.1F, 0.2F, 0.5F, 0.9F}) {
        CancelAt cancel(fraction);
        EXPECT_THROW(matte(scene, scene.rect, {0.5F, 0.5F}, cancel.progress()), KxExCancel);
    }
}

} // namespace
