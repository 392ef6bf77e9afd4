/*
 * Checks the images that the status array derives from the engine's statuses: the coloured
 * snapshot, the trimap and the highlight. Tests open a picture, mark it with strokes or patches
 * and then read single pixels or colour table entries. Highlighting finishes some time after it is
 * requested, so the fixture waits for a repaint before pixels are read. The conversion of colours
 * to channel values, on which highlighting by colour depends, is tested on its own without a
 * picture.
 */
#include "model/status/ZoStatusArray.h"

#include "fixtures/ModelBench.h"
#include "fixtures/TargetMaps.h"
#include "fixtures/WaitUntil.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ZoRegion.h"
#include "support/AppPreferences.h"

#include <QSignalSpy>

namespace {

using Zk::colour::channel;

constexpr QPoint Ground(5, 110);
constexpr QPoint Subject(80, 60);

struct StatusArray : testing::Test, ModelBench {
    ZoStatusArray& statuses = model->statusArray();

    template <typename... Arguments>
    void highlight(const Arguments&... arguments)
    {
        // The spy is in place before the request, so that even a repaint sent at once is counted.
        const QSignalSpy repaints(model, &ZoModel::rectDirty);
        statuses.highlightChanged(arguments...);
        EXPECT_TRUE(waitUntil([&] { return !repaints.isEmpty(); }));
    }

    bool isHighlighted(QPoint pixel) const { return statuses.highlightImage().pixelIndex(pixel); }
};

// One flag for each channel value from 0 to 255; the bin is not checked against that range.
std::vector<bool> onlyBin(int bin)
{
    std::vector<bool> bins(256);
    bins[bin] = true;
    return bins;
}

TEST_F(StatusArray, ColoursFollowThePreferencesAndTheOpacity)
{
    open();
    // A reference and not a copy, so that the recoloured table is seen further down.
    const QImage& snapshot = statuses.snapshotImage();
    // The colour table is indexed by the status byte. Some bytes share a colour, such as 0x14 with
    // 0x04, and 0x42 is fully transparent.
    EXPECT_EQ(snapshot.color(0), qRgba(255, 255, 255, 128));
    EXPECT_EQ(snapshot.color(0x04), qRgba(255, 74, 74, 128));
    EXPECT_EQ(snapshot.color(0x14), snapshot.color(0x04));
    EXPECT_EQ(snapshot.color(0x24), snapshot.color(0x20));
    EXPECT_EQ(snapshot.color(0x42), 0);
    EXPECT_EQ(qAlpha(statuses.highlightImage().color(1)), 236);

    // At opacity 0 the mask vanishes, but the highlight merely fades from 236 to 217 and stays
    // visible.
    frontEnd.opacity = 0;
    AppPreferences::instance()->colour(DisplayColour::DeleteMask)->restoreDefaultSlot();
    EXPECT_EQ(qAlpha(snapshot.color(0x04)), 0);
    EXPECT_EQ(qAlpha(statuses.highlightImage().color(1)), 217);

    stroke({Ground}, KxStatusDelete);
    EXPECT_EQ(statusAt(Ground), KxStatusDelete) << "recolouring must not part it from the engine";
}

TEST_F(StatusArray, TrimapShowsOnlyPlainKeepAndDelete)
{
    open();
    ASSERT_TRUE(reloadWith(model, {rectPatch({0, 0, 10, 10}, {.isProtected = true})}));
    waitUntilIdle();
    stroke({Ground}, KxStatusDelete);

    const QImage trimap = statuses.trimapImage();
    EXPECT_EQ(trimap.pixel(Subject), qRgb(255, 255, 255));
    EXPECT_EQ(trimap.pixel(Ground), qRgb(0, 0, 0));
    // The protected patch was not marked by hand, yet it counts as neither plain keep nor delete
    // and so comes out mid-grey.
    EXPECT_EQ(trimap.pixel(5, 5), qRgb(128, 128, 128));
}

TEST(ColourChannel, PlacesColoursFromZeroTo255)
{
    // Hue is scaled from 360 degrees to 255 and cut to a whole number: cyan at 180 gives 127.5 and
    // so 127. Greys have no hue and count as 0. Both functions must agree on each case.
    const std::tuple<QColor, channel, int> cases[] = {{Qt::red, channel::Hue, 0},
                                                      {Qt::green, channel::Hue, 85},
                                                      {Qt::blue, channel::Hue, 170},
                                                      {Qt::cyan, channel::Hue, 127},
                                                      {Qt::magenta, channel::Hue, 212},
                                                      {Qt::darkGray, channel::Hue, 0},
                                                      {Qt::white, channel::Lightness, 255},
                                                      {Qt::darkGray, channel::Lightness, 128},
                                                      {Qt::darkGray, channel::Saturation, 0},
                                                      {Qt::darkRed, channel::Saturation, 255},
                                                      {QColor(1, 2, 3), channel::Green, 2}};
    for (const auto& [colour, which, value] : cases) {
        EXPECT_EQ(stripValue(colour.rgb(), which), value) << qPrintable(colour.name());
        EXPECT_EQ(planeValue(colour.rgb(), which), value) << qPrintable(colour.name());
    }
}

TEST_F(StatusArray, HighlightsPixelsOfTheChosenColoursAndStatuses)
{
    open();
    stroke({Ground}, KxStatusDelete);

    highlight(onlyBin(qBlue(GroundColour)), channel::Blue, KxStatusKeep);
    // This pixel has the ground's colour and is still kept. Ground fails by its status, as it was
    // deleted, and Subject by its colour.
    EXPECT_TRUE(isHighlighted({150, 10}));
    EXPECT_FALSE(isHighlighted(Ground));
    EXPECT_FALSE(isHighlighted(Subject));

    QImage plane(256, 256, QImage::Format_Mono);
    plane.fill(0);
    // The first channel runs along x and the second along y, so this picks just the subject's pair
    // of red and green.
    plane.setPixel(qRed(SubjectColour), qGreen(SubjectColour), 1);
    highlight(plane, channel::Red, channel::Hue, KxStatusKeep);
    EXPECT_TRUE(isHighlighted({150, 10})) << "channels of two colour spaces change nothing";
    highlight(plane, channel::Red, channel::Green, KxStatusKeep);
    EXPECT_FALSE(isHighlighted({150, 10}));
    EXPECT_TRUE(isHighlighted(Subject));

    statuses.unHighlight();
    EXPECT_FALSE(isHighlighted(Subject));
}

TEST_F(StatusArray, HighlightKeepsToTheActivePatchAndSurvivesClosing)
{
    open();
    ASSERT_TRUE(reloadWith(model, {polygonPatch({{40, 2}, {40, 30}, {2, 30}})}));
    waitUntilIdle();
    model->targets().regions().first()->activate();

    highlight(onlyBin(qBlue(GroundColour)), channel::Blue, KxStatusKeep);
    // This point is inside the triangle, while 8, 8 is within its bounding box but beyond the
    // slanted side, so the patch's true shape must count.
    EXPECT_TRUE(isHighlighted({35, 25}));
    EXPECT_FALSE(isHighlighted({8, 8}));
    EXPECT_FALSE(isHighlighted(Ground));

    // Does not wait, so the request may still be pending when the next picture opens; it must not
    // show up there.
    statuses.highlightChanged(onlyBin(0), channel::Hue, KxStatusKeep);
    open();
    EXPECT_FALSE(isHighlighted({35, 25}));
}

} // namespace
