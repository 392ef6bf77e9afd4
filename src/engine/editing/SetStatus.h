#pragma once

#include "engine/classification/EvClassification.h"

namespace classification {

/// Writes a picture of statuses, flags included, as one undo step. A pixel stays as it is where
/// either the picture or its own status is 0.
void setStatus(EvClassification& session, const BytePlane& statusView, const BytePlane& picture);

} // namespace classification
