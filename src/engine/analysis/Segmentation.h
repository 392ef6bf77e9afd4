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
/// Answers whether it has replaced `regionLabels`: by 8-connected regions numbered from 1, or by
/// nothing when the settings ask for no regions.
bool segmentImage(EvClassification& classification, SubProgress progress);

} // namespace classification
