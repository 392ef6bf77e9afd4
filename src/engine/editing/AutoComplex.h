#pragma once

#include "engine/base/Progress.h"
#include "engine/classification/EvClassification.h"

namespace classification {

/// Completes the edge around the keep or delete stroke that is staged.
///
/// The stroke, the earlier pixels of its status and those of the opposite status flood the pixels
/// between them. Where the first two meet, the gap is closed; where either meets the third, a blend
/// band is laid, `bandWidth` times as wide as the local edge. A flood stroke also takes the pockets
/// that it encloses. Needs an analysis.
void autoComplex(EvClassification& session, const BytePlane& statusView, float bandWidth,
                 SubProgress progress);

} // namespace classification
