#pragma once

#include <kestrix/kestrix.h>

#include <cstdint>

/// The edge-finding options in the engine's terms.
struct EdgeFindingParams {
    float tolerance; ///< From 0 to 1.
    int width;       ///< In working pixels.
    std::uint8_t contrast;
    std::uint8_t texture;
};
