#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvane::utility {

/// One pixel as it lies in a caller's memory: blue, green, red and straight alpha.
template <typename Channel>
struct Colour {
    static constexpr std::size_t Blue = 0;
    static constexpr std::size_t Green = 1;
    static constexpr std::size_t Red = 2;
    static constexpr std::size_t Alpha = 3;

    std::array<Channel, 4> channels;

    bool operator==(const Colour&) const = default;

    constexpr Channel& operator[](std::size_t index) { return channels[index]; }
    constexpr Channel operator[](std::size_t index) const { return channels[index]; }
    constexpr Channel alpha() const { return channels[Alpha]; }
};

} // namespace orvane::utility

using Colour8 = orvane::utility::Colour<std::uint8_t>;
using Colour16 = orvane::utility::Colour<std::uint16_t>;
