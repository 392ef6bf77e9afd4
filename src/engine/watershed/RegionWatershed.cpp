#include "engine/watershed/RegionWatershed.h"

#include "engine/watershed/Flood.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace orvane::utility {

namespace {

constexpr int TopLevel = LevelView::LevelCount - 1;

/// Counts elements from the corner of the frame around the landscape.
using Offset = std::uint32_t;

/// Of all the steps onto a pixel, the first one queued at the highest level decides its label. So
/// a step writes its label at once, is queued only when it beats every earlier one, and needs to
/// carry nothing but its target.
class RegionFront {
public:
    RegionFront(const LevelView& floodLevels, int bias)
        : m_rect(floodLevels.rect())
        , m_sitePlane(growRect(m_rect, 1))
        , m_labelPlane(m_sitePlane.rect())
        , m_sites(&m_sitePlane(m_rect.row0 - 1, m_rect.col0 - 1))
        , m_labels(&m_labelPlane(m_rect.row0 - 1, m_rect.col0 - 1))
        , m_stride(m_sitePlane.stride())
    {
        fillOutsideRect(m_sitePlane, m_rect, {0, TopLevel});
        for (int row = m_rect.row0; row <= m_rect.row1; ++row) {
            Site* sites = m_sitePlane.row(row);
            for (int col = m_rect.col0; col <= m_rect.col1; ++col)
                sites[col] = {static_cast<std::int16_t>(floodLevels({row, col}) + bias), Unreached};
        }
    }

    FloodSeeds<Offset> seeds(const LevelView& seedLevels) const
    {
        FloodSeeds<Offset> seeds;
        for (int row = m_rect.row0; row <= m_rect.row1; ++row) {
            const Site* sites = m_sitePlane.row(row);
            for (int col = m_rect.col0; col <= m_rect.col1; ++col)
                seeds[seedLevels({row, col})].push_back(static_cast<Offset>(sites + col - m_sites));
        }
        return seeds;
    }

    /// Nothing is ever queued above the flood's level, so one bucket is all there is to look at.
    bool takeStep(int level)
    {
        std::vector<Offset>& bucket = m_buckets[level];
        if (m_taken == bucket.size()) {
            bucket.clear();
            m_taken = 0;
            return false;
        }
        const Offset pixel = bucket[m_taken++];
        --m_queued;
        if (m_sites[pixel].reachedAt == level)
            spreadFrom(pixel, level);
        return true;
    }

    void trySeed(Offset pixel, int level)
    {
        if (m_sites[pixel].reachedAt < level)
            reach(pixel, level, m_nextLabel++);
    }

    std::size_t queuedSteps() const { return m_queued; }

    WatershedRegions regions() const { return {m_labelPlane.view(m_rect), m_nextLabel}; }

private:
    static constexpr std::int16_t Unreached = -1;

    struct Site {
        std::int16_t height;    ///< The flood level plus the bias.
        std::int16_t reachedAt; ///< The level of the best step onto it.
    };

    void spreadFrom(Offset pixel, int level)
    {
        const int label = m_labels[pixel];
        const int height = m_sites[pixel].height;
        const std::ptrdiff_t steps[] = {
            -1, 1, -m_stride, m_stride, m_stride - 1, m_stride + 1, -m_stride - 1, -m_stride + 1};
        for (const std::ptrdiff_t step : steps) {
            const Site neighbour = m_sites[pixel + step];
            const int stepLevel = std::min(level, std::max<int>(height, neighbour.height));
            if (stepLevel > neighbour.reachedAt)
                reach(static_cast<Offset>(pixel + step), stepLevel, label);
        }
    }

    void reach(Offset pixel, int level, int label)
    {
        m_sites[pixel].reachedAt = static_cast<std::int16_t>(level);
        m_labels[pixel] = label;
        m_buckets[level].push_back(pixel);
        ++m_queued;
    }

    IndexRect m_rect;
    Plane<Site> m_sitePlane;
    LabelPlane m_labelPlane;
    Site* m_sites;
    int* m_labels;
    std::ptrdiff_t m_stride;

    std::array<std::vector<Offset>, LevelView::LevelCount> m_buckets;
    std::size_t m_taken = 0; ///< From the bucket at the flood's level.
    std::size_t m_queued = 0;
    int m_nextLabel = 1;
};

} // namespace

WatershedRegions watershedRegions(const LevelView& seedLevels, const LevelView& floodLevels,
                                  int bias, SubProgress progress)
{
    if (floodLevels.rect().isEmpty())
        return {{}, 1};

    RegionFront front(floodLevels, std::min(bias, TopLevel));
    flood(front, front.seeds(seedLevels), progress);
    return front.regions();
}

} // namespace orvane::utility
