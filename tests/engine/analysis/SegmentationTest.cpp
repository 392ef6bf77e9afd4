/*
 * Checks the segmentation from its parts up to whole runs. Block counting and mode finding are
 * tested on numbers worked out by hand, the edge image and the scale map against segmentPlainly,
 * and repeated or cancelled runs against a fresh one. Session is the common thread: it segments as
 * it is built, after which a test changes its params, calls segmentImage again and compares.
 * Pictures come from draw, which fills the channels of each pixel from a function.
 */
#include "engine/analysis/Segmentation.h"

#include "engine/analysis/PlainSegmentation.h"
#include "engine/analysis/segmentation/BlockCounter.h"
#include "engine/analysis/segmentation/HistogramModes.h"
#include "engine/base/WorkerPool.h"
#include "fixtures/CancelAt.h"
#include "fixtures/Planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

using namespace classification;

namespace {

template <typename Value>
Plane<FeaturePixel> draw(const IndexRect& rect, Value value)
{
    return drawPlane(rect, [&](int row, int col) {
        FeaturePixel pixel;
        for (int channel = 0; channel < ChannelCount; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(value(row, col, channel));
        return pixel;
    });
}

/// Patches with sharp edges on a smooth swell, with grain that grows to the right.
Plane<FeaturePixel> patchwork(const IndexRect& rect)
{
    // The fixed seed gives the same grain in each run of the tests.
    std::mt19937 random(1);
    return draw(rect, [&](int row, int col, int channel) {
        // Patches are 11 rows by 13 columns, and their columns shift by one every three rows. With
        // at most 64 columns, as here, the sum stays within a byte: 180 + 21 + 40 = 241.
        const int patch = (row / 11 * 5 + (col + row / 3) / 13 * 3 + channel) % 4;
        const int grain = static_cast<int>(random() % (1 + (col - rect.col0) / 3));
        return 60 * patch + grain + static_cast<int>(20 + 20 * std::sin((row + channel) / 5.0));
    });
}

auto levelsOf(const Plane<EdgePixel>& edges, std::uint8_t EdgePixel::*level)
{
    return rowsOf(
        drawPlane(edges.rect(), [&](int row, int col) { return edges(row, col).*level; }));
}

struct Session : EvClassification {
    Session(const Plane<FeaturePixel>& features, const SegmentationParams& settings)
        : EvClassification(Plane<Colour8>(features.rect(), {}))
    {
        featureImage = features;
        params = settings;
        // Runs last, since it works from the image and the settings assigned above.
        segmentImage(*this, {});
    }
};

// Takes a PlainSegmentation as well as another Session, since both name their maps alike. The
// scale is compared for equality, without a tolerance.
template <typename Expected>
void expectSameMaps(const Session& session, const Expected& expected)
{
    ASSERT_EQ(session.edgeImage.rect(), expected.edgeImage.rect());
    EXPECT_EQ(session.edgeScale, expected.edgeScale);
    for (const auto level : {&EdgePixel::seedLevel, &EdgePixel::floodLevel})
        EXPECT_EQ(levelsOf(session.edgeImage, level), levelsOf(expected.edgeImage, level));
    EXPECT_EQ(rowsOf(session.scaleMap), rowsOf(expected.scaleMap));
}

// Whatever a session went through before, its results must be those of a first run with the same
// image and settings. This shows up results kept although a setting they depend on has changed.
void expectSameAsFresh(const Session& session)
{
    const Session fresh(session.featureImage, session.params);
    expectSameMaps(session, fresh);
    EXPECT_EQ(session.regionCount, fresh.regionCount);
    EXPECT_EQ(rowsOf(session.regionLabels), rowsOf(fresh.regionLabels));
}

} // namespace

TEST(BlockCounter, SpreadsABlockOverItsInterval)
{
    using enum BlockCounter::Interpolation;
    // In the last case the range of 196 needs 8 bits, so 7 bits leave a shift of 1 and the sorted
    // bins 2, 2, 4, 100. The lower half puts 512 into bins 2 and 3, and the upper spreads 512 / 97
    // = 5 over each bin from 3 to 100, so bin 3 holds 517.
    const struct {
        BlockCounter::Interpolation interpolation;
        int bits;
        std::array<int, 4> block;
        std::map<int, int> counts;
    } cases[] = {
        {Range, 8, {7, 7, 7, 7}, {{7, 1024}}},
        {Range, 8, {10, 14, 11, 11}, {{10, 256}, {12, 256}, {14, 256}}},
        {Range, 2, {5, 6, 14, 9}, {{1, 341}, {2, 455}, {3, 341}}},
        {RangeFast, 2, {12, 27, 20, 20}, {{3, 341}, {4, 341}, {6, 341}}},
        {Median, 8, {30, 10, 20, 10}, {{10, 102}, {15, 136}, {16, 34}, {30, 34}}},
        {MedianFast, 7, {4, 200, 9, 5}, {{2, 512}, {3, 517}, {4, 5}, {100, 5}}},
    };
    for (const auto& each : cases) {
        // The four values fill the block in reading order and are the same in each channel.
        const auto features =
            draw({0, 0, 1, 1}, [&](int row, int col, int) { return each.block[2 * row + col]; });
        HistogramRow histograms(ChannelCount, each.bits);
        BlockCounter(
            features,
            {.colourBits = each.bits, .interpolation = static_cast<int>(each.interpolation)})
            .count(0, histograms);

        const Histogram1D& histogram = histograms[ChannelCount - 1];
        ASSERT_EQ(histogram.firstBin(), each.counts.begin()->first);
        ASSERT_EQ(histogram.lastBin(), each.counts.rbegin()->first);
        for (const auto& [bin, count] : each.counts)
            EXPECT_EQ(histogram.counts[bin - histogram.firstBin()], count)
                << "case " << &each - cases << ", bin " << bin;
    }
}

TEST(HistogramModes, TheDeepestClearValleySplitsAHistogram)
{
    constexpr int None = -1;
    // With a tolerance of 2, a drop or rise is clear only beyond a factor of two: in 10, 5, 90
    // twice 5 is not below 10. The split has the highest ratio of saddle to valley. With the hump
    // that is 90 / 5 = 18 at bin 3, against 90 / 6 = 15 at bin 1. An empty valley wins even with a
    // saddle of only 2.
    const struct {
        const char* what;
        std::vector<int> counts;
        std::size_t modes;
        int splitBin;
    } cases[] = {
        {"one bin", {4}, 1, None},
        {"falling", {90, 20, 3}, 1, None},
        {"no clear drop", {10, 5, 90}, 1, None},
        {"no clear rise", {90, 5, 10}, 1, None},
        {"the first of equal bins", {90, 5, 5, 11}, 2, 1},
        {"the first of equal valleys", {50, 5, 50, 5, 50}, 3, 1},
        {"a hump in the valley", {90, 6, 20, 5, 80, 10, 90}, 4, 3},
        {"an empty valley", {900, 1, 900, 0, 2}, 3, 3},
    };
    for (auto each : cases) {
        std::vector<ModeRecord> modes;
        findModes({0, static_cast<int>(each.counts.size()) - 1, 0, each.counts.data()}, 2, modes);
        EXPECT_EQ(modes.size(), each.modes) << each.what;
        const ModeRecord* split = bestSplit(modes);
        // No split comes back as a null pointer, which the cases write as None.
        EXPECT_EQ(split ? split->valleyBin : None, each.splitBin) << each.what;
    }
}

TEST(Segmentation, MapsEqualThePlainOnesForAnyNumberOfWorkers)
{
    // Column 13 is no multiple of the resolutions used with it, so the first column of cells is
    // cut short.
    const IndexRect large{7, 13, 50, 70};
    // The small pictures test the limits: one of 2x2 pixels has a single block but no inner pixel,
    // and those one pixel high or wide have no block at all.
    const std::pair<IndexRect, SegmentationParams> cases[] = {
        {large, {.colourBits = 4, .featureTol = 1.05F, .resolution = 5, .inFocusEdgeWidth = 3}},
        {large, {.colourBits = 8, .interpolation = 1, .resolution = 8, .inFocusEdgeWidth = 1}},
        {large, {.colourBits = 3, .interpolation = 2, .resolution = 7, .overlap = 2}},
        {large, {.colourBits = 5, .interpolation = 3, .resolution = 3, .overlap = 0}},
        {large, {.colourBits = 0, .resolution = 6}},
        {large, {.resolution = 64, .inFocusEdgeWidth = 32}},
        {{0, 0, 140, 9}, {.resolution = 2}},
        {{0, 0, 15, 40}, {.resolution = 8}},
        {{4, 4, 6, 6}, {.resolution = 2}},
        {{0, 0, 1, 1}, {}},
        {{5, 0, 5, 40}, {.resolution = 3}},
        {{0, 5, 40, 5}, {.resolution = 3}},
        {{9, 9, 9, 9}, {}},
    };
    for (const auto& each : cases) {
        const auto& [rect, params] = each;
        const Plane<FeaturePixel> features = patchwork(rect);
        // Worked out once for each case, as the number of workers must not change the result.
        const PlainSegmentation expected = segmentPlainly(features, params);
        for (const int workers : {1, 2, 8}) {
            SCOPED_TRACE(testing::Message() << "case " << &each - cases << ", workers " << workers);
            WorkerPool::setWorkerCount(workers);
            expectSameMaps(Session(features, params), expected);
        }
    }
}

TEST(Segmentation, AStepIsFoundAtTheExtremesOfTheCounts)
{
    // At a resolution of 2, row 24 is alone in its cells and has no 2x2 block. Without overlap,
    // such a cell at the step holds just its two end bins and nothing in between.
    const std::pair<const char*, SegmentationParams> cases[] = {
        {"an empty valley, in the last row of cells",
         {.colourBits = 3, .resolution = 2, .overlap = 0}},
        {"counts whose squares overflow", {.resolution = 64}},
    };
    const auto features =
        draw({0, 0, 24, 63}, [](int, int col, int) { return col < 33 ? 31 : 255; });
    for (const auto& [what, params] : cases) {
        const Session session(features, params);
        const LabelPlane& labels = session.regionLabels;
        EXPECT_GT(session.edgeScale, 0) << what;
        // The step lies between columns 32 and 33. Columns 30 and 36 are close to it on either
        // side, 2 and 60 far away, so each side must be one region right up to the step.
        EXPECT_EQ(labels(10, 2), labels(10, 30)) << what;
        EXPECT_NE(labels(10, 30), labels(10, 36)) << what;
        EXPECT_EQ(labels(10, 36), labels(10, 60)) << what;
    }
}

TEST(Segmentation, AFlatPictureIsOneRegionWithTheWidestEdges)
{
    const Session session(draw({0, 0, 40, 50}, [](int, int, int) { return 80; }),
                          {.resolution = 5});
    const IndexRect rect = session.featureImage.rect();
    // The picture is wholly label 1; label 0 is counted although no pixel carries it.
    EXPECT_EQ(session.regionCount, 2);
    EXPECT_EQ(rowsOf(session.regionLabels), rowsOf(LabelPlane(rect, 1)));
    // A flat picture has no valley in its histograms, so the width goes to its upper limit, four
    // times the setting.
    EXPECT_EQ(rowsOf(session.scaleMap),
              rowsOf(BytePlane(rect, 4 * session.params.inFocusEdgeWidth)));
}

TEST(Segmentation, AChangedSettingRedoesOnlyWhatDependsOnIt)
{
    // The changes add up, since the session keeps its params from step to step. newRegions is also
    // the expected return value of segmentImage: a new edge width gives false although the scale
    // map changes, while switching the regions off gives true.
    const struct {
        const char* what;
        void (*change)(SegmentationParams&);
        bool newEdges;
        bool newRegions;
    } steps[] = {
        {"nothing", [](SegmentationParams&) {}, false, false},
        {"edge width", [](SegmentationParams& p) { p.inFocusEdgeWidth = 5; }, false, false},
        {"no regions", [](SegmentationParams& p) { p.imageTol = 1; }, false, true},
        {"tolerance", [](SegmentationParams& p) { p.imageTol = 1.2F; }, false, true},
        {"bits", [](SegmentationParams& p) { p.colourBits = 3; }, true, true},
        {"modes", [](SegmentationParams& p) { p.featureTol = 2; }, true, true},
        {"interpolation", [](SegmentationParams& p) { p.interpolation = 2; }, true, true},
        {"resolution", [](SegmentationParams& p) { p.resolution = 4; }, true, true},
        {"overlap", [](SegmentationParams& p) { p.overlap = 2; }, true, true},
    };
    Session session(patchwork({0, 0, 47, 63}), {});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Held from before the change, to tell whether the run replaced the edge image or kept it.
        const Plane<EdgePixel> before = session.edgeImage;
        step.change(session.params);
        EXPECT_EQ(segmentImage(session, {}), step.newRegions);
        EXPECT_EQ(session.edgeImage.row(0) != before.row(0), step.newEdges);
        // Without regions the labels are empty and the count is -1, not 0.
        EXPECT_EQ(session.regionLabels.isEmpty(), !session.params.hasRegions());
        EXPECT_EQ(session.regionCount == -1, !session.params.hasRegions());
        expectSameAsFresh(session);
    }
}

TEST(Segmentation, ACancelledRunLeavesNothingThatCountsAsDone)
{
    Session session(patchwork({0, 0, 47, 63}), {});
    for (const float fraction : {0.0F, 0.3F, 0.42F}) {
        CancelAt cancel(fraction);
        // Differs from the finished run, so the edges have to be made anew and the run has work to
        // cancel.
        session.params.resolution = 3;
        EXPECT_THROW(segmentImage(session, cancel.progress()), KxExCancel);

        // Back to the settings of the last complete run. If the cancelled run left that result
        // marked as done, segmentImage would find nothing to do and return false.
        session.params = {};
        EXPECT_TRUE(segmentImage(session, {}));
        expectSameAsFresh(session);
    }
}
