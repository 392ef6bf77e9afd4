#pragma once

#include "engine/base/PixelDepth.h"
#include "engine/base/Progress.h"
#include "engine/classification/EvClassification.h"
#include "engine/maskgen/BlendPart.h"
#include "engine/maskgen/ForcedEdges.h"

#include <vector>

namespace classification {

/// What to generate and how. Everything is measured in status pixels.
struct MaskRequest {
    IndexRect rect;
    int scale = 1;                ///< Output pixels to a status pixel: 1, 2, 4 or 8.
    float blendWidth = 0;         ///< The band width of a fill, should keep or delete be missing.
    float blendRatio = 0;         ///< Outside the parts.
    std::vector<BlendPart> parts; ///< A later one's blend ratio overrides an earlier one's.
    std::vector<ForcedEdgePath> edges;
};

/// Turns statuses into a cut-out: colour and alpha for the pixels of `output` that the request
/// covers. `source` is the photo at the output's resolution, and covers it.
///
/// Pixels that are not opaque in the source, or whose status is marked done, are left alone, unless
/// the whole picture is kept or deleted. No status is marked done afterwards.
///
/// Answers false when the request misses the session, or when a part that is to be matted lacks
/// kept or deleted pixels. Then, and after an exception, `output` may be partly written.
template <typename Depth>
bool generateMask(EvClassification& session, const Plane<typename Depth::Pixel>& output,
                  const Plane<typename Depth::Pixel>& source, const BytePlane& status,
                  const MaskRequest& request, SubProgress progress);

} // namespace classification
