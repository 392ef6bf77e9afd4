/*
 * Saves a project with work of many kinds in it, loads it back and checks that nothing is lost,
 * then that damaged projects are refused whole. The fixture builds the project on the real engine;
 * one test also passes it through a byte stream, as a file would. For the damaged ones a helper
 * swaps a single value deep in the map, so each refusal can be traced to that value. Loading only
 * starts the work, so tests that compare the cut-out wait for it first.
 */
#include "fixtures/ModelBench.h"
#include "fixtures/TargetMaps.h"
#include "model/regions/ArrowTargets.h"

#include <QBitmap>
#include <QDataStream>

#include <limits>

namespace {

struct ProjectMap : testing::Test, ModelBench {
    /// Work with marks, one target of each kind and options that are not the defaults.
    QVariantMap richProject(int divisor)
    {
        open(discOnPlainGround(), divisor);
        eraseGround();
        EXPECT_TRUE(
            reloadWith(model,
                       {rectPatch({70, 50, 16, 16}, {.isProtected = true}),
                        polygonPatch({{10, 10}, {70, 10}, {70, 60}}, {.findsEdges = true}),
                        brushPatch({100, 60}, {130, 90}), forcedEdge({{60, 80}, {100, 100}}, 5)}));
        // The targets must have settled before the options are changed, so that the values set
        // below are the ones saved.
        waitUntilIdle();
        model->imageBlendingStuff()->options().blendRatioF = 0.625f;
        model->imageSegmentationStuff()->options().sensitivity.shown = 60;
        // The new sensitivity becomes the applied one through this analysis. It is not waited for
        // here: the stroke that follows returns when the engine is idle, so save() already finds
        // 60 applied.
        model->imageSegmentationStuff()->findEdges();
        stroke({{80, 85}}, KxStatusBlend);
        return model->save();
    }
};

/// Takes every picture through its encoding.
QVariantMap streamed(const QVariantMap& map)
{
    QByteArray bytes;
    QDataStream out(&bytes, QDataStream::WriteOnly);
    out << map;

    QDataStream in(bytes);
    QVariantMap read;
    in >> read;
    return read;
}

/// Replaces the value at a path of keys and list indices, or removes it for an invalid value.
QVariant replaced(const QVariant& tree, QStringList path, const QVariant& value)
{
    // The end of the path is reached and the new value takes the place of the old. Each level
    // above then puts the changed child into its own copy, so the project passed in stays intact
    // for the next damage.
    if (path.isEmpty())
        return value;
    const QString step = path.takeFirst();
    if (tree.typeId() == QMetaType::QVariantList) {
        QVariantList list = tree.toList();
        list[step.toInt()] = replaced(list[step.toInt()], path, value);
        return list;
    }
    QVariantMap map = tree.toMap();
    // A misspelt path would add a key instead of damaging one, and the load could then be refused
    // or accepted for the wrong reason.
    EXPECT_TRUE(map.contains(step)) << step.toStdString();
    map[step] = replaced(map[step], path, value);
    if (!map[step].isValid())
        map.remove(step);
    return map;
}

TEST_F(ProjectMap, WorkComesBackWithEqualStatusesAndCutout)
{
    for (const int divisor : {1, 2}) {
        SCOPED_TRACE(divisor);
        const QVariantMap project = streamed(richProject(divisor));
        const QImage statuses = *model->statusImage();
        const QImage cutout = model->displayedCutout();
        EXPECT_EQ(project.keys(),
                  (QStringList{"arrowTargetList", "blendImg_", "imageBlendage_", "imageSmeg_",
                               "resolution_", "segImg_", "statusArray_"}));

        // Another picture is opened in between, so equal results must come from the project and
        // cannot be left over from before.
        open(discOnPlainGround({50, 70}));
        ASSERT_TRUE(model->load(project));
        ASSERT_TRUE(model->waitUntilCutoutCurrent());

        EXPECT_EQ(model->resolutionDivisor(), divisor);
        EXPECT_EQ(*model->statusImage(), statuses);
        EXPECT_EQ(model->displayedCutout(), cutout);
        EXPECT_EQ(model->targets().regions().size(), 3);
        EXPECT_EQ(model->targets().forcedEdges().size(), 1);
        EXPECT_EQ(model->imageSegmentationStuff()->options().sensitivity.applied, 60);
        EXPECT_EQ(model->save().value("imageBlendage_"), project.value("imageBlendage_"));
    }
}

// There is no wait between loading and saving: the statuses must already be in place while the
// work that loading started is still to be done.
TEST_F(ProjectMap, SavingStraightAfterLoadingLosesNothing)
{
    const QVariantMap project = richProject(1);
    ASSERT_TRUE(model->load(project));
    EXPECT_EQ(model->save().value("statusArray_"), project.value("statusArray_"));
}

TEST_F(ProjectMap, UnknownTargetsAreSkippedAndAMissingTypeIsARectangle)
{
    open();
    QVariantMap untyped = rectPatch({10, 10, 20, 20});
    untyped.remove("type");
    // Types 7 and -1 are dropped without failing the load. The map without a type is read as a
    // rectangle and saved with its type written out again.
    ASSERT_TRUE(reloadWith(model, {QVariantMap{{"type", 7}}, untyped, QVariantMap{{"type", -1}}}));
    EXPECT_EQ(model->save().value("arrowTargetList"), QVariantList{rectPatch({10, 10, 20, 20})});
}

TEST_F(ProjectMap, DamagedOnesAreRefusedWithTheWorkUntouched)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const QVariantMap project = richProject(1);
    const QImage statuses = *model->statusImage();
    QImage twoClasses = statuses;
    // A status is one class, so two class bits in one pixel are invalid. It is the last pixel of
    // the picture, which a check that stops early would miss.
    twoClasses.setPixel(159, 119, KxStatusKeep | KxStatusDelete);

    // Each row is a path and the value put there; an empty value removes the key. Some values are
    // wrong only in context: divisor 2 is valid in itself but does not fit statuses made at
    // divisor 1, and a status image of 159 columns is one short.
    const std::pair<QString, QVariant> damages[] = {
        {"resolution_", 0},
        {"resolution_", 3},
        {"resolution_", 2},
        {"segImg_", {}},
        {"segImg_/valid_", false},
        {"segImg_/imageMaster_", 1},
        {"segImg_/format_", 3},
        {"segImg_/imageImage_", QImage()},
        {"blendImg_/imageImage_", discOnPlainGround({160, 119})},
        {"statusArray_", {}},
        {"statusArray_", discOnPlainGround()},
        {"statusArray_", statuses.copy(0, 0, 159, 120)},
        {"statusArray_", twoClasses},
        {"imageSmeg_", {}},
        {"imageSmeg_/edos_/width_/3", 33},
        {"imageSmeg_/edos_/sensitivity_/0", 0},
        {"imageSmeg_/edos_/texture_/1", 3},
        {"imageSmeg_/edos_/contrast_/2", -1},
        {"imageBlendage_", {}},
        {"imageBlendage_/bos_/autoBlueWidthF_", 1e30},
        {"imageBlendage_/bos_/blendRatioF_", NaN},
        {"arrowTargetList/0/rectangle_/rect_", QRectF(0, 0, 1e18, 5)},
        {"arrowTargetList/0/ZoRegion/blendage_/bos_/membrane1F_", 1e9},
        {"arrowTargetList/1/ZoRegion/smeg_/edos_/width_/1", 0},
        {"arrowTargetList/1/poly_/qpoly_", QPolygonF(QList{QPointF(0, 0), QPointF(NaN, 1)})},
        {"arrowTargetList/2/brushing_/Bitmap", QBitmap(8, 8)},
        {"arrowTargetList/3/width_", -1},
    };
    // Read before the loads, so that an unchanged counter proves that no refused project changed
    // anything on its way to being refused.
    const int changes = thread.changeCounter();
    for (const auto& [path, value] : damages)
        EXPECT_FALSE(model->load(replaced(project, path.split('/'), value).toMap()))
            << qPrintable(path);

    // The undamaged project is still accepted, so the refusals above are due to the damage and not
    // to the project or the state of the model.
    EXPECT_TRUE(model->canLoad(project));
    EXPECT_EQ(thread.changeCounter(), changes);
    EXPECT_EQ(*model->statusImage(), statuses);
    EXPECT_EQ(model->targets().all().size(), 4);
}

} // namespace
