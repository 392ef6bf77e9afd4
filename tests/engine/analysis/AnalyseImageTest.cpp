/*
 * Checks the labels that analyseImage() gives to synthetic pictures, and that its results depend
 * on nothing but the source, the settings and the mask. For the latter, resultsOf() gathers the
 * outputs into one comparable value, and freshResultsLike() computes the reference on a new
 * object. Analyses that were used before, cancelled or run by other numbers of workers have to
 * equal it.
 */
#include "engine/analysis/AnalyseImage.h"

#include "engine/analysis/BoundaryPolylines.h"
#include "engine/base/WorkerPool.h"
#include "engine/classification/EvClassification.h"
#include "fixtures/CancelAt.h"
#include "fixtures/Planes.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace classification;

namespace {

/// Patches of colour under noise of a given strength.
Plane<Colour8> noisyPatches(const IndexRect& rect, unsigned noise)
{
    std::mt19937 random(5);
    return drawPlane(rect, [&](int row, int col) {
        Colour8 colour{0, 0, 0, 255};
        for (int channel = 0; channel < 3; ++channel) {
            // Bands of 19, 23 and 27 rows, slanted by a row every three columns, so that the
            // channels change in different places. At row 40, column 30 the first channel has 50 /
            // 19 * 5 + 30 / 23 = 11, and 11 * 67 % 200 = 137. With noise up to 57 the sum fits
            // into a byte (199 + 56 = 255); stronger noise can wrap round.
            const int patch = (row + col / 3) / (19 + 4 * channel) * 5 + col / 23;
            colour[channel] = patch * 67 % 200 + random() % noise;
        }
        return colour;
    });
}

// Both ends are included, which makes 140 rows by 120 columns. It starts away from zero, so that
// taking a position for an index would show.
const IndexRect PatchesRect{7, 11, 146, 130};

/// Everything that an analysis hands to the editing calls and to the caller.
auto resultsOf(const EvClassification& analysis)
{
    const auto edges = drawPlane(analysis.edgeImage.rect(), [&](int row, int col) {
        return std::pair(analysis.edgeImage(row, col).seedLevel,
                         analysis.edgeImage(row, col).floodLevel);
    });
    return std::tuple(rowsOf(analysis.featureImage), rowsOf(edges), analysis.edgeScale,
                      rowsOf(analysis.scaleMap), rowsOf(analysis.regionLabels),
                      analysis.regionCount, rowsOf(analysis.partitionLabels),
                      analysis.partitionCount, boundaryPolylines(analysis));
}

auto freshResultsLike(const EvClassification& model, const BytePlane& mask = {})
{
    // Takes over the source and the settings but no results. A further setting that a test changes
    // has to be copied here as well, or the reference would be computed with its default.
    EvClassification fresh(model.source);
    fresh.params = model.params;
    fresh.textureRadius = model.textureRadius;
    fresh.partitionLevel = model.partitionLevel;
    analyseImage(fresh, mask, {});
    return resultsOf(fresh);
}

/// Takes the label from every pixel that is 4-connected to `start` through it.
void eraseRegion(const LabelPlane& labels, IndexPoint start)
{
    // `start` must have a label other than NoLabel, or erasing would change nothing and the loop
    // would not end. The label is read first, as the pixel that holds it is erased too.
    const int label = labels(start);
    for (std::vector pending{start}; !pending.empty();) {
        const auto [row, col] = pending.back();
        pending.pop_back();
        // A pixel can be pending several times; after the first visit its label no longer matches,
        // and the others fall through.
        if (labels.rect().contains(row, col) && labels(row, col) == label) {
            labels(row, col) = NoLabel;
            pending.insert(pending.end(),
                           {{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}});
        }
    }
}

TEST(AnalyseImage, AStepIsSplitIntoTwoRegionsAndTwoClassesExactlyAtIt)
{
    const LabelPlane side = drawPlane({0, 0, 47, 63}, [](int, int col) { return col / 32; });
    EvClassification analysis(drawPlane(side.rect(), [&](int row, int col) {
        return side(row, col) == 0 ? Colour8{40, 40, 200, 255} : Colour8{200, 40, 40, 255};
    }));
    analyseImage(analysis, {}, {});

    EXPECT_EQ(analysis.regionCount, 2);
    // The step lies between columns 31 and 32. Regions are numbered in raster order, so the left
    // one is 0 and the planes are equal as they stand, while the numbers of the classes are left
    // open.
    EXPECT_EQ(rowsOf(analysis.regionLabels), rowsOf(side));
    EXPECT_NE(analysis.partitionLabels(20, 31), analysis.partitionLabels(20, 32));
}

TEST(AnalyseImage, AFlatPictureOfAnySizeIsOneRegion)
{
    // The ends are included: a single pixel, a row and a column of 41, a square of 2 by 2, and 48
    // by 64 pixels away from the origin.
    const IndexRect rects[] = {
        {0, 0, 0, 0}, {0, 0, 0, 40}, {0, 0, 40, 0}, {0, 0, 1, 1}, {9, 3, 56, 66}};
    for (const IndexRect& rect : rects) {
        EvClassification analysis(Plane<Colour8>(rect, {90, 140, 30, 255}));
        analyseImage(analysis, {}, {});

        EXPECT_EQ(analysis.regionCount, 1) << rect.rows() << " by " << rect.cols();
        EXPECT_EQ(rowsOf(analysis.regionLabels), rowsOf(LabelPlane(rect, 0)));
        EXPECT_EQ(rowsOf(analysis.partitionLabels), rowsOf(LabelPlane(rect, 0)));
    }
}

TEST(AnalyseImage, RegionsOfNoiseAreConnectedAndNumberedInRasterOrder)
{
    EvClassification analysis(noisyPatches(PatchesRect, 256));
    analysis.params.imageTol = 1.02F;
    analyseImage(analysis, {}, {});

    // The regions found are erased from this copy, and the analysis itself stays whole for the
    // check of every pixel.
    const LabelPlane labels = analysis.regionLabels.copy();
    int found = 0;
    for (int row = PatchesRect.row0; row <= PatchesRect.row1; ++row) {
        for (int col = PatchesRect.col0; col <= PatchesRect.col1; ++col) {
            ASSERT_NE(analysis.regionLabels(row, col), NoLabel);
            if (labels(row, col) != NoLabel) {
                // The first pixel left in raster order must carry the next number. As only the
                // piece connected to it is erased, a region in two pieces would turn up again
                // under its old number and fail here.
                ASSERT_EQ(labels(row, col), found++);
                eraseRegion(labels, {row, col});
            }
        }
    }
    EXPECT_EQ(analysis.regionCount, found);
    // A picture of just a few regions would pass the loop without testing much.
    EXPECT_GT(found, 50);
}

TEST(AnalyseImage, PixelsOutsideTheMaskHaveAClassButNoRegion)
{
    EvClassification analysis(noisyPatches(PatchesRect, 20));
    const BytePlane mask(PatchesRect, 0);
    mask.fill({20, 30, 90, 100}, 255);
    analyseImage(analysis, mask, {});

    // Gives the mask's own two values, so that the planes can be compared directly. The class of
    // each pixel is checked on the way.
    const auto hasRegion = drawPlane(PatchesRect, [&](int row, int col) -> std::uint8_t {
        EXPECT_NE(analysis.partitionLabels(row, col), NoLabel);
        return analysis.regionLabels(row, col) != NoLabel ? 255 : 0;
    });
    EXPECT_EQ(rowsOf(hasRegion), rowsOf(mask));
}

TEST(AnalyseImage, TheNumberOfWorkersChangesNothing)
{
    const EvClassification model(noisyPatches(PatchesRect, 40));
    // The count belongs to the pool and not to an analysis, so it is set before each run. The
    // result of a single worker is the reference.
    WorkerPool::setWorkerCount(1);
    const auto alone = freshResultsLike(model);
    for (const int workers : {2, 8}) {
        WorkerPool::setWorkerCount(workers);
        EXPECT_TRUE(freshResultsLike(model) == alone) << workers << " workers";
    }
}

TEST(AnalyseImage, EarlierSettingsLeaveNoTrace)
{
    EvClassification analysis(noisyPatches(PatchesRect, 40));
    // The changes add up, since each one meets the analysis as those before have left it.
    // "nothing" repeats a finished analysis, and "regions again" follows one whose tolerance was
    // 1.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"first", [] {}},
        {"nothing", [] {}},
        {"tolerance", [&] { analysis.params.imageTol = 1.2F; }},
        {"no regions", [&] { analysis.params.imageTol = 1; }},
        {"regions again", [&] { analysis.params.imageTol = 1.3F; }},
        {"edge width", [&] { analysis.params.inFocusEdgeWidth = 6; }},
        {"cell size", [&] { analysis.params.resolution = 5; }},
        {"modes", [&] { analysis.params.featureTol = 1.5F; }},
        {"level", [&] { analysis.partitionLevel = 3; }},
        {"texture",
         [&] {
             // A new radius comes with an emptied feature image, so that the features are computed
             // anew. The changes above leave that image in place.
             analysis.textureRadius = 4;
             analysis.featureImage = {};
         }},
    };
    const BytePlane mask(PatchesRect, 1);
    mask.fill({60, 60, 80, 80}, 0);
    for (const auto& [name, change] : changes) {
        change();
        analyseImage(analysis, mask, {});
        EXPECT_TRUE(resultsOf(analysis) == freshResultsLike(analysis, mask)) << name;
    }
}

TEST(AnalyseImage, ACancelledAnalysisLeavesNoTrace)
{
    EvClassification analysis(noisyPatches(PatchesRect, 40));
    const auto expected = freshResultsLike(analysis);
    // From the very start to just before the end, so that the analysis is interrupted at different
    // points.
    for (const float fraction : {0.0F, 0.05F, 0.1F, 0.3F, 0.6F, 0.92F, 0.99F}) {
        CancelAt cancel(fraction);
        // Emptied, so that a run with unchanged settings has its features to compute again before
        // anything else can be reused.
        analysis.featureImage = {};
        EXPECT_THROW(analyseImage(analysis, {}, cancel.progress()), KxExCancel) << fraction;

        // Only the feature image is reset. Whatever else the cancelled run left in the analysis
        // stays, and must not show in the results.
        analysis.featureImage = {};
        analyseImage(analysis, {}, {});
        EXPECT_TRUE(resultsOf(analysis) == expected) << fraction;
    }
}

} // namespace
