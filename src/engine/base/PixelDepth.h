#pragma once

#include "engine/base/Colour.h"

#include <algorithm>
#include <cstdint>

/// All that differs between the depths at which a cut-out can be made.
template <typename ChannelType, int Maximum>
struct PixelDepth {
    using Channel = ChannelType;
    using Pixel = orvane::utility::Colour<Channel>;

    static constexpr int Max = Maximum;

    /// Turns an 8-bit value into one of this depth.
    static constexpr float Widening = Max / 255.0F;

    /// These turn an opacity into an alpha, so that truncation gives every alpha an equal share: in
    /// the blend band, along a forced edge and in its caps.
    static constexpr float BandAlphaFactor = Max + 0.99F;
    static constexpr float EdgeAlphaFactor = Max == 255 ? 255.999F : Max + 1;
    static constexpr float CapAlphaFactor = Max == 255 ? 255.9999F : Max + 1;

    /// Truncates into the range of a channel.
    static Channel toChannel(float value)
    {
        return static_cast<Channel>(std::clamp(static_cast<int>(value), 0, Max));
    }
};

using Depth8 = PixelDepth<std::uint8_t, 255>;
using Depth16 = PixelDepth<std::uint16_t, 65535>;
using Depth16Half = PixelDepth<std::uint16_t, 32768>;
