#pragma once

#include "engine/base/Plane.h"

#include <kestrix/kestrix.h>

#include <array>
#include <cstdint>
#include <optional>

namespace classification {

/// One region of the picture and how it is to be blended.
struct BlendPart {
    IndexRect rect; ///< In status pixels. It may reach outside the picture.
    BytePlane mask; ///< Over `rect`, and not 0 inside the region. Empty for the whole rectangle.

    /// Only this region is generated, and the others are ignored.
    bool isCommandRegion = false;

    /// Choices and membrane get a pass of their own. Every other mode is blended as plain.
    std::uint8_t mode = KxBlendPlain;

    float blendRatio = 0; ///< From 0, where the colours decide, to 1, where the position does.
    float parameter1 = 0; ///< How finely choices sample the foreground; how smooth a membrane is.
    float parameter2 = 0; ///< How finely choices sample the background.

    /// The caller's override colours. No pass uses them.
    std::optional<std::array<std::uint8_t, 3>> foregroundColour;
    std::optional<std::array<std::uint8_t, 3>> backgroundColour;
};

/// A setting forced into 0 to 1. What is not a number becomes 0.
constexpr float clampToUnit(float value)
{
    return value > 0 ? std::min(value, 1.0F) : 0;
}

} // namespace classification
