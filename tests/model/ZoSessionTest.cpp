// Opening, closing and changing resolution.

#include "fixtures/ModelBench.h"
#include "fixtures/TargetMaps.h"
#include "fixtures/WaitUntil.h"
#include "model/DespeckleStrength.h"
#include "model/ModelEdits.h"
#include "model/WorkingCoords.h"
#include "model/regions/ArrowTargets.h"
#include "model/status/ZoStatusArray.h"
#include "support/AppPreferences.h"
#include "support/RunMode.h"

#include <QScopeGuard>
#include <QSignalSpy>

namespace {

struct Session : testing::Test, ModelBench {};

TEST(AutomaticDivisor, DividesThePixelCountDownToFourMillion)
{
    // The divisor doubles until the pixel count divided by it is at most four million, and stops
    // at 8. Twelve million pixels give 6 million at 2 and 3 million at 4, hence 4. The last size
    // has 4.9 billion pixels, more than 32 bits can count.
    const std::pair<QSize, int> cases[] = {{{2000, 2000}, 1},
                                           {{2001, 2000}, 2},
                                           {{4000, 3000}, 4},
                                           {{8000, 6000}, 8},
                                           {{70000, 70000}, 8}};
    for (const auto& [size, divisor] : cases)
        EXPECT_EQ(automaticDivisor(size), divisor) << size.width();
}

TEST_F(Session, WindowIsBusyUntilTheQueueHasDrained)
{
    QList<const VdSourceImage*> shown;
    QObject listener;
    QObject::connect(model, &ZoModel::tellImageChanged, &listener,
                     [&](const VdSourceImage* image) { shown.append(image); });

    beginOpening(discOnPlainGround({333, 250}));
    EXPECT_TRUE(frontEnd.busy);
    // The picture is announced only once the queue has run, whereas the brush and the despeckle
    // strength are already set by now.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(frontEnd.brush, 25);
    EXPECT_EQ(despeckleStrength(), 5);

    waitUntilIdle();
    EXPECT_FALSE(frontEnd.busy);
    // Kept purely to compare addresses, since the picture may be gone after closing.
    const VdSourceImage* opened = model->segSourceImage().get();
    model->closeImage();
    // A second close has nothing left to close and must not announce the null picture again.
    model->closeImage();
    EXPECT_EQ(shown, (QList<const VdSourceImage*>{opened, nullptr}));
}

TEST_F(Session, UnusablePicturesAreRefused)
{
    const auto picture = [](QImage image) {
        return std::make_shared<VdSourceImage>(NamedImage(std::move(image)));
    };
    // Refused are a missing picture, an empty one, and a result whose size differs from that of
    // its source. The counter shows that none of them got as far as the thread.
    EXPECT_FALSE(model->setImages(ZoSession::FreshSettings, nullptr));
    EXPECT_FALSE(model->setImages(ZoSession::FreshSettings, picture({})));
    EXPECT_FALSE(model->setImages(ZoSession::FreshSettings, picture(discOnPlainGround()),
                                  picture(discOnPlainGround({10, 10}))));
    EXPECT_FALSE(model->hasImage());
    EXPECT_EQ(thread.changeCounter(), 0);
}

TEST_F(Session, OptionsOutliveThePictureOnlyWhenTheyPersist)
{
    for (const bool persist : {false, true}) {
        AppPreferences::instance()->setPersistOptions(persist);
        open(discOnPlainGround(), 2);
        // The reference is taken before the next picture opens and read afterwards, so the options
        // object has to stay in place across openings.
        EDOs& options = model->imageSegmentationStuff()->options();
        // Sets just the shown value. With persistence it becomes the applied value of the next
        // picture; without, that picture starts from 50 again.
        options.sensitivity.shown = 70;

        beginOpening();
        waitUntilIdle();
        EXPECT_EQ(model->resolutionDivisor(), persist ? 2 : 1);
        EXPECT_EQ(options.sensitivity.applied, persist ? 70 : 50);
        EXPECT_EQ(options.width.defaultValue, 2);
    }
    // The preferences are shared by the whole process, so later tests would inherit the setting.
    AppPreferences::instance()->setPersistOptions(false);
}

TEST_F(Session, ChangeOfResolutionAsksBeforeLosingMarks)
{
    open();
    eraseGround();
    frontEnd.brush = 25;
    const QSignalSpy changes(model, &ZoModel::resolutionChanged);

    frontEnd.answer = false;
    model->changeResolution(2);
    waitUntilIdle();
    // The refused change leaves the erased ground erased.
    EXPECT_EQ(alphaAt({5, 5}), 0);

    frontEnd.answer = true;
    model->changeResolution(2);
    waitUntilIdle();
    EXPECT_EQ(alphaAt({5, 5}), 255);
    EXPECT_EQ(model->statusImage()->size(), QSize(80, 60));
    // The brush shrinks with the working resolution, and 25 halved is cut to 12.
    EXPECT_EQ(frontEnd.brush, 12);

    // The marks are lost by now, so this change asks nothing and the number of questions stays at
    // two.
    model->changeResolution(1);
    // The refused change is signalled too, from 1 to 1.
    EXPECT_EQ(changes, (QList<QVariantList>{{1, 1}, {1, 2}, {2, 1}}));
    EXPECT_EQ(frontEnd.questions, QStringList(2, "Confirm change of resolution"));
}

TEST_F(Session, FailureToBeginIsReportedOnceAndTheNextPictureWorks)
{
    // A handle that has already been finished makes a second kind of unusable library, next to
    // null.
    KxLibrary* finishedLibrary = KxInit();
    // Pairs the label of the command to spoil with the library handle it is given.
    const std::pair<QString, KxLibrary*> failures[] = {
        {"Creating New Status Image...", nullptr},
        {"Creating New Status Image...", finishedLibrary},
        {"Beginning Session...", finishedLibrary}};
    KxFinish(finishedLibrary);

    for (const auto& failure : failures) {
        KxLibrary* realLibrary = nullptr;
        // Lives for one round of the loop, so its connection ends before the next failure is set
        // up.
        QObject saboteur;
        // Swaps the handle at the moment the chosen command becomes current, so that the commands
        // before it still run with the real one.
        QObject::connect(&thread, &KestrixThread::stateChanged, &saboteur, [&] {
            if (thread.current() && thread.current()->label() == failure.first) {
                realLibrary = model->session().engineLibrary();
                model->session().setEngineLibrary(failure.second);
            }
        });
        frontEnd.warnings.clear();
        open();
        // Puts the real handle back, so that the session is later closed with the library it was
        // begun with.
        model->session().setEngineLibrary(realLibrary);

        // The warning may come after the queue has drained, hence the wait; exactly one is
        // expected.
        ASSERT_TRUE(waitUntil([this] { return !frontEnd.warnings.isEmpty(); }));
        EXPECT_EQ(frontEnd.warnings.size(), 1);
        EXPECT_FALSE(model->waitUntilCutoutCurrent());
    }

    open();
    eraseGround();
    EXPECT_EQ(alphaAt({5, 5}), 0);
}

TEST_F(Session, HostsDeepPictureIsCutOutInPlaceAndOutlivesClosing)
{
    setRunMode(RunMode::SharedMemoryHost);
    // A failed ASSERT returns from the test at once, and the guard restores the mode even then.
    const auto backToDesktop = qScopeGuard([] { setRunMode(RunMode::Desktop); });
    const boost::gil::bgra16_pixel_t grey(16384, 16384, 16384, 32768);
    // The model works on views into these two stores, so they have to live until it has let go of
    // them.
    PixelStore16 source(60, 40, grey);
    PixelStore16 result(60, 40, grey);
    ASSERT_TRUE(model->setImages(ZoSession::FreshSettings,
                                 std::make_shared<VdSourceImage>(view(source), "host"),
                                 std::make_shared<VdSourceImage>(view(result), "host")));
    waitUntilIdle();
    frontEnd.brush = 20;
    stroke({{10, 10}}, KxStatusDelete);
    // The cut-out is written straight into the host's result: alpha falls to 0 under the stroke,
    // while a pixel far from it keeps its 32768.
    EXPECT_EQ(view(result)(10, 10)[3], 0);
    EXPECT_EQ(view(result)(50, 30)[3], 32768);
    EXPECT_EQ(alphaAt({10, 10}), 0);

    const QVariantMap project = model->save();
    model->edits().revert();
    model->closeImage();
    // In this mode the picture is still there after closing, so the saved project can be loaded
    // onto it.
    EXPECT_TRUE(model->hasImage());
    ASSERT_TRUE(model->load(project));
    EXPECT_TRUE(model->waitUntilCutoutCurrent());
    EXPECT_EQ(view(result)(10, 10)[3], 0);
    model->closeImage();
    // Commands still in the queue could touch the stores, so they must finish before the stores go
    // out of scope.
    waitUntilIdle();
}

TEST_F(Session, TranslucentPixelsReachAResultThatTheHostLeftBlank)
{
    const boost::gil::bgra8_pixel_t veil(10, 20, 30, 128);
    for (const bool hasOpaquePart : {false, true}) {
        PixelStore8 source(60, 40, veil);
        PixelStore8 result(60, 40);
        // Fills the upper 20 of the 40 rows. The pixel checked below is in row 35, so it is
        // translucent in both rounds.
        if (hasOpaquePart)
            std::fill_n(view(source).begin(), 60 * 20, boost::gil::bgra8_pixel_t(9, 9, 9, 255));
        ASSERT_TRUE(model->setImages(ZoSession::FreshSettings,
                                     std::make_shared<VdSourceImage>(view(source), "host"),
                                     std::make_shared<VdSourceImage>(view(result), "host")));
        waitUntilIdle();
        // As it is when a quick stroke has superseded the first cut-out.
        fill_pixels(view(result), boost::gil::bgra8_pixel_t(0, 0, 0, 0));
        stroke({{10, 10}}, KxStatusDelete);
        EXPECT_TRUE(model->waitUntilCutoutCurrent());
        // The stroke is far from this pixel, yet the source's colour and alpha of 128 must be back
        // in the blanked result.
        EXPECT_TRUE(view(result)(50, 35) == veil) << hasOpaquePart;
        model->closeImage();
        waitUntilIdle();
    }
}

TEST(SessionWithoutItsQueue, ClosesCleanlyAtEveryStage)
{
    for (int stage = 0; stage < 8; ++stage) {
        auto thread = std::make_unique<KestrixThread>();
        int started = 0;
        QObject::connect(thread.get(), &KestrixThread::commandStarted, [&] { ++started; });
        ZoModel::instance()->setImages(
            ZoSession::FreshSettings,
            std::make_shared<VdSourceImage>(NamedImage(discOnPlainGround())));
        // Stage 0 stops once the first command has started, stage 1 after the second, and so on.
        // The idle check ends the wait when there are fewer commands than stages.
        while (started <= stage && !thread->isIdle())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        // The thread goes first, while commands may still be waiting, and the model has to close
        // without it.
        thread.reset();
        ZoModel::destroyInstance();
        EXPECT_EQ(ZoModel::existingInstance(), nullptr);
    }
}

// The two flags say what must be left after the interruption: a picture, and the marks loaded from
// the project.
struct Interruption {
    const char* name;
    void (*interrupt)(ModelBench& bench);
    bool keepsPicture;
    bool keepsMarks;
};

// The printed name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
std::ostream& operator<<(std::ostream& stream, const Interruption& interruption)
{
    return stream << interruption.name;
}

// Kept small because the project is loaded anew for each stage. The pixels checked below also fit
// in the picture of 80 by 56 that OpenAnother brings.
constexpr QSize SmallPicture(64, 48);

const Interruption Interruptions[] = {
    {"Close", [](ModelBench& bench) { bench.model->closeImage(); }, false, false},
    {"OpenAnother",
     [](ModelBench& bench) {
         bench.beginOpening(discOnPlainGround({80, 56}));
     },
     true, false},
    {"ChangeResolution", [](ModelBench& bench) { bench.model->changeResolution(2); }, true, false},
    {"Cancel", [](ModelBench& bench) { bench.thread.cancelCommandsSlot(); }, true, true},
    {"RevertAll", [](ModelBench& bench) { bench.model->edits().revertAll(); }, true, false},
};

struct InterruptedOpening : testing::TestWithParam<Interruption>, ModelBench {
    /// Loads a project and interrupts at the given start or end of a command. False once there are
    /// no more of those.
    bool interruptAt(int stage, const QVariantMap& project)
    {
        EXPECT_TRUE(model->load(project));
        int remaining = stage;
        const auto step = [&] {
            // Counts down before it interrupts, so signals sent by the interruption itself find a
            // negative count and can't set it off again. Stage 2 passes two steps and acts on the
            // third.
            if (remaining-- == 0)
                GetParam().interrupt(*this);
        };
        // The first step comes right after loading, before the queue is given time to run, so
        // stage 0 interrupts there.
        step();

        // Declared after the counter and thus destroyed before it, which ends the connections
        // while the counter still exists.
        QObject listener;
        QObject::connect(&thread, &KestrixThread::commandStarted, &listener, step);
        QObject::connect(&thread, &KestrixThread::commandFinished, &listener, step);
        waitUntilIdle();
        // A count that is still zero or more means that the queue drained before the stage was
        // reached.
        return remaining < 0;
    }
};

TEST_P(InterruptedOpening, LeavesAWorkingModelAtEveryStage)
{
    constexpr QPoint Marked(60, 4);
    open(discOnPlainGround(SmallPicture));
    stroke({Marked}, KxStatusBlend);
    QVariantMap project = model->save();
    // Puts in a protected patch that finds edges, a brushed patch and a forced edge, to give the
    // loading more work that can be interrupted.
    project["arrowTargetList"] =
        QVariantList{rectPatch({24, 16, 12, 12}, {.isProtected = true, .findsEdges = true}),
                     brushPatch({30, 30}, {36, 30}), forcedEdge({{28, 20}, {36, 24}})};

    int stage = 0;
    // The condition does the loading and interrupting; the body then checks what is left. Stages
    // rise until one is no longer reached.
    for (; interruptAt(stage, project); ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_FALSE(frontEnd.busy);
        ASSERT_TRUE(thread.isOpen());
        ASSERT_EQ(model->hasImage(), GetParam().keepsPicture);
        // After a close the engine library and the status image must be gone too. A fresh picture
        // is then opened, so that the checks below apply to it as well.
        if (!model->hasImage()) {
            ASSERT_EQ(model->session().engineLibrary(), nullptr);
            ASSERT_EQ(model->statusImage(), nullptr);
            open(discOnPlainGround(SmallPicture));
        }

        ASSERT_TRUE(model->waitUntilCutoutCurrent());
        ASSERT_EQ(statusAt(Marked), GetParam().keepsMarks ? KxStatusBlend : KxStatusKeep);
        // Erasing shows that the model still takes strokes and cuts out after the interruption.
        eraseGround();
        ASSERT_EQ(alphaAt({2, 44}), 0);
        ASSERT_TRUE(frontEnd.warnings.isEmpty());
    }
    // Guards against a loop that ends early and so proves little: at least 26 stages must have
    // been interrupted.
    EXPECT_GT(stage, 25);
}

INSTANTIATE_TEST_SUITE_P(By, InterruptedOpening, testing::ValuesIn(Interruptions),
                         testing::PrintToStringParamName());

} // namespace
