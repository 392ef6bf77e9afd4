#pragma once

#include "engine/classification/EvClassification.h"

namespace classification {

/// Whether a change that touches no class, only the forced-edge and protected flags, is an undo
/// step. A select that sets a flag records none, and neither may the copy that carries it
/// elsewhere.
enum class FlagChanges { Recorded, Unrecorded };

/// Writes a picture of statuses, flags included, as one undo step. A pixel stays as it is where
/// either the picture or its own status is 0.
void setStatus(EvClassification& session, const BytePlane& statusView, const BytePlane& picture,
               FlagChanges flagChanges = FlagChanges::Recorded);

} // namespace classification
