#pragma once

#include <cmath>

/// Truncates towards zero, but takes a value that rounding has left a hair short of a whole number
/// for that number: 100 × 0.29 is position 29, not 28.
inline int sliderPosition(double value)
{
    constexpr double RoundingNoise = 1e-4;
    return int(value + std::copysign(RoundingNoise, value));
}
