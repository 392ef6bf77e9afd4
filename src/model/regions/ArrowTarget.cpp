/*
 * Rebuilds a saved patch or forced edge from its stored type number, and picks an outline colour
 * by whether the target is active.
 */
#include "model/regions/ArrowTarget.h"

#include "model/regions/ForcedEdge.h"
#include "model/regions/RegionKinds.h"
#include "support/AppPreferences.h"

std::unique_ptr<ArrowTarget> ArrowTarget::fromVariant(const QVariant& saved)
{
    const QVariantMap map = saved.toMap();
    // A map without a type reads as 0 and gives a RectRegion, while a number such as 7 matches no
    // case and ends in null.
    switch (Type(map.value("type").toInt())) {
    case Type::RectRegion:
        return std::make_unique<RectRegion>(map);
    case Type::PolyRegion:
        return std::make_unique<PolyRegion>(map);
    case Type::BrushRegion:
        return std::make_unique<BrushRegion>(map);
    case Type::ForcedEdge:
        return std::make_unique<ForcedEdge>(map);
    }
    return nullptr;
}

QColor ArrowTarget::colour() const
{
    const DisplayColour which =
        isActive() ? DisplayColour::ActivePatchOrForcedEdge : DisplayColour::PatchOrForcedEdge;
    return AppPreferences::instance()->colour(which)->current();
}
