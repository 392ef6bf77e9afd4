/// The analysis through the engine's public header, with the settings that a caller gets.

#include "fixtures/EngineSession.h"
#include "fixtures/Interruptions.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>

namespace {

using Polylines = std::vector<std::vector<float>>;

constexpr std::uint32_t Red = 0xFFC82828;
constexpr std::uint32_t Blue = 0xFF2828C8;

// Copies the points out of the session, so that the result outlives the next analysis. Each inner
// vector is flat, x before y: a line of two points becomes four floats, such as 32, 0, 32, 48.
Polylines polylinesOf(const KxSession* session)
{
    Polylines polylines;
    for (int i = 0; i < session->numPolylines; ++i) {
        const KxPolyline& line = session->polylines[i];
        polylines.emplace_back(line.points, line.points + 2 * line.numPoints);
    }
    return polylines;
}

ArgbRaster verticalStep()
{
    return ArgbRaster::drawn(64, 48, [](int x, int) { return x < 32 ? Red : Blue; });
}

ArgbRaster noisyChecks(int width, int height)
{
    // The fixed seed gives the same noise on each call, so pictures of equal size made by separate
    // calls can be compared. The noise adds at most 31 to a colour channel: 0xC8 becomes 231 at
    // most, so nothing carries into the next channel or into alpha.
    std::mt19937 random(9);
    return ArgbRaster::drawn(width, height, [&](int x, int y) {
        return ((x / 13 + y / 17) % 2 == 0 ? Red : Blue) + (random() & 0x1F1F1F);
    });
}

/// The found edges, and what a dab floods through the regions and at two levels of colour classes.
auto findingsOf(const EngineSession& engine)
{
    std::vector<ByteRaster> floods;
    for (const float level : {0.0F, 2.0F, 5.0F}) {
        // The dab is the single pixel in the top left corner. The undo below takes the flood back,
        // so that each level starts from the same statuses and the session leaves as it came.
        EXPECT_EQ(
            engine.select(wholeOf({0, 0, 1, 1}), KxStatusDelete, AnyClass, KxFloodConnected, level),
            KxOk);
        floods.push_back(engine.statuses());
        engine.undo();
    }
    return std::pair(polylinesOf(engine.session), floods);
}

struct Settings {
    float tolerance;
    int edgeWidth;
    int options;

    KxResult applyTo(const EngineSession& engine) const
    {
        return KxSetTolerance(engine.session, tolerance, edgeWidth, options);
    }
};

// These equal the settings that a session starts with: the tests below compare sessions that were
// given no settings with fresh ones that were given these.
constexpr Settings Usual{0.49F, 2, 0x101};

// The reference for sessions with a past: a new session that has seen nothing but this picture and
// these settings.
auto freshFindings(const ArgbRaster& picture, const Settings& settings)
{
    const EngineSession fresh(picture);
    settings.applyTo(fresh);
    EXPECT_EQ(fresh.analyse(), KxOk);
    return findingsOf(fresh);
}

std::vector<std::string> variableTexts(const KxSession* session)
{
    std::vector<std::string> lines;
    for (const KxVariable& variable : std::span(session->variables, session->numVariables))
        lines.push_back(std::string(variable.name) + ' ' + variable.valueText);
    return lines;
}

/// A callback that answers cancel once the progress has passed `user` percent, and keeps every
/// percent it hears. Time runs fast meanwhile, so that it hears every report.
class CancelPast {
public:
    // The engine hands the callback a plain number and no object, so the callback finds its
    // listener through the static pointer. Hence one listener may live at a time, and a copy,
    // whose destructor would clear the pointer, is forbidden.
    CancelPast() { current = this; }
    ~CancelPast() { current = nullptr; }
    CancelPast(const CancelPast&) = delete;
    CancelPast& operator=(const CancelPast&) = delete;

    static int callback(std::uint8_t percent, int threshold)
    {
        // Recorded before the answer is given, so after a cancel the last entry is the percentage
        // that caused it.
        current->percents.push_back(percent);
        return percent > threshold ? KxProgressCancel : KxProgressContinue;
    }

    std::vector<int> percents;

private:
    static inline CancelPast* current = nullptr;
    const ProgressLog m_fastClock;
};

TEST(WholeAnalysis, AFlatPictureIsOneRegionWithoutEdges)
{
    const EngineSession engine(ArgbRaster(70, 50, Red));
    ASSERT_EQ(engine.analyse(), KxOk);

    const auto [polylines, floods] = findingsOf(engine);
    EXPECT_EQ(polylines, Polylines{});
    EXPECT_TRUE(floods[0] == ByteRaster(70, 50, KxStatusDelete));
}

TEST(WholeAnalysis, AStepIsTwoRegionsWithOneEdgeExactlyAlongIt)
{
    const EngineSession engine(verticalStep());
    ASSERT_EQ(engine.analyse(), KxOk);

    const auto [polylines, floods] = findingsOf(engine);
    // Coordinates lie on the borders between pixels: x = 32 separates columns 31 and 32, and y
    // runs from 0 to the full height of 48.
    EXPECT_EQ(polylines, (Polylines{{32, 0, 32, 48}}));
    const ByteRaster leftHalf = ByteRaster::drawn(
        64, 48, [](int x, int) { return x < 32 ? KxStatusDelete : KxStatusUndecided; });
    for (const ByteRaster& flood : floods)
        EXPECT_TRUE(flood == leftHalf);
}

TEST(WholeAnalysis, TinyPicturesTakeTheNarrowestAndTheWidestFilters)
{
    // These pictures are smaller than the widest filter in at least one direction. One session
    // takes all three settings in turn, and whatever they make of the noise, the dab must at least
    // mark its own pixel.
    for (const auto& [width, height] : {std::pair(1, 1), {1, 37}, {37, 1}, {2, 2}, {3, 20}}) {
        const EngineSession engine(noisyChecks(width, height));
        for (const Settings& settings : {Usual, {0.5F, 1, 0x000}, {0.5F, 32, 0x202}}) {
            ASSERT_EQ(settings.applyTo(engine), KxOk);
            ASSERT_EQ(engine.analyse(), KxOk) << width << " by " << height;
            EXPECT_EQ(findingsOf(engine).second[0].at(0, 0), KxStatusDelete);
        }
    }
}

TEST(WholeAnalysis, ASubSessionFindsEdgesOnlyInsideItsMask)
{
    const EngineSession engine(verticalStep());
    // Rows 0 to 4 of the mask are empty and it is placed at row 7, so the edge runs from y = 7 + 5
    // = 12 to 7 + 30 = 37. The patch reports it in coordinates of the whole picture.
    const ByteRaster mask = ByteRaster::drawn(30, 30, [](int, int y) { return y >= 5; });
    const KxImageDescriptor region = mask.placedAt(21, 7);
    KxSession* patch = KxBeginSubSession(engine.session, &region, 1, nullptr, nullptr, 0);

    ASSERT_EQ(KxAnalyseImage(patch, nullptr, 0), KxOk);
    EXPECT_EQ(polylinesOf(patch), (Polylines{{32, 12, 32, 37}}));
}

TEST(WholeAnalysis, SessionsThatShareAnAnalysisAlwaysFloodThroughTheLatest)
{
    const EngineSession engine(noisyChecks(90, 70));
    const KxImageDescriptor all = wholeOf(engine.rect());
    KxSession* child = KxBeginSubSession(engine.session, &all, 0, nullptr, nullptr, 0);
    KxSession* grandchild = KxBeginSubSession(child, &all, 0, nullptr, nullptr, 0);
    const KxImageDescriptor dab = wholeOf({0, 0, 1, 1});
    const auto floodIn = [&](KxSession* session, float level) {
        return KxSelect(session, engine.image, &dab, KxStatusDelete, AnyClass, KxFloodConnected,
                        level, nullptr, 0);
    };
    // Both sub-sessions begin before there is an analysis. They must refuse now and work later
    // without being begun again.
    EXPECT_EQ(floodIn(grandchild, 0), KxErrNoSegmentation);

    for (const Settings& settings : {Usual, {0.95F, 1, 0x000}}) {
        settings.applyTo(engine);
        ASSERT_EQ(engine.analyse(), KxOk);

        std::vector<ByteRaster> floods;
        // The levels come in the order that findingsOf uses, so the two lists compare directly.
        // The sessions share one status image, so each flood is undone in the session that made it
        // before the next begins.
        for (const auto& [session, level] :
             {std::pair{grandchild, 0.0F}, {child, 2.0F}, {grandchild, 5.0F}}) {
            ASSERT_EQ(floodIn(session, level), KxOk);
            floods.push_back(engine.statuses());
            KxUndo(session, nullptr, 0);
        }
        EXPECT_TRUE(floods == freshFindings(engine.picture, settings).second);
    }
}

TEST(WholeAnalysis, ChangedSettingsAndCancelledAnalysesLeaveNoTrace)
{
    // Neighbours differ in the tolerance alone, up and down, then in the edge width alone, then in
    // the options alone, and at last in all three. A stage that wrongly keeps its old result shows
    // up as a difference from the fresh session.
    const Settings history[] = {Usual,
                                {0.9F, 2, 0x101},
                                {1, 2, 0x101},
                                {0.8F, 2, 0x101},
                                {0.8F, 3, 0x101},
                                {0.8F, 3, 0x100},
                                {0.7F, 1, 0x200}};

    const EngineSession engine(noisyChecks(90, 70));
    // The session is carried through all four rounds, so a cancelled analysis also meets what
    // earlier settings left behind. An analysis with fewer reports than the chosen one simply
    // completes.
    for (const int cancelledReport : {ProgressLog::Never, 1, 4, 30}) {
        for (const Settings& settings : history) {
            settings.applyTo(engine);
            const ProgressLog log(cancelledReport);
            if (KxAnalyseImage(engine.session, ProgressLog::callback, 0) == KxErrCancelled) {
                EXPECT_EQ(engine.session->analysed, 0);
                EXPECT_EQ(engine.session->numPolylines, 0);
                // A cancel also drops the new settings, so they have to be applied again before
                // the retry.
                settings.applyTo(engine);
                ASSERT_EQ(engine.analyse(), KxOk);
            }
            EXPECT_TRUE(std::ranges::is_sorted(log.percents));
            EXPECT_TRUE(findingsOf(engine) == freshFindings(engine.picture, settings))
                << "settings " << &settings - history << ", cancelled at " << cancelledReport;
        }
    }
}

TEST(WholeAnalysis, RunningOutOfMemoryOnAnyThreadLeavesTheSessionUsable)
{
    const ArgbRaster picture = noisyChecks(30, 24);
    const auto expected = freshFindings(picture, Usual);
    // Up to 12 the count grows by one, then by about a twelfth of itself: 12 leads to 14, and 24
    // to 27. Early allocations are thus tried one by one and later ones sampled.
    for (long successes = 0;; successes += 1 + successes / 12) {
        const EngineSession engine(picture);
        KxResult result = KxOk;
        {
            // The scope ends before the retry below, which needs its memory. The loop ends at the
            // first analysis that gets by with the allowed allocations.
            const FailingAllocation failure(successes);
            result = engine.analyse();
            if (!failure.hasHappened())
                break;
        }
        // An analysis may succeed although an allocation failed; its findings must then be right
        // as well.
        if (result != KxOk) {
            ASSERT_EQ(result, KxErrNoMemory) << successes;
            ASSERT_EQ(engine.session->analysed, 0);
            ASSERT_EQ(engine.analyse(), KxOk);
        }
        ASSERT_TRUE(findingsOf(engine) == expected) << successes;
    }
}

TEST(WholeAnalysis, TracingTheOutlinesReportsTheLastTenthOfTheProgress)
{
    using namespace testing;
    const EngineSession engine(noisyChecks(90, 70));
    for (const char* analysis : {"first", "with nothing else to compute"}) {
        const CancelPast listener;
        // No percentage passes 100, so this listener only records. The second round repeats the
        // analysis with unchanged settings.
        ASSERT_EQ(KxAnalyseImage(engine.session, CancelPast::callback, 100), KxOk);
        EXPECT_THAT(listener.percents, Contains(AllOf(Gt(90), Lt(100)))) << analysis;
    }
}

TEST(WholeAnalysis, ACancelWhileTracingTheOutlinesUndoesAsMuchAsOneBeforeThem)
{
    struct Aftermath {
        KxResult result;
        int analysed;
        int numPolylines;
        std::vector<std::string> variables;
        decltype(findingsOf(std::declval<const EngineSession&>())) findingsOfTheNextAnalysis;

        bool operator==(const Aftermath&) const = default;
    };
    const ArgbRaster picture = noisyChecks(90, 70);
    const auto cancelledPast = [&picture](int percent) {
        const EngineSession engine(picture);
        Usual.applyTo(engine);
        // A complete analysis comes first, so that there are polylines and variables for the
        // cancel to clear or restore.
        EXPECT_EQ(engine.analyse(), KxOk);
        Settings{0.8F, 3, 0x100}.applyTo(engine);
        KxResult result = KxOk;
        {
            const CancelPast cancel;
            result = KxAnalyseImage(engine.session, CancelPast::callback, percent);
            EXPECT_GT(cancel.percents.back(), percent);
        }
        const KxSession& session = *engine.session;
        // Read before the next analysis overwrites them; the findings are filled in after it.
        Aftermath aftermath{
            result, session.analysed, session.numPolylines, variableTexts(&session), {}};
        EXPECT_EQ(engine.analyse(), KxOk);
        aftermath.findingsOfTheNextAnalysis = findingsOf(engine);
        return aftermath;
    };

    const Aftermath inTheOutlines = cancelledPast(90);
    EXPECT_EQ(inTheOutlines.result, KxErrCancelled);
    EXPECT_EQ(inTheOutlines.analysed, 0);
    EXPECT_EQ(inTheOutlines.numPolylines, 0);
    // The settings applied last were others, yet the next analysis finds what the usual ones find:
    // the cancel has put the settings back.
    EXPECT_TRUE(inTheOutlines.findingsOfTheNextAnalysis == freshFindings(picture, Usual));
    EXPECT_TRUE(inTheOutlines == cancelledPast(50));
}

} // namespace
