#pragma once

#include "engine/base/Progress.h"
#include "engine/classification/EvClassification.h"

namespace classification {

/// Completes a picture that is marked on one side only: the undecided pixels of the view become the
/// opposite of `mode`, which is keep or delete, with a blend band along the marks.
///
/// `bandWidth` is a factor on the local edge width; anything but 0 needs an analysis. To fill a
/// rectangle, pass a view of it.
void autoFill(EvClassification& session, const BytePlane& statusView, std::uint8_t mode,
              float bandWidth, EvUndoHistory& history, SubProgress progress);

} // namespace classification
