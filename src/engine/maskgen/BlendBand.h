/// The passes that give a pixel of the blend band a transparency from both its position between
/// keep and delete and its colour between theirs.
#pragma once

#include "engine/base/Progress.h"
#include "engine/maskgen/Distances.h"
#include "engine/matting/MaskPictures.h"

namespace classification {

/// What these passes go by, all in status pixels.
struct BandGuides {
    BytePlane blendRatios; ///< From 0, trust the colours, to 255, trust the position.
    DistanceMap distances;
    IndexRect samplingRect; ///< Where foreground and background colours are taken from.

    Plane<Colour8> workingPicture;
};

/// Writes the pending pixels of `rect`, with colours estimated from the edges of keep and delete.
///
/// `fullDepthPicture` is the working picture at the output's depth, or empty when there is none.
template <typename Depth>
void blendBand(const orvane::matting::MaskPictures<Depth>& pictures, const IndexRect& rect,
               const BandGuides& guides, const Plane<typename Depth::Pixel>& fullDepthPicture,
               SubProgress progress);

/// The same, with colours stretched over the band. `rect` lies inside the sampling rectangle.
template <typename Depth>
void blendMembrane(const orvane::matting::MaskPictures<Depth>& pictures, const IndexRect& rect,
                   const BandGuides& guides, float strength, SubProgress progress);

} // namespace classification
