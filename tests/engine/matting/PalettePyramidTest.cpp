/*
 * Checks the shape of the palette pyramid: how many levels a picture gets and how large a palette
 * may grow. Every pixel is marked as a kept sample, so only the rectangle and the colours matter.
 */
#include "engine/matting/PalettePyramid.h"

#include "fixtures/Planes.h"

#include <kestrix/kestrix.h>

#include <gtest/gtest.h>

using namespace orvane::matting;

namespace {

PalettePyramid pyramidOfAll(const Plane<Colour8>& picture)
{
    const BytePlane status(picture.rect(), KxStatusKeep | KxStatusPass);
    return buildPalettePyramid(picture, {status, 1, KxStatusKeep}, 5, {});
}

TEST(PalettePyramid, HalvesOnAnEvenGridUntilOneCellIsLeft)
{
    // Cells lie on a grid that starts at 0, not at the rectangle. Rows 7 and 8 fall into different
    // cells of size 2, 4 and 8 and first share one at 16, so two pixels need four levels.
    const std::pair<IndexRect, std::size_t> cases[] = {
        {{}, 0}, {{0, 0, 0, 0}, 1}, {{0, 0, 2, 4}, 3}, {{1, 0, 2, 1}, 2}, {{7, 0, 8, 0}, 4}};

    for (const auto& [rect, levels] : cases)
        EXPECT_EQ(pyramidOfAll(Plane<Colour8>(rect, {})).size(), levels);
}

TEST(PalettePyramid, APaletteStaysBoundedHoweverManyColoursLieBelowIt)
{
    std::mt19937 random(1);
    const auto any = [&] { return static_cast<std::uint8_t>(random()); };
    const PalettePyramid pyramid = pyramidOfAll(drawPlane({0, 0, 63, 63}, [&](int, int) {
        return Colour8{any(), any(), any(), 255};
    }));

    const Palette top = pyramid.back().at(0, 0);
    // The 4096 random colours are spread widely enough to reach both limits: 27 clusters of 27
    // colours.
    EXPECT_EQ(top.representatives.size(), 27U);
    EXPECT_EQ(top.colours().size(), 27U * 27U);
}

} // namespace
