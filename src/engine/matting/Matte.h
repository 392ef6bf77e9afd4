#pragma once

#include "engine/base/Progress.h"
#include "engine/matting/MaskPictures.h"

namespace orvane::matting {

/// How finely the palettes tell colours apart, from 0 to 1.
struct PaletteFineness {
    float foreground;
    float background;
};

/// Writes the pending pixels of a rectangle of statuses, each as a mixture of the two nearby
/// colours that explain it best. Slow, but it follows hair across a background of many colours.
///
/// The colours come from the kept and the deleted pixels that are marked for the pass. Answers
/// false, and writes nothing, when there is work to do and none of one or the other.
template <typename Depth>
bool matte(const MaskPictures<Depth>& pictures, const IndexRect& rect, PaletteFineness fineness,
           SubProgress progress);

} // namespace orvane::matting
