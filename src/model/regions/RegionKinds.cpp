/*
 * Loads and saves the three kinds of patch, each of which puts its shape under a key of its own
 * beside the part that ZoRegion stores.
 */
#include "model/regions/RegionKinds.h"

RectRegion::RectRegion(const QVariantMap& saved)
    : ZoRegion(saved)
    , m_rectangle(saved.value("rectangle_"), Rectangle::Snap::ToWorkingPixels)
{}

QVariantMap RectRegion::toVariant() const
{
    // The key must be the one that the constructor reads, or the shape is lost on loading.
    return targetMap(Type::RectRegion, "rectangle_", m_rectangle.toVariant());
}

PolyRegion::PolyRegion(const QVariantMap& saved)
    : ZoRegion(saved)
    , m_poly(saved.value("poly_"))
{}

QVariantMap PolyRegion::toVariant() const
{
    return targetMap(Type::PolyRegion, "poly_", m_poly.toVariant());
}

BrushRegion::BrushRegion(const QVariantMap& saved)
    : ZoRegion(saved)
    , m_brushing(saved.value("brushing_"))
{}

QVariantMap BrushRegion::toVariant() const
{
    return targetMap(Type::BrushRegion, "brushing_", m_brushing.toVariant());
}
