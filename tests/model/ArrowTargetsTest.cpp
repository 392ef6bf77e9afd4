// Patches and forced edges.

#include "model/regions/ArrowTargets.h"
#include "fixtures/ModelBench.h"
#include "fixtures/TargetMaps.h"
#include "model/ModelEdits.h"
#include "model/commands/KxCmdAutoFill.h"
#include "model/commands/KxCmdGenerateMask.h"
#include "model/regions/ForcedEdge.h"
#include "model/regions/PatchActions.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/Rectangle.h"
#include "model/status/ZoStatusArray.h"

#include <QAction>
#include <gmock/gmock.h>

namespace {

// Left spans 10 to 50 and Middle 30 to 70 both ways, so (20, 20) is in Left alone, (40, 40) in
// both and (60, 60) in Middle alone. Right touches neither.
constexpr QRectF Left(10, 10, 40, 40);
constexpr QRectF Middle(30, 30, 40, 40);
constexpr QRectF Right(110, 70, 40, 40);

struct Targets : testing::Test, ModelBench {
    // These references can be bound here because the ModelBench base, which supplies the model, is
    // constructed before the members.
    ArrowTargets& targets = model->targets();
    PatchActions& actions = model->patchActions();

    Targets() { open(); }

    /// Answers the patches in the order given.
    QList<ZoRegion*> openWith(const QVariantList& maps)
    {
        EXPECT_TRUE(reloadWith(model, maps));
        waitUntilIdle();
        // The list is a snapshot: activating a patch later reorders the model's regions, while the
        // indices of this list keep following the maps.
        return targets.regions();
    }

    void trigger(QAction* action)
    {
        // An action that is not offered in the current state fails here, rather than as a puzzling
        // pixel value later on.
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        waitUntilIdle();
    }

    // Statuses can be combined, as in KxStatusKeep | KxStatusProtected, so this tests one bit
    // where an equality would depend on the others.
    bool hasFlag(QPoint pixel, KxPixelStatus flag) const { return (statusAt(pixel) & flag) != 0; }
};

TEST_F(Targets, ActivatingRaisesAPatchAndMovesTheActionsAndTheDeleteKey)
{
    const auto patches = openWith({rectPatch(Left), rectPatch(Middle, {.isProtected = true}),
                                   rectPatch(Right), forcedEdge({{5, 100}, {60, 100}})});
    // One mark for each action, in the order of actions.all(), so that a single comparison also
    // catches an action enabled by mistake.
    const auto enabled = [this] {
        std::string marks;
        for (const QAction* action : actions.all())
            marks += action->isEnabled() ? 'x' : '-';
        return marks;
    };
    EXPECT_EQ(enabled(), "------");

    patches[1]->activate();
    // The active patch moves to the end of the list and the others keep their order.
    EXPECT_EQ(targets.regions(), (QList{patches[0], patches[2], patches[1]}));
    EXPECT_EQ(enabled(), "x--xx-");
    EXPECT_TRUE(actions.protectPatch->isChecked());
    EXPECT_EQ(actions.deletePatch->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(model->currentBlendingStuff()->region(), patches[1]);
    EXPECT_EQ(patches[1]->colour(), QColor(Qt::yellow));
    EXPECT_EQ(patches[0]->colour(), QColor(Qt::darkYellow));

    targets.forcedEdges().first()->activate();
    EXPECT_EQ(enabled(), "-x----");
    // The Delete key belongs to one action at a time: it leaves the patch action when a forced
    // edge becomes active.
    EXPECT_TRUE(actions.deletePatch->shortcut().isEmpty());
    EXPECT_EQ(actions.deleteForcedEdge->shortcut(), QKeySequence(Qt::Key_Delete));
}

TEST_F(Targets, OutlinesThatMeetAreRepaintedAsOne)
{
    const auto patches = openWith({rectPatch(Left), rectPatch(Middle), rectPatch(Right)});
    QList<QRectF> dirty;
    // Declared after the list it fills, so it is destroyed first and takes the connection with it.
    QObject listener;
    QObject::connect(model, &ZoModel::rectDirty, &listener,
                     [&](const QRectF& rect, DirtyHint hint) {
                         if (hint == DirtyHint::OutlineAppearedOrGone)
                             dirty.append(rect);
                     });
    for (ZoRegion* patch : patches)
        patch->activate();
    // Activating one patch also deactivates the previous one. Left and Middle overlap, so the
    // second step reports one rectangle from 10 to 70; Middle and Right are apart, so the third
    // reports two.
    EXPECT_EQ(dirty, (QList{Left, Left | Middle, Middle, Right}));
}

TEST_F(Targets, EditsStayInsideTheActivePatch)
{
    // (5, 30) is inside the triangle because 5 + 30 is below 60. (45, 45) is outside it but within
    // its bounding box, so it shows that edits follow the shape and not the box.
    const auto patches = openWith({polygonPatch({{0, 0}, {60, 0}, {0, 60}}, {.findsEdges = true})});
    stroke({{150, 110}}, KxStatusDelete); // Or each cut-out would fill what is undecided.
    patches[0]->activate();
    ASSERT_TRUE(patches[0]->smeg().isAnalysed());

    eraseGround();
    EXPECT_EQ(statusAt({5, 30}), KxStatusDelete);
    EXPECT_EQ(statusAt({45, 45}), KxStatusKeep);

    trigger(actions.eraseMaskInPatch);
    EXPECT_EQ(statusAt({5, 30}), KxStatusUndecided);
    EXPECT_EQ(statusAt({45, 45}), KxStatusKeep);

    stroke({{10, 10}}, KxStatusKeep);
    model->edits().autoFillWithDeleteSlot();
    waitUntilIdle();
    EXPECT_FALSE(model->statusArray().hasAnyOf(KxStatusUndecided));

    // Three steps go back: the fill, the stroke and the erasing of the mask. What remains is the
    // result of eraseGround.
    model->edits().undo();
    model->edits().undo();
    model->edits().undo();
    waitUntilIdle();
    EXPECT_EQ(statusAt({10, 10}), KxStatusDelete);
}

/// The active patch of a picture whose edges nobody has looked for.
struct UnanalysedPatch : testing::Test, ModelBench {
    UnanalysedPatch()
        : ModelBench(Analysis::LeftToTheTest)
    {
        // The patch is activated while the picture is still unanalysed, which is the state that
        // both tests depend on.
        open();
        EXPECT_TRUE(reloadWith(model, {rectPatch(Left)}));
        waitUntilIdle();
        model->targets().regions().first()->activate();
    }
};

TEST_F(UnanalysedPatch, KeepsAStrokeWhoseBlendBandCannotBeLaid)
{
    stroke({{20, 20}}, KxStatusDelete);
    EXPECT_EQ(statusAt({20, 20}), KxStatusDelete) << "the stroke reached the picture";
    EXPECT_EQ(statusAt({60, 60}), KxStatusKeep);

    // The stroke that ran into the failure is still an undo step of its own.
    model->edits().undo();
    waitUntilIdle();
    EXPECT_EQ(statusAt({20, 20}), KxStatusKeep);
}

TEST_F(UnanalysedPatch, CommandStopsAtItsFirstFailureAndKeepsThatResult)
{
    // Results are filed under the command's label, so a second command with the same label would
    // overwrite the first.
    QMap<QString, KxResult> results;
    QObject listener;
    QObject::connect(&thread, &KestrixThread::commandFinished, &listener,
                     [&](const KestrixCommand* done) { results[done->label()] = done->result(); });
    submitStroke({{20, 20}}, KxStatusDelete);
    model->edits().clean(KxStatusKeep);
    // Clearing comes between the stroke and the fill, so the fill finds no mark in the patch and
    // reports a bad argument instead of the missing segmentation.
    model->edits().clearMaskInActiveRegionSlot();
    thread.submit(std::make_unique<KxCmdAutoFill>(model, model->targets().activeRegion(),
                                                  KxCmdAutoFill::Mode::FromFirstMark));
    waitUntilIdle();

    EXPECT_EQ(results["Brushing..."], KxErrNoSegmentation);
    EXPECT_EQ(results["Cleaning..."], KxErrNoSegmentation);
    EXPECT_EQ(results["Auto-Filling..."], KxErrBadArgument) << "there is no mark to fill from";
}

TEST_F(Targets, ProtectionFollowsTheProtectedPatchesThatRemain)
{
    const auto patches = openWith(
        {rectPatch(Left, {.isProtected = true}), rectPatch(Middle, {.isProtected = true})});
    // The stroke runs from inside Left to below both patches, so one command shows a protected and
    // an unprotected pixel.
    stroke({{20, 20}, {20, 80}}, KxStatusDelete);
    EXPECT_EQ(statusAt({20, 20}), KxStatusKeep | KxStatusProtected);
    EXPECT_EQ(statusAt({20, 80}), KxStatusDelete);

    // QPointer turns null when its object is destroyed, which proves that the patch is gone and
    // not merely off the list. The plain pointer in patches[0] must not be used after that.
    const QPointer<ZoRegion> deleted = patches[0];
    deleted->activate();
    trigger(actions.deletePatch);
    EXPECT_TRUE(deleted.isNull());
    EXPECT_EQ(targets.activeRegion(), nullptr);
    EXPECT_FALSE(hasFlag({20, 20}, KxStatusProtected));
    // (40, 40) was covered by both patches, so removing one must not clear the protection that the
    // other still gives.
    EXPECT_TRUE(hasFlag({40, 40}, KxStatusProtected));

    // No patch is active after the deletion, so the protectPatch action below relies on this
    // restart to have a patch to act on. Being checkable and checked, it then switches protection
    // off.
    patches[1]->restartSession();
    waitUntilIdle();
    EXPECT_TRUE(hasFlag({40, 40}, KxStatusProtected));
    trigger(actions.protectPatch);
    EXPECT_FALSE(hasFlag({40, 40}, KxStatusProtected));
    EXPECT_TRUE(actions.eraseMaskInPatch->isEnabled());
}

TEST_F(Targets, PatchThatMissesThePictureGoesWhenTheSessionBegins)
{
    const auto patches =
        openWith({rectPatch({500, 500, 10, 10}, {.isProtected = true, .findsEdges = true}),
                  polygonPatch({}), rectPatch(Left)});
    // Neither the patch beyond the picture nor the polygon without points survives. The assertion
    // stops the test before a wrong list is indexed.
    ASSERT_EQ(patches.size(), 1);
    EXPECT_EQ(patches[0]->shape()->boundingRect(), Left);
}

TEST_F(Targets, ChangeOfResolutionDropsBrushPatchesAndRebuildsTheRest)
{
    openWith({rectPatch(Left, {.isProtected = true}), rectPatch(Right, {.isProtected = true}),
              brushPatch({80, 20}, {100, 20}), forcedEdge({{10, 101}, {60, 101}})});
    model->changeResolution(2);
    waitUntilIdle();

    ASSERT_EQ(targets.regions().size(), 2);
    for (ZoRegion* patch : targets.regions()) {
        // 40 units shrink to 20 at half the resolution; the expected 22 leaves two more pixels in
        // each direction.
        EXPECT_EQ(patch->maskImage()->size(), QSize(22, 22));
        EXPECT_EQ(statusAt(patch->shape()->boundingRect().center().toPoint()),
                  KxStatusKeep | KxStatusProtected);
    }
    EXPECT_FALSE(hasFlag({80, 80}, KxStatusProtected));

    int flaggedRows = 0;
    // Two picture rows now share one row of statuses, so the scan moves by two to count each once.
    // The edge has to mark exactly one of them.
    for (int y = 0; y < 120; y += 2)
        flaggedRows += hasFlag({30, y}, KxStatusForcedEdge);
    EXPECT_EQ(flaggedRows, 1);
    // The end points are halved without rounding: 101 becomes 50.5.
    EXPECT_EQ(targets.forcedEdges().first()->engineRecord().points,
              (std::vector<float>{5, 50.5, 30, 50.5}));
}

TEST_F(Targets, JoinThatYieldsNothingKeepsBothPatches)
{
    const auto patches = openWith({rectPatch(Left), rectPatch(Middle)});
    patches[1]->activate();
    targets.addToJoinList(patches[0]);
    trigger(actions.joinPatches);
    // patches[1] was last already, so activating it did not change the order, and the unsuccessful
    // join must leave it like that.
    EXPECT_EQ(targets.regions(), patches);
    EXPECT_EQ(targets.activeRegion(), patches[1]);

    // Giving up the active patch has to empty the join list as well; otherwise the action would
    // still be enabled when the patch is activated again.
    targets.setActiveRegion(nullptr, ZoModel::Permanence::Lasting);
    patches[1]->activate();
    EXPECT_FALSE(actions.joinPatches->isEnabled());
}

TEST_F(Targets, ForcedEdgeCanBeDeletedUnderARunningCutout)
{
    openWith({forcedEdge({{10, 20}, {60, 20}}), forcedEdge({{10, 100}, {60, 100}})});
    eraseGround();
    ASSERT_TRUE(hasFlag({30, 20}, KxStatusForcedEdge));

    // There is no wait after this call, so the edge is activated and deleted while the cut-out may
    // still be at work. The wait inside trigger then covers both.
    model->edits().generateMaskSlot();
    targets.forcedEdges().first()->activate();
    trigger(actions.deleteForcedEdge);
    EXPECT_FALSE(hasFlag({30, 20}, KxStatusForcedEdge));
    EXPECT_TRUE(hasFlag({30, 100}, KxStatusForcedEdge));
}

TEST_F(Targets, PreviewCapturesThePatchUntilSomethingChanges)
{
    const auto patches = openWith({rectPatch(Left), rectPatch(Middle)});
    // A reference, so the comparisons below see what the preview stores later, not the state at
    // this point.
    const PixelState& state = *patches[0]->shape()->savedState();
    const auto unchanged = [&] {
        return !state.statusesDiffer(*model->statusImage())
            && !state.optionsDiffer(patches[0]->blendage().options());
    };
    const auto valueAt = [](ZoRegion* patch, QPoint pixel) {
        // The mask has its own origin within the picture, so the offset is taken off before the
        // lookup.
        return patch->maskImage()->pixelIndex(pixel - patch->maskImage()->offset());
    };
    stroke({{40, 40}}, KxStatusDelete);
    EXPECT_FALSE(unchanged());

    patches[0]->activate();
    trigger(actions.previewCutoutInPatch);
    EXPECT_EQ(targets.previewRect()->boundingRect(), Left);
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(valueAt(patches[1], {40, 40}), KxStatusDelete);
    EXPECT_EQ(valueAt(patches[1], {60, 60}), 1);
    EXPECT_TRUE(model->waitUntilCutoutCurrent());

    // A changed option alone makes the captured state outdated, even though no status differs.
    patches[0]->blendage().options().feather = 6;
    EXPECT_FALSE(unchanged());
    patches[0]->blendage().options().feather = 5;

    // Undo brings the captured statuses back, but not the cut-out that went with them.
    stroke({{20, 20}}, KxStatusDelete);
    model->edits().undo();
    waitUntilIdle();
    EXPECT_EQ(alphaAt({20, 20}), 255);
}

TEST(BlendRegionRecord, CarriesOnlyWhatItsModeUses)
{
    BlendingOptions options;
    options.choices1F = 0.1f;
    options.choices2F = 0.3f;
    options.membrane1F = 0.7f;
    options.bgChecked = true;
    options.bgOverride.setCurrent(QColor(1, 2, 3));
    // The options are captured by reference, so each call reflects the settings made just before
    // it.
    const auto modeAndNumbers = [&options] {
        const KxBlendRegion record = KxCmdGenerateMask::blendRegion(options, {}, false);
        return std::tuple(int(record.blendMode), record.blendRatio, record.param1, record.param2);
    };

    EXPECT_EQ(modeAndNumbers(), std::tuple(0, 0.2f, 0, 0));
    options.isChoices = true;
    EXPECT_EQ(modeAndNumbers(), std::tuple(1, 0, 0.1f, 0.3f));
    options.isMembrane = true;
    // isChoices is still set here: membrane takes precedence over it, and the second choice value
    // is not carried along.
    EXPECT_EQ(modeAndNumbers(), std::tuple(3, 0, 0.7f, 0));

    const KxBlendRegion record = KxCmdGenerateMask::blendRegion(options, {}, false);
    EXPECT_THAT(record.foregroundColour, testing::ElementsAre(0, 0, 0));
    // The record holds blue, green and red in that order, so QColor(1, 2, 3) arrives reversed. The
    // foreground was not chosen and stays zero.
    EXPECT_THAT(record.backgroundColour, testing::ElementsAre(3, 2, 1));
}

} // namespace
