#pragma once

#include "engine/base/Plane.h"

#include <climits>
#include <vector>

namespace orvane::utility {

/// Where a flood ran into another label.
struct WatershedContact {
    IndexPoint own;
    IndexPoint other; ///< A 4-neighbour of `own` with a different label.

    bool operator==(const WatershedContact&) const = default;
};

/// What a Watershed writes into.
struct WatershedLabels {
    static constexpr int Unlabelled = -1;

    /// Gives a pixel the next label, counting from 0, and answers it.
    int newLabel(IndexPoint pixel)
    {
        if (static_cast<int>(contacts.size()) <= maxLabel)
            contacts.emplace_back();
        return image(pixel) = static_cast<int>(contacts.size()) - 1;
    }

    LabelPlane image;
    int maxLabel = INT_MAX - 1; ///< Every new label beyond this one folds into it.
    std::vector<std::vector<WatershedContact>> contacts = {}; ///< By label. Pairs may repeat.
};

} // namespace orvane::utility
