// The three kinds of patch, which differ only in their shape.
#pragma once

#include "model/regions/ZoRegion.h"
#include "model/shapes/Brushing.h"
#include "model/shapes/Polygon.h"
#include "model/shapes/Rectangle.h"

// A rectangular patch, whose saved corners are loaded with snapping to working pixels.
class RectRegion : public ZoRegion {
public:
    explicit RectRegion(const QVariantMap& saved);

    QVariantMap toVariant() const override;
    // Points into this object, so it is valid only as long as the patch itself.
    Shape* shape() override { return &m_rectangle; }

private:
    Rectangle m_rectangle;
};

class PolyRegion : public ZoRegion {
public:
    explicit PolyRegion(const QVariantMap& saved);

    QVariantMap toVariant() const override;
    Shape* shape() override { return &m_poly; }

private:
    vd::Polygon m_poly;
};

// A brushed patch, the one kind that does not survive a reset.
class BrushRegion : public ZoRegion {
public:
    explicit BrushRegion(const QVariantMap& saved);

    QVariantMap toVariant() const override;
    Shape* shape() override { return &m_brushing; }
    // Makes ArrowTargets::endArrowTargetSessions() remove the patch instead of only ending its
    // session.
    bool discardOnReset() const override { return true; }

private:
    Brushing m_brushing;
};
