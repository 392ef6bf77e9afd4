#pragma once

#include <kestrix/kestrix.h>

#include <cstdint>

/// The flags that shield a pixel from edits which do not name them.
inline constexpr std::uint8_t StatusFlags = KxStatusForcedEdge | KxStatusProtected;

/// Whether, looking only at the bits of `mask`, a status has one of the accepted classes and no
/// flag that is not accepted. A mask without class bits accepts any class.
constexpr bool statusMatches(unsigned status, unsigned accept, unsigned mask)
{
    const unsigned classes = mask & KxStatusClassMask;
    return (classes == 0 || (status & accept & classes) != 0)
        && (status & mask & ~accept & StatusFlags) == 0;
}

/// A status with the bits of `mask` taken from `bits`.
constexpr std::uint8_t withStatusBits(unsigned status, unsigned bits, unsigned mask)
{
    return static_cast<std::uint8_t>((status & ~mask) | (bits & mask));
}
