#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Plane.h"
#include "engine/base/Progress.h"

#include <cstdint>

namespace classification {

/// Stretches the colours of one class over the whole view `status`, like a membrane.
///
/// Every other pixel takes the colour of the nearest pixel of the class, or keeps its own when
/// there is none. Those that are pending are then smoothed, the more the nearer `strength` is to 1.
/// The alpha of the result means nothing.
Plane<Colour8> extendClassColours(const Plane<Colour8>& picture, const BytePlane& status,
                                  std::uint8_t classBit, float strength, SubProgress progress = {});

} // namespace classification
