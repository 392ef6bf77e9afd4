/// Finds the foreground and background colours of which a pixel is most plausibly a mixture.
#pragma once

#include "engine/matting/PalettePyramid.h"

#include <limits>

namespace orvane::matting {

struct ColourPair {
    ColourTriple foreground{};
    ColourTriple background{};
    float score = std::numeric_limits<float>::lowest(); ///< Higher is better; a perfect fit has 0.
};

/// Minus the distance of a colour from the nearest mixture of two others.
float projectOnSegment(const ColourTriple& colour, const ColourTriple& foreground,
                       const ColourTriple& background);

/// The best pair of colours from the best pair of clusters, or `toBeat` if that is at least as
/// good. Of equal pairs the first wins. Neither palette may be empty.
ColourPair bestPalettePair(const Palette& foreground, const Palette& background,
                           const ColourTriple& colour, const ColourPair& toBeat = {});

/// The best pair from ever wider palettes around a pixel, up to the first that fits all but
/// exactly. Both pyramids must hold colours.
ColourPair alphaFromPalettes(IndexPoint pixel, const PalettePyramid& foreground,
                             const PalettePyramid& background, const ColourTriple& colour);

} // namespace orvane::matting
