/*
 * Generates cut-outs from marked pictures and checks the written pixels, the status image and the
 * undo steps that remain. Marked analyses a picture and sets its columns to keep, blend and a
 * third class; a CutOut built from that picture then carries the request, its source and its
 * output. The output starts out filled with a marker value, which is how the helpers tell written
 * pixels from the rest. The typed tests run at three pixel formats, the others at one that suits
 * them. The last tests interrupt one broad request at point after point and expect the engine to
 * look as it did before.
 */
#include "engine/base/WorkerPool.h"
#include "fixtures/CutOut.h"
#include "fixtures/Interruptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace {

constexpr int Width = 40;
constexpr int Height = 24;
constexpr std::uint32_t Fur = 0xFFE0A030;
constexpr std::uint32_t Sky = 0xFF2050D0;

/// Fur up to column 16 and sky from column 24, and a mixture between them.
double furShare(int x)
{
    // Column 16 gives 1, column 20 gives 0.5, column 22 gives 0.25 and column 24 gives 0; the
    // clamp holds the columns outside at 1 or 0.
    return std::clamp((24 - x) / 8.0, 0.0, 1.0);
}

ArgbRaster furOnSky(int height = Height)
{
    return ArgbRaster::drawn(Width, height, [](int x, int) {
        std::uint32_t mixed = 0;
        // Mixes byte by byte, so that no channel spills into another. Alpha is 255 in both colours
        // and stays so. In column 20 the bytes 0xE0 and 0x20 mix to 128.
        for (int shift = 0; shift < 32; shift += 8) {
            const double value =
                furShare(x) * (Fur >> shift & 0xFF) + (1 - furShare(x)) * (Sky >> shift & 0xFF);
            mixed |= static_cast<std::uint32_t>(std::lround(value)) << shift;
        }
        return mixed;
    });
}

/// An analysed picture whose columns are kept, then blend from `firstBlend` to `lastBlend`, and
/// then of the class `rest`.
struct Marked : EngineSession {
    // The default band, 12 to 31, is wider than the real mixture, so it also holds columns of pure
    // fur and pure sky. A last column before the first, as in (20, 19), leaves no band at all.
    explicit Marked(int firstBlend = 12, int lastBlend = 31, std::uint8_t rest = KxStatusDelete,
                    ArgbRaster photo = furOnSky())
        : EngineSession(std::move(photo))
    {
        analyse();
        // Comes after the analysis, which a whole session needs before it can generate. Setting
        // the statuses counts as one undo step, the one that later tests expect to remain.
        setStatuses(ByteRaster::drawn(picture.width, picture.height, [&](int x, int) -> int {
            return x < firstBlend ? KxStatusKeep : x <= lastBlend ? KxStatusBlend : int{rest};
        }));
    }

    void markDone(int x, int y) const
    {
        // Sets the mark beside the class in the status byte, past the undo history. Generating
        // clears it again, even when the request is refused.
        image->pixels[y * image->bytesPerLine + x] |= KxStatusDone;
    }
};

/// The kept half of a picture whose other half is undecided.
Marked keptOnly()
{
    return Marked(20, 19, KxStatusUndecided);
}

bool contains(const KxRect& rect, int x, int y)
{
    // The right and bottom borders are outside: a rectangle at 8 of width 72 ends with column 79.
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

template <typename Cut>
ByteRaster writtenPixels(const Cut& cut)
{
    return ByteRaster::drawn(cut.output.width, cut.output.height,
                             [&](int x, int y) { return cut.output.at(x, y) != Cut::Untouched; });
}

template <typename Cut>
bool isUntouched(const Cut& cut)
{
    return writtenPixels(cut) == ByteRaster(cut.output.width, cut.output.height, 0);
}

/// Most of a rectangle, with a ragged outline.
ByteRaster raggedMask(int width, int height)
{
    // The gaps are three pixels wide and 21 apart, and move three to the left with each row:
    // columns 0 to 2 in row 0, 18 to 20 in row 1.
    return ByteRaster::drawn(width, height, [](int x, int y) { return (x / 3 + y) % 7 != 0; });
}

template <typename Cut>
struct GenerateMaskAtDepth : testing::Test {};
using Formats = testing::Types<CutOut8, CutOut16, CutOut16Half>;
TYPED_TEST_SUITE(GenerateMaskAtDepth, Formats);

TYPED_TEST(GenerateMaskAtDepth, AtRatioOneAlphaFollowsThePositionInTheBand)
{
    const Marked engine(5, 7);
    TypeParam cut(engine.picture);
    cut.blendRatio = 3;
    ASSERT_EQ(cut.generate(engine), KxOk);

    EXPECT_EQ(cut.output.at(4, 9), cut.source.at(4, 9));
    // The expected shares mirror each other about the middle column: the first and the last add up
    // to 1. The colours of the picture have no say here.
    EXPECT_NEAR(cut.alphaAt(5, 9), 0.896484375 * cut.Max, 1);
    EXPECT_NEAR(cut.alphaAt(6, 9), 0.5 * cut.Max, 1);
    EXPECT_NEAR(cut.alphaAt(7, 9), 0.103515625 * cut.Max, 1);
    EXPECT_EQ(cut.output.at(8, 9), typename TypeParam::Pixel{});
}

TYPED_TEST(GenerateMaskAtDepth, AMixtureComesApartIntoItsShareAndTheForegroundsColour)
{
    const Marked engine;
    for (const KxBlendMode mode : {KxBlendPlain, KxBlendChoices}) {
        for (const int scale : {1, 2}) {
            TypeParam cut(engine.picture, scale);
            cut.regions = {blendRegion(wholeOf(engine.rect()), mode)};
            ASSERT_EQ(cut.generate(engine), KxOk);

            // Matting steepens the transition a little.
            const double tolerance = mode == KxBlendChoices ? 0.08 : 0.01;
            // Runs inside the band without its outermost columns. The source in column 20 is half
            // sky, but the output must be the pure fur colour at half alpha.
            for (int x = 13; x < 31; ++x) {
                SCOPED_TRACE(testing::Message() << "mode " << +mode << ", column " << x);
                const auto pixel = cut.output.at(x * scale, 9);
                EXPECT_NEAR(1.0 * pixel[3] / cut.Max, furShare(x), tolerance);
                for (std::size_t channel = 0; channel < 3; ++channel)
                    EXPECT_NEAR(pixel[channel], cut.pixelOf(Fur)[channel], 0.01 * cut.Max);
            }
        }
    }
}

TYPED_TEST(GenerateMaskAtDepth, WritesEveryOpaquePixelOfTheRectangleThatIsNotDoneAndNothingElse)
{
    const Marked engine;
    const ByteRaster before = engine.statuses();
    const ByteRaster mask = raggedMask(50, 9);
    // In status pixels, and reaching past the right border of the picture, as the first mask does
    // on both sides; all of this has to be clipped.
    const KxRect rect{3, 2, 60, 19};

    for (const int scale : {1, 2, 4}) {
        for (const KxBlendMode mode : {KxBlendPlain, KxBlendChoices, KxBlendMembrane}) {
            TypeParam cut(engine.picture, scale);
            // One step below full alpha already counts as not opaque. One of these pixels is in
            // the kept part and the other in the band, and neither may be written.
            cut.source.at(5 * scale, 6 * scale)[3] = cut.Max - 1;
            cut.source.at(20 * scale, 6 * scale)[3] = cut.Max - 1;
            cut.rect = rect;
            cut.regions = {blendRegion(mask.placedAt(-4, 4), mode),
                           blendRegion(wholeOf({7, 11, 30, 6}), mode)};
            // Marked anew in each round, because the generation before has cleared it.
            engine.markDone(22, 6);
            ASSERT_EQ(cut.generate(engine), KxOk);

            const auto expected =
                ByteRaster::drawn(Width * scale, Height * scale, [&](int x, int y) {
                    // The done mark belongs to a status pixel, so it shields a whole block of the
                    // output: 16 pixels at scale 4.
                    return contains(rect, x / scale, y / scale) && cut.source.at(x, y)[3] == cut.Max
                        && !(x / scale == 22 && y / scale == 6);
                });
            EXPECT_EQ(writtenPixels(cut), expected) << "scale " << scale << ", mode " << +mode;
            EXPECT_EQ(engine.statuses(), before);
        }
    }
}

TEST(GenerateMask, AtWorkingResolutionTheColoursComeFromTheSourceAtItsFullDepth)
{
    // At 8 bits the two sides are the same grey.
    const Marked engine(12, 31, KxStatusDelete, ArgbRaster(Width, Height, 0xFF808080));
    CutOut16 cut(engine.picture);
    for (int y = 0; y < Height; ++y) {
        // The largest difference, 120, is less than one step of an 8-bit channel, so it is lost at
        // that depth. Only the full source can tell the sides apart and give column 22 its share
        // of 0.25.
        for (int x = 0; x < Width; ++x)
            cut.source.at(x, y)[1] += static_cast<std::uint16_t>(120 * furShare(x));
    }
    ASSERT_EQ(cut.generate(engine), KxOk);
    EXPECT_NEAR(cut.alphaAt(22, 9), furShare(22) * cut.Max, 100);
}

TEST(GenerateMask, EachPixelIsBlendedAsItsRegionAsks)
{
    const Marked engine;
    // Column 22 is a telling probe: by colour its share is 0.25, but it lies near the middle of
    // the band, so by position it is about a half.
    const auto alphaWith = [&](std::vector<KxBlendRegion> regions, float ratio, int y = 9) {
        CutOut8 cut(engine.picture);
        cut.regions = std::move(regions);
        cut.blendRatio = ratio;
        EXPECT_EQ(cut.generate(engine), KxOk);
        return cut.alphaAt(22, y);
    };
    const auto all = [&](KxBlendMode mode, float ratio = 0) {
        return blendRegion(wholeOf(engine.rect()), mode, ratio);
    };
    const int byColour = alphaWith({}, 0);
    const int byPosition = alphaWith({}, 1);
    const int matted = alphaWith({all(KxBlendChoices)}, 0);
    const int membrane = alphaWith({all(KxBlendMembrane)}, 0);
    // The reference values have to lie well apart, or the equalities below would prove little.
    ASSERT_GT(byPosition, byColour + 10);
    ASSERT_LT(matted, byColour - 10);

    // A ratio that is not a number counts as 0. Where regions overlap the later one decides, for
    // its ratio as for its mode, and the membrane pays no heed to the ratio.
    EXPECT_EQ(alphaWith({}, NAN), byColour);
    EXPECT_EQ(alphaWith({all(KxBlendPlain, 0), all(KxBlendUniformBackground, 1)}, 0), byPosition);
    EXPECT_EQ(alphaWith({all(KxBlendMembrane), all(KxBlendChoices)}, 0), matted);
    EXPECT_EQ(alphaWith({all(KxBlendMembrane)}, 1), membrane);

    const auto evenRows = ByteRaster::drawn(Width, Height, [](int, int y) { return y % 2 == 0; });
    const KxBlendRegion striped = blendRegion(evenRows.placedAt(0, 0), KxBlendPlain, 1);
    // Row 8 is in the mask and takes the region's ratio of 1; row 9 is not and falls back to the
    // request's ratio of 0.
    EXPECT_EQ(alphaWith({striped}, 0, 8), byPosition);
    EXPECT_EQ(alphaWith({striped}, 0, 9), byColour);
}

TEST(GenerateMask, ACommandRegionIsTheOnlyOneThatIsGenerated)
{
    const Marked engine;
    const ByteRaster before = engine.statuses();
    const ByteRaster mask = raggedMask(50, 30);

    for (const KxBlendMode mode : {KxBlendPlain, KxBlendChoices, KxBlendMembrane}) {
        CutOut8 cut(engine.picture, 2);
        cut.rect = {0, 0, Width, 15};
        // On its own, the first of them would fail for want of deleted pixels.
        cut.regions = {blendRegion(wholeOf({0, 0, 20, 20}), KxBlendChoices),
                       blendRegion(mask.placedAt(4, 6), mode)};
        cut.regions[1].isCommandRegion = 1;
        ASSERT_EQ(cut.generate(engine), KxOk);

        // The request's rectangle still clips the region: columns 4 to 39 and rows 6 to 14 remain,
        // which at scale 2 is {8, 12, 72, 18}. Within it, the holes of the mask stay unwritten.
        EXPECT_EQ(writtenPixels(cut), ByteRaster::drawn(2 * Width, 2 * Height, [&](int x, int y) {
                      return contains({8, 12, 72, 18}, x, y) && mask.at(x / 2 - 4, y / 2 - 6);
                  }));
        EXPECT_EQ(engine.statuses(), before);
    }
}

TEST(GenerateMask, WithOneClassOnlyEverythingIsKeptOrEverythingDeleted)
{
    const Marked kept(Width, 0);
    CutOut8 cut(kept.picture);
    // With one class the usual exceptions do not apply: this translucent pixel and the done one
    // are both written, and the alpha of 7 is copied as it is.
    cut.source.at(3, 3)[3] = 7;
    kept.markDone(5, 5);
    ASSERT_EQ(cut.generate(kept), KxOk);
    EXPECT_EQ(cut.output, cut.source);
    EXPECT_EQ(kept.statusAt(5, 5), KxStatusKeep);

    // No column is kept, so the blend columns are deleted along with the rest. Deleting clears the
    // alpha but leaves the colours.
    const Marked deleted(0, 10);
    deleted.markDone(5, 5);
    ASSERT_EQ(cut.generate(deleted), KxOk);
    for (CutOut8::Pixel& pixel : cut.source.pixels)
        pixel[3] = 0;
    EXPECT_EQ(cut.output, cut.source);
    EXPECT_EQ(deleted.statusAt(5, 5), KxStatusBlend);
}

TEST(GenerateMask, AFillForTheWholePictureStaysAndCanBeUndone)
{
    const Marked engine = keptOnly();
    const ByteRaster before = engine.statuses();
    CutOut8 cut(engine.picture);
    ASSERT_EQ(cut.generate(engine), KxOk);

    EXPECT_EQ(cut.alphaAt(30, 5), 0);
    EXPECT_EQ(engine.statusAt(30, 5), KxStatusDelete);
    EXPECT_EQ(engine.session->changed, engine.rect());
    // One step for the marks and one for the fill.
    ASSERT_EQ(engine.undoCount(), 2);
    engine.undo();
    EXPECT_EQ(engine.statuses(), before);
}

TEST(GenerateMask, AFillForARectangleIsTakenBackForGood)
{
    // The second rectangle has no marks of its own, so the whole picture is filled for it.
    for (const KxRect& rect : {KxRect{10, 2, 25, 10}, KxRect{25, 2, 10, 10}}) {
        const Marked engine = keptOnly();
        const ByteRaster before = engine.statuses();
        CutOut8 cut(engine.picture);
        cut.rect = rect;
        cut.blendWidth = 1;
        ASSERT_EQ(cut.generate(engine), KxOk);

        EXPECT_EQ(cut.output.at(33, 5), CutOut8::Pixel{});
        EXPECT_EQ(engine.statuses(), before);
        EXPECT_EQ(engine.undoCount(), 1);
        // A further command on the statuses must not bring the fill back.
        ASSERT_EQ(KxDespeckleSelection(engine.session, engine.image, 3, nullptr, 0), KxOk);
        EXPECT_EQ(engine.statuses(), before);
    }
}

TEST(GenerateMask, ASubSessionWritesItsOwnAreaEvenWithoutAnAnalysis)
{
    const EngineSession engine(furOnSky());
    engine.select(wholeOf({0, 0, 14, Height}), KxStatusKeep);
    engine.select(wholeOf({14, 0, 14, Height}), KxStatusBlend);
    const KxImageDescriptor area = wholeOf({9, 7, 26, 12});
    KxSession* sub = KxBeginSubSession(engine.session, &area, 0, nullptr, nullptr, 0);

    CutOut16 cut(engine.picture);
    cut.blendWidth = 2;
    // Without an analysis the whole session refuses, while the sub-session over the same statuses
    // succeeds.
    EXPECT_EQ(cut.generate(engine), KxErrNoSegmentation);
    ASSERT_EQ(cut.generate(sub, engine.image), KxOk);

    EXPECT_EQ(writtenPixels(cut), ByteRaster::drawn(Width, Height, [&](int x, int y) {
                  return contains(area.rect, x, y);
              }));
    // Column 20 is half fur. Column 28 was undecided, and here the fill stays in the status image.
    EXPECT_NEAR(cut.alphaAt(20, 17), 0.5 * cut.Max, 300);
    EXPECT_EQ(engine.statusAt(28, 10), KxStatusDelete);
}

TEST(GenerateMask, TheScaleIsTheOneThatGivesTheStatusImagesSize)
{
    // Sizes may be rounded either way: 79 by 1 at scale 2 gives 40 by 1 rounded up, and 81 by 49
    // gives 40 by 24 rounded down. No scale fits the last case, which is taken at 8.
    const struct {
        int statusHeight;
        int outputWidth;
        int outputHeight;
        int scale;
    } cases[] = {{1, 40, 1, 1},   {1, 79, 1, 2},   {5, 80, 10, 2},   {2, 157, 5, 4},
                 {2, 320, 16, 8}, {24, 81, 49, 2}, {24, 163, 99, 4}, {11, 100, 12, 8}};

    for (const auto& [statusHeight, outputWidth, outputHeight, scale] : cases) {
        // Without a band the cut falls sharply before status column 10, so its place in the output
        // reveals the scale: at scale 2, column 19 is kept and column 20 is not.
        const Marked engine(10, 9, KxStatusDelete, furOnSky(statusHeight));
        CutOut8 cut(ArgbRaster(outputWidth, outputHeight, Fur));
        ASSERT_EQ(cut.generate(engine), KxOk);
        EXPECT_GT(cut.alphaAt(10 * scale - 1, 0), 127) << outputWidth << " by " << outputHeight;
        EXPECT_LE(cut.alphaAt(10 * scale, 0), 127) << outputWidth << " by " << outputHeight;
    }
}

TEST(GenerateMask, ForcedEdgesAreTakenAsXAndYWithoutTheirBadPoints)
{
    const Marked engine;
    const auto drawn = [&](std::vector<float> points) {
        CutOut8 cut(engine.picture, 2);
        // The first edge has a count but no points, and has to be passed over. The second is given
        // in status pixels, so x = 14 lies at output column 28, between the two columns probed
        // below.
        cut.edges = {{nullptr, 4, 1}, {points.data(), static_cast<int>(points.size() / 2), 1}};
        EXPECT_EQ(cut.generate(engine), KxOk);
        return cut.output;
    };

    const auto clean = drawn({14, 4, 14, 18});
    EXPECT_EQ(clean.at(26, 20)[3], 255);
    EXPECT_EQ(clean.at(31, 20)[3], 0);
    // Without the points that are not finite and the repeated ones, the same two points remain. A
    // line that shrinks to a single point counts as no edge.
    EXPECT_EQ(drawn({14, 4, 14, 4, NAN, 9, 3, INFINITY, 14, 18, 14, 18}), clean);
    EXPECT_EQ(drawn({14, 4, 14, 4}), drawn({}));
}

TEST(GenerateMask, ABadRequestChangesNothingButTheDoneMarks)
{
    static constexpr float Line[] = {14, 4, 14, 18};
    // Columns 0 to 19 are kept or blend, so matting finds no deleted pixel to learn the background
    // from. A forced edge does not make up for that.
    const KxBlendRegion withoutDeleted = blendRegion(wholeOf({0, 0, 20, 20}), KxBlendChoices);
    const std::function<void(CutOut8&)> spoilers[] = {
        [](CutOut8& cut) { cut.format = KxFormatByte; },
        [](CutOut8& cut) { cut.format = KxFormatColour16; }, // The rows are too short for it.
        [](CutOut8& cut) { --cut.source.height; },
        [](CutOut8& cut) {
            cut.rect = {Width, 0, 5, 5};
        },
        [](CutOut8& cut) {
            // Adding the width to the position would overflow an int, so the range has to be
            // checked without that sum.
            cut.rect = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
        },
        [](CutOut8& cut) { cut.blendWidth = NAN; },
        [](CutOut8& cut) {
            cut.regions = {blendRegion(wholeOf({0, 0, -1, 5}), KxBlendPlain)};
        },
        [&](CutOut8& cut) { cut.regions = {withoutDeleted}; },
        [&](CutOut8& cut) {
            cut.regions = {withoutDeleted};
            cut.edges = {{Line, 2, 1}};
        }};

    const Marked engine;
    const ByteRaster before = engine.statuses();
    for (const auto& spoil : spoilers) {
        SCOPED_TRACE(&spoil - spoilers);
        CutOut8 cut(engine.picture);
        spoil(cut);
        // Repeated for each spoiled request: the comparison below holds only if the refusal has
        // cleared the mark.
        engine.markDone(2, 2);
        EXPECT_EQ(cut.generate(engine), KxErrBadArgument);
        EXPECT_TRUE(isUntouched(cut));
        EXPECT_EQ(engine.statuses(), before);
    }
}

/// A request that takes every road: a temporary fill, all three passes and a forced edge.
CutOut8 everyKindOfWork(const EngineSession& engine)
{
    // Static, because the returned request keeps a pointer to these points.
    static constexpr float Line[] = {18, 0, 21, 3};
    CutOut8 cut(engine.picture);
    cut.rect = {16, 0, 8, 4};
    cut.blendWidth = 2;
    cut.edges = {{Line, 2, 1}};
    // Rows 0 and 1 are matted, row 2 takes the membrane and row 3, in no region, is blended
    // plainly. The rectangle makes the fill of the undecided columns a temporary one.
    cut.regions = {blendRegion(wholeOf({0, 0, Width, 2}), KxBlendChoices),
                   blendRegion(wholeOf({0, 2, Width, 1}), KxBlendMembrane)};
    return cut;
}

/// Interrupts that request at one point after another, until it gets through. `generate(cut,
/// point)` answers the result and whether the interruption came about.
template <typename Generate>
void expectHarmlessInterruptions(KxResult failure, Generate generate)
{
    const Marked engine(18, 21, KxStatusUndecided);
    const ByteRaster before = engine.statuses();
    CutOut8 expected = everyKindOfWork(engine);
    // The uninterrupted run gives the output to compare with. It uses the same engine, so it too
    // must leave the statuses as they were.
    ASSERT_EQ(expected.generate(engine), KxOk);

    int failures = 0;
    // Ends at the first point that the request no longer reaches.
    for (int point = 0, interrupted = 1; interrupted; ++point) {
        SCOPED_TRACE(point);
        CutOut8 cut = everyKindOfWork(engine);
        KxResult result = KxOk;
        std::tie(result, interrupted) = generate(engine, cut, point);
        // A request may succeed in spite of the interruption, but then its output must be
        // complete.
        if (result == KxOk) {
            ASSERT_EQ(cut.output, expected.output);
        } else {
            ++failures;
            ASSERT_EQ(result, failure);
            ASSERT_TRUE(isUntouched(cut));
        }
        ASSERT_EQ(engine.statuses(), before);
        ASSERT_EQ(engine.undoCount(), 1);
    }
    // Guards against a loop that ends early and has hardly interrupted anything.
    EXPECT_GT(failures, 10);
}

TEST(GenerateMask, CancelledAtAnyReportItLeavesNoTrace)
{
    expectHarmlessInterruptions(KxErrCancelled, [](const Marked& engine, CutOut8& cut, int point) {
        const ProgressLog log(point);
        cut.callback = ProgressLog::callback;
        const KxResult result = cut.generate(engine);
        EXPECT_TRUE(std::ranges::is_sorted(log.percents));
        return std::pair(result, result != KxOk);
    });
}

TEST(GenerateMask, OutOfMemoryAtAnyAllocationItLeavesNoTrace)
{
    // With a single worker the allocations come in a fixed order, so that counting up the point
    // reaches them one after another.
    WorkerPool::setWorkerCount(1);
    expectHarmlessInterruptions(KxErrNoMemory, [](const Marked& engine, CutOut8& cut, int point) {
        const FailingAllocation failure(point);
        const KxResult result = cut.generate(engine);
        return std::pair(result, failure.hasHappened());
    });
}

} // namespace
