#include "engine/analysis/ColourWatershed.h"

#include "engine/analysis/ColourHistogram.h"

#include <boost/container/static_vector.hpp>
#include <boost/sort/pdqsort/pdqsort.hpp>

#include <algorithm>
#include <queue>
#include <tuple>
#include <vector>

namespace classification {
namespace {

constexpr int ChannelCount = std::tuple_size_v<FeaturePixel>;
constexpr std::size_t SeedsBetweenReports = 16384;

/// The keys one step away, channel by channel and the lower one first.
auto neighboursOf(ColourKey key)
{
    boost::container::static_vector<ColourKey, 2 * ChannelCount> neighbours;
    for (int shift = 8 * (ChannelCount - 1); shift >= 0; shift -= 8) {
        const auto value = static_cast<std::uint8_t>(key >> shift);
        const ColourKey step = ColourKey{1} << shift;
        if (value > 0)
            neighbours.push_back(key - step);
        if (value < UINT8_MAX)
            neighbours.push_back(key + step);
    }
    return neighbours;
}

/// A labelled bin whose neighbours have yet to be flooded.
struct FloodEntry {
    const HistogramBin* source;
    std::uint32_t priority;
    int plateau; ///< Steps since the priority last fell.
    int path;    ///< Steps from the seed.
    std::uint32_t arrival;

    /// The greater goes first.
    bool operator<(const FloodEntry& other) const
    {
        return std::tie(priority, other.plateau, other.path, other.arrival)
            < std::tie(other.priority, plateau, path, arrival);
    }
};

class Flood {
public:
    explicit Flood(ColourHistogram& histogram)
        : m_histogram(histogram)
    {}

    /// Spreads until a bin has been labelled or no flood is as high as it.
    void riseTo(const HistogramBin& bin)
    {
        while (bin.label == NoLabel && !m_queue.empty() && m_queue.top().priority >= bin.count) {
            const FloodEntry entry = m_queue.top();
            m_queue.pop();
            spread(entry);
        }
    }

    void seed(HistogramBin& bin, int label)
    {
        bin.label = label;
        enqueue(bin, {&bin, bin.count, 0, 0, 0});
    }

private:
    void spread(const FloodEntry& entry)
    {
        const auto neighbours = neighboursOf(entry.source->key);
        for (const ColourKey key : neighbours)
            m_histogram.prefetch(key);
        for (const ColourKey key : neighbours) {
            HistogramBin* target = m_histogram.find(key);
            if (target && target->label == NoLabel) {
                target->label = entry.source->label;
                enqueue(*target, entry);
            }
        }
    }

    void enqueue(const HistogramBin& bin, const FloodEntry& cause)
    {
        // Most bins of a photo hold one pixel, and a flood of height 0 reaches nothing.
        const std::uint32_t height = bin.count / 2;
        if (height == 0)
            return;
        m_queue.push({&bin, std::min(height, cause.priority),
                      height < cause.priority ? 0 : cause.plateau + 1, cause.path + 1,
                      m_arrivals++});
    }

    ColourHistogram& m_histogram;
    std::priority_queue<FloodEntry> m_queue;
    std::uint32_t m_arrivals = 0;
};

/// Copies of the bins, the fullest first.
std::vector<HistogramBin> seedOrder(ColourHistogram& histogram)
{
    std::vector<HistogramBin> bins;
    bins.reserve(histogram.binCount());
    std::ranges::copy_if(histogram.slots(), std::back_inserter(bins), &HistogramBin::count);
    boost::sort::pdqsort_branchless(bins.begin(), bins.end(),
                                    [](const HistogramBin& a, const HistogramBin& b) {
                                        return std::tie(b.count, a.key) < std::tie(a.count, b.key);
                                    });
    return bins;
}

} // namespace

int watershedLevel(ColourHistogram& histogram, SubProgress progress)
{
    const std::vector<HistogramBin> seeds = seedOrder(histogram);
    Flood flood(histogram);
    int labelCount = 0;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        if (i % SeedsBetweenReports == 0)
            progress.report(static_cast<float>(i) / static_cast<float>(seeds.size()));

        HistogramBin& bin = *histogram.find(seeds[i].key);
        flood.riseTo(bin);
        if (bin.label == NoLabel)
            flood.seed(bin, labelCount++);
    }
    return labelCount;
}

} // namespace classification
