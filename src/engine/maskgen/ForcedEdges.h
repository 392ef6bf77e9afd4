#pragma once

#include "engine/matting/MaskPictures.h"

#include <span>
#include <vector>

namespace classification {

struct EdgePoint {
    float row;
    float col;

    bool operator==(const EdgePoint&) const = default;
};

/// A line that the mask must follow. It is closed when it ends on its first point.
struct ForcedEdgePath {
    float width; ///< From the line to full transparency on one side and full opacity on the other.
    std::vector<EdgePoint> points;
};

/// Draws the edges over what the output holds, and fades them into it beyond their open ends.
///
/// Widths and points are in status pixels, with whole numbers at their centres. The statuses beside
/// an edge's longest segment tell which side is kept; when they do not, that edge is left out.
template <typename Depth>
void drawForcedEdges(const orvane::matting::MaskPictures<Depth>& pictures,
                     std::span<const ForcedEdgePath> edges);

} // namespace classification
