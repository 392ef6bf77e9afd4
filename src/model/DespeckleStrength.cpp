/*
 * Holds one strength for the whole process, 3 until set; 0 becomes 1, 50 becomes 20.
 */
#include "model/DespeckleStrength.h"

#include <algorithm>

namespace {

constexpr int MaxStrength = 20;
int strength = 3;

} // namespace

int despeckleStrength()
{
    return strength;
}

void setDespeckleStrength(int value)
{
    strength = std::clamp(value, 1, MaxStrength);
}
