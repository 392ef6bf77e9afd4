/*
 * Draws forced edges over a scene that is kept on the left, deleted on the right and blended
 * between, then checks the alpha and colour that result. Points are given as row and column in
 * status pixels, while the output may be larger by the scene's factor. The expected alphas follow
 * one curve: a smoothstep that runs from one edge width on the kept side to one width on the
 * deleted side. Pixels that still hold Before show how far an edge reaches.
 */
#include "engine/maskgen/ForcedEdges.h"

#include "fixtures/MaskScene.h"

using namespace classification;

namespace {

constexpr IndexRect Statuses{0, 0, 39, 39};
constexpr int OldAlpha = 100;

/// An opaque photo, and an output that has another colour and some alpha.
template <typename Depth = Depth8>
struct EdgeScene : orvane::matting::MaskPictures<Depth> {
    using Pixel = typename Depth::Pixel;

    static constexpr Pixel Before{0, 0, 0, OldAlpha};

    /// The left half is kept and the right half deleted, with blend columns between them.
    explicit EdgeScene(int factor = 1)
    {
        const IndexRect pixels = orvane::matting::scaleRect(Statuses, factor);
        // The base class depends on Depth, so its members are found only through `this`.
        this->scale = factor;
        this->source = Plane<Pixel>(pixels, {200, 150, 50, Depth::Max});
        this->output = Plane<Pixel>(pixels, Before);
        this->status = drawPlane(Statuses, [](int, int col) -> std::uint8_t {
            return col < 16 ? KxStatusKeep : col > 26 ? KxStatusDelete : KxStatusBlend;
        });
    }

    void draw(const std::vector<ForcedEdgePath>& edges) const { drawForcedEdges(*this, edges); }
    int alphaAt(int row, int col) const { return this->output(row, col).alpha(); }
};

template <typename Depth>
struct ForcedEdgesAtDepth : testing::Test {};
TYPED_TEST_SUITE(ForcedEdgesAtDepth, AllDepths);

TYPED_TEST(ForcedEdgesAtDepth, AlphaRunsSmoothlyAcrossAnEdgeAndTheColourIsTheSources)
{
    constexpr int Max = TypeParam::Max;
    const EdgeScene<TypeParam> scene;
    // One step below opaque is enough for the pixel to be left as it was, even though it lies
    // right on the edge.
    scene.source(12, 20)[3] = Max - 1;
    scene.draw({{4, {{5, 20}, {30, 20}}}});

    for (int col = 17; col <= 23; ++col) {
        // The ramp spans twice the width of 4, from column 24 down to 16. Column 18 has position
        // 0.75, which gives 0.84375 of Max, or 215 at a Max of 255.
        const double position = (24 - col) / 8.0;
        EXPECT_NEAR(scene.alphaAt(10, col), position * position * (3 - 2 * position) * Max, 1);
        EXPECT_EQ(scene.output(10, col)[0], 200);
    }
    EXPECT_EQ(scene.output(10, 16), scene.Before);
    EXPECT_EQ(scene.output(10, 24), scene.Before);
    EXPECT_EQ(scene.output(12, 20), scene.Before) << "not opaque";
}

TYPED_TEST(ForcedEdgesAtDepth, ANarrowEdgeSettlesTwoStatusPixelsOnEitherSide)
{
    const EdgeScene<TypeParam> scene(2);
    scene.draw({{0.5F, {{5, 20}, {30, 20}}}});

    // The line lies between output columns 40 and 41.
    EXPECT_EQ(scene.alphaAt(30, 36), OldAlpha);
    // The line is at 40.5, so columns 37 to 44 lie within four output pixels of it, which is two
    // status pixels. The ramp itself ends one output pixel from the line, so column 39 is already
    // at Max and column 42 at 0.
    EXPECT_EQ(scene.alphaAt(30, 37), TypeParam::Max);
    EXPECT_EQ(scene.alphaAt(30, 39), TypeParam::Max);
    EXPECT_EQ(scene.alphaAt(30, 42), 0);
    EXPECT_EQ(scene.alphaAt(30, 44), 0);
    EXPECT_EQ(scene.alphaAt(30, 45), OldAlpha);
}

TEST(ForcedEdges, OpenEndsFadeIntoTheOutputOverOneWidth)
{
    const EdgeScene scene;
    scene.draw({{4, {{8, 20}, {30, 20}}}});

    constexpr int OnTheEdge = 215; // Two pixels towards the kept side.
    for (int beyond = 0; beyond <= 4; ++beyond) {
        // One row beyond the end gives (215 * 3 + 100) / 4 = 186, and four rows beyond only the
        // old alpha is left. The colour fades by the same weights, from 200 to the old 0.
        const int expected = (OnTheEdge * (4 - beyond) + OldAlpha * beyond) / 4;
        EXPECT_EQ(scene.alphaAt(8 - beyond, 18), expected);
        EXPECT_EQ(scene.alphaAt(30 + beyond, 18), expected);
        EXPECT_EQ(scene.output(30 + beyond, 18)[0], 200 * (4 - beyond) / 4);
    }
}

TEST(ForcedEdges, AClosedEdgeIsRoundedAtEveryCornerAndHasNoCaps)
{
    const EdgeScene scene;
    scene.status.fill(KxStatusDelete);
    scene.status.fill({10, 10, 30, 30}, KxStatusKeep);
    // Repeating the first point as the last is what closes the edge.
    scene.draw({{4, {{10, 10}, {10, 30}, {30, 30}, {30, 10}, {10, 10}}}});

    // Outside the corner the distance is measured to the corner point: 2.83 pixels, position
    // 0.146, alpha 14. Inside, the nearest side is 2 pixels away, which gives 215.
    EXPECT_EQ(scene.alphaAt(8, 8), 14);
    EXPECT_EQ(scene.alphaAt(12, 12), 215);
    for (int row = 0; row < 20; ++row) {
        // Half a turn about (20, 20) maps the square onto itself and the corner where the path
        // starts onto an ordinary one, so a cap or gap at the start would show up as a difference.
        for (int col = 1; col < 20; ++col)
            ASSERT_EQ(scene.output(row + 1, col), scene.output(39 - row, 40 - col));
    }
}

TEST(ForcedEdges, TheDirectionOfAnEdgeDoesNotMatter)
{
    for (const int scale : {1, 2}) {
        ForcedEdgePath edge{2.3F, {{4.2F, 17.1F}, {17.7F, 24.4F}, {24.9F, 18.3F}, {35.6F, 21.8F}}};
        const EdgeScene forwards(scale);
        forwards.draw({edge});
        std::ranges::reverse(edge.points);
        const EdgeScene backwards(scale);
        backwards.draw({edge});

        // Without this, two edges that both drew nothing would pass as equal.
        EXPECT_NE(rowsOf(forwards.output), rowsOf(EdgeScene(scale).output));
        EXPECT_EQ(rowsOf(forwards.output), rowsOf(backwards.output));
    }
}

TEST(ForcedEdges, OfTwoEdgesTheNearerInItsOwnWidthsWins)
{
    const EdgeScene scene;
    scene.draw({{8, {{5, 22}, {30, 22}}}, {2, {{5, 19}, {30, 19}}}});

    EXPECT_EQ(scene.alphaAt(15, 19), 127) << "on the narrow one";
    // Column 20 is 1 from the narrow edge of width 2, and 2 from the wide edge of width 8. The
    // wide one wins, with position (8 + 2) / 16 = 0.625 and so alpha 174.
    EXPECT_EQ(scene.alphaAt(15, 20), 174) << "half its width away, but a quarter of the other's";
}

TEST(ForcedEdges, EdgesWithoutASideOrAShapeDrawNothing)
{
    // Too few or repeated points, no side to tell apart, a place far outside the picture,
    // coordinates whose difference exceeds a float, and widths that are not positive and finite.
    const ForcedEdgePath cases[] = {{2, {}},
                                    {2, {{5, 20}}},
                                    {2, {{5, 20}, {5, 20}}},
                                    {2, {{20, 18}, {20, 24}}}, // Blend on both sides, all the way.
                                    {2, {{-900, -900}, {-800, -900}}},
                                    {2, {{3e38F, 20}, {-3e38F, 20}}},
                                    {0, {{5, 20}, {30, 20}}},
                                    {-3, {{5, 20}, {30, 20}}},
                                    {NAN, {{5, 20}, {30, 20}}},
                                    {INFINITY, {{5, 20}, {30, 20}}}};

    for (const ForcedEdgePath& edge : cases) {
        const EdgeScene scene(2);
        scene.draw({edge});
        EXPECT_EQ(rowsOf(scene.output), rowsOf(EdgeScene(2).output)) << &edge - cases;
    }
}

TEST(ForcedEdges, AnEdgeMayBeFarLargerThanThePicture)
{
    const EdgeScene scene;
    scene.draw({{1e30F, {{-1e12F, 20}, {1e12F, 20}}}});
    // Against a width of 1e30 every pixel is practically on the line, so both corners get half of
    // 255, cut to 127.
    EXPECT_EQ(scene.alphaAt(0, 0), 127);
    EXPECT_EQ(scene.alphaAt(39, 39), 127);
}

} // namespace
