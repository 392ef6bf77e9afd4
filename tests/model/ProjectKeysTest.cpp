// The keys under which a project keeps each part of the work. Projects written by earlier builds
// hold exactly these, so every key below is spelled out by hand, never taken from the code that
// writes it: a renamed key would quietly lose that part of every stored project.

#include "fixtures/ModelBench.h"
#include "fixtures/TargetMaps.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ForcedEdge.h"
#include "model/regions/ZoRegion.h"

#include <QBitmap>
#include <QPainterPath>

namespace {

// Each map's keys in the order in which a file holds them, descending, with the value's type.
const QStringList PictureKeys{"valid_ bool", "imageMaster_ int", "imageImage_ QImage",
                              "format_ int", "filename_ QString"};
const QStringList EdgeFindingKeys{"isChecked_ bool", "edos_ QVariantMap"};
const QStringList EdgeFindingOptionKeys{"width_ QVariantList", "widthInImageCoords_ int",
                                        "texture_ QVariantList", "sensitivity_ QVariantList",
                                        "contrast_ QVariantList"};
const QStringList BlendingKeys{"bos_ QVariantMap"};
const QStringList BlendingOptionKeys{
    "membrane1F_ double", "isUniformBg_ bool",     "isPatchBlendRatioTrackingImage_ bool",
    "isMembrane_ bool",   "isChoices_ bool",       "fgOverride_ QVariantMap",
    "fgChecked_ bool",    "feather_ int",          "choices2F_ double",
    "choices1F_ double",  "blendRatioF_ double",   "bgOverride_ QVariantMap",
    "bgChecked_ bool",    "autoBlueWidthF_ double"};
const QStringList ColourKeys{"qColor_ QColor", "persist_ int", "keyname_ QString", "desc_ QString",
                             "default_ QColor"};
// The three kinds of patch carry this part; a forced edge has none.
const QStringList RegionKeys{"smeg_ QVariantMap", "isProtected_ bool", "blendage_ QVariantMap"};
const QStringList PolygonKeys{"qpoly_ QPolygonF", "openness_ int"};

// Lists a map's entries as "key type", last key first. Upper case sorts before lower case, so keys
// such as ZoRegion and Bitmap come at the end. A path that leads nowhere gives an empty list,
// which fails the comparison.
QStringList keysInFileOrder(const QVariant& map)
{
    QStringList entries;
    const QVariantMap entriesByKey = map.toMap();
    for (auto entry = entriesByKey.keyValueEnd(); entry != entriesByKey.keyValueBegin();) {
        // The end iterator points at no entry, so the step back comes before the read.
        --entry;
        entries.append(entry->first + ' ' + entry->second.typeName());
    }
    return entries;
}

/// The value at a path of keys and list indices, such as "arrowTargetList/0/ZoRegion".
QVariant at(QVariant tree, const QString& path)
{
    // Skipping empty parts makes the path "" return the whole tree. A missing key or index yields
    // an invalid value instead of a failure here, so the caller's comparison reports it.
    for (const QString& step : path.split('/', Qt::SkipEmptyParts))
        tree = tree.typeId() == QMetaType::QVariantList ? tree.toList().value(step.toInt())
                                                        : tree.toMap().value(step);
    return tree;
}

// Each list holds the shown, applied, default and saved value in turn.
QVariantMap edgeFindingOptions(QVariantList sensitivity, QVariantList width, int widthInImage)
{
    return {{"width_", width},
            {"widthInImageCoords_", widthInImage},
            {"texture_", QVariantList{2, 2, 1, 2}},
            {"sensitivity_", sensitivity},
            {"contrast_", QVariantList{0, 0, 1, 0}}};
}

// The name serves as both key name and description, as one argument is enough to tell the two
// overrides apart.
QVariantMap colour(const QColor& current, const QColor& defaultColour, const QString& name)
{
    return {{"qColor_", current},
            {"persist_", 0},
            {"keyname_", name},
            {"desc_", name},
            {"default_", defaultColour}};
}

/// No value is a default, nor what a missing key reads as.
QVariantMap blendingOptions()
{
    // The fractions here are all exact in a float, so they compare equal after being loaded into
    // one and saved again.
    return {{"membrane1F_", 0.125},
            {"isUniformBg_", true},
            {"isPatchBlendRatioTrackingImage_", true},
            {"isMembrane_", true},
            {"isChoices_", true},
            {"fgOverride_", colour(QColor(10, 20, 30), Qt::white, "Foreground Override")},
            {"fgChecked_", true},
            {"feather_", 9},
            {"choices2F_", 0.375},
            {"choices1F_", 0.625},
            {"blendRatioF_", 0.875},
            {"bgOverride_", colour(QColor(40, 50, 60), Qt::black, "Background Override")},
            {"bgChecked_", true},
            {"autoBlueWidthF_", 1.5}};
}

// The patches differ in these two flags, so a mix-up between targets would be noticed; their edge
// finding and blending options are the same.
QVariantMap patchState(bool isProtected, bool findsEdges)
{
    return {{"smeg_",
             QVariantMap{{"isChecked_", findsEdges},
                         {"edos_", edgeFindingOptions({30, 30, 30, 30}, {4, 4, 4, 4}, 8)}}},
            {"isProtected_", isProtected},
            {"blendage_", QVariantMap{{"bos_", blendingOptions()}}}};
}

QVariantMap picture(const QImage& pixels, const QString& name)
{
    return {{"valid_", true},
            {"imageMaster_", 0},
            {"imageImage_", pixels},
            {"format_", 1},
            {"filename_", name}};
}

/// One stroke across a picture of 80 × 60 working pixels.
QVariantMap strokeMap()
{
    QImage stencil(80, 60, QImage::Format_Mono);
    // A new QImage has undefined content, so it is cleared before the stroke's pixels are set.
    stencil.fill(0);
    for (int x = 50; x < 65; ++x)
        stencil.setPixel(x, 30, 1);
    // The path is in picture coordinates and the stencil in working pixels at divisor 2: x from
    // 100 to 130 becomes 50 to 65 and y 60 becomes 30. That gives the 15 pixels from 50 to 64 set
    // above, and the bounding rectangle of 15 by 1.
    QPainterPath path({100, 60});
    path.lineTo(130, 60);
    // QPainterPath has no implicit conversion to QVariant, unlike the colour and the bitmap, so it
    // is wrapped explicitly.
    return {{"path_", QVariant::fromValue(path)},
            {"color_", QColor(Qt::magenta)},
            {"boundingReducedRect_", QRectF(50, 30, 15, 1)},
            {"Bitmap", QBitmap::fromImage(stencil)}};
}

// One target of each type, placed so that its index equals its type number. The tests' paths rely
// on that order, for instance "arrowTargetList/2/brushing_" for the stroke.
QVariantList targetMaps()
{
    const QVariantMap rectangle{
        {"snap_", 1}, {"rect_", QRectF(70, 50, 16, 16)}, {"corner1_", QPointF(70, 50)}};
    const QVariantMap patchPolygon{{"qpoly_", QPolygonF{{10, 10}, {70, 10}, {70, 60}}},
                                   {"openness_", 1}};
    // Two points with openness 0 make the forced edge, where the patch polygon above has three
    // points and openness 1.
    const QVariantMap edgePolygon{{"qpoly_", QPolygonF{{60, 80}, {100, 100}}}, {"openness_", 0}};
    return {
        QVariantMap{{"type", 0}, {"rectangle_", rectangle}, {"ZoRegion", patchState(true, false)}},
        QVariantMap{{"type", 1}, {"poly_", patchPolygon}, {"ZoRegion", patchState(false, true)}},
        QVariantMap{
            {"type", 2}, {"brushing_", strokeMap()}, {"ZoRegion", patchState(false, false)}},
        QVariantMap{{"width_", 5}, {"type", 3}, {"poly_", edgePolygon}}};
}

struct ProjectKeys : testing::Test, ModelBench {
    /// A project at divisor 2, spelled as stored projects spell it.
    QVariantMap storedProject()
    {
        // A real picture is opened to obtain statuses of the size that divisor 2 calls for; the
        // rest of the map is written by hand.
        open(discOnPlainGround(), 2);
        const QImage statuses = *model->statusImage();
        const QImage blank(160, 120, QImage::Format_ARGB32);
        return {{"statusArray_", statuses},
                {"segImg_", picture(discOnPlainGround(), "disc.png")},
                {"resolution_", 2},
                {"imageSmeg_",
                 QVariantMap{{"isChecked_", true},
                             {"edos_", edgeFindingOptions({40, 40, 50, 40}, {6, 6, 2, 6}, 12)}}},
                {"imageBlendage_", QVariantMap{{"bos_", blendingOptions()}}},
                {"blendImg_", picture(blank, "cut-out")},
                {"arrowTargetList", targetMaps()}};
    }
};

TEST_F(ProjectKeys, EveryPartOfTheWorkIsWrittenUnderItsKeys)
{
    open();
    // One target of each type is put in, since a kind that is absent would leave its keys
    // unchecked.
    ASSERT_TRUE(
        reloadWith(model,
                   {rectPatch({70, 50, 16, 16}), polygonPatch({{10, 10}, {70, 10}, {70, 60}}),
                    brushPatch({100, 60}, {130, 90}), forcedEdge({{60, 80}, {100, 100}})}));
    waitUntilIdle();
    const QVariantMap project = model->save();

    // Pairs a path with the keys expected there; the first, empty path is the project itself. The
    // comparison takes in the whole list, so an extra key fails as well as a missing or renamed
    // one.
    std::vector<std::pair<QString, QStringList>> maps = {
        {"",
         {"statusArray_ QImage", "segImg_ QVariantMap", "resolution_ int", "imageSmeg_ QVariantMap",
          "imageBlendage_ QVariantMap", "blendImg_ QVariantMap", "arrowTargetList QVariantList"}},
        {"segImg_", PictureKeys},
        {"blendImg_", PictureKeys},
        {"imageSmeg_", EdgeFindingKeys},
        {"imageSmeg_/edos_", EdgeFindingOptionKeys},
        {"imageBlendage_", BlendingKeys},
        {"imageBlendage_/bos_", BlendingOptionKeys},
        {"imageBlendage_/bos_/fgOverride_", ColourKeys},
        {"imageBlendage_/bos_/bgOverride_", ColourKeys},
        {"arrowTargetList/0", {"type int", "rectangle_ QVariantMap", "ZoRegion QVariantMap"}},
        {"arrowTargetList/0/rectangle_", {"snap_ int", "rect_ QRectF", "corner1_ QPointF"}},
        {"arrowTargetList/1", {"type int", "poly_ QVariantMap", "ZoRegion QVariantMap"}},
        {"arrowTargetList/1/poly_", PolygonKeys},
        {"arrowTargetList/2", {"type int", "brushing_ QVariantMap", "ZoRegion QVariantMap"}},
        {"arrowTargetList/2/brushing_",
         {"path_ QPainterPath", "color_ QColor", "boundingReducedRect_ QRectF", "Bitmap QBitmap"}},
        {"arrowTargetList/3", {"width_ int", "type int", "poly_ QVariantMap"}},
        {"arrowTargetList/3/poly_", PolygonKeys},
    };
    // The three patches hold the same parts below ZoRegion, so their expectations are built from
    // one pattern.
    for (const QString patch : {"arrowTargetList/0/ZoRegion", "arrowTargetList/1/ZoRegion",
                                "arrowTargetList/2/ZoRegion"}) {
        maps.insert(maps.end(),
                    {{patch, RegionKeys},
                     {patch + "/smeg_", EdgeFindingKeys},
                     {patch + "/smeg_/edos_", EdgeFindingOptionKeys},
                     {patch + "/blendage_", BlendingKeys},
                     {patch + "/blendage_/bos_", BlendingOptionKeys},
                     {patch + "/blendage_/bos_/fgOverride_", ColourKeys},
                     {patch + "/blendage_/bos_/bgOverride_", ColourKeys}});
    }
    for (const auto& [path, keys] : maps)
        EXPECT_EQ(keysInFileOrder(at(project, path)), keys) << qPrintable(path);
    // The lists above compare names and value types only, so the type numbers themselves are
    // checked here: a file's targets are told apart by them.
    for (const int type : {0, 1, 2, 3})
        EXPECT_EQ(at(project, QString("arrowTargetList/%1/type").arg(type)), type);
}

// The opposite direction: a map written by hand is loaded and saved again, and what comes out is
// compared with what went in. A key that is not read would come back with a default or not at all.
TEST_F(ProjectKeys, AProjectSpelledWithThemLoadsWhole)
{
    const QVariantMap stored = storedProject();
    ASSERT_TRUE(model->load(stored));
    waitUntilIdle();
    const QVariantMap project = model->save();

    EXPECT_EQ(model->resolutionDivisor(), 2);
    // Three of the four targets are patches and the last is the forced edge; the two kinds are
    // kept in separate lists.
    EXPECT_EQ(model->targets().regions().size(), 3);
    EXPECT_EQ(model->targets().forcedEdges().size(), 1);
    // The blend picture receives the cut-out, and the engine marks the forced edge and the
    // protected patch in the statuses.
    for (const QString path :
         {"segImg_", "blendImg_/filename_", "blendImg_/valid_", "resolution_",
          "imageSmeg_/isChecked_", "imageSmeg_/edos_/widthInImageCoords_", "imageBlendage_",
          "arrowTargetList/0", "arrowTargetList/1", "arrowTargetList/2/ZoRegion",
          "arrowTargetList/2/brushing_/path_", "arrowTargetList/2/brushing_/color_",
          "arrowTargetList/2/brushing_/boundingReducedRect_", "arrowTargetList/3"}) {
        EXPECT_EQ(at(project, path), at(stored, path)) << qPrintable(path);
    }
    // The engine gives the picture's defaults, and the options their other copies.
    for (const QString option : {"width_", "texture_", "sensitivity_", "contrast_"}) {
        // Entry 0 is the shown value, such as 40 for the sensitivity and 6 for the width.
        const QString shown = "imageSmeg_/edos_/" + option + "/0";
        EXPECT_EQ(at(project, shown), at(stored, shown)) << qPrintable(option);
    }
    // Bitmaps have no comparison by content, so both are turned into images first, and into one
    // format so that equal pixels compare as equal.
    const auto stencil = [](const QVariantMap& tree) {
        return at(tree, "arrowTargetList/2/brushing_/Bitmap")
            .value<QBitmap>()
            .toImage()
            .convertToFormat(QImage::Format_Mono);
    };
    EXPECT_EQ(stencil(project), stencil(stored));
}

} // namespace
