#pragma once

#include "engine/base/Plane.h"
#include "engine/base/Progress.h"

#include <cstdint>

namespace orvane::utility {

/// The neighbourhood of a filter: the indices of its non-zero elements, as offsets. The three by
/// three square is `FilterWindow({-1, -1, 1, 1}, 1)`.
using FilterWindow = Plane<std::uint8_t>;

/// The disc that fills a square of offsets.
FilterWindow discWindow(const IndexRect& square);

/// Sets `out(x)` to a percentile of the values `in(x - offset)` over the offsets of a window: 0 is
/// their minimum, 0.5 the median, 1 the maximum. Between two ranks it interpolates and rounds half
/// up. A window without members gives 0.
///
/// Writes only where the window's whole rectangle fits into `in`, and answers that rectangle, which
/// `out` must cover. No value of `in` may exceed `maxValue`; the lower that is, the faster the
/// filter. `T` is `std::uint8_t` or `std::uint16_t`.
template <typename T>
IndexRect percentileFilter(const Plane<T>& out, const Plane<T>& in, const FilterWindow& window,
                           float percentile, int maxValue, SubProgress progress = {});

} // namespace orvane::utility
