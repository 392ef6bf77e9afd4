#pragma once

#include "engine/base/Plane.h"
#include "engine/base/Progress.h"

namespace classification {

/// Tidies the labels of a fresh segmentation, which run from 1.
///
/// A pixel that shares its label with no neighbour joins the region that surrounds it most; those
/// that touch each other or the rim are grouped instead. Then the 4-connected regions are numbered
/// from 0 in raster order, and their number is answered. It must not run on its own result, in
/// which 0 is a region like any other.
int cleanRegions(const LabelPlane& labels, SubProgress progress = {});

/// Takes the region from every pixel where `mask`, which covers the labels, is 0.
void maskRegionLabels(const LabelPlane& labels, const BytePlane& mask);

} // namespace classification
