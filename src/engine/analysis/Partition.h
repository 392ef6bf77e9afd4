#pragma once

#include "engine/base/Progress.h"

namespace classification {

struct EvClassification;

/// Gives every pixel the colour class of its features at `partitionLevel`, which is clamped to the
/// pyramid's levels. A region takes the class that most of its pixels have. In a picture that has
/// not been analysed every pixel gets NoLabel.
///
/// When it throws, it leaves `partitionLabels` empty.
void partitionImage(EvClassification& analysis, SubProgress progress);

} // namespace classification
