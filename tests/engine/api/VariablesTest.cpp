/*
 * Checks the table of settings behind a session: its published texts, the marks on changed values,
 * and when a change calls for new work. Settings arrive through KxSetTolerance or the options of
 * KxBeginSession, and an analysis then takes them up. Published texts end in an asterisk while a
 * value counts as modified, and the helpers here rely on that. Some tests reach past the C
 * interface and change the table directly. The last one tries a single channel choice without any
 * session.
 */
#include "engine/api/Variables.h"
#include "engine/api/KxInSession.h"
#include "fixtures/EngineSession.h"
#include "fixtures/Interruptions.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

ArgbRaster pictureOfWidth(int width)
{
    return {width, 2, 0xFF808080};
}

std::vector<std::string> texts(const KxSession* session)
{
    std::vector<std::string> lines;
    for (const KxVariable& variable : std::span(session->variables, session->numVariables))
        lines.push_back(std::string(variable.name) + ' ' + variable.valueText);
    return lines;
}

std::vector<std::vector<float>> polylinesOf(const KxSession* session)
{
    std::vector<std::vector<float>> polylines;
    // A polyline stores x and y in turn, so its end lies 2 * numPoints floats after its start.
    for (const KxPolyline& line : std::span(session->polylines, session->numPolylines))
        polylines.emplace_back(line.points, line.points + 2 * line.numPoints);
    return polylines;
}

// The cast relies on the public session handle being the base of a KxInSession. It opens up
// settings that KxSetTolerance does not take.
kestrix::Variables& tableOf(const EngineSession& engine)
{
    return static_cast<KxInSession*>(engine.session)->variableTable();
}

std::vector<std::string> modifiedTexts(const KxSession* session)
{
    auto lines = texts(session);
    std::erase_if(lines, [](const std::string& line) { return !line.ends_with('*'); });
    return lines;
}

} // namespace

TEST(Variables, ANewSessionPublishesItsDefaultsWhateverTheLocale)
{
    // Under this locale an ordinary stream would write 2,02792, so the texts below show whether
    // formatting depends on the global locale. The std::locale built from the facet owns and
    // deletes it.
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Has to be in force before the session is created. The former locale returns right
    // afterwards, ahead of the checks and the other tests.
    const std::locale before = std::locale::global({std::locale::classic(), new DecimalComma});
    const EngineSession engine(pictureOfWidth(1280));
    std::locale::global(before);

    EXPECT_THAT(texts(engine.session),
                ElementsAre("imageTol 2.02792", "inFocusEdgeWidth 3", "edgeContrast 1=medium",
                            "textureFilter 1=medium", "interpolation 0=range", "#resolution 5",
                            "#texture 5", "#colourBits 4", "#maxBits 7", "featureTol 1.05",
                            "focus 0", "overlap 1", "t% 0.166667", "b-smooth 5", "b-careful 16",
                            "b-greedy 8", "v-mdPt 5", "v-smplf 0.6", "v-smth 0.4", "BlendMode 2=bp",
                            "fg sampling 1=both", "bg sampling 1=both"));
    // The table holds the tolerance in another scale than the session field: 0.49 here appears as
    // imageTol 2.02792, and 0.5 in the next test as 2.
    EXPECT_NEAR(engine.session->tolerance, 0.49, 1e-6);
    EXPECT_EQ(engine.session->edgeWidth, 3);
    // The default edge width grows with the picture: 2 at 700 pixels, 3 at 1280, 5 at 2000. At
    // 20000 it is 32, the largest value that the setter accepts.
    EXPECT_EQ(EngineSession(pictureOfWidth(700)).session->edgeWidth, 2);
    EXPECT_EQ(EngineSession(pictureOfWidth(2000)).session->edgeWidth, 5);
    EXPECT_EQ(EngineSession(pictureOfWidth(20000)).session->edgeWidth, 32);
}

TEST(Variables, NewSettingsMarkWhatTheyChangeAndWhatFollowsFromIt)
{
    const EngineSession engine(pictureOfWidth(1280));

    // The last argument packs two choices: the low byte is the edge contrast, here 0, and the next
    // byte the texture filter, here 2.
    ASSERT_EQ(KxSetTolerance(engine.session, 0.5F, 5, 0x0200), KxOk);

    // The four names with a # were not set by the call but derived from the new settings, and they
    // are marked too. Anything missing from this list must stay unmarked.
    EXPECT_THAT(modifiedTexts(engine.session),
                UnorderedElementsAre("imageTol 2*", "inFocusEdgeWidth 5*", "edgeContrast 0=low*",
                                     "textureFilter 2=coarse*", "#texture 15*", "#resolution 10*",
                                     "#colourBits 5*", "#maxBits 8*"));
    EXPECT_EQ(engine.session->textureFilter, 2);
}

TEST(Variables, SettingsOutOfRangeAreRefusedAndChangeNothing)
{
    const EngineSession engine(pictureOfWidth(40));
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Edge widths run from 1 to 32 and both choices from 0 to 2, so the cases step just outside.
    // NaN needs its own case because each ordered comparison with it is false, so a test for too
    // low or too high would let it pass.
    const KxAnalysisOptions cases[] = {
        {0.5F, 0, 1, 1}, {0.5F, 33, 1, 1},    {0.5F, -1, 1, 1},        {0.5F, 3, 3, 1},
        {0.5F, 3, 1, 3}, {Infinity, 3, 1, 1}, {std::nanf(""), 3, 1, 1}};
    for (const KxAnalysisOptions& options : cases) {
        EXPECT_EQ(KxSetTolerance(engine.session, options.tolerance, options.edgeWidth,
                                 options.edgeContrast | options.textureFilter << 8),
                  KxErrBadArgument);
        // Picture, stride and format are all valid here, so only the options can cause the
        // refusal.
        EXPECT_EQ(KxBeginSession(engine.library, 40, 2, 160, KxFormatColour8,
                                 engine.picture.bytes(), &options, nullptr, 0),
                  nullptr);
    }
    EXPECT_THAT(modifiedTexts(engine.session), ElementsAre());
}

TEST(Variables, ACancelledAnalysisGoesBackToExactlyThePreviousSettings)
{
    // Stops at 31 because 32 is the setting to be cancelled. Going through each width would expose
    // one that does not come back exactly.
    for (int width = 1; width <= 31; ++width) {
        const EngineSession engine(pictureOfWidth(4));
        KxSetTolerance(engine.session, 0.3F, width, 0);
        // This completed analysis makes the settings the ones to return to.
        ASSERT_EQ(engine.analyse(), KxOk);

        KxSetTolerance(engine.session, 0.3F, 32, 0);
        const ProgressLog cancelling(0);
        ASSERT_EQ(KxAnalyseImage(engine.session, ProgressLog::callback, 0), KxErrCancelled);

        // Entry 1 is the edge width in the published order. Its old value is back but still
        // marked, and the session no longer counts as analysed.
        EXPECT_EQ(texts(engine.session)[1], "inFocusEdgeWidth " + std::to_string(width) + '*');
        EXPECT_EQ(engine.session->analysed, 0);
    }
}

TEST(Variables, AnEdgeWidthThatMovesNoDerivedSizeStillAsksForASegmentation)
{
    kestrix::Variables table(100);
    table.setOptions({0.5F, 1, 1, 0});
    // Clears the pending marks, so that the step from edge width 1 to 2 is the only change left to
    // judge.
    table.commit();
    table.setOptions({0.5F, 2, 1, 0});

    // Checks the premise first. If the resolution or the features had changed, the next check
    // would not show that the edge width alone is enough.
    ASSERT_FALSE(table.resolution.isModified() || table.changeFeatures());
    EXPECT_TRUE(table.changeSegmentation());
}

TEST(Variables, TheOutlineSettingsShapeTheEdgesOfEveryAnalysis)
{
    // A disc of radius 11 has a curved outline, on which the corner and simplification settings
    // can show an effect.
    const ArgbRaster disc = ArgbRaster::drawn(40, 40, [](int x, int y) {
        return std::hypot(x - 19.5, y - 19.5) < 11 ? 0xFFC82828 : 0xFF2828C8;
    });
    const std::pair<const char*, std::function<void(kestrix::Variables&)>> changes[] = {
        {"v-mdPt", [](kestrix::Variables& table) { table.polylineMode.current = 7; }},
        {"v-smplf", [](kestrix::Variables& table) { table.polylineTolerance.current = 0; }},
        {"v-smth", [](kestrix::Variables& table) { table.cornerRadius.current = 0; }}};

    // One session is analysed, changed and analysed again, while the other is changed before its
    // only analysis. Equal outlines mean that the second analysis kept nothing stale. The
    // comparison with `before` rules out a setting that has no effect at all.
    for (const auto& [name, change] : changes) {
        const EngineSession changedLater(disc);
        ASSERT_EQ(changedLater.analyse(), KxOk);
        const auto before = polylinesOf(changedLater.session);
        change(tableOf(changedLater));
        ASSERT_EQ(changedLater.analyse(), KxOk);

        const EngineSession changedFirst(disc);
        change(tableOf(changedFirst));
        ASSERT_EQ(changedFirst.analyse(), KxOk);
        EXPECT_EQ(polylinesOf(changedLater.session), polylinesOf(changedFirst.session)) << name;
        EXPECT_NE(polylinesOf(changedLater.session), before) << name;
    }
}

// The numbers fit a step of one third: 0.16 * 3 = 0.48 rounds to 0, and 0.17 * 3 = 0.51 rounds to
// 1. A negative position is held at 0. At the top there is no such limit: 1.7 * 3 = 5.1 gives 5,
// which has no name and is written as a bare number.
TEST(Variable, AChoiceTakesTheNearestStepAndNamesItWhenItCan)
{
    kestrix::VarChannel channel;
    const std::pair<float, std::string> cases[] = {
        {0.16F, "0=off"}, {0.17F, "1=dark"}, {-1, "0=off"}, {1.7F, "5"}};
    for (const auto& [position, text] : cases) {
        channel.setNormalised(position);
        EXPECT_EQ(channel.text(), text);
    }

    std::ostringstream stream;
    channel.print(stream);
    // The second number printed is the step that was set last.
    EXPECT_EQ(stream.str(), "0, 5");
}
