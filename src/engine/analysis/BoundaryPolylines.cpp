/*
 * Traces the borders in regionLabels and turns each one that has a region on both sides into a
 * shaped outline, in the order in which the tracer hands them over.
 */
#include "engine/analysis/BoundaryPolylines.h"

#include "engine/analysis/BoundaryTracer.h"
#include "engine/analysis/OutlineShaping.h"
#include "engine/classification/EvClassification.h"

namespace classification {
namespace {

Outline shapeOutline(std::span<const IndexPoint> corners, const EvClassification& settings)
{
    // The order counts: corners are rounded last, so that simplifyPolyline does not thin out the
    // arcs.
    Outline outline = smoothPolyline(corners, static_cast<Smoothing>(settings.polylineMode));
    if (settings.polylineTolerance != 0)
        simplifyPolyline(outline, settings.polylineTolerance);
    if (settings.cornerRadius != 0)
        outline = roundCorners(outline, settings.cornerRadius);
    return outline;
}

} // namespace

std::vector<Outline> boundaryPolylines(const EvClassification& analysis, SubProgress progress)
{
    std::vector<Outline> outlines;
    if (!analysis.params.hasRegions())
        return outlines;

    collectBoundaries<int>(
        analysis.regionLabels, NoLabel,
        [&](const Boundary<int>& boundary) {
            // NoLabel also surrounds the plane, so this test drops the picture's rim as well as
            // the mask's.
            if (boundary.rightLabel != NoLabel && boundary.leftLabel != NoLabel)
                outlines.push_back(shapeOutline(boundary.corners, analysis));
        },
        progress);
    return outlines;
}

} // namespace classification
