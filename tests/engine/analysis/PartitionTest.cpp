/*
 * Checks how partitionImage gives each pixel a class at a chosen level and, where there are
 * regions, gives a whole region one class. The fixture sets up a single row of twelve pixels with
 * its global classification. A test may call setRegions first, then partitionAt runs the partition
 * and returns the labels as rows. Runs share one analysis, so a later run meets the labels of the
 * earlier one.
 */
#include "engine/analysis/Partition.h"

#include "engine/analysis/GlobalClassification.h"
#include "engine/classification/EvClassification.h"
#include "fixtures/CancelAt.h"
#include "fixtures/Planes.h"

#include <gtest/gtest.h>

using namespace classification;

namespace {

using Rows = std::vector<std::vector<int>>;

/// A row of pixels of three colours, which are classes 0, 1 and 2 at the finest level, since they
/// are ever rarer. At the coarsest level the first two share a bin.
class PartitionTest : public testing::Test {
protected:
    PartitionTest()
    {
        analysis.featureImage = drawPlane(colours.rect(), [&](int row, int col) {
            constexpr std::uint8_t Values[] = {0, 40, 250};
            return FeaturePixel{Values[colours(row, col)]};
        });
        analysis.globalClassification =
            std::make_shared<GlobalClassification>(analysis.featureImage);
        // At 1 the classes go pixel by pixel; setRegions raises it to bring the regions in.
        analysis.params.imageTol = 1;
    }

    void setRegions(const std::string& digits, int count)
    {
        analysis.params.imageTol = 2;
        analysis.regionLabels = planeOfDigits({digits}, Origin);
        analysis.regionCount = count;
    }

    Rows partitionAt(int level)
    {
        analysis.partitionLevel = level;
        partitionImage(analysis, {});
        return rowsOf(analysis.partitionLabels);
    }

    static Rows digits(const std::string& row) { return rowsOf(planeOfDigits({row})); }

    static constexpr IndexPoint Origin{4, 7};
    // Has to be declared before the analysis, whose initialiser reads its rectangle.
    const LabelPlane colours = planeOfDigits({"011012020001"}, Origin);
    EvClassification analysis{Plane<Colour8>(colours.rect())};
};

TEST_F(PartitionTest, LevelsOutsideThePyramidMeanTheNearest)
{
    for (const int level : {-1, 0}) {
        EXPECT_EQ(partitionAt(level), rowsOf(colours));
        EXPECT_EQ(analysis.partitionCount, 3);
    }
    for (const int level : {6, 7, 1000}) {
        EXPECT_EQ(partitionAt(level), digits("000001010000"));
        EXPECT_EQ(analysis.partitionCount, 2);
    }
}

TEST_F(PartitionTest, ARegionTakesTheClassThatFirstReachesTheHighestCount)
{
    // Region 0 is a tie, region 1 has no pixels, and three pixels have no region.
    setRegions("0000-222-2-3", 4);
    // Region 0 holds the classes 0, 1, 1, 0 and region 2 holds 2, 0, 2, 0. Both end two to two,
    // and 1 and 2 get there first. Pixels without a region keep their own class.
    EXPECT_EQ(partitionAt(0), digits("111112220201"));
}

TEST_F(PartitionTest, ViewsOfTheLabelsFollowAChangeOfLevel)
{
    partitionAt(0);
    // Taken before the second run, so that run must write into the same pixels; a new plane would
    // leave the view with the old classes.
    const LabelPlane view = analysis.partitionLabels.view(colours.rect());
    partitionAt(6);
    EXPECT_EQ(rowsOf(view), digits("000001010000"));
}

TEST_F(PartitionTest, ACancelledPartitionIsMarkedInvalid)
{
    setRegions("000000111111", 2);
    for (const float fraction : {0.0F, 0.3F, 0.69F}) {
        // Fills the labels first, so that finding them empty below can only be due to the
        // cancelled run.
        partitionAt(0);
        CancelAt cancel(fraction);
        EXPECT_THROW(partitionImage(analysis, cancel.progress()), KxExCancel);
        EXPECT_TRUE(analysis.partitionLabels.isEmpty());
    }
}

TEST_F(PartitionTest, APictureNotAnalysedHasNoClasses)
{
    analysis.featureImage = {};
    EXPECT_EQ(partitionAt(0), digits("------------"));
    EXPECT_EQ(analysis.partitionCount, 0);
}

} // namespace
