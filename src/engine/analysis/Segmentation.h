#pragma once

#include "engine/base/Progress.h"

namespace classification {

struct EvClassification;

/// Finds `edgeImage`, `edgeScale`, `scaleMap`, `regionLabels` and `regionCount` from
/// `featureImage`.
///
/// It keeps what it needs in `classification.segmentation` and repeats only the stages whose
/// settings have changed, so whoever replaces the feature image resets that pointer.
///
/// Answers whether `regionLabels` is fresh from the flood: 8-connected regions numbered from 1,
/// seen through a view of exactly the feature image's rectangle. Otherwise it has not touched them.
bool segmentImage(EvClassification& classification, SubProgress progress);

} // namespace classification
