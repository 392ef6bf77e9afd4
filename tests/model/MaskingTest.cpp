// Strokes, edits and the cut-out that follows them, on the real engine.

#include "fixtures/ModelBench.h"
#include "model/AutoCut.h"
#include "model/DespeckleStrength.h"
#include "model/ModelEdits.h"
#include "model/options/BlendingStuff.h"
#include "model/status/ZoStatusArray.h"

#include <QSignalSpy>

namespace {

// Both are picture pixels. Subject is the middle of the disc that the tests cut out, which has
// radius 30 round (80, 60); Ground lies about 90 pixels from that middle, well outside it.
constexpr QPoint Ground(5, 110);
constexpr QPoint Subject(80, 60);

struct Masking : testing::Test, ModelBench {
    /// Strokes then mark what they cover and no more.
    void switchOffBlendBand() const { model->imageBlendingStuff()->options().autoBlueWidthF = 0; }

    // Changes pixels from the classes in the mask to one class, and returns once the command has
    // run, so a test can read the statuses on the next line.
    void select(int fromMask, KxPixelStatus toStatus)
    {
        thread.submit(std::make_unique<KxCmdSelect>(model, nullptr, fromMask, toStatus));
        waitUntilIdle();
    }

    /// Does something once, as soon as a command with this label has started.
    void whenStarted(const QString& label, const std::function<void()>& action)
    {
        // This object is the connection's context, so disconnecting it removes this one listener
        // and leaves the thread's other connections alone. As a child of the thread object it is
        // deleted with it.
        auto* once = new QObject(&thread);
        QObject::connect(&thread, &KestrixThread::commandStarted, once,
                         [=, this](const KestrixCommand* command) {
                             if (command->label() == label) {
                                 // The listener goes before the action runs, so a command with the
                                 // same label that the action itself causes cannot trigger it
                                 // again.
                                 thread.disconnect(once);
                                 action();
                             }
                         });
    }
};

TEST_F(Masking, PictureOpensAllKeepWithNothingToUndo)
{
    QImage picture = discOnPlainGround();
    // One half-transparent pixel must come out as Excluded, while statusesPresent() is still
    // expected to report Keep alone, so that call does not count excluded pixels.
    picture.setPixel(0, 0, qRgba(1, 2, 3, 128));
    // The spy has to exist before open() to hear what opening reports. Its two arguments are the
    // steps that can be undone and then those that can be redone.
    const QSignalSpy history(model, &ZoModel::kxUndoStackChanged);
    open(picture);

    EXPECT_EQ(model->statusArray().statusesPresent(), KxStatusKeep);
    EXPECT_EQ(statusAt({0, 0}), KxStatusExcluded);
    EXPECT_EQ(history.last(), (QVariantList{0, 0}));
    EXPECT_EQ(model->displayedCutout().pixel(Subject), SubjectColour);
    EXPECT_FALSE(model->imageSegmentationStuff()->edges().entries().isEmpty());
    EXPECT_TRUE(model->autoCut().isCutoutCurrent());
}

// The flood runs at full and at half working resolution, and the cut-out is judged in picture
// pixels both times.
TEST_F(Masking, FloodDeleteClearsTheGroundAndLeavesASoftEdge)
{
    for (const int divisor : {1, 2}) {
        SCOPED_TRACE(divisor);
        open(discOnPlainGround(), divisor);
        eraseGround();

        int softPixels = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x) {
                // Measured from the pixel's centre, hence the 0.5, to the middle of the disc.
                const double radius = std::hypot(x + 0.5 - 80, y + 0.5 - 60);
                const int alpha = alphaAt({x, y});
                // Pixels nearer than 22 must be fully opaque and those beyond 38 fully clear. The
                // ring between is where the edge may be soft, so there the partly transparent
                // pixels are counted instead.
                if (std::abs(radius - 30) > 8)
                    ASSERT_EQ(alpha, radius < 30 ? 255 : 0) << x << ", " << y;
                else
                    softPixels += alpha > 0 && alpha < 255;
            }
        }
        // The disc's rim is about 188 pixels long, so more than 100 soft pixels means that a good
        // part of it is blended rather than cut hard.
        EXPECT_GT(softPixels, 100);
        // Erasing works on statuses and the cut-out; the source picture keeps its pixels and its
        // size, also at divisor 2.
        EXPECT_EQ(model->segImage(), discOnPlainGround());
        EXPECT_TRUE(model->brushings().isEmpty());
    }
}

TEST_F(Masking, UndoAndRedoRestoreTheStatusesAndTheCutoutFollows)
{
    open();
    const QImage untouched = *model->statusImage();
    eraseGround();
    const QImage erased = *model->statusImage();
    // Kept across the undo on purpose: the cut-out made next must not write into an image that a
    // caller still holds.
    const QImage cutout = model->displayedCutout();
    const QSignalSpy history(model, &ZoModel::kxUndoStackChanged);

    model->edits().undo();
    waitUntilIdle();
    EXPECT_EQ(*model->statusImage(), untouched);
    EXPECT_EQ(alphaAt(Ground), 255);
    EXPECT_EQ(qAlpha(cutout.pixel(Ground)), 0) << "a copy that was handed out has changed";
    // One undo moves the single step across, from one to undo and none to redo to the reverse; the
    // redo below moves it back.
    EXPECT_EQ(history.last(), (QVariantList{0, 1}));

    model->edits().redo();
    waitUntilIdle();
    EXPECT_EQ(*model->statusImage(), erased);
    EXPECT_EQ(model->displayedCutout(), cutout);
    EXPECT_EQ(history.last(), (QVariantList{1, 0}));
}

// Compares each working pixel's status with its distance from the stroke, for lines that start,
// end or lie partly outside the picture as well.
TEST_F(Masking, ClicksAndDragsMarkWhatTheyCover)
{
    const QLineF strokes[] = {
        {{40.5, 30.5}, {40.5, 30.5}}, // a click
        {{20, 20}, {120, 90}},        // within the picture
        {{80, 60}, {400, 200}},       // out of it
        {{-50, 100}, {300, 20}},      // right across it
    };
    // Distance from a point to the segment, not to the endless line: the share along it is clamped
    // to 0 to 1. For the stroke from (20, 20) to (120, 90), the point (70, 55) gives 7450 / 14900
    // = 0.5 and so distance 0. A click has length 0; the divisor of at least 1 then gives share 0
    // and the distance to the click itself.
    const auto distance = [](const QLineF& line, QPointF point) {
        const QPointF along = line.p2() - line.p1();
        const double share = QPointF::dotProduct(point - line.p1(), along)
            / std::max(1.0, QPointF::dotProduct(along, along));
        return QLineF(line.pointAt(std::clamp(share, 0.0, 1.0)), point).length();
    };

    for (const int divisor : {1, 2}) {
        for (const QLineF& line : strokes) {
            SCOPED_TRACE(testing::Message() << "divisor " << divisor << ", from " << line.x1());
            // Opening afresh for each stroke removes the marks of the one before, which would
            // otherwise be taken for this one's.
            open(discOnPlainGround(), divisor);
            frontEnd.brush = 9;
            stroke({line.p1(), line.p2()}, KxStatusBlend);

            // Stepping by the divisor visits each working pixel once, by its top left picture
            // pixel.
            for (int y = 0; y < 120; y += divisor) {
                for (int x = 0; x < 160; x += divisor) {
                    const QPointF centre(x + divisor / 2.0, y + divisor / 2.0);
                    // The brush is 9 working pixels wide, so its radius is 4.5 of them, or 9
                    // picture pixels at divisor 2. There the click at (40.5, 30.5) is 0.71 from
                    // the centre (41, 31), which gives 0.35 - 4.5 = -4.15: inside, so Blend is
                    // expected.
                    const double beyondRim = distance(line, centre) / divisor - 4.5;
                    // Pixels whose centre lies within 0.3 of the rim may go either way, since
                    // rounding decides them.
                    if (std::abs(beyondRim) > 0.3) {
                        ASSERT_EQ(statusAt({x, y}), beyondRim < 0 ? KxStatusBlend : KxStatusKeep)
                            << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST_F(Masking, SmallestBrushMarksThePixelUnderThePointer)
{
    open();
    frontEnd.brush = 1;
    // The fractions 0, 0.5 and 0.9 must all fall to the pixel that holds the pointer; rounding to
    // the nearest would move 30.9 to pixel 31.
    for (const QPointF click : {QPointF(10, 10), QPointF(20.5, 20.5), QPointF(30.9, 30.9)}) {
        stroke({click}, KxStatusBlend);
        EXPECT_EQ(statusAt({int(click.x()), int(click.y())}), KxStatusBlend) << click.x();
    }
}

TEST_F(Masking, RevertIsOneStepThatCanBeUndone)
{
    open();
    submitStroke({{8, 8}}, KxStatusDelete, KxFloodConnected);
    // The revert is asked for when the cut-out for the flood is reported as started, so it meets
    // work that the flood has set going rather than an idle engine.
    whenStarted("Creating Cut-out...", [this] { model->edits().revert(); });
    waitUntilIdle();
    EXPECT_EQ(model->statusArray().statusesPresent(), KxStatusKeep);
    EXPECT_EQ(model->blendImage(), discOnPlainGround());

    // A single undo must bring back the flood's result, ground cleared, so the revert may not have
    // been recorded as several steps.
    model->edits().undo();
    waitUntilIdle();
    EXPECT_EQ(alphaAt(Ground), 0);
}

TEST_F(Masking, CleaningFillsSpecksOfTheAskedClassOnly)
{
    open();
    // Without the band the dot painted below stays as small as the brush, with the erased ground
    // directly round it.
    switchOffBlendBand();
    eraseGround();
    frontEnd.brush = 2;
    stroke({{20, 100}}, KxStatusBlend);
    // Turns the dot into a speck of undecided pixels within ground marked Delete. The assertion
    // stops the test if that failed, as cleaning would then prove nothing.
    select(KxStatusBlend, KxStatusUndecided);
    ASSERT_EQ(statusAt({20, 100}), KxStatusUndecided);
    setDespeckleStrength(5);

    // Undecided is in neither of the two masks. The speck stays while Keep alone is asked for, and
    // takes Delete, the class round it, once the mask includes that.
    model->edits().clean(KxStatusKeep);
    waitUntilIdle();
    EXPECT_EQ(statusAt({20, 100}), KxStatusUndecided);
    model->edits().clean(KxStatusKeep | KxStatusDelete | KxStatusBlend);
    waitUntilIdle();
    EXPECT_EQ(statusAt({20, 100}), KxStatusDelete);
}

// Each row marks the ground with one class and fills with the other, so a pixel's status tells
// whether the flood or the fill set it.
TEST_F(Masking, AutoFillGivesUndecidedPixelsTheNamedClass)
{
    const std::tuple<KxPixelStatus, void (ModelEdits::*)(), KxPixelStatus> fills[] = {
        {KxStatusDelete, &ModelEdits::autoFillImageWithKeepSlot, KxStatusKeep},
        {KxStatusKeep, &ModelEdits::autoFillImageWithDeleteSlot, KxStatusDelete},
        {KxStatusDelete, &ModelEdits::autoFillImageSlot, KxStatusKeep},
        {KxStatusKeep, &ModelEdits::autoFillWithDeleteSlot, KxStatusDelete}};
    for (const auto& [mark, fill, filled] : fills) {
        open();
        model->edits().clearMaskInActiveRegionSlot();
        submitStroke({{8, 8}}, mark, KxFloodConnected);
        (model->edits().*fill)();
        // The check is made as the cut-out starts because a cut-out can itself fill in undecided
        // pixels. Looking only afterwards could credit the fill command with the cut-out's work.
        whenStarted("Creating Cut-out...",
                    [this] { EXPECT_FALSE(model->statusArray().hasAnyOf(KxStatusUndecided)); });
        waitUntilIdle();
        EXPECT_EQ(statusAt(Subject), filled);
        EXPECT_EQ(statusAt(Ground), mark);
    }
}

// The ground is marked Delete and nothing is marked Keep, so a Keep on the subject can only have
// come from the cut-out.
TEST_F(Masking, StatusesThatACutoutFillsInAreTakenUp)
{
    open();
    model->edits().clearMaskInActiveRegionSlot();
    eraseGround();
    EXPECT_EQ(statusAt(Subject), KxStatusKeep);
    // Writing the filled-in statuses back must not make the cut-out count as out of date, or each
    // one would call for another.
    EXPECT_TRUE(model->autoCut().isCutoutCurrent());
}

// The cut-out's filling changes statuses after the flood has ended, yet it must belong to the
// flood's step: three edits give three undos and three redos, with no stop between flood and
// filling.
TEST_F(Masking, UndoAndRedoGetPastWhatACutoutFillsIn)
{
    open();
    const QImage untouched = *model->statusImage();
    // Runs one edit, waits for what follows it and returns the statuses then reached, so each
    // expectation covers the settled state.
    const auto after = [this](void (ModelEdits::*edit)()) {
        (model->edits().*edit)();
        waitUntilIdle();
        return *model->statusImage();
    };
    const QImage undecided = after(&ModelEdits::clearMaskInActiveRegionSlot);
    eraseGround();
    const QImage filled = *model->statusImage();
    stroke({Ground}, KxStatusBlend);
    const QImage painted = *model->statusImage();

    EXPECT_EQ(after(&ModelEdits::undo), filled);
    // This one undo takes back both the flood and the filling, and waiting afterwards must not
    // fill the pixels in again.
    EXPECT_EQ(after(&ModelEdits::undo), undecided);
    EXPECT_EQ(after(&ModelEdits::undo), untouched);
    EXPECT_EQ(after(&ModelEdits::redo), undecided);
    EXPECT_EQ(after(&ModelEdits::redo), filled);
    EXPECT_EQ(after(&ModelEdits::redo), painted);
}

TEST_F(Masking, NewerRequestReplacesThePendingCutout)
{
    open();
    // The spies are made after open(), so the cut-out that belongs to opening is not counted.
    const QSignalSpy busy(&model->autoCut(), &AutoCut::busyStateChangedTo);
    const QSignalSpy cancelled(&thread, &KestrixThread::commandCancelling);
    const QSignalSpy discarded(&thread, &KestrixThread::commandDiscarded);
    for (int request = 0; request < 3; ++request)
        emit model->imageBlendRatioChanged(1);
    waitUntilIdle();

    // Three requests give one busy period. One is cancelled and one discarded, which leaves one to
    // run to its end and make the cut-out current.
    EXPECT_EQ(busy, (QList<QVariantList>{{true}, {false}}));
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(discarded.size(), 1);
    EXPECT_TRUE(model->autoCut().isCutoutCurrent());
}

TEST_F(Masking, StrokeSubmittedDuringACutoutIsNotCountedAsInIt)
{
    open();
    model->edits().generateMaskSlot();
    // Has to be read after the cut-out is requested and before the stroke is submitted, as it
    // stands for the changes that this cut-out may claim to contain.
    const int counterAtSubmission = thread.changeCounter();
    submitStroke({Ground}, KxStatusDelete);

    int marked = 0;
    // By the time the stroke starts, the cut-out ahead of it has noted its count. Had it noted the
    // counter at its end, the stroke would pass as included and its change could go unshown.
    whenStarted("Brushing...", [&] { marked = model->autoCut().cutoutChangeCount(); });
    waitUntilIdle();
    EXPECT_EQ(marked, counterAtSubmission);
}

// Takes waitUntilCutoutCurrent() through its cases in turn: no picture, an opening under way, a
// stroke queued, a cut-out cancelled and a picture replaced while waiting.
TEST_F(Masking, WaitingMakesGoodWhateverWasQueuedOrCancelled)
{
    EXPECT_FALSE(model->waitUntilCutoutCurrent());

    beginOpening();
    EXPECT_TRUE(model->waitUntilCutoutCurrent());
    submitStroke({Ground}, KxStatusDelete);
    EXPECT_TRUE(model->waitUntilCutoutCurrent());
    EXPECT_EQ(qAlpha(model->blendImage().pixel(Ground)), 0);

    submitStroke({Subject}, KxStatusDelete);
    // Cancels once the stroke has reached the statuses, so the mark stays and the cut-out for it
    // is lost. The single shot keeps later status changes from cancelling the cut-out that the
    // wait asks for.
    QObject::connect(
        &model->statusArray(), &ZoStatusArray::statusChanged, &thread,
        [this] { thread.cancelCommandsSlot(); }, Qt::SingleShotConnection);
    waitUntilIdle();
    // The old alpha of 255 proves that the cut-out really is behind before the wait is tested.
    ASSERT_EQ(alphaAt(Subject), 255);
    EXPECT_TRUE(model->waitUntilCutoutCurrent());
    EXPECT_EQ(alphaAt(Subject), 0);

    submitStroke({Subject}, KxStatusKeep);
    // Queued, so it runs when the event loop next turns, which is inside the wait below. The wait
    // must then give up, since the picture it began with is gone.
    QMetaObject::invokeMethod(
        model, [this] { beginOpening(); }, Qt::QueuedConnection);
    EXPECT_FALSE(model->waitUntilCutoutCurrent()) << "it is another picture by now";
}

TEST_F(Masking, CancelledFirstAnalysisIsResumedByTheNextStroke)
{
    // Set before open() because the command it listens for runs during opening. Cancelling there
    // stops the first analysis from being done.
    whenStarted("Clearing Undo Stack...", [this] { thread.cancelCommandsSlot(); });
    open();
    ASSERT_FALSE(model->imageSegmentationStuff()->isAnalysedOrPending());

    stroke({Ground}, KxStatusDelete);
    EXPECT_EQ(alphaAt(Ground), 0);
}

TEST_F(Masking, OnlyTheLatestAnalysisRestoresItsOptions)
{
    open();
    SegmentationStuff& smeg = *model->imageSegmentationStuff();
    ZoValue<int>& sensitivity = smeg.options().sensitivity;
    // Asks for an analysis without waiting, so two calls in a row leave the first one superseded.
    const auto analyseWith = [&](int value) {
        sensitivity.shown = value;
        smeg.findEdges();
    };

    // The engine refuses this width, so the first analysis fails however soon it is superseded.
    smeg.options().width.shown = 99;
    analyseWith(20);
    smeg.options().width.shown = 4;
    analyseWith(80);
    const QSignalSpy pending(&smeg, &SegmentationStuff::pendingAnalysisChanged);
    waitUntilIdle();
    // The failed first analysis must not roll the options back over those of the second: 80 stays
    // applied.
    EXPECT_EQ(sensitivity.applied, 80);
    EXPECT_FALSE(smeg.edges().entries().isEmpty());
    EXPECT_EQ(pending.size(), 2);

    smeg.options().width.shown = 99;
    analyseWith(30);
    waitUntilIdle();
    // Here the latest analysis itself fails, so its options do go back, from 30 to the saved
    // value, and no edges are left.
    EXPECT_EQ(sensitivity.applied, sensitivity.saved);
    EXPECT_TRUE(smeg.edges().entries().isEmpty());
}

TEST_F(Masking, RefusedAnalysisIsNotPending)
{
    open();
    SegmentationStuff& smeg = *model->imageSegmentationStuff();
    const QSignalSpy pending(&smeg, &SegmentationStuff::pendingAnalysisChanged);
    thread.closeDown();
    smeg.findEdges();
    EXPECT_EQ(smeg.pendingAnalysis(), nullptr);
    // The change must be signalled even though nothing stays pending, so that listeners learn of
    // the refusal.
    EXPECT_FALSE(pending.isEmpty());
    thread.reopen();
}

TEST(UnanalysedPicture, TakesPlainStrokesButNoFloodAndMakesNoCutoutUntilAsked)
{
    // Built by hand rather than through the fixture, because the bench takes this choice in its
    // constructor.
    ModelBench bench(ModelBench::Analysis::LeftToTheTest);
    bench.open();
    bench.eraseGround();
    EXPECT_FALSE(bench.model->hasDeleteOrBlendMarks());
    EXPECT_EQ(bench.frontEnd.refusedStrokes, 1) << "a flood without edges is refused aloud";

    bench.stroke({Ground}, KxStatusDelete);
    EXPECT_EQ(bench.statusAt(Ground), KxStatusDelete);
    // The mark is in the statuses but no cut-out follows by itself; the wait on the next line is
    // what asks for one.
    EXPECT_EQ(bench.alphaAt(Ground), 255);
    EXPECT_TRUE(bench.model->waitUntilCutoutCurrent());
    EXPECT_EQ(bench.alphaAt(Ground), 0);
    EXPECT_EQ(bench.frontEnd.refusedStrokes, 1);
}

} // namespace
