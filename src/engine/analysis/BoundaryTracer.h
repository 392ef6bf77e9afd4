/// Follows the cracks of a picture of labels: the sides that pixels of different labels share.
#pragma once

#include "engine/base/Plane.h"
#include "engine/base/Progress.h"

#include <functional>
#include <span>

namespace classification {

/// A chain of cracks from one junction to the next, or a loop.
template <typename Label>
struct Boundary {
    Label rightLabel; ///< On the right of someone who walks along `corners` on the screen.
    Label leftLabel;
    std::span<const IndexPoint> corners; ///< A loop ends with its first corner again.
};

/// Hands every boundary to `receive`, in the order in which a scan column by column meets them. Its
/// corners are valid during that call. All round the plane lies the label `outside`. The progress
/// is that of the scan, which includes the time that `receive` takes.
///
/// `Label` is `int` or `std::uint8_t`.
template <typename Label>
void collectBoundaries(const Plane<Label>& labels, Label outside,
                       const std::function<void(const Boundary<Label>&)>& receive,
                       SubProgress progress = {});

} // namespace classification
