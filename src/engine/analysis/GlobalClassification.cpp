/*
 * Sorts feature pixels into colour classes in two halves. levelAt() turns each pixel into the key
 * of its bin, collects the keys in a histogram and has a watershed cluster it, once per level, and
 * m_levels keeps the result. partition() then makes the same keys again and looks each one up to
 * write the pixel's class, strip by strip on the worker pool. Both halves work a row at a time
 * through forEachRowOfKeys() and must use the same level number, or the lookups would not fit the
 * histogram.
 */
#include "engine/analysis/GlobalClassification.h"

#include "engine/analysis/ColourWatershed.h"
#include "engine/base/WorkerPool.h"

#include <algorithm>
#include <string>
#include <vector>

namespace classification {
namespace {

constexpr int StripHeight = 64;

/// Hands `use` the number and the keys of each row of `rect`.
template <typename Use>
void forEachRowOfKeys(const Plane<FeaturePixel>& features, const IndexRect& rect, int level,
                      SubProgress progress, const std::string& message, Use use)
{
    std::vector<ColourKey> keys(rect.cols());
    for (int row = rect.row0; row <= rect.row1; ++row) {
        progress.report(static_cast<float>(row - rect.row0) / static_cast<float>(rect.rows()),
                        message);
        const FeaturePixel* first = &features(row, rect.col0);
        std::transform(first, first + rect.cols(), keys.begin(),
                       [level](const FeaturePixel& pixel) { return colourKey(pixel, level); });
        use(row, keys);
    }
}

ColourHistogram buildHistogram(const Plane<FeaturePixel>& features, int level, SubProgress progress)
{
    ColourHistogram histogram(features.rect().area());
    forEachRowOfKeys(features, features.rect(), level, progress, checkpoint("histogram"),
                     [&](int, std::span<const ColourKey> keys) { histogram.add(keys); });
    return histogram;
}

} // namespace

GlobalClassification::GlobalClassification(const Plane<FeaturePixel>& features)
    : m_features(features)
{}

void GlobalClassification::analyse(int level, SubProgress progress)
{
    levelAt(level, progress);
}

int GlobalClassification::partition(const LabelPlane& labels, int level, SubProgress progress)
{
    // The level is complete before the strips start, so the workers share it and only read it.
    const Level& classes = levelAt(level, progress.child(0.8F));
    const auto labelStrip = [&](const IndexRect& strip, SubProgress share) {
        // The level's own number counts here, not the argument, which may lie outside the pyramid:
        // 9 was built as 6 and needs keys of level 6.
        forEachRowOfKeys(m_features, strip, classes.number, share, checkpoint("partition"),
                         [&](int row, std::span<const ColourKey> keys) {
                             classes.histogram.findLabels(keys, &labels(row, strip.col0));
                         });
    };
    WorkerPool::runStrips(m_features.rect(), StripHeight, labelStrip, progress.child(1));
    return classes.labelCount;
}

// The reference stays good as long as this object does, since a level that has been built is not
// replaced.
const GlobalClassification::Level& GlobalClassification::levelAt(int level, SubProgress progress)
{
    const int number = std::clamp(level, 0, LevelCount - 1);
    std::optional<Level>& built = m_levels[number];
    if (built)
        return *built;

    ColourHistogram histogram = buildHistogram(m_features, number, progress.child(0.4F));
    const int labelCount = watershedLevel(histogram, progress.child(1));
    // Stored only after the watershed is done, so a throw before this leaves the slot empty and
    // the next call starts afresh.
    return built.emplace(Level{number, std::move(histogram), labelCount});
}

} // namespace classification
