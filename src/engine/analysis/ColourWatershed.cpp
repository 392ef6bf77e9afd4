#include "engine/analysis/ColourWatershed.h"

#include "engine/analysis/ColourHistogram.h"

#include <boost/sort/pdqsort/pdqsort.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace classification {
namespace {

constexpr std::size_t BinsBetweenReports = 8192;
constexpr std::size_t LookAhead = 2;

/// Visits the keys one step away, channel by channel and the lower one first.
template <typename Visit>
void forEachNeighbour(ColourKey key, Visit visit)
{
    for (int shift = 8 * (ChannelCount - 1); shift >= 0; shift -= 8) {
        const auto value = static_cast<std::uint8_t>(key >> shift);
        const ColourKey step = ColourKey{1} << shift;
        if (value > 0)
            visit(key - step);
        if (value < UINT8_MAX)
            visit(key + step);
    }
}

/// A labelled bin whose neighbours have yet to be flooded.
struct FloodEntry {
    ColourKey key;
    int label;
    int path; ///< Steps from the seed.
};

/// The highest flood goes first, of equals the one that has run level for the fewest steps, and
/// then the one nearest its seed.
///
/// No heap is needed for that. A flood never rises, so when a height's turn comes, all that has
/// fallen to it is there and can be sorted; what then runs level arrives in the right order.
class Flood {
public:
    Flood(ColourHistogram& histogram, SubProgress progress)
        : m_histogram(histogram)
        , m_progress(progress)
    {}

    void spreadDownTo(std::uint32_t lowest)
    {
        while (!m_waiting.empty() && m_waiting.begin()->first >= lowest) {
            auto& [height, queue] = *m_waiting.begin();
            std::ranges::stable_sort(queue, {}, &FloodEntry::path);
            for (std::size_t i = 0; i < queue.size(); ++i) {
                if (i + LookAhead < queue.size())
                    prefetchNeighbours(queue[i + LookAhead].key);
                spread(queue[i], height);
            }
            m_waiting.erase(m_waiting.begin());
        }
    }

    /// Starts a cluster at a bin, unless a flood has reached it.
    void seed(HistogramBin& bin)
    {
        if (bin.label == NoLabel)
            claim(bin, m_labelCount++, bin.count, 0);
    }

    int labelCount() const { return m_labelCount; }

private:
    void prefetchNeighbours(ColourKey key) const
    {
        forEachNeighbour(key, [this](ColourKey neighbour) { m_histogram.prefetch(neighbour); });
    }

    /// Takes a copy, since the queue that holds the entry may grow.
    void spread(FloodEntry entry, std::uint32_t height)
    {
        forEachNeighbour(entry.key, [&](ColourKey neighbour) {
            HistogramBin* bin = m_histogram.find(neighbour);
            if (bin && bin->label == NoLabel)
                claim(*bin, entry.label, height, entry.path);
        });
    }

    void claim(HistogramBin& bin, int label, std::uint32_t height, int path)
    {
        bin.label = label;
        // Most bins of a photo hold one pixel, and a flood of height 0 reaches nothing.
        if (bin.count > 1)
            m_waiting[std::min(height, bin.count / 2)].push_back({bin.key, label, path + 1});

        if (m_claimed++ % BinsBetweenReports == 0) {
            m_progress.report(static_cast<float>(m_claimed)
                              / static_cast<float>(m_histogram.bins().size()));
        }
    }

    ColourHistogram& m_histogram;
    SubProgress m_progress;
    std::map<std::uint32_t, std::vector<FloodEntry>, std::greater<>> m_waiting; ///< By height.
    std::size_t m_claimed = 0;
    int m_labelCount = 0;
};

struct Seed {
    std::uint32_t count;
    ColourKey key;
    HistogramBin* bin;
};

/// The bins that can start a flood, in the order in which they do.
std::vector<Seed> seedOrder(ColourHistogram& histogram)
{
    std::vector<Seed> seeds;
    for (HistogramBin& bin : histogram.bins()) {
        if (bin.count > 1)
            seeds.push_back({bin.count, bin.key, &bin});
    }
    boost::sort::pdqsort_branchless(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) {
        return std::tie(b.count, a.key) < std::tie(a.count, b.key);
    });
    return seeds;
}

} // namespace

int watershedLevel(ColourHistogram& histogram, SubProgress progress)
{
    Flood flood(histogram, progress);
    for (const Seed& seed : seedOrder(histogram)) {
        flood.spreadDownTo(seed.count);
        flood.seed(*seed.bin);
    }

    // The bins that are left hold one pixel and flood nothing, so their order does not matter.
    flood.spreadDownTo(1);
    for (HistogramBin& bin : histogram.bins())
        flood.seed(bin);
    return flood.labelCount();
}

} // namespace classification
