#pragma once

#include "engine/base/Progress.h"

namespace classification {

class ColourHistogram;

/// Labels the unlabelled bins of a new histogram by cluster, from 0, and answers how many there
/// are.
///
/// A cluster starts at the fullest bin left, of equals the one with the lowest key, and floods to
/// the bins one step away in one channel. A flood runs at half the count of the emptiest bin on its
/// way, and a bin that is fuller than every flood starts a cluster of its own.
int watershedLevel(ColourHistogram& histogram, SubProgress progress);

} // namespace classification
