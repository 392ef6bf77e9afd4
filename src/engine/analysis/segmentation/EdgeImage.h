#pragma once

#include "engine/analysis/segmentation/EdgeEvidence.h"

namespace classification {

struct EdgeImage {
    Plane<EdgePixel> pixels;
    float scale; ///< Levels to one unit of evidence.
};

/// Stretches the evidence over the range of a byte, and gives each pixel the highest saddle and the
/// lowest valley of the four blocks around it. Pixels on the border copy their inner neighbours; a
/// picture that is all border comes out as 0.
EdgeImage makeEdgeImage(const Plane<BlockEvidence>& blocks, const IndexRect& imageRect,
                        SubProgress progress);

} // namespace classification
