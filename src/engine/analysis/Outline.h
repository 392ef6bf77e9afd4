#pragma once

#include <vector>

namespace classification {

/// A position in the picture. Whole numbers name the top left corner of that pixel.
struct OutlinePoint {
    float row;
    float col;

    bool operator==(const OutlinePoint&) const = default;
};

/// A polyline. A closed one ends with its first point again.
using Outline = std::vector<OutlinePoint>;

} // namespace classification
