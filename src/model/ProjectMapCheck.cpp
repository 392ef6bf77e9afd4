/*
 * Decides whether a saved project can be loaded, reading the map without changing it. The
 * picture's size comes first, then the resolution divisor; together they give the working size
 * that the status picture and each brush bitmap must match. Options and coordinates are held to
 * fixed ranges, and one failed check rejects the whole project. A missing number reads as 0 in the
 * plain conversions, so it passes where 0 is in range.
 */
#include "model/ProjectMapCheck.h"

#include "model/WorkingCoords.h"
#include "model/options/EDOs.h"
#include "model/regions/ArrowTarget.h"
#include "model/shapes/Brushing.h"

#include <algorithm>

namespace {

// Far beyond any real work, and small enough that nothing derived from them overflows.
constexpr double MaxCoordinate = 1e6;
constexpr double MaxBlendWidth = 16;
constexpr double MaxForcedEdgeWidth = 1000;

/// False of a NaN.
bool within(double value, double lowest, double highest)
{
    return value >= lowest && value <= highest;
}

bool isSoundPoint(QPointF point)
{
    return within(point.x(), -MaxCoordinate, MaxCoordinate)
        && within(point.y(), -MaxCoordinate, MaxCoordinate);
}

bool isSoundRect(const QVariant& saved)
{
    // The far corner is checked as well as the near one: left 900000 and width 200000 are both
    // below the limit, but the right edge at 1100000 is not.
    const QRectF rect = saved.toRectF();
    return isSoundPoint(rect.topLeft()) && isSoundPoint(rect.bottomRight());
}

bool isSoundPolygon(const QVariant& saved)
{
    // A polygon without points passes, and so does a missing one, which converts to it.
    return std::ranges::all_of(saved.toMap().value("qpoly_").value<QPolygonF>(), isSoundPoint);
}

/// Empty unless the map holds its own pixels.
QSize pictureSize(const QVariant& saved)
{
    const QVariantMap map = saved.toMap();
    // A missing format counts as KxFormatColour8 and a missing master as 0, but a missing validity
    // flag means no pixels.
    const bool hasPixels = map.value("valid_").toBool() && map.value("imageMaster_").toInt() == 0
        && map.value("format_", int(KxFormatColour8)).toInt() == KxFormatColour8;
    return hasPixels ? map.value("imageImage_").value<QImage>().size() : QSize();
}

bool isSoundStatusPicture(const QImage& statuses, QSize workingSize)
{
    // Must come before the pixels are read: Indexed8 has one byte per pixel, and the equal sizes
    // keep x inside the row.
    if (statuses.format() != QImage::Format_Indexed8 || statuses.size() != workingSize)
        return false;

    int severalClasses = 0;
    for (int y = 0; y < statuses.height(); ++y) {
        const std::uint8_t* row = statuses.constScanLine(y);
        for (int x = 0; x < workingSize.width(); ++x) {
            const int classes = row[x] & KxStatusClassMask;
            // This clears the lowest set bit, so something is left just when a pixel has two class
            // bits or more: 4 & 3 is 0, 6 & 5 is 4. A pixel without a class gives 0 and passes.
            severalClasses |= classes & (classes - 1);
        }
    }
    return severalClasses == 0;
}

bool isSoundEdgeFinding(const QVariant& saved)
{
    const QVariantMap options = saved.toMap().value("edos_").toMap();
    const auto copiesWithin = [&options](const char* key, int lowest, int highest) {
        const auto value = ZoValue<int>::fromVariant(options.value(key));
        // One bad copy is enough to fail: of 3, 3, 5 and 0 the least is 0, which is below a lowest
        // of 1.
        const auto [least, most] =
            std::minmax({value.shown, value.applied, value.defaultValue, value.saved});
        return least >= lowest && most <= highest;
    };
    return copiesWithin("sensitivity_", 1, EDOs::MaxSensitivity)
        && copiesWithin("width_", 1, EDOs::MaxWidth) && copiesWithin("texture_", 0, EDOs::MaxLevel)
        && copiesWithin("contrast_", 0, EDOs::MaxLevel);
}

bool isSoundBlending(const QVariant& saved)
{
    const QVariantMap options = saved.toMap().value("bos_").toMap();
    const auto isFraction = [&options](const char* key) {
        return within(options.value(key).toDouble(), 0, 1);
    };
    // An empty map needs its own test, since its absent numbers would read as 0 and pass.
    return !options.isEmpty()
        && within(options.value("autoBlueWidthF_").toDouble(), 0, MaxBlendWidth)
        && isFraction("blendRatioF_") && isFraction("choices1F_") && isFraction("choices2F_")
        && isFraction("membrane1F_");
}

bool isSoundTarget(const QVariantMap& target, QSize workingSize)
{
    const QVariantMap region = target.value("ZoRegion").toMap();
    const bool hasRegion =
        isSoundEdgeFinding(region.value("smeg_")) && isSoundBlending(region.value("blendage_"));

    switch (ArrowTarget::Type(target.value("type").toInt())) {
    case ArrowTarget::Type::RectRegion: {
        const QVariantMap rectangle = target.value("rectangle_").toMap();
        return hasRegion && isSoundRect(rectangle.value("rect_"))
            && isSoundPoint(rectangle.value("corner1_").toPointF());
    }
    case ArrowTarget::Type::PolyRegion:
        return hasRegion && isSoundPolygon(target.value("poly_"));
    case ArrowTarget::Type::BrushRegion: {
        const QVariantMap stroke = target.value("brushing_").toMap();
        return hasRegion && isSoundRect(stroke.value("boundingReducedRect_"))
            && Brushing::storedBitmap(stroke).size() == workingSize;
    }
    case ArrowTarget::Type::ForcedEdge:
        return isSoundPolygon(target.value("poly_"))
            && within(target.value("width_").toDouble(), 0, MaxForcedEdgeWidth);
    }
    return true; // A type that is not known is skipped.
}

} // namespace

bool isSoundProjectMap(const QVariantMap& project, std::optional<QSize> hostPictureSize)
{
    // Given a host's size, the map's own pictures do not affect the answer. Without one, both must
    // hold pixels and agree in size.
    const QSize size = hostPictureSize.value_or(pictureSize(project.value("segImg_")));
    if (size.isEmpty() || (!hostPictureSize && pictureSize(project.value("blendImg_")) != size))
        return false;

    const int divisor = project.value("resolution_").toInt();
    if (!isResolutionDivisor(divisor))
        return false;

    const QSize workingSize = reducedSize(size, divisor);
    return isSoundStatusPicture(project.value("statusArray_").value<QImage>(), workingSize)
        && isSoundEdgeFinding(project.value("imageSmeg_"))
        && isSoundBlending(project.value("imageBlendage_"))
        && std::ranges::all_of(project.value("arrowTargetList").toList(),
                               [workingSize](const QVariant& target) {
                                   return isSoundTarget(target.toMap(), workingSize);
                               });
}
