#pragma once

#include "engine/base/Progress.h"
#include "engine/classification/EvClassification.h"

namespace classification {

/// Adds to the staged edit the undecided pixels of its specks: the pockets that its own pixels
/// enclose and that are nowhere thicker than `size`. Does nothing after an edit that wrote no
/// class.
void despeckleSelection(EvClassification& session, const BytePlane& statusView, int size,
                        SubProgress progress);

} // namespace classification
