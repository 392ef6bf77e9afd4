#pragma once

#include "engine/analysis/ColourHistogram.h"
#include "engine/base/Plane.h"
#include "engine/base/Progress.h"

#include <array>
#include <optional>

namespace classification {

/// The colour classes of a whole feature image: a pyramid of histograms, each with bins twice as
/// wide as the one before and clustered by a watershed.
///
/// A level is built when it is first asked for. Levels outside the pyramid mean the nearest one.
class GlobalClassification {
public:
    static constexpr int LevelCount = 7;

    /// Shares the features, which must not change afterwards.
    explicit GlobalClassification(const Plane<FeaturePixel>& features);

    /// Builds a level ahead of its use. Keeps nothing of it when it throws.
    void analyse(int level, SubProgress progress);

    /// Writes every pixel's class into `labels` and answers the number of classes.
    int partition(const LabelPlane& labels, int level, SubProgress progress);

private:
    struct Level {
        int number;
        ColourHistogram histogram;
        int labelCount;
    };

    const Level& levelAt(int level, SubProgress progress);

    Plane<FeaturePixel> m_features;
    std::array<std::optional<Level>, LevelCount> m_levels;
};

} // namespace classification
