#pragma once

#include "engine/base/Colour.h"

/// Four floats that are computed as one. As a colour, its first three are blue, green and red.
using Float4 = float __attribute__((vector_size(16)));

template <typename Channel>
Float4 toFloat4(const orvane::utility::Colour<Channel>& pixel)
{
    using Int4 = int __attribute__((vector_size(16)));
    return __builtin_convertvector((Int4{pixel[0], pixel[1], pixel[2], 0}), Float4);
}

inline Float4 minOf(Float4 a, Float4 b)
{
    return a < b ? a : b;
}

inline Float4 maxOf(Float4 a, Float4 b)
{
    return a > b ? a : b;
}

inline float colourDot(Float4 a, Float4 b)
{
    const Float4 products = a * b;
    return products[0] + products[1] + products[2];
}

inline float squaredColourLength(Float4 colour)
{
    const Float4 squares = colour * colour;
    return static_cast<float>(static_cast<double>(squares[0]) + squares[1] + squares[2]);
}
