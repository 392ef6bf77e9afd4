#include "engine/analysis/RegionOutline.h"

#include "engine/analysis/BoundaryTracer.h"
#include "engine/analysis/OutlineShaping.h"

namespace classification {
namespace {

/// In pixels: small enough to keep every step of a staircase.
constexpr float Tolerance = 0.1F;

} // namespace

std::vector<Outline> regionOutline(const BytePlane& mask)
{
    std::vector<Outline> outlines;
    collectBoundaries<std::uint8_t>(mask, 0, [&](const Boundary<std::uint8_t>& boundary) {
        Outline outline = smoothPolyline(boundary.corners, Smoothing::None);
        simplifyPolyline(outline, Tolerance);
        outline.shrink_to_fit();
        outlines.push_back(std::move(outline));
    });
    return outlines;
}

} // namespace classification
