/// The palettes and the pair search with no thought for speed: every cluster owns its colours and
/// every pair is scored.
#pragma once

#include "engine/matting/ColourCluster.h"

#include "engine/base/IndexRect.h"

#include <map>
#include <utility>

namespace plain {

using orvane::matting::ColourTriple;
using Cluster = std::vector<ColourTriple>;
using Palette = std::vector<Cluster>;

/// Only the cells with colours, by row and column.
using Level = std::map<std::pair<int, int>, Palette>;
using Pyramid = std::vector<Level>;

Pyramid buildPyramid(const std::vector<std::pair<IndexPoint, ColourTriple>>& samples,
                     const IndexRect& picture, double splitDistance);

/// Foreground and background.
std::pair<ColourTriple, ColourTriple> findPair(IndexPoint pixel, const Pyramid& foreground,
                                               const Pyramid& background,
                                               const ColourTriple& colour);

} // namespace plain
